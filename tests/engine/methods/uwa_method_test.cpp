#include "methods/uwa_method.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine_harness.h"
#include "hand_values.h"
#include "sample_soils.h"
#include "project_builder.h"

namespace orvex {
namespace {

using test::EngineHarness;
using test::agrees;
using test::SampleProject;
using test::SoilValues;

// A 24 in closed steel pipe, 40 ft embedded, in 50 ft of sand with
// gamma' = 60 pcf (sigma' = 0.06 z ksf), phi = 30 (tan 25 = 0.466308),
// qc = 100 ksf. Only UWA is selected. pa = 2.08855 ksf, dr = 0.0007874 in.
SampleProject sand_project(double qc_psf = 100000.0) { return test::cone_method_sand_project(9, qc_psf); }

const MethodWorkspace& uwa(const EngineHarness& h) { return h.method(MethodIndex::Uwa); }

TEST(UwaSandFriction, ClosedPileInCompression) {
  const EngineHarness h(sand_project());
  const MethodWorkspace& ws = uwa(h);
  // Segment 31 (30 ft): Ar = 1, h / D = 120 / 24 = 5: sigma_rc = 0.03 * 100 * 5^-0.5 = 1.341641.
  //   Bottom sigma' = 1.86: qc1N = (100 / 2.08855) / sqrt(1.86 / 2.08855) = 50.73657,
  //   G = 185 * 100 / 50.73657^0.75 = 973.1525, dsigma_rd = 4 * 973.1525 * 0.0007874 / 24 = 0.127710;
  //   f = 1.469351 * 0.466308 = 0.685169 ksf.
  //   Top sigma' = 1.80: qc1N = 51.57525, G = 961.2597, dsigma_rd = 0.126149, f = 0.684441.
  EXPECT_TRUE(agrees(ws.f_bot[31], "0.685169")) << "f_bot(31)";
  EXPECT_TRUE(agrees(ws.f_top[31], "0.684441")) << "f_top(31)";
  EXPECT_DOUBLE_EQ(ws.fi_top[31], ws.f_top[31]);
  // Segment 39 (38 ft): h / D = 1, taken as 2: sigma_rc = 0.03 * 100 * 2^-0.5 = 2.121320;
  //   top sigma' = 2.28: qc1N = 45.82581, G = 1050.362, dsigma_rd = 0.137843; f = 1.053465.
  EXPECT_TRUE(agrees(ws.f_top[39], "1.053465")) << "f_top(39)";
}

TEST(UwaSandFriction, OpenPileUsesTheEffectiveAreaRatioAndTensionTakesThreeQuarters) {
  SampleProject p = sand_project();
  p.inner_diameter = 22.0;
  const EngineHarness compression(p);
  // ID = 0.5588 m: FFR = (0.5588 / 1.5)^0.2 = 0.820792; Ar = 1 - 0.820792 * (22 / 24)^2 = 0.310307;
  //   sigma_rc = 0.03 * 100 * 0.310307^0.3 * 5^-0.5 = 0.944438;
  //   f = (0.944438 + 0.127710) * 0.466308 = 0.499951; tension 0.75 * 0.499951 = 0.374963.
  EXPECT_TRUE(agrees(uwa(compression).f_bot[31], "0.499951")) << "compression";
  p.loading_type = 1;
  p.tension_factor = 0.5;  // not applied by this method
  const EngineHarness tension(p);
  EXPECT_TRUE(agrees(uwa(tension).f_bot[31], "0.374963")) << "tension";
}

TEST(UwaSandFriction, SiRunsUseMetresForTheFillingRatio) {
  SampleProject p = sand_project(10000.0);
  p.units = 2;
  p.outer_diameter = 610.0;
  p.inner_diameter = 570.0;
  p.total_length = 12.0;
  p.layers[0].bottom = 15.0;
  for (SoilValues* v : {&p.layers[0].top, &p.layers[0].bottom_values}) v->unit_weight = 10.0;
  const EngineHarness h(p);
  // Segment 9 (8 m), sigma' = 90 kPa, pa = 100: FFR = (0.57 / 1.5)^0.2 = 0.824056,
  //   Ar = 1 - 0.824056 * (570 / 610)^2 = 0.280474; h / D = 4000 / 610 = 6.557377;
  //   sigma_rc = 0.03 * 10000 * 0.280474^0.3 * 6.557377^-0.5 = 80.00622;
  //   qc1N = 100 / sqrt(0.9) = 105.4093, G = 185 * 10000 / 105.4093^0.75 = 56235.77,
  //   dsigma_rd = 4 * 56235.77 * 0.02 / 610 = 7.375183; f = 87.38140 * 0.466308 = 40.74660 kPa.
  EXPECT_TRUE(agrees(uwa(h).f_bot[9], "40.74660")) << "f_bot(9)";
}

TEST(UwaSandFriction, ZeroConeResistanceGivesNoFrictionWithoutAWarning) {
  // G = 185 qc / qc1N^0.75 with qc = 0 is 0 / 0; it tends to 0 with qc.
  const EngineHarness h(sand_project(0.0));
  for (int j = 1; j <= h.soil().segment_count; ++j) {
    EXPECT_EQ(uwa(h).f_top[j], 0.0) << j;
    EXPECT_EQ(uwa(h).f_bot[j], 0.0) << j;
  }
  EXPECT_EQ(h.report().find("WARNING"), std::string::npos);
}

TEST(UwaSandFriction, FallsBackToTheBlowCount) {
  SampleProject p = sand_project(0.0);
  p.layers[0].top.blow_count = 20;
  p.layers[0].bottom_values.blow_count = 20;
  const EngineHarness h(p);
  // Friction: qc = 2.8 * 20 * 2.08855 = 116.9588: sigma_rc = 1.569167, qc1N = 59.34088,
  //   G = 1012.020, dsigma_rd = 0.132811; f = 0.793645.
  EXPECT_TRUE(agrees(uwa(h).f_bot[31], "0.793645")) << "f_bot(31)";
  // End bearing: qc = 2.8 * 20 * 2.1168 = 118.5408, closed 0.6 qc = 71.12448.
  EXPECT_TRUE(agrees(uwa(h).q_top[31], "71.12448")) << "q_top(31)";
}

// Unit end bearing of sand with qc = 100 ksf: closed Ar = 1, q = 0.6 qc;
// open ID 22 in, Ar = 0.310307: (0.15 + 0.45 * 0.310307) qc = 28.96381.
struct BearingCase {
  const char* name;
  double inner_diameter;
  int plug_option;
  double max_bearing_psf;
  const char* q;  // as worked out
};

class UwaSandEndBearing : public ::testing::TestWithParam<BearingCase> {};

TEST_P(UwaSandEndBearing, FollowsSectionAndPlug) {
  const BearingCase& c = GetParam();
  SampleProject p = sand_project();
  p.inner_diameter = c.inner_diameter;
  p.plug_option = c.plug_option;
  p.layers[0].max_bearing = c.max_bearing_psf;
  const EngineHarness h(p);
  EXPECT_TRUE(agrees(uwa(h).q_top[11], c.q)) << c.name;
  EXPECT_TRUE(agrees(uwa(h).q_bot[11], c.q)) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, UwaSandEndBearing,
                         ::testing::Values(BearingCase{"closed: 0.6 qc", 0.0, 0, 0.0, "60.0"},
                                           BearingCase{"closed, plugged option", 0.0, 1, 0.0, "60.0"},
                                           BearingCase{"open, computed plug", 22.0, 0, 0.0, "28.96381"},
                                           BearingCase{"open, unplugged", 22.0, 2, 0.0, "28.96381"},
                                           BearingCase{"open, plugged: floor 0.3 qc", 22.0, 1, 0.0, "30.0"},
                                           BearingCase{"closed, cut to qmax 25 ksf", 0.0, 0, 25000.0, "25.0"}));

}  // namespace
}  // namespace orvex
