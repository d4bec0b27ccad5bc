#include "uwa_method.h"

#include <algorithm>
#include <cmath>

#include "capacity_framework.h"
#include "offshore_family.h"

namespace orvex {

namespace {

// Effective area ratio Ar = 1 - FFR (ID / D)^2 with the filling ratio
// FFR = min(1, (ID / 1.5 m)^0.2); 1 for a closed section. An inside
// diameter above the outside one leaves no wall: Ar is not below 0.
double area_ratio(const OffshorePile& pile) {
  const double inner_m = pile.inner_diameter * (pile.english ? 0.0254 : 0.001);
  const double filling = inner_m > 0.0 ? std::min(1.0, std::pow(inner_m / 1.5, 0.2)) : 0.0;
  const double ratio = pile.inner_diameter / pile.diameter;
  return std::max(1.0 - filling * ratio * ratio, 0.0);
}

// tau_f = (sigma'_rc + dsigma'_rd) tan(phi - 5) with
// sigma'_rc = 0.03 qc Ar^0.3 max(h / D, 2)^-0.5 and the dilation
// dsigma'_rd = 4 G dr / D, G = 185 qc / qc1N^0.75,
// qc1N = (qc / pa) / sqrt(sigma'_v / pa); 0.75 times the whole in tension.
double sand_friction(const MethodContext& ctx, const OffshorePile& pile, const SandEnd& end, GuardNotes&) {
  const double pa = pile.pa_friction;
  const double radial = 0.03 * end.qc * std::pow(area_ratio(pile), 0.3) *
                        std::pow(std::max(end.height / pile.diameter, 2.0), -0.5);
  const double normalized_qc = (end.qc / pa) / std::sqrt(std::max(end.sigma / pa, 1e-7));
  // G = 185 qc^0.25 (pa sqrt(sigma'/pa))^0.75 tends to 0 with qc.
  const double modulus = normalized_qc > 0.0 ? 185.0 * end.qc / std::pow(normalized_qc, 0.75) : 0.0;
  const double dilation = 4.0 * modulus * pile.delta_r / pile.diameter;
  const double f = (radial + dilation) * end.tan_delta;
  return ctx.tension() ? 0.75 * f : f;
}

}  // namespace

void uwa_side_friction(const MethodContext& ctx, MethodWorkspace& ws) {
  offshore_side_friction(ctx, ws, MethodCode::Uwa, "UWA SIDE FRICTION", sand_friction);
}

void uwa_unit_end_bearing(const MethodContext& ctx, MethodWorkspace& ws) {
  offshore_clay_end_bearing(ctx, ws);
  const OffshorePile pile = make_offshore_pile(ctx);
  const bool closed = pile.inner_diameter < 0.0001;
  const double ar = closed ? 1.0 : area_ratio(pile);
  // Lower bound 0.3 qc for a closed or plugged section, 0.15 qc otherwise.
  const double floor_factor = closed || ctx.project.declared_plugged() ? 0.3 : 0.15;
  for (int j = 1; j <= ctx.soil.segment_count; ++j) {
    const SoilSegment& s = ctx.soil.segment(j);
    if (s.is_cohesive()) continue;
    const double qc = cone_resistance(ctx, j, pile.pa_bearing);
    const double q = std::max((0.15 + 0.45 * ar) * qc, floor_factor * qc);
    ws.q_top[j] = cut_to_max_bearing(q, s.max_unit_bearing);
    ws.q_bot[j] = ws.q_top[j];
  }
}

}  // namespace orvex
