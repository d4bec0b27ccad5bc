#include "methods/api_method.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine_harness.h"
#include "hand_values.h"
#include "project_builder.h"
#include "sample_soils.h"

namespace orvex {
namespace {

using test::clay;
using test::one_layer_project;
using test::sand;
using test::agrees;

using test::EngineHarness;
using test::SampleLayer;
using test::SampleProject;
using test::SoilValues;

constexpr double kPerimeter = 3.14159;  // 12 in pipe, ft

// API alpha, written out independently: 0.5 psi^-0.5 up to psi = 1,
// 0.5 psi^-0.25 above, never more than 1.
double alpha(double psi) { return std::min(psi <= 1.0 ? 0.5 / std::sqrt(psi) : 0.5 / std::pow(psi, 0.25), 1.0); }

TEST(ApiMethod, ClayAlphaBranches) {
  // Su = 1 ksf, gamma' = 50 lb/ft3: sigma'(bottom of segment j) = 0.05 j ksf,
  // psi = 20 / j.
  const EngineHarness h(one_layer_project(2, clay(1000.0)));
  const MethodWorkspace& api = h.method(MethodIndex::Api);
  struct Case {
    int segment;
    double alpha;
  } cases[] = {
      {5, 0.5 / std::pow(4.0, 0.25)},  // psi 4: over-consolidated branch, 0.353553
      {20, 0.5},                        // psi exactly 1 takes the square root: 0.5
      {40, 0.5 / std::sqrt(0.5)},       // psi 0.5: 0.707107
      {80, 1.0},                        // psi 0.25: 0.5 / 0.5 = 1.0
      {100, 1.0},                       // psi 0.2: 1.118 cut to 1.0
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(agrees(api.f_top[c.segment], c.alpha)) << c.segment;
    EXPECT_TRUE(agrees(api.f_bot[c.segment], c.alpha)) << c.segment;
    EXPECT_TRUE(agrees(api.fi_top[c.segment], 0.5 * c.alpha)) << c.segment;  // remolded 0.5 ksf
    EXPECT_TRUE(agrees(api.fi_bot[c.segment], c.alpha)) << c.segment;
    EXPECT_TRUE(agrees(api.q_top[c.segment], 9.0));
  }
  // Cumulative friction: node k >= 2 takes the segment above (k - 1), node 1
  // the top of segment 1; trapezoids of 1 ft on the 3.14159 ft perimeter.
  double expected = 0.0;
  double previous = alpha(20.0);
  for (int k = 2; k <= 81; ++k) {
    const double f = alpha(20.0 / (k - 1));
    expected += 0.5 * (previous + f) * kPerimeter;
    previous = f;
  }
  EXPECT_TRUE(agrees(api.side_resistance[81], expected));
  // End bearing 9 Su on the full 12 in section.
  EXPECT_TRUE(agrees(api.end_bearing[81], 9.0 * 0.7853975));
}

TEST(ApiMethod, SiltIsTreatedAsClay) {
  SoilValues silt = clay(1000.0);
  silt.ko = 1.0;
  silt.friction_angle = 30.0;
  const EngineHarness h(one_layer_project(3, silt));
  const MethodWorkspace& api = h.method(MethodIndex::Api);
  EXPECT_TRUE(agrees(api.f_bot[20], 0.5));
  EXPECT_TRUE(agrees(api.q_bot[20], 9.0));
}

TEST(ApiMethod, SandLimitsFromTheTableOnlyForTheMarker) {
  // Ko 1, gamma' 60, phi 32: f = 0.060 z tan 27 = 0.030572 z ksf reaches the
  // API limit for 32 degrees, 1.7 + 0.3 * 2 / 5 = 1.82 ksf, at 59.5 ft.
  SampleProject p = one_layer_project(1, sand(32.0, 60.0, 1.0));
  p.layers[0].max_friction = 9999.0;  // as written in the file: asks for the table
  const EngineHarness marked(p);
  const MethodWorkspace& api = marked.method(MethodIndex::Api);
  EXPECT_TRUE(agrees(api.friction_limit[81], 1.82));
  EXPECT_TRUE(agrees(api.capped_friction[81], 1.82));
  EXPECT_TRUE(agrees(api.capped_friction[41], 0.060 * 40.0 * std::tan(27.0 / 57.2958)));
  // The method keeps the table's limit to itself: the profile, which later
  // methods read, keeps the layer's maximum as written (9999 lb/ft2).
  EXPECT_EQ(marked.soil().segment(81).max_unit_friction, 9.999);
  // Side resistance: linear friction up to 59.5 ft... in 1 ft trapezoids of
  // the node values, each step taking the limit trapezoid when smaller.
  double expected = 0.0;
  for (int k = 1; k <= 80; ++k) {
    const double fa = 0.060 * (k - 1) * std::tan(27.0 / 57.2958);
    const double fb = 0.060 * k * std::tan(27.0 / 57.2958);
    expected += std::min(0.5 * (fa + fb), 1.82) * kPerimeter;
  }
  EXPECT_TRUE(agrees(api.side_resistance[81], expected));

  p.layers[0].max_friction = 0.0;  // no limit
  const EngineHarness free(p);
  EXPECT_TRUE(agrees(free.method(MethodIndex::Api).capped_friction[81], 0.060 * 80.0 * std::tan(27.0 / 57.2958)));

  p.layers[0].max_friction = 1500.0;  // a given limit, 1.5 ksf
  const EngineHarness given(p);
  EXPECT_TRUE(agrees(given.method(MethodIndex::Api).capped_friction[81], 1.5));
}

TEST(ApiMethod, TensionReducesFrictionNotLimits) {
  SampleProject p = one_layer_project(1, sand(32.0, 60.0, 1.0));
  p.layers[0].max_friction = 1500.0;
  p.loading_type = 1;
  p.tension_factor = 0.9;
  const EngineHarness h(p);
  const MethodWorkspace& api = h.method(MethodIndex::Api);
  // At 80 ft: 0.9 * 2.4458 = 2.2012 ksf, still above the 1.5 ksf limit.
  EXPECT_TRUE(agrees(api.unit_friction[81], 0.9 * 0.060 * 80.0 * std::tan(27.0 / 57.2958)));
  EXPECT_TRUE(agrees(api.capped_friction[81], 1.5));
  // At 20 ft: 0.9 * 0.61145 = 0.55031 ksf, below the limit.
  EXPECT_TRUE(agrees(api.capped_friction[21], 0.9 * 0.060 * 20.0 * std::tan(27.0 / 57.2958)));
}

TEST(ApiMethod, ZeroFrictionLength) {
  SampleProject p = one_layer_project(1, sand(30.0));
  p.zero_friction_length = 5.0;
  const EngineHarness h(p);
  const MethodWorkspace& api = h.method(MethodIndex::Api);
  const double f5 = 0.8 * 0.3 * std::tan(25.0 / 57.2958);  // sigma' 0.3 ksf at 5 ft
  for (int k = 1; k <= 5; ++k) EXPECT_EQ(api.unit_friction[k], 0.0) << k;
  EXPECT_TRUE(agrees(api.unit_friction[6], f5));  // the node at ZFL has friction
  // The step from 4 ft to 5 ft still receives half the friction at 5 ft.
  EXPECT_TRUE(agrees(api.side_resistance[6], 0.5 * f5 * kPerimeter));
}

TEST(ApiMethod, SandEndBearingLimit) {
  // Nq sigma' capped by qmax when given, else by the API table at phi.
  SampleProject p = one_layer_project(1, sand(30.0));
  p.layers[0].top.nq = 200.0;
  p.layers[0].bottom_values.nq = 200.0;
  const EngineHarness table(p);
  // 200 * 0.060 * 10 = 120 ksf at 10 ft, above the 100 ksf of 30 degrees.
  EXPECT_TRUE(agrees(table.method(MethodIndex::Api).q_bot[10], 100.0));
  EXPECT_TRUE(agrees(table.method(MethodIndex::Api).q_bot[5], 60.0));
  p.layers[0].max_bearing = 50000.0;
  const EngineHarness given(p);
  EXPECT_TRUE(agrees(given.method(MethodIndex::Api).q_bot[10], 50.0));
}

TEST(ApiMethod, LimitTablesByFrictionAngle) {
  struct Case {
    double phi;
    double friction_ksf, friction_kpa, bearing_ksf, bearing_kpa;
  } cases[] = {
      {15.0, 1.0, 47.8, 40.0, 1900.0},    // constant below 20 degrees
      {20.0, 1.0, 47.8, 40.0, 1900.0},
      {25.0, 1.4, 67.0, 60.0, 2900.0},
      {30.0, 1.7, 81.3, 100.0, 4800.0},   // 81.3 kPa is 1.7 ksf
      {32.5, 1.85, 88.4, 150.0, 7200.0},  // halfway between 30 and 35
      {35.0, 2.0, 95.5, 200.0, 9600.0},
      {40.0, 2.4, 114.8, 250.0, 12000.0},
      {45.0, 2.4, 114.8, 250.0, 12000.0},  // constant above 40 degrees
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(agrees(api_limiting_friction(c.phi, true), c.friction_ksf)) << c.phi;
    EXPECT_TRUE(agrees(api_limiting_friction(c.phi, false), c.friction_kpa)) << c.phi;
    EXPECT_TRUE(agrees(api_limiting_end_bearing(c.phi, true), c.bearing_ksf)) << c.phi;
    EXPECT_TRUE(agrees(api_limiting_end_bearing(c.phi, false), c.bearing_kpa)) << c.phi;
  }
}

TEST(ApiMethod, EnglishAndSiGiveTheSamePile) {
  // The same pile and soil in both unit systems: 12 in = 304.8 mm,
  // 40 ft = 12.192 m, 60 lb/ft3 = 9.42507 kN/m3.
  SampleProject english = one_layer_project(1, sand(30.0), 60.0, 40.0);
  SampleProject si = english;
  si.units = 2;
  si.outer_diameter = 304.8;
  si.total_length = 12.192;
  si.increment = 0.3048;
  si.layers[0].bottom = 18.288;
  si.layers[0].top.unit_weight = si.layers[0].bottom_values.unit_weight = 60.0 * 0.157087;
  const EngineHarness e(english);
  const EngineHarness s(si);
  // The S.I. tables of the API limits are rounded to about four digits: the
  // two systems agree in the first four digits of their results.
  const double kn_per_kip = 4.448222;
  EXPECT_TRUE(agrees(s.method(MethodIndex::Api).side_resistance[41] /
                         (e.method(MethodIndex::Api).side_resistance[41] * kn_per_kip),
                     "1.000"));
  EXPECT_TRUE(agrees(s.method(MethodIndex::Api).end_bearing[41] / (e.method(MethodIndex::Api).end_bearing[41] * kn_per_kip),
                     "1.000"));
}

}  // namespace
}  // namespace orvex
