#include "methods/usace_method.h"

#include <gtest/gtest.h>

#include "engine_harness.h"
#include "hand_values.h"
#include "project_builder.h"
#include "sample_soils.h"

namespace orvex {
namespace {

using test::sand;
using test::agrees;

using test::EngineHarness;
using test::SampleLayer;
using test::SampleProject;
using test::SoilValues;

// Hand values worked out from the formulas to 10 significant digits (they
// agree to their last digit, hand_values.h).
// With 57.2958 degrees per radian: tan 24 = 0.4452285058, tan 22.5 =
// 0.4142133979, tan 25.5 = 0.4769753374, tan 21 = 0.3838638847.

SampleProject usace_in_sand(double phi, double ko = 0.0, double length = 40.0, double bottom = 60.0) {
  SampleProject p;
  p.only({2});
  p.load_transfer_method = 2;
  p.total_length = length;
  p.layers.push_back(SampleLayer::uniform(1, bottom, sand(phi, 60.0, ko)));
  return p;
}

TEST(UsaceMethod, ChartsAndRulesAtTheirEnds) {
  struct Case {
    const char* what;
    double value;
    double expected;
  } cases[] = {
      {"Nq below 0", usace_bearing_factor(-5.0), 1.0},
      {"Nq at 0", usace_bearing_factor(0.0), 1.0},
      {"Nq at 32", usace_bearing_factor(32.0), 30.0},
      {"Nq at 34, between 32 and 36", usace_bearing_factor(34.0), 43.0},
      {"Nq at 50", usace_bearing_factor(50.0), 415.1},
      {"Nq beyond 50", usace_bearing_factor(60.0), 415.1},
      {"adhesion Su 0.4 ksf", usace_adhesion(0.4, true), 1.0},
      {"adhesion Su exactly 0.5 ksf", usace_adhesion(0.5, true), 1.0},
      {"adhesion Su 1.0 ksf: 1 - 0.5 * 0.5", usace_adhesion(1.0, true), 0.75},
      {"adhesion Su exactly 1.5 ksf", usace_adhesion(1.5, true), 0.5},
      {"adhesion Su 3 ksf", usace_adhesion(3.0, true), 0.5},
      {"adhesion Su 24 kPa", usace_adhesion(24.0, false), 1.0},
      {"adhesion Su 48 kPa: 1 - 0.5 * 24 / 48", usace_adhesion(48.0, false), 0.75},
      {"adhesion Su 72 kPa", usace_adhesion(72.0, false), 0.5},
      {"delta/phi steel pipe", usace_delta_ratio(PileType::SteelPipe), 0.75},
      {"delta/phi timber", usace_delta_ratio(PileType::Timber), 0.9},
      {"delta/phi precast concrete", usace_delta_ratio(PileType::PrecastConcrete), 0.95},
      {"delta/phi step-taper", usace_delta_ratio(PileType::RaymondStepTaper), 0.75},
      {"delta/phi uniform taper", usace_delta_ratio(PileType::RaymondUniformTaper), 0.75},
      {"delta/phi H-pile", usace_delta_ratio(PileType::HPile), 0.875},
      {"delta/phi monotube", usace_delta_ratio(PileType::TaperedMonotube), 0.75},
  };
  for (const Case& c : cases) EXPECT_TRUE(agrees(c.value, c.expected)) << c.what;
}

TEST(UsaceMethod, OptionZeroHoldsTheStressBelowTenDiameters) {
  // 12 in closed pipe, sand phi 32 (< 33): critical depth 10 D = 10 ft,
  // sigma'_c = 0.06 z up to 0.6 ksf. Ko 0: K = 1.25; delta = 0.75 * 32 = 24.
  const EngineHarness h(usace_in_sand(32.0));
  const MethodWorkspace& usace = h.method(MethodIndex::Usace);
  // Segment 5 (4 to 5 ft): 1.25 * 0.24 * tan 24 = 0.1335685518,
  // 1.25 * 0.30 * tan 24 = 0.1669606897.
  EXPECT_TRUE(agrees(usace.f_top[5], "0.1335685518"));
  EXPECT_TRUE(agrees(usace.f_bot[5], "0.1669606897"));
  // Held: 1.25 * 0.6 * tan 24 = 0.3339213794 from 10 ft down.
  EXPECT_TRUE(agrees(usace.f_bot[10], "0.3339213794"));
  EXPECT_TRUE(agrees(usace.f_top[11], "0.3339213794"));
  EXPECT_TRUE(agrees(usace.f_bot[50], "0.3339213794"));
  EXPECT_TRUE(agrees(usace.fi_bot[50], "0.3339213794"));
  // S at 40 ft: c = 1.25 * 0.06 * tan 24 per ft up to 10 ft, then constant:
  // 3.14159 * c * (10^2 / 2 + 10 * 30) = 36.71654232 kips.
  EXPECT_TRUE(agrees(usace.side_resistance[41], "36.71654232"));
  // End bearing: Nq(32) = 30. The stress is held from the first segment
  // whose top reaches 10 D + 1 ft = 11 ft (segment 12), at its sigma'_c,bot
  // = 0.6 ksf: q = 18 ksf. Segment 11 (10 to 11 ft) still takes Nq sigma':
  // 18 and 19.8 ksf.
  EXPECT_TRUE(agrees(usace.q_top[11], 18.0));
  EXPECT_TRUE(agrees(usace.q_bot[11], 19.8));
  EXPECT_TRUE(agrees(usace.q_top[12], 18.0));
  EXPECT_TRUE(agrees(usace.q_bot[40], 18.0));
  // E at the tip: 0.7853975 * 18 = 14.137155 kips.
  EXPECT_TRUE(agrees(usace.end_bearing[41], 14.137155));
  EXPECT_TRUE(agrees(h.settlement().cumulative_side_resistance[41], "36.71654232"));
  EXPECT_TRUE(agrees(h.settlement().tip_end_bearing, 14.137155));
}

TEST(UsaceMethod, OptionZeroBearingDepthIsOneFootBelowInSiRuns) {
  // 300 mm closed pipe, increments of 0.5 m, sand phi 32, gamma' 10 kN/m3:
  // critical depth 10 D = 3.0 m (30 kPa). The end bearing holds the stress
  // from 10 D + 1 ft = 3.3048 m: the first segment whose top reaches it is
  // segment 8 (3.5 to 4.0 m), which stores sigma'_c,bot = 30 kPa:
  // q = 30 * 30 = 900 kPa. Segment 7 (3.0 to 3.5 m) keeps Nq sigma':
  // 900 and 1050 kPa.
  SampleProject p;
  p.units = 2;
  p.only({2});
  p.outer_diameter = 300.0;
  p.elastic_modulus = 200000000.0;
  p.total_length = 10.0;
  p.increment = 0.5;
  p.layers.push_back(SampleLayer::uniform(1, 15.0, sand(32.0, 10.0, 0.0)));
  const EngineHarness h(p);
  const MethodWorkspace& usace = h.method(MethodIndex::Usace);
  EXPECT_TRUE(agrees(usace.q_bot[7], 1050.0));
  EXPECT_TRUE(agrees(usace.q_top[8], 900.0));
  EXPECT_TRUE(agrees(usace.q_bot[8], 900.0));
  // Friction held at 1.25 * 30 * tan 24 = 16.69606897 kPa below 3 m.
  EXPECT_TRUE(agrees(usace.f_bot[8], "16.69606897"));
}

TEST(UsaceMethod, OptionOneAtThreeAndAHalfKsf) {
  // Sand phi 30, Ko 0.8 (used: API RP-2A not selected), gamma' 60 lb/ft3:
  // sigma'_bot(j) = 0.06 j first exceeds 3.5 ksf at segment 59 (3.54 ksf):
  // the critical depth is 59 ft. delta = 22.5, Nq(30) = 23.
  SampleProject p = usace_in_sand(30.0, 0.8, 70.0, 90.0);
  p.critical_depth_option = 1;
  p.critical_depth = 20.0;  // cleared by option 1
  const EngineHarness h(p);
  const MethodWorkspace& usace = h.method(MethodIndex::Usace);
  // f held at 0.8 * 3.54 * tan 22.5 = 1.173052343 ksf.
  EXPECT_TRUE(agrees(usace.f_bot[59], "1.173052343"));
  EXPECT_TRUE(agrees(usace.f_top[70], "1.173052343"));
  // f above: 0.8 * 1.2 * tan 22.5 = 0.3976448620 at 20 ft.
  EXPECT_TRUE(agrees(usace.f_bot[20], "0.3976448620"));
  // Bearing: segment 60 (top 59 ft) stores 3.54: q = 23 * 3.54 = 81.42;
  // segment 59 takes 23 * 3.48 = 80.04 and 81.42; segment 50: 23 * 3.0 = 69.
  EXPECT_TRUE(agrees(usace.q_top[59], 80.04));
  EXPECT_TRUE(agrees(usace.q_bot[59], 81.42));
  EXPECT_TRUE(agrees(usace.q_bot[50], 69.0));
  EXPECT_TRUE(agrees(usace.q_top[60], 81.42));
  EXPECT_TRUE(agrees(usace.q_bot[80], 81.42));
}

TEST(UsaceMethod, OptionOneInSiRunsUsesItsTwoStresses) {
  // gamma' 8.39 kN/m3, increments of 1 m: sigma'_bot(20) = 167.8 kPa exceeds
  // 167.58 (the friction's critical depth, 20 m) but not 168.0; the end
  // bearing's critical depth is the bottom of segment 21 (176.19 kPa).
  SampleProject p;
  p.units = 2;
  p.only({2});
  p.outer_diameter = 300.0;
  p.elastic_modulus = 200000000.0;
  p.total_length = 30.0;
  p.critical_depth_option = 1;
  p.layers.push_back(SampleLayer::uniform(1, 40.0, sand(30.0, 8.39, 0.8)));
  const EngineHarness h(p);
  const MethodWorkspace& usace = h.method(MethodIndex::Usace);
  // f held at 0.8 * 167.8 * tan 22.5 = 55.60400653 kPa from 20 m.
  EXPECT_TRUE(agrees(usace.f_top[21], "55.60400653"));
  EXPECT_TRUE(agrees(usace.f_bot[21], "55.60400653"));
  // Segment 21 (20 to 21 m) is above the bearing depth: 23 * 167.8 = 3859.4
  // and 23 * 176.19 = 4052.37 kPa; segment 22 stores sigma'_c,bot = 167.8.
  EXPECT_TRUE(agrees(usace.q_top[21], 3859.4));
  EXPECT_TRUE(agrees(usace.q_bot[21], 4052.37));
  EXPECT_TRUE(agrees(usace.q_top[22], 3859.4));
  EXPECT_TRUE(agrees(usace.q_bot[22], 3859.4));
}

TEST(UsaceMethod, OptionOneWithoutReachingTheStressLimitsNothing) {
  // 30 ft of sand: sigma' never exceeds 1.8 ksf.
  SampleProject p = usace_in_sand(30.0, 0.8, 20.0, 30.0);
  p.critical_depth_option = 1;
  const EngineHarness h(p);
  const MethodWorkspace& usace = h.method(MethodIndex::Usace);
  // 0.8 * 1.8 * tan 22.5 = 0.5964672929; q = 23 * 1.8 = 41.4.
  EXPECT_TRUE(agrees(usace.f_bot[30], "0.5964672929"));
  EXPECT_TRUE(agrees(usace.q_bot[30], 41.4));
}

TEST(UsaceMethod, OptionTwoAtTheUsersDepth) {
  // Critical depth 15.5 ft inside segment 16: sigma'_c = 0.9 + 0.5 * 0.06
  // = 0.93 ksf. Sand phi 34, Ko 0.8: delta = 25.5, Nq(34) = 43.
  SampleProject p = usace_in_sand(34.0, 0.8);
  p.critical_depth_option = 2;
  p.critical_depth = 15.5;
  const EngineHarness h(p);
  const MethodWorkspace& usace = h.method(MethodIndex::Usace);
  // Segment 16 (15 to 16 ft): top 0.9 (above the depth), bottom held 0.93.
  EXPECT_TRUE(agrees(usace.f_top[16], "0.3434222429"));  // 0.8 * 0.9 * tan 25.5
  EXPECT_TRUE(agrees(usace.f_bot[16], "0.3548696510"));  // 0.8 * 0.93 * tan 25.5
  EXPECT_TRUE(agrees(usace.f_bot[30], "0.3548696510"));
  // Bearing held from the first top at or below 15.5 ft: segment 17 stores
  // 0.93: q = 43 * 0.93 = 39.99. Segment 16 keeps 43 * 0.96 = 41.28 below.
  EXPECT_TRUE(agrees(usace.q_bot[16], 41.28));
  EXPECT_TRUE(agrees(usace.q_top[17], 39.99));
  EXPECT_TRUE(agrees(usace.q_bot[35], 39.99));
}

TEST(UsaceMethod, SiltCarriesBothTermsAndNoLimitWithoutSandAbove) {
  // Silt from the surface, phi 28, Ko 0.8, Su 800 lb/ft2, gamma' 55 lb/ft3;
  // option 0 finds no sand: no stress limit. delta = 21 degrees,
  // alpha(0.8 ksf) = 1 - 0.5 * 0.3 = 0.85, cohesive term 0.68 ksf.
  // Segment 30 (29 to 30 ft): 0.8 * 1.595 * tan 21 + 0.68 = 1.169810317,
  //                           0.8 * 1.65 * tan 21 + 0.68 = 1.186700328.
  SoilValues silt;
  silt.ko = 0.8;
  silt.unit_weight = 55.0;
  silt.friction_angle = 28.0;
  silt.su = 800.0;
  silt.blow_count = 12.0;
  SampleProject p;
  p.only({2});
  p.layers.push_back(SampleLayer::uniform(3, 60.0, silt));
  const EngineHarness h(p);
  const MethodWorkspace& usace = h.method(MethodIndex::Usace);
  EXPECT_TRUE(agrees(usace.f_top[30], "1.169810317"));
  EXPECT_TRUE(agrees(usace.f_bot[30], "1.186700328"));
  EXPECT_TRUE(agrees(usace.q_bot[30], 9.0 * 0.8));  // 9 Su
}

TEST(UsaceMethod, ClayAdhesionAndItsInnerFriction) {
  // Clay Su 1000 lb/ft2, remolded 400: alpha 0.75, f = 0.75 ksf,
  // inner friction 0.75 * 0.4 = 0.3 at the top and the outer value below.
  SoilValues clay;
  clay.unit_weight = 50.0;
  clay.su = 1000.0;
  clay.su_remolded = 400.0;
  SampleProject p;
  p.only({2});
  p.layers.push_back(SampleLayer::uniform(2, 60.0, clay));
  const EngineHarness h(p);
  const MethodWorkspace& usace = h.method(MethodIndex::Usace);
  EXPECT_TRUE(agrees(usace.f_top[10], 0.75));
  EXPECT_TRUE(agrees(usace.f_bot[10], 0.75));
  EXPECT_TRUE(agrees(usace.fi_top[10], 0.3));
  EXPECT_TRUE(agrees(usace.fi_bot[10], 0.75));
}

TEST(UsaceMethod, LateralCoefficientByLayerApiAndLoading) {
  // Segment 5 of sand phi 32 (delta 24 for the pipe), sigma'_bot 0.3 ksf,
  // critical depth 10 ft (not reached).
  struct Case {
    const char* what;
    double ko;
    bool with_api;
    int loading;
    int pile_type;
    const char* friction;  // as worked out
  } cases[] = {
      // 1.25 * 0.3 * tan 24 = 0.1669606897
      {"Ko 0 in compression", 0.0, false, 0, 1, "0.1669606897"},
      // 0.6 * 0.3 * tan 24 * 0.8 (tension factor) = 0.06411290484
      {"Ko 0 in tension", 0.0, false, 1, 1, "0.06411290484"},
      // 0.7 * 0.3 * tan 24 = 0.09349798623
      {"given Ko", 0.7, false, 0, 1, "0.09349798623"},
      // API RP-2A selected: its Ko is not used here: 1.25 * 0.3 * tan 24
      {"given Ko with API RP-2A", 0.7, true, 0, 1, "0.1669606897"},
      // H-pile: delta = 0.875 * 32 = 28; 1.25 * 0.3 * tan 28 = 0.1993909528
      {"H-pile", 0.0, false, 0, 6, "0.1993909528"},
  };
  for (const Case& c : cases) {
    SampleProject p = usace_in_sand(32.0, c.ko);
    if (c.with_api) p.only({2, 4});
    p.loading_type = c.loading;
    p.tension_factor = c.loading == 1 ? 0.8 : 1.0;
    p.pile_type = c.pile_type;
    if (c.pile_type == 6) {
      p.perimeter = 37.69908;  // equivalent diameter 12.0 in
      p.tip_area = 15.5;
    }
    const EngineHarness h(p);
    EXPECT_TRUE(agrees(h.method(MethodIndex::Usace).capped_friction[6], c.friction)) << c.what;
  }
}

}  // namespace
}  // namespace orvex
