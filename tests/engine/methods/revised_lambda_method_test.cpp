#include "methods/revised_lambda_method.h"

#include <gtest/gtest.h>

#include "engine_harness.h"
#include "hand_values.h"
#include "project_builder.h"
#include "sample_soils.h"

namespace orvex {
namespace {

using test::clay;
using test::sand;
using test::agrees;

using test::EngineHarness;
using test::SampleLayer;
using test::SampleProject;
using test::SoilValues;

// Hand values worked out from the formulas to 10 significant digits (they
// agree to their last digit, hand_values.h).
//
// The 12 in closed steel pipe of a new project (E = 29,000,000 lb/in2):
//   A = 12^2 * 3.14159 * 0.25 = 113.09724 in2, K_E = E A 0.1 = 327,981,996;
//   P = 3.14159 ft; PI = 3.14159 * 12 * z^2 * S2 * 1000 / K_E.
constexpr double kPerimeter = 3.14159;

SampleProject lambda_project(int type, const SoilValues& values) {
  SampleProject p;
  p.only({3});
  p.load_transfer_method = 3;
  p.layers.push_back(SampleLayer::uniform(type, 60.0, values));
  return p;
}

TEST(RevisedLambdaMethod, CoefficientAndStiffness) {
  EXPECT_EQ(revised_lambda_coefficient(0.0, false), 0.0);  // exactly 0: no resistance
  // 0.232 - 0.032 ln(0.01) = 0.3793654460; 0.178 - 0.016 ln(0.01) = 0.2516827230.
  EXPECT_TRUE(agrees(revised_lambda_coefficient(0.01, false), "0.3793654460"));
  EXPECT_TRUE(agrees(revised_lambda_coefficient(0.01, true), "0.2516827230"));
  // A very flexible pile stops at 0.14 (0.232 - 0.032 ln 100 = 0.0846).
  EXPECT_TRUE(agrees(revised_lambda_coefficient(100.0, false), 0.14));
  SampleProject p = lambda_project(2, clay(300.0, 60.0));
  const EngineHarness h(p);
  EXPECT_TRUE(agrees(revised_lambda_axial_stiffness(h.project(), make_pile_geometry(h.project())), 327981996.0));
}

TEST(RevisedLambdaMethod, SoftClayUsesBothCoefficientPairs) {
  // Clay Su 320 lb/ft2, gamma' 60 lb/ft3: S1 = 0.03 z, S2 = 0.32 ksf.
  // S2 / S1 is 0.4 or more down to 26.67 ft, below it (0.178, 0.016).
  //   z = 10: PI = 0.003678161, lambda = 0.232 - 0.032 ln PI = 0.4113709569,
  //           Qs = lambda (0.3 + 0.64) * P * 10 = 12.14817351 kips;
  //   z = 25: PI = 0.02298851, lambda = 0.3527283500, Qs = 38.50744304;
  //   z = 26: PI = 0.02486437, lambda = 0.3502182244, Qs = 40.62093728;
  //   z = 27: S2 / S1 = 0.395: lambda = 0.178 - 0.016 ln(0.02681379) = 0.2359014217,
  //           Qs = 29.01428218 falls below the resistance above: the unit
  //           friction stays that of 26 ft, f = (40.62093728 - 38.50744304) / P
  //           = 0.6727466808 ksf, and Qs does not catch up before the tip.
  const EngineHarness h(lambda_project(2, clay(320.0, 60.0)));
  const MethodWorkspace& lambda = h.method(MethodIndex::RevisedLambda);
  EXPECT_EQ(lambda.side_resistance[1], 0.0);  // node 1 at the surface: PI 0
  EXPECT_EQ(lambda.capped_friction[1], 0.0);
  EXPECT_TRUE(agrees(lambda.side_resistance[11], "12.14817351"));
  EXPECT_TRUE(agrees(lambda.side_resistance[26], "38.50744304"));
  EXPECT_TRUE(agrees(lambda.side_resistance[27], "40.62093728"));
  EXPECT_TRUE(agrees(lambda.capped_friction[27], "0.6727466808"));
  EXPECT_TRUE(agrees(lambda.capped_friction[28], "0.6727466808"));
  // 26 ft plus four steps at 0.6727466808 * P: 49.07491426 kips at 30 ft.
  EXPECT_TRUE(agrees(lambda.side_resistance[31], "49.07491426"));
  EXPECT_TRUE(agrees(h.settlement().cumulative_side_resistance[31], "49.07491426"));
  // Clay end bearing 9 Su on the closed section: 0.7853975 * 2.88.
  EXPECT_TRUE(agrees(lambda.end_bearing[41], 0.7853975 * 2.88));
}

TEST(RevisedLambdaMethod, SandWithKoZeroTakesKoOne) {
  // Sand phi 30, Ko 0 (taken as 1.0), gamma' 60: s_j = 0.06 (j - 0.5) tan 30,
  // so at a node on a boundary S2 = 0.03 z tan 30 = 0.5773496 S1 (pair
  // 0.232, 0.032).
  //   z = 10: PI = 0.001990862, lambda = 0.4310140000, Qs = 8.752839342;
  //   z = 20: PI = 0.01592690, lambda = 0.3644718707, Qs = 29.60612628;
  //   z = 40: PI = 0.1274152, lambda = 0.2979297413, Qs = 96.80358080.
  const EngineHarness h(lambda_project(1, sand(30.0, 60.0, 0.0)));
  const MethodWorkspace& lambda = h.method(MethodIndex::RevisedLambda);
  EXPECT_TRUE(agrees(lambda.side_resistance[11], "8.752839342"));
  EXPECT_TRUE(agrees(lambda.side_resistance[21], "29.60612628"));
  EXPECT_TRUE(agrees(lambda.side_resistance[41], "96.80358080"));
  // End bearing of sand as API RP-2A: Nq sigma' = 20 * 0.6 at 10 ft.
  EXPECT_TRUE(agrees(lambda.q_bot[10], 12.0));
}

TEST(RevisedLambdaMethod, TensionWithoutCapsIsTheFactorTimesCompression) {
  // The sand above under tension with a factor of 0.8.
  SampleProject p = lambda_project(1, sand(30.0, 60.0, 0.0));
  p.loading_type = 1;
  p.tension_factor = 0.8;
  const EngineHarness h(p);
  const MethodWorkspace& lambda = h.method(MethodIndex::RevisedLambda);
  EXPECT_TRUE(agrees(lambda.side_resistance[11] / 0.8, "8.752839342"));
  EXPECT_TRUE(agrees(lambda.side_resistance[41] / 0.8, "96.80358080"));
}

TEST(RevisedLambdaMethod, CapActsAtEveryNodeUnderTension) {
  // Clay Su 1000 lb/ft2 with a maximum unit friction of 100 lb/ft2: the
  // lambda friction (about 1 ksf) is cut to 0.1 ksf at every node below the
  // surface, so in compression S_k = 0.1 * P * (k - 1). Under tension with a
  // factor of 0.7 the whole resistance is reduced once:
  // S_41 = 0.7 * 0.1 * 3.14159 * 40 = 8.796452 kips. (Reducing the carried
  // resistance again at every node would stall it near
  // 0.7 / 0.3 * 0.1 * P = 0.733 kips.)
  SampleProject p = lambda_project(2, clay(1000.0, 50.0));
  p.layers[0].max_friction = 100.0;
  const EngineHarness compression(p);
  EXPECT_TRUE(agrees(compression.method(MethodIndex::RevisedLambda).side_resistance[41], 0.1 * kPerimeter * 40));
  p.loading_type = 1;
  p.tension_factor = 0.7;
  const EngineHarness tension(p);
  const MethodWorkspace& lambda = tension.method(MethodIndex::RevisedLambda);
  EXPECT_TRUE(agrees(lambda.side_resistance[41], 0.7 * 0.1 * kPerimeter * 40));
  EXPECT_TRUE(agrees(lambda.side_resistance[11], 0.7 * 0.1 * kPerimeter * 10));
  EXPECT_TRUE(agrees(lambda.capped_friction[41], 0.07));
  EXPECT_TRUE(agrees(lambda.load_transfer[41], 0.7 * 0.1 * kPerimeter * 40));
}

TEST(RevisedLambdaMethod, DeficitOfACapIsCarriedToTheNextNode) {
  // Clay Su 1000 lb/ft2, gamma' 50: the top 10 ft limited to 50 lb/ft2, no
  // limit below. Nodes 2 to 10 (1 to 9 ft) are cut to 0.05 ksf:
  // Q at 9 ft = 0.05 * P * 9 = 1.4137155. Node 11 (10 ft) takes the limit of
  // segment 11 (none) and makes up the whole lambda resistance there:
  // Qs(10) = 26.50073745 (PI = 0.011494253, lambda = 0.3746914),
  // f = (26.50073745 - 1.4137155) / P = 7.985453845 ksf.
  SampleProject p = lambda_project(2, clay(1000.0, 50.0));
  p.layers[0] = SampleLayer::uniform(2, 10.0, clay(1000.0, 50.0));
  p.layers[0].max_friction = 50.0;
  p.layers.push_back(SampleLayer::uniform(2, 60.0, clay(1000.0, 50.0)));
  const EngineHarness h(p);
  const MethodWorkspace& lambda = h.method(MethodIndex::RevisedLambda);
  EXPECT_TRUE(agrees(lambda.side_resistance[10], 1.4137155));
  EXPECT_TRUE(agrees(lambda.capped_friction[10], 0.05));
  EXPECT_TRUE(agrees(lambda.side_resistance[11], "26.50073745"));
  EXPECT_TRUE(agrees(lambda.capped_friction[11], "7.985453845"));
}

TEST(RevisedLambdaMethod, ZeroFrictionLengthRemovesTheStrengthOfWholeSegments) {
  // Clay Su 1000 lb/ft2, gamma' 50: at 10 ft S1 = 0.25 ksf.
  struct Case {
    double zero_friction_length;
    const char* resistance_at_10ft;  // as worked out
  } cases[] = {
      // Segments 1 to 3 wholly inside (3 ft on a boundary): S2 = 7 / 10 = 0.7,
      // PI = 0.008045977, lambda = 0.3863226580, Qs = 20.02551209.
      {3.0, "20.02551209"},
      // 2.5 ft: segments 1 and 2 only, segment 3 keeps its strength:
      // S2 = 0.8, PI = 0.009195402, lambda = 0.3820496534, Qs = 22.20450236.
      {2.5, "22.20450236"},
  };
  for (const Case& c : cases) {
    SampleProject p = lambda_project(2, clay(1000.0, 50.0));
    p.zero_friction_length = c.zero_friction_length;
    const EngineHarness h(p);
    EXPECT_TRUE(agrees(h.method(MethodIndex::RevisedLambda).side_resistance[11], c.resistance_at_10ft))
        << c.zero_friction_length;
  }
}

TEST(RevisedLambdaMethod, SiRunGivesTheSameFlexibilityAsEnglish) {
  // 300 mm closed pipe, E = 2E8 kPa, increments of 0.5 m; clay Su 15 kPa,
  // gamma' 9 kN/m3. A = 300^2 * 3.14159 * 0.25 = 70685.775 mm2,
  // K_E = E A 2.54 = 3.59083737E13; P = 0.942477 m.
  //   z = 4 m: S1 = 18, S2 = 15 kPa; PI = 3.14159 * 300 * 16 * 15 * 1E6 / K_E
  //   = 0.006299213 (the English form with 11.811 in, 13.123 ft, 0.31328 ksf
  //   and 29,007.5 lb/in2 gives the same 0.006299212), lambda = 0.3941545804,
  //   Qs = lambda * (18 + 30) * P * 4 = 71.32447228 kN.
  //   z = 2 m: PI = 0.001574803, lambda = 0.4385160000, Qs = 32.23671704 kN.
  SampleProject p;
  p.units = 2;
  p.only({3});
  p.outer_diameter = 300.0;
  p.elastic_modulus = 200000000.0;
  p.total_length = 10.0;
  p.increment = 0.5;
  p.layers.push_back(SampleLayer::uniform(2, 15.0, clay(15.0, 9.0)));
  const EngineHarness h(p);
  const MethodWorkspace& lambda = h.method(MethodIndex::RevisedLambda);
  EXPECT_TRUE(agrees(lambda.side_resistance[5], "32.23671704"));
  EXPECT_TRUE(agrees(lambda.side_resistance[9], "71.32447228"));
}

}  // namespace
}  // namespace orvex
