#pragma once

#include "method_context.h"
#include "method_workspace.h"

namespace orvex {

// Fugro method (Kolk, Baaijens and Senders 2005, Fugro 2004): unit side
// friction of sand as a fraction of the cone resistance falling with the
// height above the tip, in compression and in tension; clay by the rule the
// offshore family shares.
void fugro_side_friction(const MethodContext& ctx, MethodWorkspace& ws);

// Fugro unit end bearing: clay by the family rule; sand from the cone
// resistance reduced with the pile diameter, for closed and open sections.
void fugro_unit_end_bearing(const MethodContext& ctx, MethodWorkspace& ws);

}  // namespace orvex
