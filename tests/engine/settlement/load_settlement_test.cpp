// Load-settlement solution: axial stiffness table, curve bracketing, the
// element iteration (closed-form checks on the linear part of the API sand
// curve), its cap and its stops. Expected values are worked by hand in the
// comments.

#include "settlement/load_settlement.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "hand_values.h"

namespace orvex {
namespace {

using test::agrees;

SettlementFrame frame_of(bool english, double diameter, double embedded_length) {
  SettlementFrame frame;
  frame.english = english;
  frame.diameter = diameter;
  frame.embedded_length = embedded_length;
  return frame;
}

// An API sand curve: on 0 <= z <= 0.1 in, t = 10 tmax z (z in inches).
TzCurve api_sand(const SettlementFrame& frame, double depth, double tmax) {
  TzCurve curve;
  curve.kind = CurveKind::Sand;
  curve.depth = depth;
  curve.tmax = tmax;
  shape_tz_curve(frame, curve);
  return curve;
}

AxialStiffness constant_stiffness(double ae, double length) {
  AxialStiffness s;
  s.rows = 2;
  s.depth[1] = length;
  s.stiffness[0] = ae;
  s.stiffness[1] = ae;
  return s;
}

// ---------------------------------------------------------------- stiffness

TEST(AxialStiffness, ConstantSectionByPrecedence) {
  struct Case {
    const char* name;
    bool english;
    int area_mode;
    double section_area;
    double tip_area;  // as held: ft2 (English) / m2
    double outer, inner;
    double modulus;
    double expected;
  };
  const Case cases[] = {
      // Ring (24^2 - 22.5^2) x 3.1416 x 0.25 = 54.78165 in2 x 29e6 psi.
      {"ring", true, 0, 0.0, 0.0, 24.0, 22.5, 29e6, 1.58866785e9},
      // SectionArea counts only in area mode 1.
      {"area ignored outside mode 1", true, 0, 30.0, 0.0, 24.0, 22.5, 29e6, 1.58866785e9},
      {"constant area of mode 1", true, 1, 30.0, 0.0, 24.0, 22.5, 29e6, 8.7e8},
      {"mode 1 without an area", true, 1, 0.0, 0.0, 24.0, 22.5, 29e6, 1.58866785e9},
      // Noncircular tip area 1 ft2 = 144 in2 x 4e6 psi.
      {"noncircular tip area", true, 0, 0.0, 1.0, 13.5, 0.0, 4e6, 5.76e8},
      // S.I.: 0.01 m2 x 2e8 kPa; ring (0.6^2 - 0.5^2) x 0.7854 = 0.086394 m2.
      {"S.I. constant area", false, 1, 0.01, 0.0, 600.0, 500.0, 2e8, 2e6},
      {"S.I. ring", false, 0, 0.0, 0.0, 600.0, 500.0, 2e8, 1.72788e7},
  };
  for (const Case& c : cases) {
    auto project = std::make_unique<ProjectInput>();
    project->units = c.english ? Units::English : Units::SI;
    project->area_mode = c.area_mode;
    project->section_area = c.section_area;
    project->tip_area = c.tip_area;
    project->outer_diameter = c.outer;
    project->inner_diameter = c.inner;
    project->elastic_modulus = c.modulus;
    project->total_length = 40.0;
    const AxialStiffness s = make_axial_stiffness(*project, make_settlement_frame(*project));
    ASSERT_EQ(s.rows, 2) << c.name;
    EXPECT_TRUE(agrees(s.at(10.0), c.expected)) << c.name;
    EXPECT_TRUE(agrees(s.depth[1], c.english ? 480.0 : 40.0)) << c.name;
  }
}

TEST(AxialStiffness, SectionTableIsInterpolatedAlongThePile) {
  // Rows (0 ft, 20 in2) and (40 ft, 10 in2), E = 1e6 psi: A E = 2e7 lb at
  // the head, 1e7 at 480 in; halfway (240 in) 1.5e7; beyond the last row
  // the last value.
  auto project = std::make_unique<ProjectInput>();
  project->units = Units::English;
  project->elastic_modulus = 1e6;
  project->outer_diameter = 12.0;
  project->total_length = 40.0;
  project->area_mode = 2;
  project->area_row_count = 2;
  project->area_distance[0] = 0.0;
  project->area_value[0] = 20.0;
  project->area_distance[1] = 40.0;
  project->area_value[1] = 10.0;
  const AxialStiffness s = make_axial_stiffness(*project, make_settlement_frame(*project));
  EXPECT_TRUE(agrees(s.at(0.0), 2e7));
  EXPECT_TRUE(agrees(s.at(240.0), 1.5e7));
  EXPECT_TRUE(agrees(s.at(600.0), 1e7));
}

// ---------------------------------------------------------------- brackets

TEST(CurveBracket, UnitLoadTransferBetweenCurves) {
  // Curves at 100, 200, 300 in with tmax 1, 2, 3 psi; at z = 0.05 in every
  // API sand curve gives t = 0.5 tmax: 0.5, 1.0, 1.5 psi.
  const SettlementFrame frame = frame_of(true, 12.0, 300.0);
  const TzCurve curves[] = {api_sand(frame, 100.0, 1.0), api_sand(frame, 200.0, 2.0), api_sand(frame, 300.0, 3.0)};
  const AxialStiffness stiffness = constant_stiffness(1e9, 300.0);
  const Shaft shaft{curves, 3, 12.0, &stiffness};
  struct Case {
    double depth;
    double t;
    const char* why;
  };
  const Case cases[] = {
      {50.0, 0.25, "halfway between the head (zero) and the first curve"},
      {100.0, 0.5, "on the first curve"},
      {150.0, 0.75, "between the first two"},
      {250.0, 1.25, "between the last two"},
      {300.0, 1.5, "on the deepest"},
      {400.0, 1.5, "below the deepest: the deepest alone"},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(agrees(bracket_curves(shaft, c.depth).unit_load_transfer(0.05), c.t)) << c.why;
  }
  const Shaft bare{nullptr, 0, 12.0, &stiffness};
  EXPECT_EQ(bracket_curves(bare, 50.0).unit_load_transfer(0.05), 0.0);
}

// ---------------------------------------------------------------- elements

// One element 120 in long (a 10 ft pile, D = 12 in, A E = 3e7 lb) with one
// API sand curve at its middle, tmax = 2 psi. On the linear part of the
// curve t = 20 z psi, so the load shed is dQ = c w with c = 20 x 3.1416 x
// 12 x 120 = 90478.08 lb/in. The iteration's fixed point
//   w = w_bot + (Q_bot + dQ / 4) h / (2 A E)
// is w = (w_bot + Q_bot h / (2 A E)) / (1 - c h / (8 A E)).
// With the tip movement 0.01 in and a Q-w curve of Qp = 4800 lb, the tip
// load is 4800 x (0.0625 + 0.0625 x (0.01 / 12 - 0.0005) / 0.0005) =
// 4800 x 0.1041667 = 500 lb, so
//   Q_bot h / (2 A E) = 500 x 120 / 6e7 = 0.001 in, c h / (8 A E) = 0.04523904,
//   w_mid = 0.011 / 0.95476096 = 0.01152121 in (within the linear part),
//   dQ = 90478.08 x 0.01152121 = 1042.417 lb, Q_top = 1542.417 lb,
//   P_avg = 1021.208 lb, shortening = 120 x 1021.208 / 3e7 = 0.004084834 in,
//   w_top = 0.014084834 in.
TEST(ElementIteration, ConvergedElementOfAShortElasticPile) {
  const SettlementFrame frame = frame_of(true, 12.0, 120.0);
  auto curves = std::make_unique<LoadTransferCurves>();
  curves->count = 1;
  curves->curve[0] = api_sand(frame, 60.0, 2.0);
  shape_qw_curve(frame, 4800.0, SoilType::Sand, 0.0, curves->tip);
  const AxialStiffness stiffness = constant_stiffness(3e7, 120.0);
  auto results = std::make_unique<LoadSettlementResults>();
  solve_load_settlement(*curves, stiffness, frame, 1, *results);

  EXPECT_EQ(results->warning_count, 0);
  const TipMovementResult& r = results->movement[3];  // 0.01 in
  EXPECT_TRUE(agrees(r.tip_movement, 0.01));
  EXPECT_TRUE(agrees(r.tip_load, 500.0));
  ASSERT_EQ(r.solved_elements, 1);
  // Converged to 1e-6 of the movement; the values to the digits that gives.
  EXPECT_TRUE(agrees(r.element[1].mid_depth, 60.0));
  EXPECT_TRUE(agrees(r.element[1].mid_movement, "0.01152121"));
  EXPECT_TRUE(agrees(r.element[1].average_load, "1021.208"));
  EXPECT_TRUE(agrees(r.top_load, "1542.417"));
  EXPECT_TRUE(agrees(r.top_movement, "0.0140848"));  // to the iteration's 1e-6 of the movement
}

TEST(ElementIteration, RigidPileOfTwoElementsCarriesTheShaftLoad) {
  // Lt = 240 in, two elements of 120 in (middles at 180 and 60 in), curves
  // at 0 and 240 in with tmax 1 psi, no end bearing, A E = 1e15 lb (rigid).
  // At the tip movement 0.05 in every element moves 0.05 in: t = 0.5 psi,
  // each sheds 0.5 x 3.1416 x 12 x 120 = 2261.952 lb. Average loads
  // 1130.976 (lower) and 3392.928 lb (upper); top load 4523.904 lb.
  const SettlementFrame frame = frame_of(true, 12.0, 240.0);
  auto curves = std::make_unique<LoadTransferCurves>();
  curves->count = 2;
  curves->curve[0] = api_sand(frame, 0.0, 1.0);
  curves->curve[1] = api_sand(frame, 240.0, 1.0);
  shape_qw_curve(frame, 0.0, SoilType::Sand, 0.0, curves->tip);
  const AxialStiffness stiffness = constant_stiffness(1e15, 240.0);
  auto results = std::make_unique<LoadSettlementResults>();
  solve_load_settlement(*curves, stiffness, frame, 2, *results);

  EXPECT_EQ(results->element_count, 2);
  EXPECT_TRUE(agrees(results->element_length, 120.0));
  const TipMovementResult& r = results->movement[4];
  EXPECT_TRUE(agrees(r.tip_movement, 0.05));
  EXPECT_TRUE(agrees(r.element[1].mid_depth, 180.0));
  EXPECT_TRUE(agrees(r.element[2].mid_depth, 60.0));
  // The shortening of the lower element (120 x 1130.976 / 1e15 = 1.4e-10
  // in) moves the upper one a little further up the curve, where the shaft
  // sheds 10 psi/in x 3.1416 x 12 x 120 = 45239 lb per inch: 6e-6 lb, well
  // inside 1e-4 lb.
  EXPECT_TRUE(agrees(r.element[1].average_load, "1130.976"));
  EXPECT_TRUE(agrees(r.element[2].average_load, "3392.928"));
  EXPECT_TRUE(agrees(r.top_load, "4523.904"));
  EXPECT_TRUE(agrees(r.top_movement, "0.05000000"));  // to the iteration's 1e-6 of the movement
}

TEST(ElementIteration, SiConvergesRelativeToTheMovement) {
  // S.I.: D = 0.3 m, h = 3 m, A E = 2e5 kN, one API sand curve tmax 20 kPa:
  // on its linear part t = 20 / 0.00254 w = 7874 w kPa (w in m), so
  // c = 7874 x 3.1416 x 0.3 x 3 = 22263.26 kN/m and c h / (8 A E) =
  // 0.0417436. Tip movement 0.0001 in = 2.540005e-6 m, Q_bot = 0.5 kN:
  //   w_mid = (2.540005e-6 + 0.5 x 3 / 4e5) / (1 - 0.0417436) = 6.564011e-6 m,
  //   dQ = 22263.26 x 6.564011e-6 = 0.1461363 kN, Q_top = 0.6461363 kN,
  //   w_top = 2.540005e-6 + 3 x 0.5730681 / 2e5 = 1.1136027e-5 m.
  // An absolute test of 0.0001 m would have accepted the first guess
  // (2.54e-6 m: its first correction is only 3.9e-6 m).
  const SettlementFrame frame = frame_of(false, 0.3, 3.0);
  const TzCurve curve = api_sand(frame, 1.5, 20.0);
  const AxialStiffness stiffness = constant_stiffness(2e5, 3.0);
  const Shaft shaft{&curve, 1, 0.3, &stiffness};
  ElementStart start;
  start.mid_depth = 1.5;
  start.length = 3.0;
  start.bottom_load = 0.5;
  start.bottom_movement = 0.0001 / 39.37;
  start.first_guess = start.bottom_movement;
  start.tip_movement = start.bottom_movement;
  const ElementSolution s = solve_element(shaft, start);
  EXPECT_EQ(s.status, ElementStatus::Converged);
  EXPECT_GT(s.iterations, 2);
  EXPECT_TRUE(agrees(s.mid_movement, "6.564011e-6"));
  EXPECT_TRUE(agrees(s.top_load, "0.6461363"));
  EXPECT_TRUE(agrees(s.top_movement, "1.1136027e-5"));
}

TEST(ElementIteration, SlowIterationStopsAtTheCapWithItsLastIterate) {
  // A E chosen so that c h / (8 A E) = 0.995: A E = 90478.08 x 120 / (8 x
  // 0.995) = 1363991.2 lb (same element as above, Q_bot = 0). The error
  // shrinks by 0.995 per round: from 0.0199 in it needs about 1700 rounds
  // to reach 1e-6 of the movement, more than the cap of 1000.
  const SettlementFrame frame = frame_of(true, 12.0, 120.0);
  const TzCurve curve = api_sand(frame, 60.0, 2.0);
  const AxialStiffness stiffness = constant_stiffness(1363991.1557788944, 120.0);
  const Shaft shaft{&curve, 1, 12.0, &stiffness};
  ElementStart start;
  start.mid_depth = 60.0;
  start.length = 120.0;
  start.bottom_movement = 0.0001;
  start.first_guess = 0.0001;
  start.tip_movement = 0.0001;
  const ElementSolution s = solve_element(shaft, start);
  EXPECT_EQ(s.status, ElementStatus::IterationLimit);
  EXPECT_EQ(s.iterations, kMaxElementIterations);
  // The fixed point is 0.0001 / 0.005 = 0.02 in; after 1000 rounds the
  // error is 0.0199 x 0.995^1000 = 1.3e-4 in.
  EXPECT_TRUE(agrees(s.mid_movement, "0.0199"));
}

TEST(ElementIteration, StopsOnValuesThatAreNotFiniteOrWithoutStiffness) {
  const SettlementFrame frame = frame_of(true, 12.0, 120.0);
  const TzCurve curve = api_sand(frame, 60.0, 2.0);
  ElementStart start;
  start.mid_depth = 60.0;
  start.length = 120.0;
  start.bottom_load = 500.0;
  start.bottom_movement = 0.01;
  start.first_guess = 0.01;
  start.tip_movement = 0.01;
  struct Case {
    double stiffness;
    ElementStatus status;
  };
  // 500 x 120 / 2e-310 overflows; a zero or negative A E has no meaning.
  const Case cases[] = {{1e-310, ElementStatus::NotFinite},
                        {0.0, ElementStatus::NoStiffness},
                        {-3e7, ElementStatus::NoStiffness}};
  for (const Case& c : cases) {
    const AxialStiffness stiffness = constant_stiffness(c.stiffness, 120.0);
    const Shaft shaft{&curve, 1, 12.0, &stiffness};
    EXPECT_EQ(solve_element(shaft, start).status, c.status) << c.stiffness;
  }
}

TEST(ElementIteration, AStoppedTipMovementIsReportedAndTheOthersGoOn) {
  // A E = 1e-310 lb: every tip movement overflows in its first element
  // and stops there; one warning each, nothing solved.
  const SettlementFrame frame = frame_of(true, 12.0, 120.0);
  auto curves = std::make_unique<LoadTransferCurves>();
  curves->count = 1;
  curves->curve[0] = api_sand(frame, 60.0, 2.0);
  shape_qw_curve(frame, 4800.0, SoilType::Sand, 0.0, curves->tip);
  const AxialStiffness stiffness = constant_stiffness(1e-310, 120.0);
  auto results = std::make_unique<LoadSettlementResults>();
  solve_load_settlement(*curves, stiffness, frame, 3, *results);
  ASSERT_EQ(results->warning_count, kTipMovementCount);
  for (int n = 0; n < kTipMovementCount; ++n) {
    EXPECT_TRUE(results->movement[n].stopped);
    EXPECT_EQ(results->movement[n].solved_elements, 0);
    EXPECT_EQ(results->warning[n].movement, n + 1);
    EXPECT_EQ(results->warning[n].element, 1);
    EXPECT_EQ(results->warning[n].status, ElementStatus::NotFinite);
  }
}

}  // namespace
}  // namespace orvex
