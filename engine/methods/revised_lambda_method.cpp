#include "revised_lambda_method.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "api_method.h"
#include "capacity_framework.h"

namespace orvex {

namespace {

// lambda = a - b ln(flexibility), with the pair chosen by the ratio of mean
// strength to mean effective stress, and never below 0.14.
constexpr double kLowRatio = 0.4;
constexpr double kLowRatioA = 0.178;
constexpr double kLowRatioB = 0.016;
constexpr double kHighRatioA = 0.232;
constexpr double kHighRatioB = 0.032;
constexpr double kLambdaFloor = 0.14;

// A node whose unit friction would fall below this keeps the friction of
// the node above.
constexpr double kSmallestFriction = 1e-7;

// Unit friction of the step above a node from the rise of the cumulative
// resistance; a rise too small keeps the friction of the node above.
double friction_from_rise(double rise, double step_area, double previous) {
  const double f = step_area > 0.0 ? rise / step_area : 0.0;
  return f < kSmallestFriction ? previous : f;
}

// Inner friction of the soil plug by the rule for a method without one of
// its own: clay and silt alpha Su_r at both ends (the API alpha), sand
// Ko sigma' tan(phi - 5) at each end, cut to the layer's maximum.
void default_inner_friction(const SoilSegment& s, double ko, double& top, double& bottom) {
  if (s.is_cohesive()) {
    top = bottom = api_clay_alpha(s.su, s.sigma_bot) * s.su_remolded;
    return;
  }
  const double t = std::tan((s.friction_angle - 5.0) / kDegreesPerRadian);
  top = std::min(ko * s.sigma_top * t, s.max_unit_friction);
  bottom = std::min(ko * s.sigma_bot * t, s.max_unit_friction);
}

}  // namespace

double revised_lambda_axial_stiffness(const ProjectInput& project, const PileGeometry& pile) {
  const bool english = pile.english;
  double area = (pile.diameter * pile.diameter - pile.end_inner_diameter * pile.end_inner_diameter) * kPiToFiveDecimals * 0.25;
  if (pile.has_tip_area()) area = pile.tip_area * (english ? 144.0 : 1000000.0);  // in2 / mm2
  return project.elastic_modulus * area * (english ? 0.1 : 2.54);
}

double revised_lambda_coefficient(double flexibility, bool strength_ratio_low) {
  // No strength above the node (or the node at the surface): no resistance.
  if (!(flexibility > 0.0)) return 0.0;
  const double a = strength_ratio_low ? kLowRatioA : kHighRatioA;
  const double b = strength_ratio_low ? kLowRatioB : kHighRatioB;
  return std::max(a - b * std::log(flexibility), kLambdaFloor);
}

void revised_lambda_side_friction(const MethodContext& ctx, MethodWorkspace& ws) {
  const SoilProfile& soil = ctx.soil;
  const PileGeometry& pile = ctx.pile;
  const ProjectInput& project = ctx.project;
  const int n = soil.segment_count;
  const double dz = ctx.dz();

  // Strength term of each segment: Ko sigma' tan(phi) in sand, Su otherwise;
  // and the inner friction of the soil plug, which this method takes from
  // the default rule for want of its own. Both see a Ko of 0 as 1.0.
  double strength[kMaxSegments + 1];
  for (int j = 1; j <= n; ++j) {
    const SoilSegment& s = soil.segment(j);
    const double ko = s.ko == 0.0 ? 1.0 : s.ko;
    strength[j] = s.is_sand()
                      ? ko * 0.5 * (s.sigma_top + s.sigma_bot) * std::tan(s.friction_angle / kDegreesPerRadian)
                      : s.su;
    default_inner_friction(s, ko, ws.fi_top[j], ws.fi_bot[j]);
  }
  // Segments wholly inside the zero friction length lose their strength
  // (not their stress); a segment reaching below it keeps all of it.
  const double zero_friction_length = project.zero_friction_length;
  for (int j = 1; j <= n; ++j) {
    const double bottom = dz * j;
    if (zero_friction_length - bottom > 0.000001) {
      strength[j] = 0.0;
      continue;
    }
    if (std::fabs(zero_friction_length - bottom) <= 0.000001) strength[j] = 0.0;
    break;
  }
  // Stress- and strength-thickness products summed over the whole segments
  // above segment j.
  double stress_above[kMaxSegments + 1];
  double strength_above[kMaxSegments + 1];
  stress_above[1] = 0.0;
  strength_above[1] = 0.0;
  for (int j = 1; j < n; ++j) {
    const SoilSegment& s = soil.segment(j);
    stress_above[j + 1] = stress_above[j] + 0.5 * (s.sigma_top + s.sigma_bot) * dz;
    strength_above[j + 1] = strength_above[j] + strength[j] * dz;
  }

  const double perimeter = pile.perimeter();
  const double step_area = perimeter * dz;
  const double stiffness = revised_lambda_axial_stiffness(project, pile);
  // D in in and z in ft with Su in ksf, or D in mm and z in m with kPa.
  const double flexibility_scale = kPiToFiveDecimals * pile.diameter * (ctx.english() ? 1000.0 : 1000000.0);
  const bool tension = ctx.tension();
  const double tension_factor = project.tension_factor;
  const bool factored_transfer = project.tz_factor_option == 1;

  // The cumulative resistance carried from node to node is the unreduced
  // one, so that a cap at one node is made up at the next; under tension
  // the reduction factor then applies once to each node's total.
  double carried = 0.0;
  double carried_friction = 0.0;
  double previous_total = 0.0;
  double previous_friction = 0.0;
  double factored = 0.0;
  for (int k = 1; k <= soil.node_count; ++k) {
    const double z = soil.nodes[k].depth;
    double mean_stress;
    double mean_strength;
    if (z - dz <= 0.000001) {
      const SoilSegment& s = soil.segment(1);
      const double sigma = s.sigma_top + (s.sigma_bot - s.sigma_top) * z / dz;
      mean_stress = 0.5 * (s.sigma_top + sigma);
      mean_strength = strength[1];
    } else {
      const int j = soil.nodes[k].segment_above;
      const SoilSegment& s = soil.segment(j);
      const double t = z - s.top;
      const double sigma = s.sigma_top + (s.sigma_bot - s.sigma_top) * t / dz;
      mean_stress = (0.5 * (s.sigma_top + sigma) * t + stress_above[j]) / z;
      mean_strength = (strength[j] * t + strength_above[j]) / z;
    }

    const double numerator = flexibility_scale * z * z * mean_strength;
    double flexibility = 0.0;
    if (numerator > 0.0) {
      // A pile without axial stiffness is infinitely flexible.
      flexibility = stiffness > 0.0 ? numerator / stiffness : std::numeric_limits<double>::infinity();
    }
    const double lambda = revised_lambda_coefficient(flexibility, mean_strength < kLowRatio * mean_stress);
    const double lambda_resistance = lambda * (mean_stress + 2.0 * mean_strength) * perimeter * z;

    const SoilSegment& at_node = soil.segment(soil.segment_at_node(k));
    double f = friction_from_rise(lambda_resistance - carried, step_area, carried_friction);
    ws.unit_friction[k] = f;
    ws.friction_limit[k] = at_node.max_unit_friction;
    f = std::min(f, at_node.max_unit_friction);
    carried += perimeter * f * dz;
    carried_friction = f;

    double total = carried;
    if (tension) {
      total = tension_factor * carried;
      f = friction_from_rise(total - previous_total, step_area, previous_friction);
    }
    ws.capped_friction[k] = f;

    factored = k == 1 ? at_node.friction_factor * total
                      : factored + (total - previous_total) * at_node.friction_factor;
    ws.side_resistance[k] = factored;
    ws.load_transfer[k] = factored_transfer ? factored : total;
    previous_total = total;
    previous_friction = f;
  }
}

}  // namespace orvex
