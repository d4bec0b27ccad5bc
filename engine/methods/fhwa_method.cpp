#include "fhwa_method.h"

#include <algorithm>
#include <cmath>

#include "capacity_framework.h"
#include "fhwa_charts.h"

namespace orvex {

namespace {

// The charts' unit conversions, to the precision the method has always used.
constexpr double kSquareMetresPerSquareFoot = 0.0929;
constexpr double kKpaPerKsf = 47.88;
constexpr double kKsfPerTsf = 2.0;
// Tomlinson's profile test: a clay above with Su below 0.8 ksf is soft.
constexpr double kSoftClaySuKsf = 0.8;

// The adhesion chart of the profile, chosen at the first clay or silt
// segment below the top segment: the soil of the segment above decides.
TomlinsonCase tomlinson_case(const SoilSegment& above, bool english) {
  if (above.is_sand()) return TomlinsonCase::SandOverStiffClay;
  const double su_ksf = english ? above.su : above.su / kKpaPerKsf;
  return su_ksf < kSoftClaySuKsf ? TomlinsonCase::SoftClayOverStiffClay : TomlinsonCase::StiffClay;
}

}  // namespace

void fhwa_node_stage(const MethodContext& ctx, MethodWorkspace& ws, bool tapered_perimeter) {
  compute_node_friction(ctx, ws);
  const SoilProfile& soil = ctx.soil;
  for (int k = 1; k <= soil.node_count; ++k) {
    // The layer's maximum applies as given: no API table here.
    const double limit = soil.segment(soil.segment_at_node(k)).max_unit_friction;
    ws.friction_limit[k] = limit;
    ws.unit_friction[k] = std::min(ws.unit_friction[k], limit);
    if (ctx.tension()) ws.unit_friction[k] *= ctx.project.tension_factor;
  }
  accumulate_side_resistance(ctx, ws, tapered_perimeter);
}

double fhwa_displacement_volume(const PileGeometry& pile, double bottom_depth) {
  const double unit = pile.per_length_unit();
  const double d = pile.diameter / unit;  // ft / m
  const double id = pile.inner_diameter / unit;
  // Steel ring of an open pipe.
  double area = (d * d - id * id) * kPiToFiveDecimals * 0.25;  // ft2 / m2
  if (pile.tip_area > 0.000001) area = pile.tip_area;
  const bool closed_end = pile.end_section_length > 0.001 && pile.end_inner_diameter < 0.00001;
  if (closed_end) {
    area = d * d * kPiToFourDecimals * 0.25;
    if (pile.taper_angle > 0.0) {
      // A tapered pile displaces the full section at the segment's bottom.
      const double here = d - 2.0 * bottom_depth * std::tan(pile.taper_angle / kDegreesPerRadian);
      area = here * here * kPiToFiveDecimals * 0.25;
    }
  }
  if (pile.pile_type == PileType::HPile && pile.tip_area > 0.000001) area = pile.tip_area;
  return pile.english ? area : area / kSquareMetresPerSquareFoot;
}

double fhwa_embedment_ratio(const PileGeometry& pile) {
  return pile.diameter > 0.0 ? pile.length * pile.per_length_unit() / pile.diameter : 0.0;
}

void fhwa_side_friction(const MethodContext& ctx, MethodWorkspace& ws) {
  const SoilProfile& soil = ctx.soil;
  const PileGeometry& pile = ctx.pile;
  const bool english = ctx.english();
  const int n = soil.segment_count;
  const double omega = pile.taper_angle;
  const double taper_factor = 1.0 / std::cos(omega / kDegreesPerRadian);
  const double embedment = fhwa_embedment_ratio(pile);

  bool case_chosen = false;
  TomlinsonCase profile = TomlinsonCase::StiffClay;
  for (int j = 1; j <= n; ++j) {
    const SoilSegment& s = soil.segment(j);
    if (s.is_sand()) {
      // Nordlund: K_delta C_F sigma' sin(delta + omega) / cos(omega).
      const double volume = fhwa_displacement_volume(pile, s.bottom);
      const double phi = s.friction_angle;
      const double delta_ratio = nordlund_delta_ratio(pile.pile_type, volume);
      const double delta = delta_ratio * phi;
      const double correction = nordlund_correction_factor(delta_ratio, phi);
      const double k_delta = nordlund_k_delta(phi, omega, displacement_volume_class(volume));
      const double factor = k_delta * std::sin((delta + omega) / kDegreesPerRadian) * correction * taper_factor;
      ws.f_top[j] = factor * s.sigma_top;
      ws.f_bot[j] = factor * s.sigma_bot;
      ws.fi_top[j] = ws.f_top[j];
      ws.fi_bot[j] = ws.f_bot[j];
    } else {
      // Tomlinson: the profile case is fixed once, at the first clay or silt
      // segment that has a segment above it; clay at the very top before
      // that carries no adhesion.
      if (!case_chosen && j != 1 && n > 2) {
        profile = tomlinson_case(soil.segment(j - 1), english);
        case_chosen = true;
      }
      const double su_ksf = english ? s.su : s.su / kKpaPerKsf;
      const double alpha = case_chosen ? tomlinson_adhesion(profile, su_ksf, embedment) : 0.0;
      ws.f_top[j] = alpha * s.su;
      ws.f_bot[j] = alpha * s.su;
      ws.fi_top[j] = alpha * s.su_remolded;
      ws.fi_bot[j] = alpha * s.su;
    }
  }

  fhwa_node_stage(ctx, ws, true);
}

void fhwa_unit_end_bearing(const MethodContext& ctx, MethodWorkspace& ws) {
  const double embedment = fhwa_embedment_ratio(ctx.pile);
  const double ksf_or_kpa = ctx.english() ? kKsfPerTsf : kKsfPerTsf * kKpaPerKsf;
  for (int j = 1; j <= ctx.soil.segment_count; ++j) {
    const SoilSegment& s = ctx.soil.segment(j);
    if (s.is_cohesive()) continue;
    const double phi = s.friction_angle;
    const double factor = tip_coefficient(phi, embedment) * tip_bearing_factor(phi);
    const double limit = std::min(limiting_tip_resistance_tsf(phi) * ksf_or_kpa, s.max_unit_bearing);
    ws.q_top[j] = std::min(factor * s.sigma_top, limit);
    ws.q_bot[j] = std::min(factor * s.sigma_bot, limit);
  }
}

}  // namespace orvex
