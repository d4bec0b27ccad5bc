#include "api_method.h"

#include <algorithm>
#include <cmath>

#include "../interpolation.h"
#include "capacity_framework.h"

namespace orvex {

namespace {


// API RP-2A limits for siliceous sand by friction angle. The S.I. limiting
// friction at 30 degrees is 81.3 kPa (1.7 ksf).
constexpr double kAngles[] = {20, 25, 30, 35, 40};
constexpr double kFrictionKsf[] = {1.0, 1.4, 1.7, 2.0, 2.4};
constexpr double kFrictionKpa[] = {47.8, 67.0, 81.3, 95.5, 114.8};
constexpr double kBearingKsf[] = {40, 60, 100, 200, 250};
constexpr double kBearingKpa[] = {1900, 2900, 4800, 9600, 12000};

}  // namespace

double api_clay_alpha(double su, double sigma_bot) {
  const double psi = std::max(su / std::max(sigma_bot, 1e-10), 1e-10);
  const double alpha = psi <= 1.0 ? 0.5 / std::sqrt(psi) : 0.5 / std::pow(psi, 0.25);
  return std::min(alpha, 1.0);
}

double api_limiting_friction(double friction_angle, bool english) {
  return interpolate(kAngles, english ? kFrictionKsf : kFrictionKpa, friction_angle);
}

double api_limiting_end_bearing(double friction_angle, bool english) {
  return interpolate(kAngles, english ? kBearingKsf : kBearingKpa, friction_angle);
}

void api_side_friction(const MethodContext& ctx, MethodWorkspace& ws) {
  const SoilProfile& soil = ctx.soil;
  for (int j = 1; j <= soil.segment_count; ++j) {
    const SoilSegment& s = soil.segment(j);
    if (s.is_sand()) {
      const double t = std::tan((s.friction_angle - 5.0) / kDegreesPerRadian);
      ws.f_top[j] = s.ko * s.sigma_top * t;
      ws.f_bot[j] = s.ko * s.sigma_bot * t;
      ws.fi_top[j] = ws.f_top[j];
      ws.fi_bot[j] = ws.f_bot[j];
    } else {
      // Clay and silt: alpha from psi = Su / sigma' at the segment bottom.
      const double alpha = api_clay_alpha(s.su, s.sigma_bot);
      ws.f_top[j] = alpha * s.su;
      ws.f_bot[j] = alpha * s.su;
      ws.fi_top[j] = alpha * s.su_remolded;
      ws.fi_bot[j] = alpha * s.su;
    }
  }

  compute_node_friction(ctx, ws);

  // The limit of a node is the maximum of the segment below it; a sand
  // layer written with the marker 9999 takes the API table instead.
  for (int k = 1; k <= soil.node_count; ++k) {
    if (soil.segment_count == 0) {
      ws.friction_limit[k] = kNoLimit;
      continue;
    }
    const SoilSegment& s = soil.segment(soil.segment_at_node(k));
    const bool from_table = s.is_sand() && s.max_unit_friction_as_written == kApiFrictionTableMarker;
    ws.friction_limit[k] = from_table ? api_limiting_friction(s.friction_angle, ctx.english()) : s.max_unit_friction;
  }

  if (ctx.tension()) {
    for (int k = 1; k <= soil.node_count; ++k) ws.unit_friction[k] *= ctx.project.tension_factor;
  }
  accumulate_side_resistance(ctx, ws, false);
}

void api_unit_end_bearing(const MethodContext& ctx, MethodWorkspace& ws) {
  for (int j = 1; j <= ctx.soil.segment_count; ++j) {
    const SoilSegment& s = ctx.soil.segment(j);
    if (s.is_cohesive()) continue;
    const double limit = s.max_unit_bearing == kNoLimit ? api_limiting_end_bearing(s.friction_angle, ctx.english())
                                                        : s.max_unit_bearing;
    ws.q_top[j] = std::min(s.nq * s.sigma_top, limit);
    ws.q_bot[j] = std::min(s.nq * s.sigma_bot, limit);
  }
}

}  // namespace orvex
