#include "fugro_method.h"

#include <algorithm>
#include <cmath>

#include "capacity_framework.h"
#include "offshore_family.h"

namespace orvex {

namespace {

// Compression: tau_f = 0.08 qc (sigma'_v / pa)^0.05 (h / R)^-0.9, times
// h / (4 R) within 4 radii of the tip, so that it falls to 0 there.
// Tension: tau_f = 0.045 qc (sigma'_v / pa)^0.15 max(h / R, 4)^-0.85.
double sand_friction(const MethodContext& ctx, const OffshorePile& pile, const SandEnd& end, GuardNotes&) {
  if (!pile.wall_has_area()) return 0.0;  // h / R infinite: every height term is 0
  const double ratio = end.height / pile.equivalent_radius;
  if (ctx.tension()) {
    return 0.045 * end.qc * std::pow(end.sigma / pile.pa_friction, 0.15) * std::pow(std::max(ratio, 4.0), -0.85);
  }
  const double f = 0.08 * end.qc * std::pow(end.sigma / pile.pa_friction, 0.05) * std::pow(ratio, -0.9);
  return ratio > 4.0 ? f : f * end.height / (4.0 * pile.equivalent_radius);
}

}  // namespace

void fugro_side_friction(const MethodContext& ctx, MethodWorkspace& ws) {
  offshore_side_friction(ctx, ws, MethodCode::Fugro, "FUGRO SIDE FRICTION", sand_friction);
}

void fugro_unit_end_bearing(const MethodContext& ctx, MethodWorkspace& ws) {
  offshore_clay_end_bearing(ctx, ws);
  const OffshorePile pile = make_offshore_pile(ctx);
  // A closed section bears like an open one when the project declares it plugged.
  const bool closed_rule = pile.inner_diameter < 0.0001 && !ctx.project.declared_plugged();
  for (int j = 1; j <= ctx.soil.segment_count; ++j) {
    const SoilSegment& s = ctx.soil.segment(j);
    if (s.is_cohesive()) continue;
    const double qc = cone_resistance(ctx, j, pile.pa_bearing);
    const double q = closed_rule ? closed_end_sand_bearing(pile, qc) : open_end_sand_bearing(pile, qc);
    ws.q_top[j] = cut_to_max_bearing(q, s.max_unit_bearing);
    ws.q_bot[j] = ws.q_top[j];
  }
}

}  // namespace orvex
