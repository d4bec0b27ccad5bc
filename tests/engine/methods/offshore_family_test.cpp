#include "methods/offshore_family.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine_harness.h"
#include "hand_values.h"
#include "project_builder.h"

namespace orvex {
namespace {

using test::EngineHarness;
using test::agrees;
using test::SampleLayer;
using test::SampleProject;
using test::SoilValues;

constexpr MethodIndex kFamily[] = {MethodIndex::Icp, MethodIndex::Fugro, MethodIndex::Uwa};

const char* name_of(MethodIndex index) {
  switch (index) {
    case MethodIndex::Icp: return "ICP/MTD";
    case MethodIndex::Fugro: return "Fugro";
    default: return "UWA";
  }
}

// A 24 in closed steel pipe, 40 ft embedded (R_eq = 12 in), in 50 ft of clay
// with gamma' = 125 pcf (sigma' = 0.125 z ksf), Su = 2 ksf, Su_r = 1 ksf
// (sensitivity 2), YSR = 4, PI = 30 (delta = 20 degrees), qc = 20 ksf.
SampleProject clay_project() {
  SampleProject p;
  p.outer_diameter = 24.0;
  p.total_length = 40.0;
  p.only({7, 8, 9});
  SoilValues clay;
  clay.unit_weight = 125.0;
  clay.su = 2000.0;
  clay.su_remolded = 1000.0;
  clay.ysr = 4.0;
  clay.plasticity_index = 30.0;
  clay.qc = 20000.0;
  p.layers = {SampleLayer::uniform(2, 50.0, clay)};
  return p;
}

void set_clay(SampleProject& p, double SoilValues::*field, double value) {
  p.layers[0].top.*field = value;
  p.layers[0].bottom_values.*field = value;
}

int count_of(const std::string& text, const std::string& part) {
  int n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
  return n;
}

TEST(ClayInterfaceFrictionAngle, FollowsThePlasticityIndexTable) {
  const double listed[][2] = {{0, 34.0},  {5, 32.0},  {10, 29.0}, {15, 27.0}, {20, 24.5}, {25, 22.5},
                              {30, 20.0}, {35, 18.5}, {40, 17.0}, {45, 15.2}, {50, 14.7}, {55, 13.0},
                              {60, 12.3}, {65, 11.5}, {70, 10.0}, {75, 9.2},  {80, 8.5}};
  for (const auto& row : listed) EXPECT_TRUE(agrees(clay_interface_friction_angle(row[0]), row[1])) << row[0];
  // Linear between rows: PI 2.5 -> 33.0; 12.5 -> 28.0; 42 -> 17 - 0.4 * 1.8 = 16.28.
  EXPECT_TRUE(agrees(clay_interface_friction_angle(2.5), 33.0));
  EXPECT_TRUE(agrees(clay_interface_friction_angle(12.5), 28.0));
  EXPECT_TRUE(agrees(clay_interface_friction_angle(42.0), 16.28));
  // Constant beyond the ends.
  EXPECT_TRUE(agrees(clay_interface_friction_angle(-5.0), 34.0));
  EXPECT_TRUE(agrees(clay_interface_friction_angle(100.0), 8.5));
}

TEST(OffshoreClayFriction, IsTheSameRuleInTheThreeMethods) {
  const EngineHarness h(clay_project());
  // Segment 11 (10 to 11 ft): h = 30 ft = 360 in, h / R_eq = 30;
  //   Kc = (2 - 0.625 log10(2)) * 4^0.42 * 30^-0.2 = 1.811856 * 1.789049 * 0.506808 = 1.642724;
  //   tan(20 / 57.2958) = 0.363970;
  //   f_top = 0.8 * 1.25 * 1.642724 * 0.363970 = 0.597903 ksf,
  //   f_bot = 0.8 * 1.375 * 1.642724 * 0.363970 = 0.657693 ksf.
  for (MethodIndex m : kFamily) {
    const MethodWorkspace& ws = h.method(m);
    EXPECT_TRUE(agrees(ws.f_top[11], "0.597903")) << name_of(m);
    EXPECT_TRUE(agrees(ws.f_bot[11], "0.657693")) << name_of(m);
    EXPECT_DOUBLE_EQ(ws.fi_top[11], ws.f_top[11]) << name_of(m);
    EXPECT_DOUBLE_EQ(ws.fi_bot[11], ws.f_bot[11]) << name_of(m);
  }
}

TEST(OffshoreClayFriction, TakesHeightRatioEightNearAndBelowTheTip) {
  const EngineHarness h(clay_project());
  // Segment 40 (39 to 40 ft): h = 12 in, h / R_eq = 1, raised to 8:
  //   Kc = 1.811856 * 1.789049 * 8^-0.2 = 2.139789; f_top = 0.8 * 4.875 * 2.139789 * 0.363970 = 3.037395,
  //   f_bot = 0.8 * 5.0 * ... = 3.115277.
  // Segment 45 (44 ft, below the tip): h = 1E-5 in, again 8: f_top = 0.8 * 5.5 * ... = 3.426804.
  for (MethodIndex m : kFamily) {
    EXPECT_TRUE(agrees(h.method(m).f_top[40], "3.037395")) << name_of(m);
    EXPECT_TRUE(agrees(h.method(m).f_bot[40], "3.115277")) << name_of(m);
    EXPECT_TRUE(agrees(h.method(m).f_top[45], "3.426804")) << name_of(m);
  }
}

TEST(OffshoreClayFriction, UsesTheEquivalentRadiusOfAnOpenSection) {
  SampleProject p = clay_project();
  p.inner_diameter = 22.0;
  const EngineHarness h(p);
  // R_eq = sqrt((24^2 - 22^2) / 4) = 4.795832 in; segment 11: h / R_eq = 75.06519,
  //   Kc = 1.811856 * 1.789049 * 75.06519^-0.2 = 1.367418, f_top = 0.8 * 1.25 * 1.367418 * 0.363970 = 0.497699.
  for (MethodIndex m : kFamily) EXPECT_TRUE(agrees(h.method(m).f_top[11], "0.497699")) << name_of(m);
}

TEST(OffshoreClayFriction, DoesNotDependOnTheLoadingDirection) {
  SampleProject p = clay_project();
  p.loading_type = 1;
  p.tension_factor = 0.5;
  const EngineHarness h(p);
  for (MethodIndex m : kFamily) EXPECT_TRUE(agrees(h.method(m).f_top[11], "0.597903")) << name_of(m);
}

TEST(OffshoreClayFriction, InterpolatesDeltaBetweenRowsOfPlasticityIndex) {
  SampleProject p = clay_project();
  set_clay(p, &SoilValues::plasticity_index, 42.0);
  const EngineHarness h(p);
  // delta = 16.28 degrees, tan = 0.292041: f_top = 0.8 * 1.25 * 1.642724 * 0.292041 = 0.479744.
  for (MethodIndex m : kFamily) EXPECT_TRUE(agrees(h.method(m).f_top[11], "0.479744")) << name_of(m);
}

TEST(OffshoreClayFriction, ANegativePlasticityIndexIsHeldAtZeroAndTakes34Degrees) {
  SampleProject p = clay_project();
  set_clay(p, &SoilValues::plasticity_index, -5.0);
  p.only({7});  // only ICP/MTD is reported
  const EngineHarness h(p);
  // PI held at 0 where the segment is built: delta = 34 degrees, tan = 0.674508:
  //   f_top = 0.8 * 1.25 * 1.642724 * 0.674508 = 1.108031.
  EXPECT_EQ(h.soil().segment(11).plasticity_index, 0.0);
  for (MethodIndex m : kFamily) EXPECT_TRUE(agrees(h.method(m).f_top[11], "1.108031")) << name_of(m);
  EXPECT_EQ(h.report().find("PLASTIC INDEX"), std::string::npos);
}

TEST(OffshoreClayFriction, NoRemoldedStrengthTakesASensitivityOfOneWithoutAWarning) {
  SampleProject p = clay_project();
  set_clay(p, &SoilValues::su_remolded, 0.0);
  const EngineHarness h(p);
  // A remolded strength of 0 was not given; St = 1: Kc = 2 * 1.789049 * 0.506808 = 1.813305,
  //   f_top = 0.8 * 1.25 * 1.813305 * 0.363970 = 0.659989.
  for (MethodIndex m : kFamily) EXPECT_TRUE(agrees(h.method(m).f_top[11], "0.659989")) << name_of(m);
  EXPECT_EQ(count_of(h.report(), "WARNING"), 0);
}

TEST(OffshoreClayFriction, NoUndrainedStrengthTakesASensitivityOfOneWithAWarning) {
  // Su = 0 and qc = 0 (so Su stays 0) while Su_r is given: log10(0 / Su_r)
  // has no value, and a remolded strength without an undrained one is
  // suspicious.
  SampleProject p = clay_project();
  set_clay(p, &SoilValues::su, 0.0);
  set_clay(p, &SoilValues::qc, 0.0);
  const EngineHarness h(p);
  for (MethodIndex m : kFamily) EXPECT_TRUE(agrees(h.method(m).f_top[11], "0.659989")) << name_of(m);
  EXPECT_EQ(count_of(h.report(), "CLAY SENSITIVITY UNDEFINED"), 3);
}

TEST(OffshoreClayFriction, SiltTakesASensitivityOfOneWithoutAWarning) {
  // A silt point carries no remolded strength (its B4 is the blow count, 4
  // here, which stands in the place of YSR) and no PI (delta = 34 degrees):
  //   Kc = 2 * 4^0.42 * 30^-0.2 = 1.813305; f_top(11) = 0.8 * 1.25 * 1.813305 * 0.674508 = 1.223090.
  SampleProject p = clay_project();
  p.layers[0].soil_type = 3;
  set_clay(p, &SoilValues::blow_count, 4.0);
  set_clay(p, &SoilValues::friction_angle, 28.0);
  const EngineHarness h(p);
  for (MethodIndex m : kFamily) EXPECT_TRUE(agrees(h.method(m).f_top[11], "1.223090")) << name_of(m);
  EXPECT_EQ(count_of(h.report(), "WARNING"), 0);
}

TEST(OffshoreClayFriction, AZeroYieldStressRatioGivesNoFriction) {
  SampleProject p = clay_project();
  set_clay(p, &SoilValues::ysr, 0.0);
  const EngineHarness h(p);
  for (MethodIndex m : kFamily) {
    EXPECT_EQ(h.method(m).f_top[11], 0.0) << name_of(m);
    EXPECT_EQ(h.method(m).side_resistance[h.soil().node_count], 0.0) << name_of(m);
  }
  EXPECT_EQ(count_of(h.report(), "WARNING"), 0);
}

TEST(OffshoreClayFriction, ANegativeYieldStressRatioIsTakenAsZeroWithAWarning) {
  SampleProject p = clay_project();
  set_clay(p, &SoilValues::ysr, -2.0);  // (-2)^0.42 has no value
  p.only({8});
  const EngineHarness h(p);
  for (MethodIndex m : kFamily) EXPECT_EQ(h.method(m).f_top[11], 0.0) << name_of(m);
  EXPECT_EQ(count_of(h.report(), " WARNING - NEGATIVE YIELD STRESS RATIO TAKEN AS 0.\n"
                                 "           (FUGRO SIDE FRICTION:  50 SEGMENT(S), THE FIRST AT    0.00 FT.)\n"),
            1);
}

TEST(OffshoreClayFriction, AWallWithoutAreaTakesTheHeightTermsAsZero) {
  // The reader refuses such a pipe; a noncircular section with an enhanced
  // end wider than its equivalent diameter still reaches the rule.
  SampleProject p = clay_project();
  p.perimeter = 75.3984;  // equivalent diameter 24 in
  p.tip_area = 100.0;
  p.end_section_length = 5.0;
  p.end_section_inner_diameter = 26.0;  // sqrt((24^2 - 26^2) / 4) has no value
  const EngineHarness h(p);
  for (MethodIndex m : kFamily) {
    for (int j = 1; j <= h.soil().segment_count; ++j) EXPECT_EQ(h.method(m).f_top[j], 0.0) << name_of(m) << j;
    for (int k = 1; k <= h.soil().node_count; ++k) {
      EXPECT_TRUE(std::isfinite(h.method(m).capacity[k])) << name_of(m) << " node " << k;
    }
  }
  EXPECT_EQ(count_of(h.report(), " WARNING - INSIDE DIAMETER NOT BELOW OUTSIDE DIAMETER: H/R TERMS TAKEN AS 0.\n"
                                 "           (ICP/MTD SIDE FRICTION)\n"),
            1);
}

TEST(OffshoreSandRules, TakeTheCptPointsAtSegmentTops) {
  // The 24 in closed pipe in 62 ft of sand (gamma' = 60 pcf, phi = 30,
  // tan 25 = 0.466308) with no qc in the soil records and 30 CPT points at
  // 1, 3, ..., 59 ft (ksf).
  SampleProject p = clay_project();
  SoilValues sand;
  sand.ko = 0.8;
  sand.unit_weight = 60.0;
  sand.friction_angle = 30.0;
  sand.nq = 20.0;
  p.layers = {SampleLayer::uniform(1, 62.0, sand)};
  std::vector<std::pair<double, double>> points;
  const double qc[] = {40,  43,  46,  50,  54,  58,  62,  66,  70,  75,  80,  85,  90,  96,  102,
                       108, 114, 120, 126, 133, 140, 147, 154, 162, 170, 178, 186, 194, 202, 211};
  for (int i = 0; i < 30; ++i) points.emplace_back(1.0 + 2.0 * i, qc[i]);
  const EngineHarness h(p, test::cpt_file_text(1, points));
  const MethodWorkspace& icp = h.method(MethodIndex::Icp);
  const MethodWorkspace& fugro = h.method(MethodIndex::Fugro);
  const MethodWorkspace& uwa = h.method(MethodIndex::Uwa);

  // Segment 25, top 24 ft: qc = (85 + 90) / 2 = 87.5 ksf; h = 192 in, h / R = 16, h / D = 8.
  //   ICP/MTD, bottom sigma' = 1.50: sigma_rc = 0.029 * 87.5 * (1.5 / 2.08855)^0.13 * 16^-0.38 = 0.847525,
  //     eta = 87.5 / sqrt(1.5 * 2.08855) = 49.43562, G = 87.5 / 0.0791228 = 1105.876,
  //     dsigma_rd = 2 * 1105.876 * 0.0007874 / 12 = 0.145128; f = 0.992653 * 0.466308 = 0.462881.
  EXPECT_TRUE(agrees(icp.f_bot[25], "0.462881")) << "ICP/MTD f_bot(25)";
  //   Fugro: 0.08 * 87.5 * (1.5 / 2.08855)^0.05 * 16^-0.9 = 0.567809.
  EXPECT_TRUE(agrees(fugro.f_bot[25], "0.567809")) << "Fugro f_bot(25)";
  //   UWA: sigma_rc = 0.03 * 87.5 * 8^-0.5 = 0.928078, qc1N = 49.43562, G = 185 * 87.5 / 49.43562^0.75 = 868.2600,
  //     dsigma_rd = 4 * 868.26 * 0.0007874 / 24 = 0.113945; f = 1.042022 * 0.466308 = 0.485903.
  EXPECT_TRUE(agrees(uwa.f_bot[25], "0.485903")) << "UWA f_bot(25)";
  // Segment 11, top 10 ft: qc = (54 + 58) / 2 = 56 ksf, h / R = 30: ICP/MTD 0.223441, Fugro 0.198086,
  // UWA 0.237203.
  EXPECT_TRUE(agrees(icp.f_bot[11], "0.223441")) << "ICP/MTD f_bot(11)";
  EXPECT_TRUE(agrees(fugro.f_bot[11], "0.198086")) << "Fugro f_bot(11)";
  EXPECT_TRUE(agrees(uwa.f_bot[11], "0.237203")) << "UWA f_bot(11)";
  // End bearing, closed: (1 - 0.5 * 1.228742) qc for ICP/MTD and Fugro, 0.6 qc for UWA:
  //   segment 25: 33.74252 and 52.5; segment 11: 21.59521 and 33.6.
  EXPECT_TRUE(agrees(icp.q_top[25], "33.74252")) << "ICP/MTD q(25)";
  EXPECT_TRUE(agrees(fugro.q_bot[25], "33.74252")) << "Fugro q(25)";
  EXPECT_TRUE(agrees(uwa.q_top[25], "52.5")) << "UWA q(25)";
  EXPECT_TRUE(agrees(icp.q_bot[11], "21.59521")) << "ICP/MTD q(11)";
  EXPECT_TRUE(agrees(uwa.q_bot[11], "33.6")) << "UWA q(11)";
}

// Unit end bearing of clay (qc = 20 ksf, 9 Su = 18 ksf) by section, plug
// option and drained condition.
struct ClayBearingCase {
  const char* name;
  double inner_diameter;
  int plug_option;
  int clay_drained;
  const char* q;  // as worked out
};

class OffshoreClayEndBearing : public ::testing::TestWithParam<ClayBearingCase> {};

TEST_P(OffshoreClayEndBearing, FollowsSectionPlugAndDrainage) {
  const ClayBearingCase& c = GetParam();
  SampleProject p = clay_project();
  p.inner_diameter = c.inner_diameter;
  p.plug_option = c.plug_option;
  p.clay_drained = c.clay_drained;
  const EngineHarness h(p);
  for (MethodIndex m : kFamily) {
    EXPECT_TRUE(agrees(h.method(m).q_top[11], c.q)) << c.name << ", " << name_of(m);
    EXPECT_TRUE(agrees(h.method(m).q_bot[11], c.q)) << c.name << ", " << name_of(m);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OffshoreClayEndBearing,
    ::testing::Values(ClayBearingCase{"closed, computed plug, undrained: 0.8 qc", 0.0, 0, 0, "16.0"},
                      ClayBearingCase{"closed, computed plug, drained: 1.3 qc", 0.0, 0, 1, "26.0"},
                      ClayBearingCase{"closed, unplugged option: as computed, 0.8 qc", 0.0, 2, 0, "16.0"},
                      ClayBearingCase{"closed, plugged, undrained: 0.4 qc", 0.0, 1, 0, "8.0"},
                      ClayBearingCase{"closed, plugged, drained: 0.65 qc", 0.0, 1, 1, "13.0"},
                      ClayBearingCase{"open, plugged, undrained: 0.4 qc", 22.0, 1, 0, "8.0"},
                      ClayBearingCase{"open, plugged, drained: 0.65 qc", 22.0, 1, 1, "13.0"},
                      ClayBearingCase{"open, unplugged, undrained: 1.0 qc", 22.0, 2, 0, "20.0"},
                      ClayBearingCase{"open, unplugged, drained: 1.6 qc", 22.0, 2, 1, "32.0"},
                      ClayBearingCase{"open, computed plug: 9 Su", 22.0, 0, 0, "18.0"},
                      ClayBearingCase{"open, computed plug, drained: 9 Su", 22.0, 0, 1, "18.0"}));

TEST(OffshoreClayEndBearing, IsNotCutToTheMaximumUnitBearing) {
  SampleProject p = clay_project();
  p.layers[0].max_bearing = 5000.0;  // 5 ksf, below 0.8 qc = 16 ksf
  const EngineHarness h(p);
  for (MethodIndex m : kFamily) EXPECT_TRUE(agrees(h.method(m).q_top[11], "16.0")) << name_of(m);
}

TEST(OffshoreClayEndBearing, TakesTheCptPointsWhenTheSoilRecordsHoldNoQc) {
  SampleProject p = clay_project();
  set_clay(p, &SoilValues::qc, 0.0);
  // qc = 10 ksf at 0 ft to 60 ksf at 50 ft: at the top of segment 11 (10 ft) 20 ksf.
  const EngineHarness h(p, test::cpt_file_text(1, {{0.0, 10.0}, {50.0, 60.0}}));
  for (MethodIndex m : kFamily) EXPECT_TRUE(agrees(h.method(m).q_top[11], 0.8 * 20.0)) << name_of(m);
}

}  // namespace
}  // namespace orvex
