#include "methods/fugro_method.h"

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

// A 24 in closed steel pipe (R_eq = 12 in), 40 ft embedded, in 50 ft of sand
// with gamma' = 60 pcf (sigma' = 0.06 z ksf), phi = 30, qc = 100 ksf. Only
// Fugro is selected. pa = 2.08855 ksf.
SampleProject sand_project(double qc_psf = 100000.0) { return test::cone_method_sand_project(8, qc_psf); }

const MethodWorkspace& fugro(const EngineHarness& h) { return h.method(MethodIndex::Fugro); }

TEST(FugroSandFriction, CompressionFallsWithTheHeightAboveTheTip) {
  const EngineHarness h(sand_project());
  const MethodWorkspace& ws = fugro(h);
  // Segment 31 (30 ft): h = 120 in, h / R = 10 > 4:
  //   f_bot = 0.08 * 100 * (1.86 / 2.08855)^0.05 * 10^-0.9 = 8 * 0.994224 * 0.125893 = 1.001321 ksf;
  //   f_top = 0.08 * 100 * (1.80 / 2.08855)^0.05 * 10^-0.9 = 0.999681 ksf.
  EXPECT_TRUE(agrees(ws.f_bot[31], "1.001321")) << "f_bot(31)";
  EXPECT_TRUE(agrees(ws.f_top[31], "0.999681")) << "f_top(31)";
  EXPECT_DOUBLE_EQ(ws.fi_bot[31], ws.f_bot[31]);
}

TEST(FugroSandFriction, IsContinuousAtFourRadiiAndReducedBelow) {
  const EngineHarness h(sand_project());
  // Segment 37 (36 ft): h = 48 in, h / R = 4 exactly: the reduced branch with
  //   h / (4 R) = 1 equals the plain formula: 8 * (2.16 / 2.08855)^0.05 * 4^-0.9 = 2.301264.
  EXPECT_TRUE(agrees(fugro(h).f_top[37], "2.301264")) << "f_top(37)";
  // Segment 40 (39 ft): h / R = 1: 8 * (2.34 / 2.08855)^0.05 * 1^-0.9 * 12 / 48 = 2.011400.
  EXPECT_TRUE(agrees(fugro(h).f_top[40], "2.011400")) << "f_top(40)";
  // Segment 41 (its top at the tip): h = 1E-5 in, h / R = 8.333E-7:
  //   8 * (2.40 / 2.08855)^0.05 * (8.333E-7)^0.1 / 4 = 0.496741 -- falling to 0 only as h^0.1.
  EXPECT_TRUE(agrees(fugro(h).f_top[41], "0.496741")) << "f_top(41)";
}

TEST(FugroSandFriction, TensionHasItsOwnFormula) {
  SampleProject p = sand_project();
  p.loading_type = 1;
  p.tension_factor = 0.5;  // not applied by this method
  const EngineHarness h(p);
  // Segment 31: 0.045 * 100 * (1.86 / 2.08855)^0.15 * 10^-0.85 = 0.624687.
  // Segment 40, h / R = 1 taken as 4: 0.045 * 100 * (2.34 / 2.08855)^0.15 * 4^-0.85 = 1.408858.
  EXPECT_TRUE(agrees(fugro(h).f_bot[31], "0.624687")) << "f_bot(31)";
  EXPECT_TRUE(agrees(fugro(h).f_top[40], "1.408858")) << "f_top(40)";
}

TEST(FugroSandFriction, UsesTheEquivalentRadiusOfAnOpenSection) {
  SampleProject p = sand_project();
  p.inner_diameter = 22.0;
  const EngineHarness h(p);
  // R_eq = 4.795832 in, h / R = 25.02173: 8 * 0.994224 * 25.02173^-0.9 = 0.438619.
  EXPECT_TRUE(agrees(fugro(h).f_bot[31], "0.438619")) << "f_bot(31)";
}

TEST(FugroSandFriction, SiRunsUseMillimetresAndKilopascals) {
  SampleProject p = sand_project(10000.0);
  p.units = 2;
  p.outer_diameter = 610.0;
  p.total_length = 12.0;
  p.layers[0].bottom = 15.0;
  for (SoilValues* v : {&p.layers[0].top, &p.layers[0].bottom_values}) v->unit_weight = 10.0;
  const EngineHarness h(p);
  // Segment 9 (8 m): h = 4000 mm, R = 305 mm: 0.08 * 10000 * 0.9^0.05 * 13.11475^-0.9 = 78.49066 kPa.
  EXPECT_TRUE(agrees(fugro(h).f_bot[9], "78.49066")) << "f_bot(9)";
}

// Unit end bearing of sand with qc = 100 ksf; D = 24 in: L1 = 1.228742,
// (1 - 0.5 L1) qc = 38.56288, (0.5 - 0.25 L1) qc = 19.28144; D = 48 in:
// 23.51138 up to 30 (0.3 qc) and 11.75569 up to 15 (0.15 qc).
struct BearingCase {
  const char* name;
  double outer_diameter;
  double inner_diameter;
  int plug_option;
  const char* q;  // as worked out
};

class FugroSandEndBearing : public ::testing::TestWithParam<BearingCase> {};

TEST_P(FugroSandEndBearing, FollowsSectionPlugAndDiameter) {
  const BearingCase& c = GetParam();
  SampleProject p = sand_project();
  p.outer_diameter = c.outer_diameter;
  p.inner_diameter = c.inner_diameter;
  p.plug_option = c.plug_option;
  const EngineHarness h(p);
  EXPECT_TRUE(agrees(fugro(h).q_top[11], c.q)) << c.name;
  EXPECT_TRUE(agrees(fugro(h).q_bot[11], c.q)) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, FugroSandEndBearing,
                         ::testing::Values(BearingCase{"closed", 24.0, 0.0, 0, "38.56288"},
                                           BearingCase{"closed, unplugged option", 24.0, 0.0, 2, "38.56288"},
                                           BearingCase{"closed, plugged option: open rule", 24.0, 0.0, 1, "19.28144"},
                                           BearingCase{"open, computed plug", 24.0, 22.0, 0, "19.28144"},
                                           BearingCase{"open, plugged", 24.0, 22.0, 1, "19.28144"},
                                           BearingCase{"open, unplugged", 24.0, 22.0, 2, "19.28144"},
                                           BearingCase{"wide closed: floor 0.3 qc", 48.0, 0.0, 0, "30.0"},
                                           BearingCase{"wide closed plugged: floor 0.15 qc", 48.0, 0.0, 1, "15.0"},
                                           BearingCase{"wide open: floor 0.15 qc", 48.0, 44.0, 2, "15.0"}));

TEST(FugroSandEndBearing, IsCutToTheMaximumUnitBearing) {
  SampleProject p = sand_project();
  p.layers[0].max_bearing = 25000.0;
  const EngineHarness h(p);
  EXPECT_DOUBLE_EQ(fugro(h).q_top[11], 25.0);
}

}  // namespace
}  // namespace orvex
