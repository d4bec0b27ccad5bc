#pragma once

#include "common/legacy_constants.h"
#include "method_context.h"
#include "method_registry.h"
#include "method_workspace.h"

namespace orvex {

// Reference pressures (atmospheric) of the cone-based rules.
inline constexpr double kPaFrictionKsf = 2.08855;
inline constexpr double kPaBearingKsf = 2.1168;
inline constexpr double kPaKpa = 100.0;

// Effective vertical stresses at the top and bottom of every segment, then
// the friction angle of sand from its SPT blow count where none was given
// and the undrained strength from the cone resistance where none was given.
// Runs once, when the profile is built, before the methods.
void prepare_segments(const ProjectInput& project, SoilProfile& soil);

// The shared capacity assembly after a method's own stage: unit end bearing
// (9 Su for clay and silt, the method's rule for sand), the end-bearing force
// on the pile wall, the inner friction of the soil plug, the unplugged and
// plugged tip resistances, the plug decision and, under tension, the pile's
// self weight in place of the end bearing.
void assemble_capacity(const MethodContext& ctx, const MethodDefinition& method, MethodWorkspace& ws);

// Cone resistance of segment j (ksf / kPa): the segment's own qc, else the
// companion CPT points at the segment's top depth, else 2.8 N pa.
double cone_resistance(const MethodContext& ctx, int j, double pa);

// Cone resistance of the CPT points at a depth: linear between the points
// around it, the end values beyond them.
double cpt_value_at(const CptData& cpt, double depth);

// Unit friction at every node from the segment pairs f_top / f_bot: zero
// inside the zero friction length, otherwise linear along the segment that
// holds the node (a boundary node takes the bottom of the segment above).
void compute_node_friction(const MethodContext& ctx, MethodWorkspace& ws);

// Trapezoidal side resistance from the node friction and its limits: a step
// whose friction exceeds the trapezoid of the limits takes the limits. Fills
// capped friction, cumulative (factored) side resistance and load-transfer
// values. A tapered pile uses the perimeter at the lower node of each step.
void accumulate_side_resistance(const MethodContext& ctx, MethodWorkspace& ws, bool tapered_perimeter);

// Self weight of the embedded pile at penetration z (kips / kN): full unit
// weight over the first 0.1 ft (m), submerged below.
double pile_self_weight(const MethodContext& ctx, double z);

}  // namespace orvex
