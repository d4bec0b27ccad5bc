#include "icp_method.h"

#include <algorithm>
#include <cmath>

#include "capacity_framework.h"
#include "offshore_family.h"

namespace orvex {

namespace {

// Below this height ratio the radial stress of sand is taken as at h / R = 8.
constexpr double kMinHeightRatio = 8.0;

// Small-strain shear modulus G = qc / (0.0203 + 0.00125 eta - 0.000001216 eta^2)
// with eta = qc / sqrt(sigma'_v pa) (ICP fit to the data of Baldi et al.
// 1989). The quadratic falls back to its value at eta = 0 near eta = 1028
// and reaches 0 near eta = 1044; beyond the fitted range the denominator is
// held at that value, 0.0203 (G = 49.3 qc), the stiffest the fit gives.
constexpr double kMinStiffnessDenominator = 0.0203;

double shear_modulus(double qc, double sigma_bot, double pa, int j, GuardNotes& notes) {
  if (qc <= 0.0) return 0.0;
  double denominator = 0.0;  // zero stress: eta is infinite, beyond the fit
  if (sigma_bot > 0.0) {
    const double eta = qc / std::sqrt(sigma_bot * pa);
    denominator = 0.0203 + 0.00125 * eta - 0.000001216 * eta * eta;
  }
  if (!(denominator >= kMinStiffnessDenominator)) {
    notes.note(Guard::StiffnessFloor, j);
    denominator = kMinStiffnessDenominator;
  }
  return qc / denominator;
}

// tau_f = (sigma'_rc + dsigma'_rd) tan(phi - 5) with the radial stress
// sigma'_rc = 0.029 qc (sigma'_v / pa)^0.13 (h / R)^-0.38 and the dilation
// dsigma'_rd = 2 G dr / R; in tension 0.8 sigma'_rc, and 0.9 times the whole
// for an open-ended pile. Eta takes the stress at the segment bottom.
double sand_friction(const MethodContext& ctx, const OffshorePile& pile, const SandEnd& end, GuardNotes& notes) {
  double height_term = 0.0;  // a wall without area: h / R infinite
  if (pile.wall_has_area()) {
    height_term = std::pow(std::max(end.height / pile.equivalent_radius, kMinHeightRatio), -0.38);
  }
  const double radial = 0.029 * end.qc * std::pow(end.sigma / pile.pa_friction, 0.13) * height_term;
  const double modulus = shear_modulus(end.qc, end.sigma_bot, pile.pa_friction, end.segment, notes);
  const double dilation = 2.0 * modulus * pile.delta_r / (pile.diameter / 2.0);
  if (!ctx.tension()) return (radial + dilation) * end.tan_delta;
  const double open_factor = pile.inner_diameter > 0.00001 ? 0.9 : 1.0;
  return (0.8 * radial + dilation) * end.tan_delta * open_factor;
}

}  // namespace

void icp_side_friction(const MethodContext& ctx, MethodWorkspace& ws) {
  offshore_side_friction(ctx, ws, MethodCode::Icp, "ICP/MTD SIDE FRICTION", sand_friction);
}

void icp_unit_end_bearing(const MethodContext& ctx, MethodWorkspace& ws) {
  offshore_clay_end_bearing(ctx, ws);
  const OffshorePile pile = make_offshore_pile(ctx);
  const bool closed = pile.inner_diameter < 0.0001;
  const bool unplugged = ctx.project.declared_unplugged();
  for (int j = 1; j <= ctx.soil.segment_count; ++j) {
    const SoilSegment& s = ctx.soil.segment(j);
    if (s.is_cohesive()) continue;
    const double qc = cone_resistance(ctx, j, pile.pa_bearing);
    double q;
    if (closed) {
      q = closed_end_sand_bearing(pile, qc);
    } else if (unplugged) {
      q = qc;  // the annulus alone: full cone resistance
    } else {
      q = open_end_sand_bearing(pile, qc);
    }
    ws.q_top[j] = cut_to_max_bearing(q, s.max_unit_bearing);
    ws.q_bot[j] = ws.q_top[j];
  }
}

}  // namespace orvex
