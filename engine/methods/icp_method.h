#pragma once

#include "method_context.h"
#include "method_workspace.h"

namespace orvex {

// ICP/MTD method of Imperial College (Jardine et al. 2005): unit side
// friction of sand from the radial stress that the cone resistance, the
// height above the tip and the pile radius give, plus the dilation of the
// shaft; of clay by the rule the offshore family shares.
void icp_side_friction(const MethodContext& ctx, MethodWorkspace& ws);

// ICP/MTD unit end bearing: clay by the family rule; sand from the cone
// resistance reduced with the pile diameter, for closed and open sections.
void icp_unit_end_bearing(const MethodContext& ctx, MethodWorkspace& ws);

}  // namespace orvex
