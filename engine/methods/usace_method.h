#pragma once

#include "../engine_limits.h"
#include "method_context.h"
#include "method_workspace.h"

namespace orvex {

// Effective vertical stress of the USACE method at the top and bottom of
// every segment: the stress grows down to the critical depth and stays at
// its value there below it. Also the depths, one per friction-angle class
// (below 33, 33 to below 36, 36 degrees and above), below which the end
// bearing of sand keeps the stress it reached.
struct UsaceCriticalStress {
  double top[kMaxSegments + 1] = {};  // ksf / kPa, 1-based
  double bot[kMaxSegments + 1] = {};
  bool bearing_held = false;           // false: the end bearing keeps growing
  double bearing_depth[3] = {};        // ft / m
};

void usace_critical_stress(const MethodContext& ctx, UsaceCriticalStress& out);

// U.S. Army Corps of Engineers (EM 1110-2-2906): unit side friction of sand
// and silt from K sigma'_c tan(delta), with the adhesion of clay (and of the
// cohesive part of silt) from its undrained strength.
void usace_side_friction(const MethodContext& ctx, MethodWorkspace& ws);

// USACE unit end bearing of sand: Nq sigma', the stress held below the
// critical depth of the sand's friction-angle class, up to the layer's
// maximum.
void usace_unit_end_bearing(const MethodContext& ctx, MethodWorkspace& ws);

// Interface friction angle delta / phi of a pile type.
double usace_delta_ratio(PileType pile_type);

// Adhesion factor of clay at Su (ksf / kPa).
double usace_adhesion(double su, bool english);

// Bearing capacity factor Nq at the friction angle.
double usace_bearing_factor(double friction_angle);

}  // namespace orvex
