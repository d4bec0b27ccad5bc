#include "methods/general_method.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine_harness.h"
#include "hand_values.h"
#include "project_builder.h"

namespace orvex {
namespace {

using test::agrees;

using test::EngineHarness;
using test::SampleLayer;
using test::lines_of;
using test::SampleProject;
using test::SoilValues;

// The S.I. projects below are the English ones converted to seven digits:
// a result in kN, converted to kips, agrees with the English one in its
// first seven digits.
::testing::AssertionResult same_in_both_systems(double si_in_kips, double english) {
  return english == 0.0 ? test::agrees(si_in_kips, 0.0) : test::agrees(si_in_kips / english, "1.000000");
}

// A 12 in closed steel pipe, 10 ft embedded, increment 1 ft, with the user's
// load transfers: 0 to 5 ft fu = 1 ksf, qu = 20 ksf; 5 to 20 ft fu = 2 ksf,
// qu = 40 ksf and a reduction factor on side friction of 0.8. The general
// method is selected and drives the load-transfer curves.
//   P = 3.14159 * 1 ft = 3.14159 ft, A = 0.7853975 ft2.
SampleProject user_project() {
  SampleProject p;
  p.outer_diameter = 12.0;
  p.total_length = 10.0;
  p.load_transfer_method = 5;
  p.only({5});
  SoilValues upper;
  upper.ko = 0.8;
  upper.unit_weight = 60.0;
  upper.friction_angle = 30.0;
  upper.nq = 20.0;
  upper.user_friction = 1000.0;
  upper.user_end_bearing = 20000.0;
  SoilValues lower = upper;
  lower.user_friction = 2000.0;
  lower.user_end_bearing = 40000.0;
  p.layers = {SampleLayer::uniform(1, 5.0, upper), SampleLayer::uniform(1, 20.0, lower)};
  p.layers[1].friction_factor = 0.8;
  return p;
}

// The same pile in S.I. units: 304.8 mm, 3.048 m, increment 0.3048 m;
// 1 ksf = 47.88026 kPa.
SampleProject user_project_si() {
  SampleProject p = user_project();
  p.units = 2;
  p.outer_diameter = 304.8;
  p.total_length = 3.048;
  p.increment = 0.3048;
  p.layers[0].bottom = 1.524;
  p.layers[1].bottom = 6.096;
  for (SampleLayer& layer : p.layers) {
    for (SoilValues* v : {&layer.top, &layer.bottom_values}) {
      v->unit_weight = 9.4;
      v->user_friction *= 0.04788026;
      v->user_end_bearing *= 0.04788026;
    }
  }
  return p;
}

const MethodWorkspace& general(const EngineHarness& h) { return h.method(MethodIndex::General); }

TEST(GeneralMethod, IntegratesTheUserFrictionWithTheFactorOfTheNodeSegment) {
  const EngineHarness h(user_project());
  const MethodWorkspace& ws = general(h);
  // Steps 1 to 4 in the upper layer: 3.14159 * 1 * 1 = 3.14159 each; S_5 = 12.56636.
  EXPECT_TRUE(agrees(ws.side_resistance[5], "12.56636")) << "S_5";
  // The step to node 6 (5 ft) lies in segment 5 (fu = 1) and takes the factor
  // of segment 6 (0.8): S_6 = 12.56636 + 3.14159 * 0.8 = 15.079632.
  EXPECT_TRUE(agrees(ws.side_resistance[6], "15.079632")) << "S_6";
  // Five steps in the lower layer: 3.14159 * 2 * 0.8 = 5.026544 each; S_11 = 40.21235.
  EXPECT_TRUE(agrees(ws.side_resistance[11], "40.21235")) << "S_11";
  EXPECT_EQ(ws.side_resistance[1], 0.0);
}

TEST(GeneralMethod, EndBearingOfTheSegmentAboveTheNode) {
  const EngineHarness h(user_project());
  const MethodWorkspace& ws = general(h);
  // E_1 = A qu(1) = 0.7853975 * 20 = 15.70795; node 6 (5 ft) still takes
  // segment 5 above it; the change shows at node 7: 0.7853975 * 40 = 31.4159.
  EXPECT_TRUE(agrees(ws.end_bearing[1], "15.70795")) << "E_1";
  EXPECT_TRUE(agrees(ws.end_bearing[6], "15.70795")) << "E_6";
  EXPECT_TRUE(agrees(ws.end_bearing[7], "31.41590")) << "E_7";
  // No reduction factor on end bearing: Q_11 = 40.21235 + 31.4159 = 71.62825.
  EXPECT_TRUE(agrees(ws.capacity[11], "71.62825")) << "Q_11";
  // The unit friction shown is the user's of the segment below the node.
  EXPECT_TRUE(agrees(ws.capped_friction[5], "1.0")) << "u_5";
  EXPECT_TRUE(agrees(ws.capped_friction[6], "2.0")) << "u_6";
}

TEST(GeneralMethod, HandsUnfactoredFrictionAndTheUserEndBearingToTheSettlement) {
  const EngineHarness h(user_project());
  // TzFactorOption 0: T leaves the factor out: 5 * 3.14159 + 5 * 6.28318 = 47.12385.
  EXPECT_TRUE(agrees(general(h).load_transfer[11], "47.12385")) << "T_11";
  EXPECT_TRUE(agrees(h.settlement().cumulative_side_resistance[11], "47.12385")) << "hand-over T_11";
  EXPECT_TRUE(agrees(h.settlement().tip_end_bearing, "31.4159")) << "hand-over tip end bearing";

  SampleProject p = user_project();
  p.tz_factor_option = 1;
  const EngineHarness reduced(p);
  EXPECT_TRUE(agrees(general(reduced).load_transfer[11], "40.21235")) << "T_11, option 1";
}

TEST(GeneralMethod, PrintsItsTableAndPlotBlock) {
  const EngineHarness h(user_project());
  const std::vector<std::string> report = lines_of(h.report());
  std::size_t at = 0;
  while (at < report.size() && report[at] != std::string(29, ' ') + "* GENERAL METHOD *") ++at;
  ASSERT_LT(at + 16, report.size());
  EXPECT_EQ(report[at - 1], std::string(29, ' ') + std::string(18, '*'));
  EXPECT_EQ(report[at + 3], "             PILE       TOTAL SKIN       END       ULTIMATE");
  // Node 6: 5.00 ft, S = 15.079632, E = 15.70795, Q = 30.787582.
  EXPECT_EQ(report[at + 6 + 5], "              5.00          15.1          15.7         30.8");
  // Node 11: 10.00 ft, 40.21235 + 31.4159 = 71.62825.
  EXPECT_EQ(report[at + 6 + 10], "             10.00          40.2          31.4         71.6");
  const std::vector<std::string> plot = lines_of(h.plot());
  ASSERT_EQ(plot.size(), 12u);  // header and 11 rows
  EXPECT_EQ(plot[6], "     5.00      15.1      15.7       30.8      2.000");
}

TEST(GeneralMethod, UsesTheTipAreaOfANoncircularSection) {
  SampleProject p = user_project();
  p.perimeter = 12.5664;  // equivalent diameter 12.5664 / 3.1416 = 4 in
  p.tip_area = 10.0;      // in2: 10 / 144 = 0.0694444 ft2
  const EngineHarness h(p);
  // E_1 = 0.0694444 * 20 = 1.388889; S_2 = 3.14159 * (4 / 12) * 1 = 1.047197.
  EXPECT_TRUE(agrees(general(h).end_bearing[1], "1.388889")) << "E_1";
  EXPECT_TRUE(agrees(general(h).side_resistance[2], "1.047197")) << "S_2";
}

TEST(GeneralMethod, TensionKeepsTheUserFrictionAndShowsTheSelfWeight) {
  SampleProject p = user_project();
  p.loading_type = 1;
  p.tension_factor = 0.5;  // not applied to the user's values
  const EngineHarness h(p);
  EXPECT_TRUE(agrees(general(h).side_resistance[11], "40.21235")) << "S_11";
  // W(10 ft) = 0.7853975 * (0.49 * 0.1 + (0.49 - 0.0624) * 9.9) = 0.7853975 * 4.28224 = 3.363260.
  EXPECT_TRUE(agrees(general(h).end_bearing[11], "3.363260")) << "W_11";
  EXPECT_TRUE(agrees(general(h).capacity[11], "43.57561")) << "Q_11";
  // The settlement analysis still gets the user's end bearing, A qu = 31.4159.
  EXPECT_TRUE(agrees(h.settlement().tip_end_bearing, "31.4159")) << "hand-over tip end bearing";
  EXPECT_NE(h.report().find("PENETRATION   FRICTION        WEIGHT     CAPACITY"), std::string::npos);
}

TEST(GeneralMethod, EnglishAndSiProjectsOfTheSamePileAgree) {
  // 1 kip = 4.448222 kN; the S.I. values were converted to 7 digits.
  for (int loading : {0, 1}) {
    SampleProject english = user_project();
    SampleProject si = user_project_si();
    english.loading_type = si.loading_type = loading;
    english.tension_factor = si.tension_factor = 0.5;
    const EngineHarness e(english);
    const EngineHarness s(si);
    ASSERT_EQ(e.soil().node_count, s.soil().node_count);
    for (int k = 1; k <= e.soil().node_count; ++k) {
      EXPECT_TRUE(same_in_both_systems(general(s).side_resistance[k] / 4.448222, general(e).side_resistance[k]))
          << "S, node " << k << ", loading " << loading;
    }
    EXPECT_TRUE(agrees(general(s).transfer_end_bearing[11] / 4.448222, "31.4159")) << "user end bearing at the tip";
    // The self weight under tension uses each system's own unit weights.
    if (loading == 0) {
      EXPECT_TRUE(same_in_both_systems(general(s).end_bearing[11] / 4.448222, general(e).end_bearing[11]))
          << "E at the tip";
    }
  }
}

TEST(GeneralMethod, RunsOnEndBearingAlone) {
  SampleProject p = user_project();
  for (SampleLayer& layer : p.layers) layer.top.user_friction = layer.bottom_values.user_friction = 0.0;
  const EngineHarness h(p);
  EXPECT_EQ(general(h).side_resistance[11], 0.0);
  EXPECT_TRUE(agrees(general(h).end_bearing[11], "31.4159")) << "E_11";
}

TEST(GeneralMethod, WithoutUserValuesPrintsABlockOfZeros) {
  SampleProject p = user_project();
  for (SampleLayer& layer : p.layers) {
    for (SoilValues* v : {&layer.top, &layer.bottom_values}) v->user_friction = v->user_end_bearing = 0.0;
  }
  p.load_transfer_method = 4;
  p.only({5, 4});
  const EngineHarness h(p);
  EXPECT_FALSE(general(h).computed);
  const std::vector<std::string> plot = lines_of(h.plot());
  // Header: two methods, 11 rows; the general block first, all zeros.
  EXPECT_EQ(plot[0], "           2          11           1           4");
  EXPECT_EQ(plot[1], "     0.00       0.0       0.0        0.0      0.000");
  EXPECT_EQ(plot[11], "    10.00       0.0       0.0        0.0      0.000");
  EXPECT_NE(h.report().find("             10.00           0.0           0.0          0.0"), std::string::npos);
}

}  // namespace
}  // namespace orvex
