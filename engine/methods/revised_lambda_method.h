#pragma once

#include "method_context.h"
#include "method_workspace.h"

namespace orvex {

// Revised Lambda method: the cumulative side resistance of the shaft down
// to each node from the mean effective stress and the mean strength above
// it, with lambda falling with the logarithm of the pile's flexibility; the
// unit friction is the increase from one node to the next, cut to the
// layer's maximum with the deficit carried to the nodes below. Segments
// with Ko of 0 take Ko = 1.0. The inner friction of the soil plug follows
// the default rule of a method without its own; end bearing and plug are
// the capacity assembly's (API RP-2A end bearing in sand).
void revised_lambda_side_friction(const MethodContext& ctx, MethodWorkspace& ws);

// Axial stiffness K_E of the pile in the unit of the flexibility ratio:
// E A times 0.1 (lb/in2, in2) or 2.54 (kPa, mm2), so that both unit
// systems give the same ratio for the same pile.
double revised_lambda_axial_stiffness(const ProjectInput& project, const PileGeometry& pile);

// Lambda at a flexibility ratio and at the ratio of mean strength to mean
// effective stress (strength_ratio_low when it is below 0.4).
double revised_lambda_coefficient(double flexibility, bool strength_ratio_low);

}  // namespace orvex
