#pragma once

#include "method_context.h"
#include "method_workspace.h"

namespace orvex {

// UWA-05 method of the University of Western Australia (Lehane, Schneider
// and Xu 2005): unit side friction of sand from the cone resistance with the
// effective area ratio of the soil plug, the height above the tip and the
// dilation of the shaft; clay by the rule the offshore family shares.
void uwa_side_friction(const MethodContext& ctx, MethodWorkspace& ws);

// UWA unit end bearing: clay by the family rule; sand from the cone
// resistance with the effective area ratio.
void uwa_unit_end_bearing(const MethodContext& ctx, MethodWorkspace& ws);

}  // namespace orvex
