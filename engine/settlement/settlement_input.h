#pragma once

#include "../engine_limits.h"

namespace orvex {

// What the capacity driver hands to the load-settlement analysis: the
// cumulative side resistance that the load-transfer method keeps for the
// t-z curves at every pile node, and its end bearing at the tip.
struct SettlementInput {
  int node_count = 0;
  double increment = 1.0;                               // ft / m between nodes
  double cumulative_side_resistance[kMaxNodes + 1] = {};  // kips / kN, 1-based
  double tip_end_bearing = 0.0;                          // kips / kN
  int printed_row_count = 0;                             // rows of the capacity tables
};

}  // namespace orvex
