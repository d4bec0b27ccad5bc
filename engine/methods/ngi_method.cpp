#include "ngi_method.h"

#include <algorithm>
#include <cmath>

#include "capacity_framework.h"
#include "offshore_common.h"

namespace orvex {

namespace {

// An inside diameter (in / mm) above this makes the pile open-ended for the
// friction rules; the end-bearing rule counts a section closed up to 0.0001.
constexpr double kOpenEndedFriction = 0.00001;
constexpr double kClosedEndBearing = 0.0001;

// Lower bound of the relative density of sand, as the two unit systems
// carry it.
constexpr double kMinRelativeDensityEnglish = 0.200001;
constexpr double kMinRelativeDensitySi = 0.20001;

// Sand: tau_f = (z / L) pa F_Dr (sigma' / pa)^0.25 F_tip F_load F_mat with
// F_Dr = 2.1 (Dr - 0.1)^1.7 and Dr = 0.4 ln(qc / (22 sqrt(sigma' pa))).
void sand_friction(const MethodContext& ctx, MethodWorkspace& ws, int j, GuardNotes& notes) {
  const SoilSegment& s = ctx.soil.segment(j);
  const bool english = ctx.english();
  const double pa = english ? kPaFrictionKsf : kPaKpa;
  const double qc = cone_resistance(ctx, j, pa);
  const double tip_factor = ctx.pile.end_inner_diameter > kOpenEndedFriction ? 1.0 : 1.6;
  const double load_factor = ctx.tension() ? 1.0 : 1.3;
  const bool concrete_or_timber =
      ctx.pile.pile_type == PileType::Timber || ctx.pile.pile_type == PileType::PrecastConcrete;
  const double material_factor = concrete_or_timber ? 1.2 : 1.0;
  // Friction grows linearly towards the tip; L > 0 (the reader refuses
  // other piles).
  const double depth_ratio = s.top / ctx.pile.length;
  const double min_density = english ? kMinRelativeDensityEnglish : kMinRelativeDensitySi;

  const auto end_friction = [&](double stress) {
    const double sigma = guarded_stress(stress, j, notes);
    const double x = 22.0 * std::sqrt(sigma * pa);
    // At zero stress (sigma' / pa)^0.25 is 0 whatever the relative density.
    if (x <= 0.0) return 0.0;
    double q = qc;
    if (!english && q < x) q = 1.01 * x;
    // qc of 0 makes the logarithm minus infinity, which the floor raises.
    const double density = q > 0.0 ? std::max(0.4 * std::log(q / x), min_density) : min_density;
    const double density_factor = 2.1 * std::pow(density - 0.1, 1.7);
    return depth_ratio * pa * density_factor * std::pow(sigma / pa, 0.25) * tip_factor * load_factor *
           material_factor;
  };
  ws.f_bot[j] = end_friction(s.sigma_bot);
  ws.f_top[j] = end_friction(s.sigma_top);
  ws.fi_top[j] = ws.f_top[j];
  ws.fi_bot[j] = ws.f_bot[j];
}

// Clay and silt: alpha from psi = Su / sigma' and the plasticity index,
// interpolated between the normally consolidated alpha_NC = 0.32 (PI - 10)^0.3
// at psi = 0.25 and the overconsolidated alpha_OC = 0.5 psi^-0.3 at psi = 1.
void clay_friction(const MethodContext& ctx, MethodWorkspace& ws, int j, GuardNotes& notes) {
  const SoilSegment& s = ctx.soil.segment(j);
  const double sigma_bot = stresses_after_ngi(s, ctx.english()).bottom;
  const double psi = std::max(s.su / sigma_bot, 1e-10);
  const bool open_ended = ctx.pile.end_inner_diameter > kOpenEndedFriction;
  const double tip_factor = open_ended ? 0.8 + 0.2 * std::sqrt(psi) : 1.0;

  double friction;
  double inner;
  if (psi < 0.25) {
    const double pi = s.plasticity_index <= 10.0 ? 10.000001 : s.plasticity_index;
    friction = 0.08 * std::pow(pi - 10.0, 0.3) * sigma_bot;
    // This branch has no alpha of its own: alpha = f / Su, so the plug
    // friction is f scaled by Su_r / Su, with no lower bound.
    double remolded_ratio = 1.0;
    if (s.su > 0.0) {
      remolded_ratio = s.su_remolded / s.su;
    } else if (s.su_remolded > 0.0) {
      // A remolded strength without an undrained one is suspicious; one
      // that was not given (0) is not.
      notes.note(Guard::UndefinedSensitivity, j);
    }
    inner = friction * remolded_ratio * tip_factor;
  } else if (psi <= 1.0) {
    const double pi = s.plasticity_index <= 12.0 ? 12.000001 : s.plasticity_index;
    const double min_friction = 0.06 * std::pow(pi - 12.0, 0.33) * sigma_bot;
    const double alpha_nc = 0.32 * std::pow(pi - 10.0, 0.3);
    const double alpha_oc = 0.5 * std::pow(psi, -0.3);
    const double alpha = alpha_nc + (psi - 0.25) * (alpha_oc - alpha_nc) / 0.75;
    friction = std::max(alpha * s.su * tip_factor, min_friction);
    inner = std::max(alpha * s.su_remolded * tip_factor, min_friction);
  } else {
    // The lower bound belongs to the interpolated branch only.
    const double alpha = 0.5 * std::pow(psi, -0.3);
    friction = alpha * s.su * tip_factor;
    inner = alpha * s.su_remolded * tip_factor;
  }
  ws.f_top[j] = friction;
  ws.f_bot[j] = friction;
  ws.fi_top[j] = inner;  // the plug uses the top value of clay at both ends
  ws.fi_bot[j] = friction;
}

}  // namespace

void ngi_side_friction(const MethodContext& ctx, MethodWorkspace& ws) {
  GuardNotes notes(ctx, MethodCode::Ngi, "NGI SIDE FRICTION");
  for (int j = 1; j <= ctx.soil.segment_count; ++j) {
    if (ctx.soil.segment(j).is_sand()) {
      sand_friction(ctx, ws, j, notes);
    } else {
      clay_friction(ctx, ws, j, notes);
    }
  }
  unlimited_side_resistance(ctx, ws);
  notes.write_to_report();
}

void ngi_unit_end_bearing(const MethodContext& ctx, MethodWorkspace& ws) {
  GuardNotes notes(ctx, MethodCode::Ngi, "NGI END BEARING");
  const double pa = ctx.english() ? kPaBearingKsf : kPaKpa;
  const bool closed = ctx.pile.end_inner_diameter <= kClosedEndBearing;
  for (int j = 1; j <= ctx.soil.segment_count; ++j) {
    const SoilSegment& s = ctx.soil.segment(j);
    if (s.is_cohesive()) continue;  // clay and silt keep 9 Su
    const double qc = cone_resistance(ctx, j, pa);
    const auto end_bearing = [&](double stress) {
      const double sigma = guarded_stress(stress, j, notes);
      // Dr = 0.4 ln(qc / (22 sqrt(pa sigma'))) tends to minus infinity as qc
      // falls to 0 and to plus infinity as the stress does; q tends to 0 both ways.
      if (qc <= 0.0 || sigma <= 0.0) return 0.0;
      const double density = 0.4 * std::log(qc / (22.0 * std::sqrt(pa * sigma)));
      const double q = closed ? 0.8 * qc / (1.0 + density * density) : 0.7 * qc / (1.0 + 3.0 * density * density);
      return cut_to_max_bearing(q, s.max_unit_bearing);
    };
    const SegmentStresses stresses = stresses_after_ngi(s, ctx.english());
    ws.q_top[j] = end_bearing(stresses.top);
    ws.q_bot[j] = end_bearing(stresses.bottom);
  }
  notes.write_to_report();
}

SegmentStresses stresses_after_ngi(const SoilSegment& segment, bool english) {
  SegmentStresses stresses{segment.sigma_top, segment.sigma_bot};
  if (segment.is_cohesive()) {
    if (stresses.bottom < 1e-10) stresses.bottom = 1e-10;
  } else if (english && stresses.top < 1e-8) {
    stresses.top = 1e-8;
  }
  return stresses;
}

}  // namespace orvex
