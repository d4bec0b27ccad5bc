#include "general_method.h"

#include "common/legacy_constants.h"

namespace orvex {

void general_method(const MethodContext& ctx, MethodWorkspace& ws) {
  const SoilProfile& soil = ctx.soil;
  if (soil.segment_count == 0) return;
  const double dz = ctx.dz();
  const double d = ctx.pile.diameter_length();
  const double perimeter = kPiToFiveDecimals * d;
  const double area = ctx.pile.has_tip_area() ? ctx.pile.tip_area : kQuarterPi * d * d;
  const bool factored_transfer = ctx.project.tz_factor_option == 1;

  double unfactored = 0.0;
  double factored = 0.0;
  for (int k = 1; k <= soil.node_count; ++k) {
    // The step from node k - 1 to node k lies in the segment above node k,
    // and the end bearing at node k is that of the same segment; node 1
    // takes segment 1.
    const SoilSegment& above = soil.segment(soil.nodes[k].segment_above);
    if (k > 1) {
      const double step = perimeter * above.user_unit_friction * dz;
      unfactored += step;
      // The reduction factor of the segment below the node, as in the
      // side resistance of every method.
      factored += step * soil.segment(soil.segment_at_node(k)).friction_factor;
    }
    ws.side_resistance[k] = factored;
    ws.load_transfer[k] = factored_transfer ? factored : unfactored;
    ws.end_bearing[k] = area * above.user_end_bearing;
    ws.transfer_end_bearing[k] = ws.end_bearing[k];
    const double user_friction = soil.segment(soil.segment_at_node(k)).user_unit_friction;
    ws.unit_friction[k] = user_friction;
    ws.capped_friction[k] = user_friction;
    ws.plug_status[k] = kPlugged;
  }
}

}  // namespace orvex
