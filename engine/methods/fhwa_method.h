#pragma once

#include "method_context.h"
#include "method_workspace.h"

namespace orvex {

// FHWA driven-pile method: unit side friction by Nordlund's method in sand
// (straight and tapered piles) and by Tomlinson's adhesion factor in clay
// and silt, with the node friction cut to the layer's maximum.
void fhwa_side_friction(const MethodContext& ctx, MethodWorkspace& ws);

// FHWA unit end bearing of sand: alpha_t N'q sigma', limited by twice the
// limiting tip resistance qL (tsf to ksf) and by the layer's maximum.
void fhwa_unit_end_bearing(const MethodContext& ctx, MethodWorkspace& ws);

// Node stage of the FHWA method, also used by the USACE method: node
// friction from the segment pairs (zero inside the zero friction length),
// cut to the layer's maximum, reduced under tension, then summed along the
// pile, over the tapered perimeter when asked and the pile is tapered.
void fhwa_node_stage(const MethodContext& ctx, MethodWorkspace& ws, bool tapered_perimeter);

// Displacement volume of the pile per unit length in the charts' unit
// (ft3/ft) at a segment whose bottom lies at `bottom_depth` (ft / m).
double fhwa_displacement_volume(const PileGeometry& pile, double bottom_depth);

// Embedment ratio D/b of the charts: embedded length over pile diameter.
double fhwa_embedment_ratio(const PileGeometry& pile);

}  // namespace orvex
