#include "methods/ngi_method.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine_harness.h"
#include "hand_values.h"
#include "project_builder.h"
#include "sample_soils.h"

namespace orvex {
namespace {

using test::EngineHarness;
using test::agrees;
using test::SampleLayer;
using test::lines_of;
using test::SampleProject;
using test::SoilValues;

// A 24 in closed steel pipe, 40 ft embedded, in uniform sand with
// gamma' = 60 pcf (sigma' = 0.06 z ksf), phi = 30, qc = 100 ksf in the soil
// records. Only the NGI method is selected.
SampleProject sand_project(double qc_psf = 100000.0, double bottom = 50.0) {
  SampleProject p;
  p.outer_diameter = 24.0;
  p.total_length = 40.0;
  p.only({6});
  SoilValues sand = test::sand(30.0);
  sand.qc = qc_psf;
  p.layers = {SampleLayer::uniform(1, bottom, sand)};
  return p;
}

// The same pile in clay with gamma' = 125 pcf, so that the stress at the
// bottom of segment 8 (7 to 8 ft) is exactly 1.0 ksf and psi = Su there.
SampleProject clay_project(double su_psf, double remolded_psf, double plasticity_index) {
  SampleProject p;
  p.outer_diameter = 24.0;
  p.total_length = 40.0;
  p.only({6});
  SoilValues clay;
  clay.unit_weight = 125.0;
  clay.su = su_psf;
  clay.su_remolded = remolded_psf;
  clay.ysr = 1.0;
  clay.plasticity_index = plasticity_index;
  p.layers = {SampleLayer::uniform(2, 50.0, clay)};
  return p;
}

const MethodWorkspace& ngi(const EngineHarness& h) { return h.method(MethodIndex::Ngi); }

TEST(NgiSandFriction, FollowsTheConeResistanceOfTheSoilRecords) {
  const EngineHarness h(sand_project());
  const MethodWorkspace& ws = ngi(h);
  // Segment 11 (10 to 11 ft), z / L = 10 / 40, closed pile F_tip = 1.6,
  // compression F_load = 1.3, steel F_mat = 1.0, pa = 2.08855 ksf.
  // Bottom, sigma' = 0.66: X = 22 sqrt(0.66 * 2.08855) = 25.82956;
  //   Dr = 0.4 ln(100 / 25.82956) = 0.541460; F_Dr = 2.1 * 0.441460^1.7 = 0.523040;
  //   (0.66 / 2.08855)^0.25 = 0.749764;
  //   f = 0.25 * 2.08855 * 0.523040 * 0.749764 * 1.6 * 1.3 = 0.425900 ksf.
  EXPECT_TRUE(agrees(ws.f_bot[11], "0.425900")) << "f_bot(11)";
  // Top, sigma' = 0.60: X = 24.62752; Dr = 0.560522; F_Dr = 0.562012;
  //   (0.6 / 2.08855)^0.25 = 0.732110; f = 0.446859 ksf.
  EXPECT_TRUE(agrees(ws.f_top[11], "0.446859")) << "f_top(11)";
  // Segment 31 (30 to 31 ft), z / L = 0.75. Bottom sigma' = 1.86: X = 43.36123,
  //   Dr = 0.334242, F_Dr = 0.178094, (1.86 / pa)^0.25 = 0.971442, f = 0.563683.
  //   Top sigma' = 1.80: X = 42.65612, Dr = 0.340800, F_Dr = 0.186653, 0.963512, f = 0.585951.
  EXPECT_TRUE(agrees(ws.f_bot[31], "0.563683")) << "f_bot(31)";
  EXPECT_TRUE(agrees(ws.f_top[31], "0.585951")) << "f_top(31)";
  // The plug friction of sand is the outer friction.
  EXPECT_DOUBLE_EQ(ws.fi_top[31], ws.f_top[31]);
  EXPECT_DOUBLE_EQ(ws.fi_bot[31], ws.f_bot[31]);
  // At the ground surface the stress, and so the friction, is 0.
  EXPECT_EQ(ws.f_top[1], 0.0);
}

TEST(NgiSandFriction, GrowsWithTheDepthRatioToTheTip) {
  // The same soil at the same depth gives more friction on a shorter pile:
  // f is proportional to z / L. Segment 11 on a 20 ft pile against 40 ft.
  SampleProject short_pile = sand_project();
  short_pile.total_length = 20.0;
  const EngineHarness shorter(short_pile);
  const EngineHarness longer(sand_project());
  // 0.425900 * (10 / 20) / (10 / 40) = 0.851800 ksf.
  EXPECT_TRUE(agrees(ngi(shorter).f_bot[11], "0.851800")) << "f_bot(11), L = 20 ft";
  EXPECT_TRUE(agrees(ngi(longer).f_bot[11], "0.425900")) << "f_bot(11), L = 40 ft";
}

TEST(NgiSandFriction, TakesTheCptPointsAtSegmentTops) {
  // No qc in the soil records; 30 CPT points at 1, 3, ..., 59 ft (ksf).
  std::vector<std::pair<double, double>> points;
  const double qc[] = {40,  43,  46,  50,  54,  58,  62,  66,  70,  75,  80,  85,  90,  96,  102,
                       108, 114, 120, 126, 133, 140, 147, 154, 162, 170, 178, 186, 194, 202, 211};
  for (int i = 0; i < 30; ++i) points.emplace_back(1.0 + 2.0 * i, qc[i]);
  const EngineHarness h(sand_project(0.0, 62.0), test::cpt_file_text(1, points));
  const MethodWorkspace& ws = ngi(h);
  // Segment 11, top 10 ft: between 54 (9 ft) and 58 (11 ft): qc = 56 ksf.
  //   Bottom sigma' = 0.66: Dr = 0.4 ln(56 / 25.82956) = 0.309533, F_Dr = 2.1 * 0.209533^1.7 = 0.147349,
  //     f = 0.25 * 2.08855 * 0.147349 * 0.749764 * 2.08 = 0.119983.
  //   Top sigma' = 0.60: Dr = 0.4 ln(56 / 24.62752) = 0.328595, F_Dr = 0.170857, f = 0.135849.
  EXPECT_TRUE(agrees(ws.f_bot[11], "0.119983")) << "f_bot(11)";
  EXPECT_TRUE(agrees(ws.f_top[11], "0.135849")) << "f_top(11)";
  // Segment 25, top 24 ft: between 85 (23 ft) and 90 (25 ft): qc = 87.5 ksf;
  //   bottom sigma' = 1.50, z / L = 0.6: X = 38.93953, Dr = 0.323852, F_Dr = 0.164874,
  //   (1.5 / 2.08855)^0.25 = 0.920580, f = 0.6 * 2.08855 * 0.164874 * 0.920580 * 2.08 = 0.395615.
  EXPECT_TRUE(agrees(ws.f_bot[25], "0.395615")) << "f_bot(25)";
  // Above the first point the first value, below the last the last one:
  // end bearing of segment 1 with qc = 40 at sigma' = 0.06 (pa = 2.1168):
  //   Dr = 0.4 ln(40 / (22 sqrt(2.1168 * 0.06))) = 0.651836, q = 0.8 * 40 / (1 + Dr^2) = 22.4579.
  EXPECT_TRUE(agrees(ws.q_bot[1], "22.4579")) << "q_bot(1)";
  // Segment 61, top 60 ft, qc = 211: q_top at sigma' = 3.60 = 135.2389 (as q_bot of segment 60).
  EXPECT_TRUE(agrees(ws.q_top[61], "135.2389")) << "q_top(61)";
  EXPECT_TRUE(agrees(ws.q_bot[60], "135.2389")) << "q_bot(60)";
}

TEST(NgiSandFriction, FallsBackToTheBlowCountWithThePaOfEachRule) {
  SampleProject p = sand_project(0.0);
  p.layers[0].top.blow_count = 20;
  p.layers[0].bottom_values.blow_count = 20;
  const EngineHarness h(p);
  const MethodWorkspace& ws = ngi(h);
  // Friction: qc = 2.8 * 20 * 2.08855 = 116.9588 ksf. Bottom of segment 11:
  //   Dr = 0.4 ln(116.9588 / 25.82956) = 0.604121, F_Dr = 0.655433, f = 0.533705.
  EXPECT_TRUE(agrees(ws.f_bot[11], "0.533705")) << "f_bot(11)";
  // End bearing: qc = 2.8 * 20 * 2.1168 = 118.5408 ksf. Top of segment 11,
  //   sigma' = 0.6: Dr = 0.4 ln(118.5408 / (22 sqrt(2.1168 * 0.6))) = 0.625870,
  //   q = 0.8 * 118.5408 / (1 + 0.391713) = 68.1409. Bottom, sigma' = 0.66: Dr = 0.606808, q = 69.3112.
  EXPECT_TRUE(agrees(ws.q_top[11], "68.1409")) << "q_top(11)";
  EXPECT_TRUE(agrees(ws.q_bot[11], "69.3112")) << "q_bot(11)";
}

// F_tip, F_load and F_mat against the closed steel pipe in compression,
// whose f_bot(11) is 0.425900 = base * 1.6 * 1.3 * 1.0.
struct SandFactorCase {
  const char* name;
  double inner_diameter;
  int pile_type;
  int loading_type;
  double factors;  // F_tip * F_load * F_mat
};

class NgiSandFactors : public ::testing::TestWithParam<SandFactorCase> {};

TEST_P(NgiSandFactors, ScaleTheFriction) {
  const SandFactorCase& c = GetParam();
  SampleProject p = sand_project();
  p.inner_diameter = c.inner_diameter;
  p.pile_type = c.pile_type;
  p.loading_type = c.loading_type;
  p.tension_factor = 0.7;  // not applied by this method
  const EngineHarness h(p);
  // The factors are exact multipliers: undone, the friction is the base case's.
  EXPECT_TRUE(agrees(ngi(h).f_bot[11] / c.factors * (1.6 * 1.3), "0.425900")) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NgiSandFactors,
    ::testing::Values(SandFactorCase{"closed steel, compression", 0.0, 1, 0, 1.6 * 1.3},
                      SandFactorCase{"closed steel, tension", 0.0, 1, 1, 1.6 * 1.0},
                      SandFactorCase{"open steel, compression", 22.0, 1, 0, 1.0 * 1.3},
                      SandFactorCase{"open steel, tension", 22.0, 1, 1, 1.0 * 1.0},
                      SandFactorCase{"timber", 0.0, 2, 0, 1.6 * 1.3 * 1.2},
                      SandFactorCase{"precast concrete", 0.0, 3, 0, 1.6 * 1.3 * 1.2},
                      SandFactorCase{"H-pile", 0.0, 6, 0, 1.6 * 1.3}));

TEST(NgiNodeStage, SumsTheTrapezoidsWithoutLimitOrTensionFactor) {
  SampleProject p = sand_project();
  p.layers[0].max_friction = 100.0;  // 0.1 ksf: not a limit for this method
  const EngineHarness h(p);
  const MethodWorkspace& ws = ngi(h);
  // Node 11 (10 ft) takes f_bot of segment 10 = 0.402173, node 12 (11 ft)
  // f_bot of segment 11 = 0.425900; P = 3.14159 * 2 ft:
  //   S_12 - S_11 = 0.5 * (0.402173 + 0.425900) * 6.28318 * 1 = 2.601466 kips.
  EXPECT_TRUE(agrees(ws.unit_friction[12], "0.425900")) << "u_12";
  EXPECT_TRUE(agrees(ws.capped_friction[12], "0.425900")) << "capped u_12";
  EXPECT_TRUE(agrees(ws.side_resistance[12] - ws.side_resistance[11], "2.601466")) << "S_12 - S_11";
  EXPECT_DOUBLE_EQ(ws.load_transfer[12], ws.side_resistance[12]);
}

TEST(NgiNodeStage, FactorsTheSideResistanceAndKeepsTheTransferUnfactored) {
  SampleProject p = sand_project();
  p.layers[0].friction_factor = 0.5;
  const EngineHarness h(p);
  const EngineHarness unfactored(sand_project());
  const int tip = h.soil().node_count;
  // Every step carries the factor 0.5; T keeps the unfactored sum with
  // TzFactorOption 0.
  EXPECT_TRUE(agrees(ngi(h).side_resistance[tip], 0.5 * ngi(unfactored).side_resistance[tip])) << "S at the tip";
  EXPECT_TRUE(agrees(ngi(h).load_transfer[tip], ngi(unfactored).side_resistance[tip])) << "T at the tip";

  p.tz_factor_option = 1;
  const EngineHarness reduced(p);
  EXPECT_TRUE(agrees(ngi(reduced).load_transfer[tip], ngi(reduced).side_resistance[tip])) << "T, option 1";
}

TEST(NgiEndBearing, ClosedAndOpenSectionsFromTheRelativeDensity) {
  const EngineHarness closed(sand_project());
  // Segment 11 top, sigma' = 0.60, pa = 2.1168: Dr = 0.4 ln(100 / 24.79352) = 0.557835;
  //   closed: q = 0.8 * 100 / (1 + 0.311180) = 61.0137 ksf;
  //   open:   q = 0.7 * 100 / (1 + 3 * 0.311180) = 36.2030 ksf.
  // Bottom, sigma' = 0.66: Dr = 0.538773; closed 62.0022, open 37.4166.
  EXPECT_TRUE(agrees(ngi(closed).q_top[11], "61.0137")) << "closed q_top(11)";
  EXPECT_TRUE(agrees(ngi(closed).q_bot[11], "62.0022")) << "closed q_bot(11)";

  SampleProject p = sand_project();
  p.inner_diameter = 22.0;
  const EngineHarness open(p);
  EXPECT_TRUE(agrees(ngi(open).q_top[11], "36.2030")) << "open q_top(11)";
  EXPECT_TRUE(agrees(ngi(open).q_bot[11], "37.4166")) << "open q_bot(11)";
}

TEST(NgiEndBearing, IsCutToTheMaximumUnitBearing) {
  SampleProject p = sand_project();
  p.layers[0].max_bearing = 61500.0;  // 61.5 ksf: between q_top (61.01) and q_bot (62.00) of segment 11
  const EngineHarness h(p);
  EXPECT_TRUE(agrees(ngi(h).q_top[11], "61.0137")) << "q_top(11) below qmax";
  EXPECT_DOUBLE_EQ(ngi(h).q_bot[11], 61.5);
}

TEST(NgiSurfaceStress, EnglishRunsRaiseItForTheEndBearingAndTheMethodsAfterNgi) {
  const EngineHarness h(sand_project());
  // The profile keeps 0 at the ground; NGI leaves sigma'_top of the first
  // sand segment raised to 1E-8 ksf, once its friction is computed:
  EXPECT_EQ(h.soil().segment(1).sigma_top, 0.0);
  EXPECT_DOUBLE_EQ(stresses_after_ngi(h.soil().segment(1), true).top, 1e-8);
  EXPECT_EQ(ngi(h).f_top[1], 0.0);
  // The end bearing takes it: Dr = 0.4 ln(100 / (22 sqrt(2.1168E-8))) = 4.139806,
  //   q = 80 / (1 + 17.13799) = 4.41063 ksf.
  EXPECT_TRUE(agrees(ngi(h).q_top[1], "4.41063")) << "q_top(1)";
  // So does ICP/MTD after it (closed 24 in pipe, R = 12 in, h / R = 480 / 12 = 40):
  //   radial 0.029 x 100 x (1E-8 / 2.08855)^0.13 x 40^-0.38 = 0.0591610;
  //   eta = 100 / sqrt(0.06 x 2.08855) = 282.4893, G = 100 / 0.2763746 = 361.8278,
  //   dilation 2 x 361.8278 x 0.0007874 / 12 = 0.0474839;
  //   f_top = (0.0591610 + 0.0474839) tan(25 deg) = 0.0497293 ksf
  //   (0.0221421 at a stress of 0).
  EXPECT_TRUE(agrees(h.method(MethodIndex::Icp).f_top[1], "0.0497293")) << "ICP/MTD f_top(1)";
}

TEST(NgiSurfaceStress, SiRunsKeepZeroAndBearNothingThere) {
  SampleProject p = sand_project();
  p.units = 2;
  p.outer_diameter = 610.0;
  p.total_length = 12.0;
  p.layers[0].bottom = 15.0;
  p.layers[0].top.unit_weight = 10.0;
  p.layers[0].bottom_values.unit_weight = 10.0;
  p.layers[0].top.qc = 5000.0;
  p.layers[0].bottom_values.qc = 5000.0;
  const EngineHarness h(p);
  // Zero stress: Dr = 0.4 ln(qc / 0) is infinite and q = 0.8 qc / (1 + Dr^2) is 0.
  EXPECT_EQ(h.soil().segment(1).sigma_top, 0.0);
  EXPECT_EQ(ngi(h).q_top[1], 0.0);
  EXPECT_TRUE(std::isfinite(ngi(h).q_bot[1]));
  EXPECT_GT(ngi(h).q_bot[1], 0.0);
}

TEST(NgiRelativeDensity, FloorsDifferBetweenEnglishAndSiRuns) {
  // English, qc = 1 ksf at segment 11 (below X = 25.83): Dr = 0.4 ln(1 / 25.83) < 0,
  //   raised to 0.200001: F_Dr = 2.1 * 0.100001^1.7 = 0.0419012;
  //   f = 0.25 * 2.08855 * 0.0419012 * 0.749764 * 2.08 = 0.0341193 ksf.
  const EngineHarness english(sand_project(1000.0));
  EXPECT_TRUE(agrees(ngi(english).f_bot[11], "0.0341193")) << "English f_bot(11)";

  // S.I., gamma' = 10 kN/m3, dz = 1 m, L = 20 m, qc = 50 kPa. Bottom of segment 11:
  //   sigma' = 110 kPa, X = 22 sqrt(110 * 100) = 2307.379; qc is raised to 1.01 X,
  //   Dr = 0.4 ln(1.01) = 0.00398, raised to 0.20001: F_Dr = 2.1 * 0.10001^1.7 = 0.0419076;
  //   f = (10 / 20) * 100 * 0.0419076 * (110 / 100)^0.25 * 2.08 = 4.463491 kPa.
  SampleProject p = sand_project(50.0, 30.0);
  p.units = 2;
  p.outer_diameter = 600.0;
  p.total_length = 20.0;
  for (SoilValues* v : {&p.layers[0].top, &p.layers[0].bottom_values}) v->unit_weight = 10.0;
  const EngineHarness si(p);
  EXPECT_TRUE(agrees(ngi(si).f_bot[11], "4.463491")) << "S.I. f_bot(11)";
}

// Clay at the bottom of segment 8 (sigma' = 1.0 ksf, psi = Su), PI = 30,
// Su_r = Su / 10: the branches of psi, closed and open (ID 22 in).
//   alpha_NC = 0.32 * 20^0.3 = 0.786066; fmin = 0.06 * 18^0.33 * 1.0 = 0.155737.
struct ClayCase {
  const char* name;
  double psi;
  bool open;
  const char* friction;  // f_top = f_bot, as worked out
  const char* inner;     // fi_top
};

class NgiClayFriction : public ::testing::TestWithParam<ClayCase> {};

TEST_P(NgiClayFriction, FollowsTheBranchOfPsi) {
  const ClayCase& c = GetParam();
  SampleProject p = clay_project(c.psi * 1000.0, c.psi * 100.0, 30.0);
  if (c.open) p.inner_diameter = 22.0;
  const EngineHarness h(p);
  const MethodWorkspace& ws = ngi(h);
  EXPECT_TRUE(agrees(ws.f_top[8], c.friction)) << c.name;
  EXPECT_TRUE(agrees(ws.f_bot[8], c.friction)) << c.name;
  EXPECT_TRUE(agrees(ws.fi_top[8], c.inner)) << c.name;
  EXPECT_TRUE(agrees(ws.fi_bot[8], c.friction)) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NgiClayFriction,
    ::testing::Values(
        // psi < 0.25: f = 0.08 * 20^0.3 * 1.0 = 0.196516; alpha = f / Su:
        //   fi = f * Su_r / Su * F_tip = 0.0196516 (closed), * (0.8 + 0.2 sqrt(0.1)) = 0.0169642 (open).
        ClayCase{"psi 0.1 closed", 0.1, false, "0.196516", "0.0196516"},
        ClayCase{"psi 0.1 open", 0.1, true, "0.196516", "0.0169642"},
        // psi = 0.25 is interpolated: alpha = alpha_NC; f = max(0.786066 * 0.25 * F_tip, fmin):
        //   closed 0.196516, open (F_tip 0.9) 0.176865; fi = max(0.786066 * 0.025 * F_tip, fmin) = fmin.
        ClayCase{"psi 0.25 closed", 0.25, false, "0.196516", "0.155737"},
        ClayCase{"psi 0.25 open", 0.25, true, "0.176865", "0.155737"},
        // psi = 0.5: alpha_OC = 0.5 * 0.5^-0.3 = 0.615572, alpha = 0.786066 + 0.25 * (0.615572 - 0.786066) / 0.75
        //   = 0.729235; f = 0.364617 (closed), * (0.8 + 0.2 sqrt(0.5)) = 0.343259 (open); fi = fmin.
        ClayCase{"psi 0.5 closed", 0.5, false, "0.364617", "0.155737"},
        ClayCase{"psi 0.5 open", 0.5, true, "0.343259", "0.155737"},
        // psi = 1.0 is still interpolated (alpha = alpha_OC = 0.5, F_tip = 1 open or closed):
        //   f = 0.5; fi = max(0.5 * 0.1, fmin) = fmin (the upper branch would give 0.05).
        ClayCase{"psi 1.0 closed", 1.0, false, "0.5", "0.155737"},
        ClayCase{"psi 1.0 open", 1.0, true, "0.5", "0.155737"},
        // psi = 2: alpha = 0.5 * 2^-0.3 = 0.406126, no lower bound: f = 0.812252, fi = 0.0812252;
        //   open F_tip = 0.8 + 0.2 sqrt(2) = 1.082843: f = 0.879542, fi = 0.0879542.
        ClayCase{"psi 2 closed", 2.0, false, "0.812252", "0.0812252"},
        ClayCase{"psi 2 open", 2.0, true, "0.879542", "0.0879542"}));

TEST(NgiClayFriction, DoesNotDependOnTheLoadingDirection) {
  SampleProject p = clay_project(500.0, 50.0, 30.0);
  const EngineHarness compression(p);
  p.loading_type = 1;
  p.tension_factor = 0.5;
  const EngineHarness tension(p);
  EXPECT_TRUE(agrees(ngi(tension).f_top[8], "0.364617")) << "tension";
  EXPECT_TRUE(agrees(ngi(compression).f_top[8], "0.364617")) << "compression";
}

TEST(NgiClayFriction, AMissingPlasticityIndexFallsToTheFloors) {
  // PI = 8 is raised to 10.000001 (psi < 0.25) or 12.000001 (middle branch):
  //   psi 0.1: f = 0.08 * (1E-6)^0.3 * 1.0 = 0.00126791;
  //   psi 0.5: alpha_NC = 0.32 * 2.000001^0.3 = 0.393966, fmin = 0.06 * (1E-6)^0.33 = 0.000628277,
  //     alpha = 0.393966 + 0.25 * (0.615572 - 0.393966) / 0.75 = 0.467835, f = 0.233917.
  const EngineHarness low(clay_project(100.0, 50.0, 8.0));
  EXPECT_TRUE(agrees(ngi(low).f_top[8], "0.00126791")) << "psi 0.1";
  const EngineHarness middle(clay_project(500.0, 250.0, 8.0));
  EXPECT_TRUE(agrees(ngi(middle).f_top[8], "0.233917")) << "psi 0.5";
}

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(NgiGuards, ZeroConeResistanceGivesFloorFrictionAndNoEndBearing) {
  // No qc, no CPT points, no blow count: qc = 0. Friction: ln(0) is minus
  // infinity, the floor gives Dr = 0.200001 and f_bot(11) = 0.0341193 as for
  // qc = 1 ksf. End bearing: q = 0.8 * 0 / (1 + Dr^2) = 0. Both are the
  // formulas' own limits: no warning.
  const EngineHarness h(sand_project(0.0));
  EXPECT_TRUE(agrees(ngi(h).f_bot[11], "0.0341193")) << "f_bot(11)";
  for (int j = 1; j <= h.soil().segment_count; ++j) {
    EXPECT_EQ(ngi(h).q_top[j], 0.0) << j;
    EXPECT_EQ(ngi(h).q_bot[j], 0.0) << j;
  }
  EXPECT_FALSE(contains(h.report(), "WARNING"));
}

TEST(NgiGuards, ClayWithoutStrengthTakesTheOuterFrictionInsideWithAWarning) {
  // Su = 0 and qc = 0: psi = 1E-10 < 0.25, f = 0.08 * 20^0.3 * sigma'; alpha = f / Su
  // has no value, so Su_r / Su is taken as 1: fi = f * F_tip, F_tip = 0.8 + 0.2 * 1E-5 = 0.800002.
  SampleProject p = clay_project(0.0, 200.0, 30.0);
  p.inner_diameter = 22.0;
  const EngineHarness h(p);
  EXPECT_TRUE(agrees(ngi(h).f_top[8], "0.196516")) << "f(8)";
  EXPECT_TRUE(agrees(ngi(h).fi_top[8] / 0.800002, "0.196516")) << "fi(8), the friction times Su_r / Su";
  const std::vector<std::string> lines = lines_of(h.report());
  std::size_t at = 0;
  while (at < lines.size() && lines[at].find("WARNING") == std::string::npos) ++at;
  ASSERT_LT(at + 1, lines.size());
  EXPECT_EQ(lines[at], " WARNING - CLAY SENSITIVITY UNDEFINED (SHEAR STRENGTH OF 0), TAKEN AS 1.");
  EXPECT_EQ(lines[at + 1], "           (NGI SIDE FRICTION:  50 SEGMENT(S), THE FIRST AT    0.00 FT.)");
  // The warning stands before the method's table.
  EXPECT_LT(h.report().find("CLAY SENSITIVITY"), h.report().find("(NGI) METHOD"));
}

TEST(NgiGuards, NegativeStressesAreTakenAsZeroWithAWarning) {
  SampleProject p = sand_project();
  for (SoilValues* v : {&p.layers[0].top, &p.layers[0].bottom_values}) v->unit_weight = -60.0;
  const EngineHarness h(p);
  for (int j = 1; j <= h.soil().segment_count; ++j) {
    // sqrt(sigma' pa) and (sigma' / pa)^0.25 of a negative stress have no
    // value: with sigma' = 0 the friction is 0.
    EXPECT_EQ(ngi(h).f_bot[j], 0.0) << j;
    EXPECT_TRUE(std::isfinite(ngi(h).q_top[j])) << j;
    EXPECT_EQ(ngi(h).q_bot[j], 0.0) << j;
  }
  EXPECT_TRUE(contains(h.report(), " WARNING - NEGATIVE EFFECTIVE STRESS TAKEN AS 0.\n"
                                   "           (NGI SIDE FRICTION:  50 SEGMENT(S), THE FIRST AT    0.00 FT.)"));
  EXPECT_TRUE(contains(h.report(), "           (NGI END BEARING:  50 SEGMENT(S), THE FIRST AT    0.00 FT.)"));
}

TEST(NgiGuards, NegativeCptValuesAreHeldAtZero) {
  // Two points: -20 ksf at 0 ft and +20 ksf at 20 ft, so the tops of
  // segments 1 to 10 (0 to 9 ft) have qc below 0.
  const EngineHarness h(sand_project(0.0), test::cpt_file_text(1, {{0.0, -20.0}, {20.0, 20.0}}));
  // Segment 10 (top 9 ft): qc = -2 ksf, held at 0: Dr = 0.200001, F_Dr = 0.0419012,
  //   f_bot = (9 / 40) * 2.08855 * 0.0419012 * (0.6 / 2.08855)^0.25 * 2.08 = 0.0299843.
  EXPECT_TRUE(agrees(ngi(h).f_bot[10], "0.0299843")) << "f_bot(10) from the floor";
  // Held where every method reads the cone resistance, as no value at all.
  EXPECT_FALSE(contains(h.report(), "CONE RESISTANCE"));
}

TEST(NgiGuards, WritesNothingForAMethodWhoseResultsAreNotUsed) {
  SampleProject p = clay_project(0.0, 200.0, 30.0);
  p.only({4});  // API RP-2A, which is also the load-transfer method
  const EngineHarness h(p);
  EXPECT_FALSE(contains(h.report(), "WARNING"));
  // The NGI results are computed all the same.
  EXPECT_TRUE(agrees(ngi(h).f_top[8], "0.196516")) << "f(8)";
}

}  // namespace
}  // namespace orvex
