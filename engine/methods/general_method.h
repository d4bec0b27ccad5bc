#pragma once

#include "method_context.h"
#include "method_workspace.h"

namespace orvex {

// The general method: the unit skin friction and unit end bearing the user
// gave for each soil point, integrated along the pile as they are, with no
// limit, no zero friction length and no tension factor. Fills the side
// resistance, the end bearing, the load-transfer values and the user's unit
// friction at every node; under tension the capacity assembly then puts the
// self weight in place of the end bearing, while the user's end bearing is
// kept for the settlement analysis.
void general_method(const MethodContext& ctx, MethodWorkspace& ws);

}  // namespace orvex
