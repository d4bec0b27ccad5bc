#pragma once

#include "method_context.h"
#include "method_workspace.h"

namespace orvex {

// NGI method for driven offshore piles (Clausen, Aas and Karlsrud 2005 for
// sand, Karlsrud, Clausen and Aas 2005 for clay): unit side friction of sand
// from the relative density that the cone resistance gives, scaled by the
// depth ratio z / L; of clay from the strength ratio Su / sigma' and the
// plasticity index.
void ngi_side_friction(MethodContext& ctx, MethodWorkspace& ws);

// NGI unit end bearing of sand from the cone resistance and the relative
// density, for closed and open sections, cut to qmax.
void ngi_unit_end_bearing(MethodContext& ctx, MethodWorkspace& ws);

}  // namespace orvex
