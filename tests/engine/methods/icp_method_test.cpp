#include "methods/icp_method.h"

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
// with gamma' = 60 pcf (sigma' = 0.06 z ksf), phi = 30 (tan 25 = 0.466308),
// qc = 100 ksf. Only ICP/MTD is selected. pa = 2.08855 ksf, dr = 0.0007874 in.
SampleProject sand_project(double qc_psf = 100000.0) { return test::cone_method_sand_project(7, qc_psf); }

const MethodWorkspace& icp(const EngineHarness& h) { return h.method(MethodIndex::Icp); }

int count_of(const std::string& text, const std::string& part) {
  int n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
  return n;
}

TEST(IcpSandFriction, CompressionFromRadialStressAndDilation) {
  const EngineHarness h(sand_project());
  const MethodWorkspace& ws = icp(h);
  // Segment 31 (30 to 31 ft): h = 120 in, h / R = 10.
  //   Bottom, sigma' = 1.86: sigma_rc = 0.029 * 100 * (1.86 / 2.08855)^0.13 * 10^-0.38 = 1.190844;
  //   eta = 100 / sqrt(1.86 * 2.08855) = 50.73657; denominator = 0.0203 + 0.0634207 - 0.0031302 = 0.0805905;
  //   G = 1240.841 ksf; dsigma_rd = 2 * 1240.841 * 0.0007874 / 12 = 0.162840;
  //   f = (1.190844 + 0.162840) * 0.466308 = 0.631233 ksf.
  EXPECT_TRUE(agrees(ws.f_bot[31], "0.631233")) << "f_bot(31)";
  // Top, sigma' = 1.80 (eta still from the bottom stress): sigma_rc = 1.185779, f = 0.628871.
  EXPECT_TRUE(agrees(ws.f_top[31], "0.628871")) << "f_top(31)";
  EXPECT_DOUBLE_EQ(ws.fi_top[31], ws.f_top[31]);
  EXPECT_DOUBLE_EQ(ws.fi_bot[31], ws.f_bot[31]);
}

TEST(IcpSandFriction, NearTheTipTakesHeightRatioEight) {
  const EngineHarness h(sand_project());
  // Segment 39 (38 ft): h = 24 in, h / R = 2, raised to 8. Top, sigma' = 2.28, eta from 2.34:
  //   sigma_rc = 0.029 * 100 * (2.28 / 2.08855)^0.13 * 8^-0.38 = 1.330992; eta = 45.23448,
  //   G = 100 / 0.0743550 = 1344.900, dsigma_rd = 0.176496; f = 1.507488 * 0.466308 = 0.702953.
  EXPECT_TRUE(agrees(icp(h).f_top[39], "0.702953")) << "f_top(39)";
}

TEST(IcpSandFriction, TensionReducesTheRadialStressOnly) {
  SampleProject p = sand_project();
  p.loading_type = 1;
  p.tension_factor = 0.5;  // not applied by this method
  const EngineHarness closed(p);
  // f = (0.8 * 1.190844 + 0.162840) * 0.466308 = 0.520173.
  EXPECT_TRUE(agrees(icp(closed).f_bot[31], "0.520173")) << "closed, tension";

  // Open (ID 22 in): R_eq = 4.795832, h / R = 25.02173, sigma_rc = 0.840416;
  //   compression (0.840416 + 0.162840) * 0.466308 = 0.467826;
  //   tension 0.9 * (0.8 * 0.840416 + 0.162840) * 0.466308 = 0.350502.
  p.inner_diameter = 22.0;
  const EngineHarness open(p);
  EXPECT_TRUE(agrees(icp(open).f_bot[31], "0.350502")) << "open, tension";
  p.loading_type = 0;
  const EngineHarness open_compression(p);
  EXPECT_TRUE(agrees(icp(open_compression).f_bot[31], "0.467826")) << "open, compression";
}

TEST(IcpSandFriction, SiRunsUseMillimetresAndKilopascals) {
  SampleProject p = sand_project(10000.0);
  p.units = 2;
  p.outer_diameter = 610.0;
  p.total_length = 12.0;
  p.layers[0].bottom = 15.0;
  for (SoilValues* v : {&p.layers[0].top, &p.layers[0].bottom_values}) v->unit_weight = 10.0;
  const EngineHarness h(p);
  // Segment 9 (8 to 9 m): h = 4000 mm, R = 305 mm, h / R = 13.11475; sigma' = 90 kPa, pa = 100:
  //   sigma_rc = 0.029 * 10000 * 0.9^0.13 * 13.11475^-0.38 = 107.5724; eta = 10000 / sqrt(9000) = 105.4093,
  //   G = 10000 / 0.138550 = 72175.87, dsigma_rd = 2 * 72175.87 * 0.02 / 305 = 9.465688;
  //   f = 117.0381 * 0.466308 = 54.57571 kPa.
  EXPECT_TRUE(agrees(icp(h).f_bot[9], "54.57571")) << "f_bot(9)";
}

TEST(IcpShearModulus, FollowsTheFitBelowEta1028) {
  const EngineHarness h(sand_project(1100000.0));
  // Segment 11 (h = 360 in, h / R = 30), bottom sigma' = 0.66: eta = 1100 / 1.174071 = 936.9109;
  //   denominator = 0.0203 + 1.171139 - 1.067408 = 0.124031, G = 8868.723;
  //   sigma_rc = 0.029 * 1100 * (0.66 / 2.08855)^0.13 * 30^-0.38 = 7.541287, dsigma_rd = 1.163872;
  //   f = 8.705159 * 0.466308 = 4.059281.
  EXPECT_TRUE(agrees(icp(h).f_bot[11], "4.059281")) << "f_bot(11)";
  // Only the segments above are beyond the fit: eta 1035.8 at the bottom of
  // segment 9, 982.6 at segment 10.
  EXPECT_EQ(count_of(h.report(), "(ICP/MTD SIDE FRICTION:   9 SEGMENT(S), THE FIRST AT    0.00 FT.)"), 1);
}

TEST(IcpShearModulus, IsHeldAtQcOver0_0203BeyondTheFit) {
  // qc = 1300 ksf: at the bottom of segment 11 eta = 1107.258 and the
  // quadratic is 0.0203 + 1.384073 - 1.490868 = -0.0865 (G would be
  // negative); held at 0.0203: G = 64039.41, dsigma_rd = 8.404105;
  //   sigma_rc = 0.029 * 1300 * (0.66 / 2.08855)^0.13 * 30^-0.38 = 8.912430; f = 17.316535 * 0.466308 = 8.074830.
  const EngineHarness h(sand_project(1300000.0));
  EXPECT_TRUE(agrees(icp(h).f_bot[11], "8.074830")) << "f_bot(11)";
  // eta exceeds 1028 down to segment 12 (eta 1060.1); segment 13 has 1018.5.
  EXPECT_EQ(count_of(h.report(), " WARNING - NORMALIZED CONE RESISTANCE ABOVE 1028: SHEAR MODULUS HELD AT QC/0.0203.\n"
                                 "           (ICP/MTD SIDE FRICTION:  12 SEGMENT(S), THE FIRST AT    0.00 FT.)\n"),
            1);
}

TEST(IcpShearModulus, ZeroStressIsBeyondTheFit) {
  // gamma' = 0: sigma' = 0 everywhere, eta = qc / 0 is infinite: G = 100 / 0.0203,
  // sigma_rc = 0; f = 2 * 4926.108 * 0.0007874 / 12 * 0.466308 = 0.301454.
  SampleProject p = sand_project();
  for (SoilValues* v : {&p.layers[0].top, &p.layers[0].bottom_values}) v->unit_weight = 0.0;
  const EngineHarness h(p);
  EXPECT_TRUE(agrees(icp(h).f_bot[11], "0.301454")) << "f_bot(11)";
  EXPECT_EQ(count_of(h.report(), "(ICP/MTD SIDE FRICTION:  50 SEGMENT(S), THE FIRST AT    0.00 FT.)"), 1);
}

TEST(IcpShearModulus, ZeroConeResistanceGivesNoFriction) {
  const EngineHarness h(sand_project(0.0));
  for (int j = 1; j <= h.soil().segment_count; ++j) EXPECT_EQ(icp(h).f_bot[j], 0.0) << j;
  EXPECT_EQ(count_of(h.report(), "WARNING"), 0);
}

// Unit end bearing of sand with qc = 100 ksf.
//   D = 24 in = 609.6 mm: L1 = log10(609.6 / 36) = 1.228742;
//   closed (1 - 0.5 L1) qc = 38.56288, open (0.5 - 0.25 L1) qc = 19.28144.
//   D = 48 in = 1219.2 mm: L1 = 1.529772: closed 23.51138, cut up to 0.3 qc = 30;
//   open 11.75569, up to 0.15 qc = 15.
struct BearingCase {
  const char* name;
  double outer_diameter;
  double inner_diameter;
  int plug_option;
  double max_bearing_psf;
  const char* q;  // as worked out
};

class IcpSandEndBearing : public ::testing::TestWithParam<BearingCase> {};

TEST_P(IcpSandEndBearing, FollowsSectionPlugAndDiameter) {
  const BearingCase& c = GetParam();
  SampleProject p = sand_project();
  p.outer_diameter = c.outer_diameter;
  p.inner_diameter = c.inner_diameter;
  p.plug_option = c.plug_option;
  p.layers[0].max_bearing = c.max_bearing_psf;
  const EngineHarness h(p);
  EXPECT_TRUE(agrees(icp(h).q_top[11], c.q)) << c.name;
  EXPECT_TRUE(agrees(icp(h).q_bot[11], c.q)) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, IcpSandEndBearing,
                         ::testing::Values(BearingCase{"closed", 24.0, 0.0, 0, 0.0, "38.56288"},
                                           BearingCase{"closed, plugged option", 24.0, 0.0, 1, 0.0, "38.56288"},
                                           BearingCase{"open, computed plug", 24.0, 22.0, 0, 0.0, "19.28144"},
                                           BearingCase{"open, plugged", 24.0, 22.0, 1, 0.0, "19.28144"},
                                           BearingCase{"open, unplugged: qc", 24.0, 22.0, 2, 0.0, "100.0"},
                                           BearingCase{"wide closed: floor 0.3 qc", 48.0, 0.0, 0, 0.0, "30.0"},
                                           BearingCase{"wide open: floor 0.15 qc", 48.0, 44.0, 0, 0.0, "15.0"},
                                           BearingCase{"closed, cut to qmax 25 ksf", 24.0, 0.0, 0, 25000.0, "25.0"}));

TEST(IcpSandEndBearing, BlowCountFallbackUsesTheBearingPa) {
  SampleProject p = sand_project(0.0);
  p.layers[0].top.blow_count = 20;
  p.layers[0].bottom_values.blow_count = 20;
  const EngineHarness h(p);
  // qc = 2.8 * 20 * 2.1168 = 118.5408 ksf; closed: 0.3856288 * 118.5408 = 45.71274.
  EXPECT_TRUE(agrees(icp(h).q_top[11], "45.71274")) << "q_top(11)";
}

}  // namespace
}  // namespace orvex
