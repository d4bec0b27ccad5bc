#include "load_settlement.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "common/legacy_constants.h"
#include "../interpolation.h"

namespace orvex {

namespace {

// Areas below this (in2 / m2, or ft2 for the English tip area as held) mean
// that no value was given.
constexpr double kNoArea = 0.00001;
constexpr double kInchesPerFoot2 = 144.0;

bool all_finite(double a, double b, double c) { return std::isfinite(a) && std::isfinite(b) && std::isfinite(c); }

}  // namespace

double AxialStiffness::at(double depth_below_head) const {
  const auto n = static_cast<std::size_t>(rows);
  return interpolate(std::span<const double>(depth, n), std::span<const double>(stiffness, n), depth_below_head);
}

AxialStiffness make_axial_stiffness(const ProjectInput& project, const SettlementFrame& frame) {
  AxialStiffness table;
  const double modulus = project.elastic_modulus;  // psi / kPa
  if (project.area_mode == 2 && project.area_row_count >= 2) {
    // The area table: distances from the pile head in ft / m.
    table.rows = std::min(project.area_row_count, kMaxAreaRows);
    for (int r = 0; r < table.rows; ++r) {
      table.depth[r] = project.area_distance[r] * frame.per_depth_unit();
      table.stiffness[r] = modulus * project.area_value[r];
    }
    return table;
  }
  // A constant section: the area given for the stiffness, else the tip area
  // of a noncircular section (held in ft2 in English runs), else the ring.
  double area;
  if (project.area_mode == 1 && project.section_area > kNoArea) {
    area = project.section_area;
  } else if (project.tip_area > kNoArea) {
    area = project.tip_area * (frame.english ? kInchesPerFoot2 : 1.0);
  } else {
    area = (frame.diameter * frame.diameter - frame.inner_diameter * frame.inner_diameter) * kPiToFourDecimals * 0.25;
  }
  table.rows = 2;
  table.depth[0] = 0.0;
  table.depth[1] = frame.total_length();
  table.stiffness[0] = modulus * area;
  table.stiffness[1] = modulus * area;
  return table;
}

double CurveBracket::unit_load_transfer(double movement) const {
  const double above = upper != nullptr ? upper->at(movement) : 0.0;
  if (weight == 0.0) return above;
  const double below = lower != nullptr ? lower->at(movement) : 0.0;
  return above + weight * (below - above);
}

CurveBracket bracket_curves(const Shaft& shaft, double depth_below_head) {
  CurveBracket bracket;
  const int n = shaft.curve_count;
  if (n == 0 || shaft.curves == nullptr) return bracket;  // no curves: no load transfer
  const TzCurve* c = shaft.curves;
  const double z = depth_below_head;
  if (z < c[0].depth) {
    // Between the head (an all-zero curve at depth 0) and the first curve.
    bracket.lower = &c[0];
    bracket.weight = c[0].depth > 0.0 ? std::clamp(z / c[0].depth, 0.0, 1.0) : 0.0;
    return bracket;
  }
  if (z >= c[n - 1].depth) {
    bracket.upper = &c[n - 1];
    return bracket;
  }
  for (int i = 1; i < n; ++i) {
    const double above = c[i - 1].depth;
    const double below = c[i].depth;
    if (above <= z && z < below) {
      bracket.upper = &c[i - 1];
      if (z != above) {  // a depth on a curve uses that curve alone
        bracket.lower = &c[i];
        bracket.weight = (z - above) / (below - above);
      }
      return bracket;
    }
  }
  bracket.upper = &c[n - 1];  // curves out of depth order: the deepest one
  return bracket;
}

ElementSolution solve_element(const Shaft& shaft, const ElementStart& start) {
  ElementSolution solution;
  const double h = start.length;
  const double stiffness = shaft.stiffness != nullptr ? shaft.stiffness->at(start.mid_depth) : 0.0;
  if (!(stiffness > 0.0) || !std::isfinite(stiffness)) {
    solution.status = ElementStatus::NoStiffness;
    return solution;
  }
  const CurveBracket curves = bracket_curves(shaft, start.mid_depth);
  const double perimeter = kPiToFourDecimals * shaft.diameter;
  const double q_bot = start.bottom_load;
  const double w_bot = start.bottom_movement;
  double w_mid = start.first_guess;
  for (int iteration = 1;; ++iteration) {
    const double shed = curves.unit_load_transfer(w_mid) * perimeter * h;
    const double q_top = q_bot + shed;
    const double average = q_bot + shed / 2.0;
    const double shortening = h * average / stiffness;
    // Movement of the middle: the bottom movement plus the shortening of the
    // lower half under the mean of its end loads.
    const double next = w_bot + ((q_top + q_bot) / 2.0 + q_bot) / 2.0 * (h / 2.0) / stiffness;

    solution.iterations = iteration;
    solution.top_load = q_top;
    solution.top_movement = w_bot + shortening;
    solution.average_load = average;
    solution.mid_movement = w_mid;
    solution.shortening = shortening;
    if (!all_finite(next, q_top, solution.top_movement)) {
      solution.status = ElementStatus::NotFinite;
      return solution;
    }
    // Relative test: an absolute one would accept the first guess of the
    // small tip movements in S.I. runs, where 0.0001 m exceeds them.
    const double scale = std::max(std::fabs(next), std::fabs(start.tip_movement));
    if (std::fabs(next - w_mid) <= kRelativeTolerance * scale) {
      solution.status = ElementStatus::Converged;
      return solution;
    }
    if (iteration >= kMaxElementIterations) {
      solution.status = ElementStatus::IterationLimit;
      return solution;
    }
    w_mid = next;
  }
}

void solve_load_settlement(const LoadTransferCurves& curves, const AxialStiffness& stiffness,
                           const SettlementFrame& frame, int element_count, LoadSettlementResults& results) {
  const int elements = std::clamp(element_count, 0, kMaxNodes);
  const double total = frame.total_length();
  const double h = elements > 0 ? total / elements : 0.0;
  results.element_count = elements;
  results.element_length = h;
  results.warning_count = 0;
  const Shaft shaft{curves.curve, curves.count, frame.diameter, &stiffness};

  for (int n = 0; n < kTipMovementCount; ++n) {
    TipMovementResult& r = results.movement[n];
    r.tip_movement = frame.movement(kTipMovementsIn[n]);
    r.tip_load = curves.tip.at(r.tip_movement);
    r.stopped = false;
    r.solved_elements = 0;
    double q_bot = r.tip_load;
    double w_bot = r.tip_movement;
    double guess = r.tip_movement;
    for (int m = 1; m <= elements; ++m) {
      ElementStart start;
      start.mid_depth = total - (m - 0.5) * h;
      start.length = h;
      start.bottom_load = q_bot;
      start.bottom_movement = w_bot;
      start.first_guess = guess;
      start.tip_movement = r.tip_movement;
      const ElementSolution s = solve_element(shaft, start);
      if (s.status != ElementStatus::Converged) {
        results.warning[results.warning_count++] = ElementWarning{n + 1, m, s.status};
      }
      if (s.status == ElementStatus::NotFinite || s.status == ElementStatus::NoStiffness) {
        r.stopped = true;
        break;
      }
      r.element[m] = ElementResult{start.mid_depth, s.average_load, s.mid_movement};
      r.solved_elements = m;
      q_bot = s.top_load;
      w_bot = s.top_movement;
      guess = s.top_movement;
    }
    r.top_load = q_bot;
    r.top_movement = w_bot;
  }
}

}  // namespace orvex
