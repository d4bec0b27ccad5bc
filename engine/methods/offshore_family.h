#pragma once

#include "method_context.h"
#include "method_workspace.h"
#include "offshore_common.h"

namespace orvex {

// What the ICP/MTD, Fugro and UWA methods share: the unit friction of clay
// (interface friction angle from the plasticity index, radial stress from
// the yield stress ratio, the sensitivity and the height above the tip), the
// side-friction stage around each method's own rule for sand, and the unit
// end bearing of clay.

// One end of a sand segment as a sand friction rule sees it.
struct SandEnd {
  int segment = 0;
  double qc = 0.0;         // cone resistance, ksf / kPa (not below 0)
  double sigma = 0.0;      // effective vertical stress at this end (not below 0)
  double sigma_bot = 0.0;  // effective vertical stress at the segment bottom (not below 0)
  double height = 0.0;     // h: height of the segment top above the tip, in / mm
  double tan_delta = 0.0;  // tan(phi - 5), the interface friction of sand
};

// A method's unit friction of sand at one end of a segment (ksf / kPa),
// under the project's loading type.
using SandFrictionRule = double (*)(const MethodContext&, const OffshorePile&, const SandEnd&, GuardNotes&);

// Interface friction angle of clay, degrees, from the plasticity index (%).
double clay_interface_friction_angle(double plasticity_index);

// The side-friction stage of the three methods: the shared clay rule for
// clay and silt segments, `sand_rule` at both ends of sand segments (the
// inner pair equal to the outer pair in both), then the unlimited node
// stage. The stresses are those NGI leaves (stresses_after_ngi). Warnings
// go to the report under `stage`.
void offshore_side_friction(const MethodContext& ctx, MethodWorkspace& ws, MethodCode method, const char* stage,
                            SandFrictionRule sand_rule);

// Unit end bearing of clay and silt (replacing 9 Su) from the cone
// resistance by the closure of the section, the plug option and the
// drained condition; an open section whose plug is computed keeps 9 Su.
void offshore_clay_end_bearing(const MethodContext& ctx, MethodWorkspace& ws);

// Unit end bearing of sand by the ICP/MTD diameter rule, which Fugro uses
// too: (1 - 0.5 log10(D / 36 mm)) qc for a closed-ended section and
// (0.5 - 0.25 log10(D / 36 mm)) qc for an open-ended one, with the floors
// 0.3 qc and 0.15 qc that apply only to piles wider than 900 mm.
double closed_end_sand_bearing(const OffshorePile& pile, double qc);
double open_end_sand_bearing(const OffshorePile& pile, double qc);

}  // namespace orvex
