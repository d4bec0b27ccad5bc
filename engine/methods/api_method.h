#pragma once

#include "method_context.h"
#include "method_workspace.h"

namespace orvex {

// API RP-2A (1994): unit side friction from Ko sigma' tan(phi - 5) in sand
// and the alpha rule in clay and silt, with the limiting friction of the
// API table when the file asks for it.
void api_side_friction(const MethodContext& ctx, MethodWorkspace& ws);

// API RP-2A unit end bearing of sand: Nq sigma' up to qmax or, when no
// maximum was given, up to the limit of the API table for the friction angle.
void api_unit_end_bearing(const MethodContext& ctx, MethodWorkspace& ws);

// Adhesion factor alpha of clay and silt from psi = Su / sigma'_bot (both
// raised to 1E-10 when smaller): 0.5 psi^-0.5 up to psi = 1, 0.5 psi^-0.25
// above, never more than 1.
double api_clay_alpha(double su, double sigma_bot);

// Limiting unit friction and unit end bearing of sand by friction angle
// (ksf / kPa).
double api_limiting_friction(double friction_angle, bool english);
double api_limiting_end_bearing(double friction_angle, bool english);

}  // namespace orvex
