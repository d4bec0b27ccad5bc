#pragma once

#include <span>

#include "method_context.h"
#include "method_workspace.h"

namespace orvex {

// What the driver needs to know of one capacity method: its two numbers
// (the internal index and the code of the project file), how its table is
// headed, and its own computing stages. The shared capacity assembly runs
// after `side_friction`; it sets the unit end bearing of clay and silt to
// 9 Su and then calls `unit_end_bearing`, which fills the sand values (and
// may replace the clay ones).
struct MethodDefinition {
  MethodIndex index;
  MethodCode code;
  int heading_indent;
  int heading_stars;
  const char* heading;
  void (*side_friction)(const MethodContext&, MethodWorkspace&);
  void (*unit_end_bearing)(const MethodContext&, MethodWorkspace&);
};

// The nine methods in the order of the report and of the plot data file:
// general, FHWA, USACE, Revised Lambda, API RP-2A, NGI, ICP/MTD, Fugro, UWA.
std::span<const MethodDefinition> methods_in_report_order();

const MethodDefinition& method_by_code(MethodCode code);
const MethodDefinition& method_by_index(MethodIndex index);

}  // namespace orvex
