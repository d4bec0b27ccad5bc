#include "usace_method.h"

#include <algorithm>
#include <cmath>

#include "../interpolation.h"
#include "capacity_framework.h"
#include "fhwa_method.h"

namespace orvex {

namespace {


// Critical-depth option 1: the effective stress of 3,500 psf. S.I. runs
// place the friction's critical depth at 167.58 kPa and the end bearing's
// at 168.0 kPa, the values the method has always used.
constexpr double kCriticalStressKsf = 3.5;
constexpr double kCriticalStressFrictionKpa = 167.58;
constexpr double kCriticalStressBearingKpa = 168.0;

// The end bearing's critical depths lie one foot below 10, 15 or 20 pile
// diameters, in both unit systems.
constexpr double kFootInMetres = 0.3048;

// Lateral earth pressure coefficient when the layer gives none.
constexpr double kDefaultKCompression = 1.25;
constexpr double kDefaultKTension = 0.6;

// Bearing capacity factor Nq of driven piles against phi (degrees).
constexpr ChartCurve<13> kBearingFactor{{0, 5, 10, 15, 20, 30, 32, 36, 38, 39, 40, 45, 50},
                                        {1.0, 1.6, 2.7, 4.4, 7.4, 23, 30, 56, 68, 79, 88, 200, 415.1}};

// Adhesion factor of clay: 1.0 up to Su of 0.5 ksf (24 kPa), falling
// linearly to 0.5 at 1.5 ksf (72 kPa), 0.5 above.
constexpr ChartCurve<2> kAdhesionKsf{{0.5, 1.5}, {1.0, 0.5}};
constexpr ChartCurve<2> kAdhesionKpa{{24.0, 72.0}, {1.0, 0.5}};

// Friction-angle classes of dense, medium and loose sand for the critical
// depth: below 33, 33 to below 36, 36 degrees and above.
int friction_angle_class(double phi) { return phi < 33.0 ? 0 : phi < 36.0 ? 1 : 2; }
constexpr double kCriticalDepthDiameters[] = {10.0, 15.0, 20.0};

// Effective vertical stress at depth z, linear along the segment holding it.
double stress_at(const MethodContext& ctx, double z) {
  const SoilSegment& s = ctx.soil.segment(ctx.soil.segment_above(z));
  return s.sigma_top + (z - s.top) * s.unit_weight / (ctx.english() ? 1000.0 : 1.0);
}

// Bottom of the first segment below the top one whose bottom stress exceeds
// `stress`; false when no segment reaches it.
bool depth_where_stress_exceeds(const SoilProfile& soil, double stress, double& depth) {
  for (int j = 2; j <= soil.segment_count; ++j) {
    if (soil.segment(j).sigma_bot > stress) {
      depth = soil.segment(j).bottom;
      return true;
    }
  }
  return false;
}

}  // namespace

double usace_delta_ratio(PileType pile_type) {
  switch (pile_type) {
    case PileType::Timber: return 0.9;
    case PileType::PrecastConcrete: return 0.95;
    case PileType::HPile: return 0.875;  // the mean of 0.75 and 1.0
    default: return 0.75;                // steel pipe, step-taper, uniform taper, monotube
  }
}

double usace_adhesion(double su, bool english) { return english ? kAdhesionKsf(su) : kAdhesionKpa(su); }

double usace_bearing_factor(double friction_angle) { return kBearingFactor(friction_angle); }

void usace_critical_stress(const MethodContext& ctx, UsaceCriticalStress& out) {
  const SoilProfile& soil = ctx.soil;
  const ProjectInput& project = ctx.project;
  const bool english = ctx.english();
  const int option = project.critical_depth_option;
  const double diameter = ctx.pile.diameter_length();

  // Option 0 finds the depth at each sand segment; option 1 at the stress
  // of 3,500 psf; any other option takes the user's depth (a depth above
  // the ground holds the stress of the ground surface).
  bool limited = false;
  double critical_depth = 0.0;
  if (option == 1) {
    limited = depth_where_stress_exceeds(soil, english ? kCriticalStressKsf : kCriticalStressFrictionKpa,
                                         critical_depth);
  } else if (option != 0) {
    limited = true;
    critical_depth = std::max(project.critical_depth, 0.0);
  }
  double held = limited ? stress_at(ctx, critical_depth) : 0.0;

  for (int j = 1; j <= soil.segment_count; ++j) {
    const SoilSegment& s = soil.segment(j);
    if (option == 0 && j >= 2 && s.is_sand()) {
      critical_depth = kCriticalDepthDiameters[friction_angle_class(s.friction_angle)] * diameter;
      limited = true;
      held = stress_at(ctx, critical_depth);
    }
    // A silt or clay with no sand above it under option 0 has no limit.
    out.top[j] = limited && s.top > critical_depth ? held : s.sigma_top;
    out.bot[j] = limited && s.bottom > critical_depth ? held : s.sigma_bot;
  }

  if (option == 0) {
    const double foot = english ? 1.0 : kFootInMetres;
    out.bearing_held = true;
    for (int c = 0; c < 3; ++c) out.bearing_depth[c] = kCriticalDepthDiameters[c] * diameter + foot;
  } else {
    double depth = critical_depth;
    out.bearing_held =
        option == 1 ? depth_where_stress_exceeds(soil, english ? kCriticalStressKsf : kCriticalStressBearingKpa, depth)
                    : true;
    for (double& d : out.bearing_depth) d = depth;
  }
}

void usace_side_friction(const MethodContext& ctx, MethodWorkspace& ws) {
  const SoilProfile& soil = ctx.soil;
  const bool english = ctx.english();
  UsaceCriticalStress stress;
  usace_critical_stress(ctx, stress);
  const double delta_ratio = usace_delta_ratio(ctx.pile.pile_type);
  // The API RP-2A method owns the layers' Ko when it is selected as well.
  const bool api_owns_ko = ctx.project.method_selected(MethodCode::Api);
  const double default_k = ctx.tension() ? kDefaultKTension : kDefaultKCompression;

  for (int j = 1; j <= soil.segment_count; ++j) {
    const SoilSegment& s = soil.segment(j);
    double f_top = 0.0;
    double f_bot = 0.0;
    if (s.is_sand() || s.soil_type == SoilType::Silt) {
      const double k = s.ko == 0.0 || api_owns_ko ? default_k : s.ko;
      const double tan_delta = std::tan(delta_ratio * s.friction_angle / kDegreesPerRadian);
      f_top = k * stress.top[j] * tan_delta;
      f_bot = k * stress.bot[j] * tan_delta;
      ws.fi_top[j] = f_top;
      ws.fi_bot[j] = f_bot;
    }
    if (s.is_cohesive()) {
      // Clay, and the cohesive part of silt.
      const double alpha = usace_adhesion(s.su, english);
      f_top += alpha * s.su;
      f_bot += alpha * s.su;
      ws.fi_top[j] = alpha * s.su_remolded;
      ws.fi_bot[j] = f_bot;
    }
    ws.f_top[j] = f_top;
    ws.f_bot[j] = f_bot;
  }

  fhwa_node_stage(ctx, ws, false);
}

void usace_unit_end_bearing(const MethodContext& ctx, MethodWorkspace& ws) {
  const SoilProfile& soil = ctx.soil;
  UsaceCriticalStress stress;
  usace_critical_stress(ctx, stress);

  // The first sand segment of a class whose top reaches that class's
  // critical depth stores its stress; later segments of the class keep it.
  bool stored[3] = {false, false, false};
  double held[3] = {0.0, 0.0, 0.0};
  for (int j = 1; j <= soil.segment_count; ++j) {
    const SoilSegment& s = soil.segment(j);
    if (s.is_cohesive()) continue;
    const double nq = usace_bearing_factor(s.friction_angle);
    double q_top = nq * s.sigma_top;
    double q_bot = nq * s.sigma_bot;
    if (stress.bearing_held) {
      const int c = friction_angle_class(s.friction_angle);
      if (!stored[c] && s.top >= stress.bearing_depth[c] - 0.000001) {
        stored[c] = true;
        held[c] = stress.bot[j];
      }
      if (stored[c] && held[c] > 0.0 && held[c] < s.sigma_bot) {
        q_top = nq * held[c];
        q_bot = nq * held[c];
      }
    }
    const double qmax = s.max_unit_bearing;
    if (qmax != kNoLimit && qmax >= 0.001) {
      q_top = std::min(q_top, qmax);
      q_bot = std::min(q_bot, qmax);
    }
    ws.q_top[j] = q_top;
    ws.q_bot[j] = q_bot;
  }
}

}  // namespace orvex
