// t-z and Q-w curve generation: tmax from the cumulative side resistance,
// curve placement, both shape families and the tip curve. Expected values
// are worked out by hand from the formulas in the comments.

#include "settlement/load_transfer_curves.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "hand_values.h"

namespace orvex {
namespace {

using test::agrees;

SettlementFrame english_frame(double diameter_in, CurveFamily family = CurveFamily::Api) {
  SettlementFrame frame;
  frame.english = true;
  frame.family = family;
  frame.diameter = diameter_in;
  return frame;
}

SettlementFrame si_frame(double diameter_m, CurveFamily family = CurveFamily::Api) {
  SettlementFrame frame;
  frame.english = false;
  frame.family = family;
  frame.diameter = diameter_m;
  return frame;
}

// Cumulative side resistance Q_k = value(k) at nodes every `dz`.
template <typename F>
SettlementInput resistance(int nodes, double dz, F value) {
  SettlementInput input;
  input.node_count = nodes;
  input.increment = dz;
  for (int k = 1; k <= nodes; ++k) input.cumulative_side_resistance[k] = value(k);
  return input;
}

SoilPointRecord point(double depth, SoilType soil_type, double phi) {
  SoilPointRecord p;
  p.depth = depth;
  p.soil_type = soil_type;
  p.friction_angle = phi;
  return p;
}

// ---------------------------------------------------------------- tmax

// English: 41 nodes 1 ft apart, Q_k = 0.1 (k - 1)^2 kips, D = 12 in.
// kips/ft to psi: x 1000 / 12 in / 12 in/ft / 3.1416 = x 2.2104802.
struct TmaxCase {
  double depth_ft;
  const char* expected_psi;  // as worked out, 7 significant digits
  const char* why;
};

TEST(MaximumUnitLoadTransfer, DifferencesOfTheNodeResistanceInEnglishUnits) {
  const SettlementInput input = resistance(41, 1.0, [](int k) { return 0.1 * (k - 1) * (k - 1); });
  const SettlementFrame frame = english_frame(12.0);
  const TmaxCase cases[] = {
      // z = 0: first node below is i = 2; Q_1 = 0, so forward (Q_3 - Q_2) / 1
      // = 0.4 - 0.1 = 0.3 kips/ft -> 0.663144 psi.
      {0.0, "0.663144", "forward difference at the head"},
      // z = 10.5: i = 12 (z_12 = 11 ft); Q_11 = 10 > 0, central
      // (Q_13 - Q_11) / 2 = (14.4 - 10.0) / 2 = 2.2 kips/ft -> 4.863056 psi.
      {10.5, "4.863056", "central difference"},
      // z = 10 lies on node 11: "z < z_i" first holds for i = 12, same as above.
      {10.0, "4.863056", "a node depth takes the step below it"},
      // z = 39.5: i = 41 = M, backward (Q_41 - Q_40) / 1 = 160 - 152.1 = 7.9
      // kips/ft -> 17.462793 psi.
      {39.5, "17.462793", "backward difference at the last node"},
      // z = 55 ft lies below the tip: cut to the last node, same as above.
      {55.0, "17.462793", "below the tip"},
  };
  for (const TmaxCase& c : cases) {
    EXPECT_TRUE(agrees(maximum_unit_load_transfer(input, frame, c.depth_ft), c.expected_psi))
        << c.why;
  }
}

TEST(MaximumUnitLoadTransfer, ForwardDifferenceWithinTheZeroFrictionLength) {
  // Q = 0, 0, 0.5, 1.5, 3.0 kips: at z = 1.2 ft, i = 3 and Q_2 = 0, so the
  // forward difference (Q_4 - Q_3) / 1 = 1.0 kips/ft -> 2.210480 psi.
  const double q[] = {0.0, 0.0, 0.0, 0.5, 1.5, 3.0};
  const SettlementInput input = resistance(5, 1.0, [&](int k) { return q[k]; });
  EXPECT_TRUE(agrees(maximum_unit_load_transfer(input, english_frame(12.0), 1.2), "2.210480"));
}

TEST(MaximumUnitLoadTransfer, SiUsesTheDiameterInMetres) {
  // Q_k = 2 (k - 1) kN every 0.5 m: central (Q_i+1 - Q_i-1) / (2 x 0.5) =
  // 4 kN/m; over pi D with D = 0.5 m: 4 / 0.5 / 3.1416 = 2.546473 kPa.
  const SettlementInput input = resistance(21, 0.5, [](int k) { return 2.0 * (k - 1); });
  EXPECT_TRUE(agrees(maximum_unit_load_transfer(input, si_frame(0.5), 3.3), "2.546473"));
}

TEST(MaximumUnitLoadTransfer, APileOfOneNodeTransfersNothing) {
  // An embedded length below one increment leaves a single node: no
  // difference can be formed, and nothing is read outside the table.
  const SettlementInput input = resistance(1, 1.0, [](int) { return 5.0; });
  EXPECT_EQ(maximum_unit_load_transfer(input, english_frame(12.0), 0.5), 0.0);
}

// ---------------------------------------------------------------- shapes

TEST(TzCurveShapes, ApiSandReachesTmaxAtOneTenthOfAnInch) {
  // tmax 10 psi: t = 10 x (0, .1, .2, .4, .6, .8, .9, 1, 1, 1) at the
  // movements of the API sand curve; S.I. movements are the inches / 39.37.
  const double z_in[] = {0, 0.01, 0.02, 0.04, 0.06, 0.08, 0.09, 0.1, 0.5, 2.0};
  const double t[] = {0, 1, 2, 4, 6, 8, 9, 10, 10, 10};
  for (bool english : {true, false}) {
    TzCurve curve;
    curve.kind = CurveKind::Sand;
    curve.tmax = 10.0;
    shape_tz_curve(english ? english_frame(24.0) : si_frame(0.6096), curve);
    for (int p = 0; p < kCurvePoints; ++p) {
      EXPECT_TRUE(agrees(curve.t[p], t[p])) << p;
      EXPECT_TRUE(agrees(curve.z[p], english ? z_in[p] : z_in[p] / 39.37)) << p;
    }
  }
}

TEST(TzCurveShapes, ApiClayMovementsAreFractionsOfTheDiameter) {
  // D = 24 in: z = 24 x (0, .0016, .0031, .0057, .008, .01, .02, .03, .05,
  // .2); t / tmax = 0, .3, .5, .75, .9, 1, .9, .9, .9, .9 with tmax 4 psi.
  const double z[] = {0, 0.0384, 0.0744, 0.1368, 0.192, 0.24, 0.48, 0.72, 1.2, 4.8};
  const double t[] = {0, 1.2, 2.0, 3.0, 3.6, 4.0, 3.6, 3.6, 3.6, 3.6};
  TzCurve curve;
  curve.kind = CurveKind::Clay;
  curve.tmax = 4.0;
  shape_tz_curve(english_frame(24.0), curve);
  for (int p = 0; p < kCurvePoints; ++p) {
    EXPECT_TRUE(agrees(curve.z[p], z[p])) << p;
    EXPECT_TRUE(agrees(curve.t[p], t[p])) << p;
  }
}

TEST(TzCurveShapes, NormalizedClayPeaksAtEightHundredthsOfAnInch) {
  // tmax 2 psi: t = 2 x (0, .18, .38, .79, .97, 1, .97, .93, .93, .93).
  const double z_in[] = {0, 0.01, 0.02, 0.04, 0.06, 0.08, 0.12, 0.16, 0.5, 10.0};
  const double t[] = {0, 0.36, 0.76, 1.58, 1.94, 2.0, 1.94, 1.86, 1.86, 1.86};
  TzCurve curve;
  curve.kind = CurveKind::Clay;
  curve.tmax = 2.0;
  shape_tz_curve(english_frame(24.0, CurveFamily::Normalized), curve);
  for (int p = 0; p < kCurvePoints; ++p) {
    EXPECT_TRUE(agrees(curve.z[p], z_in[p])) << p;
    EXPECT_TRUE(agrees(curve.t[p], t[p])) << p;
  }
}

TEST(TzCurveShapes, HyperbolicSandInEnglishUnits) {
  // tmax 5 psi: T = 5 x 144 = 720 lb/ft2; phi 30: K = 6000 + 1333.3 x 2 =
  // 8666.6 lb/ft2/in. t = z / (z / T + 1 / K):
  //   z = 0.04 in: 0.04 / (5.5556e-5 + 1.15386e-4) = 233.9988 psf = 1.624992 psi
  //   z = 10 in:   10 / (0.0138889 + 1.15386e-4) = 714.0677 psf = 4.958803 psi
  TzCurve curve;
  curve.kind = CurveKind::Sand;
  curve.tmax = 5.0;
  curve.phi = 30.0;
  shape_tz_curve(english_frame(24.0, CurveFamily::Normalized), curve);
  EXPECT_EQ(curve.t[0], 0.0);
  EXPECT_EQ(curve.z[0], 0.0);
  EXPECT_TRUE(agrees(curve.t[3], "1.624992"));
  EXPECT_TRUE(agrees(curve.z[3], 0.04));
  EXPECT_TRUE(agrees(curve.t[9], "4.958803"));
  EXPECT_TRUE(agrees(curve.z[9], 10.0));
}

TEST(TzCurveShapes, HyperbolicSandInSiIsComputedInInchesAndConverted) {
  // tmax 50 kPa: T = 50 x 20.89 = 1044.5 lb/ft2; phi 36: K = 14000 +
  // 1333.3 = 15333.3. At z = 0.04 in: 0.04 / (0.04 / 1044.5 + 1 / 15333.3)
  // = 386.4235 psf / 20.89 = 18.498014 kPa, stored at 0.04 / 39.37 =
  // 0.001016002 m. At z = 0.5 in: 44.004810 kPa at 0.012700025 m.
  TzCurve curve;
  curve.kind = CurveKind::Sand;
  curve.tmax = 50.0;
  curve.phi = 36.0;
  shape_tz_curve(si_frame(0.6, CurveFamily::Normalized), curve);
  EXPECT_TRUE(agrees(curve.t[3], "18.498014"));
  EXPECT_TRUE(agrees(curve.z[3], "0.001016002"));
  EXPECT_TRUE(agrees(curve.t[8], "44.004810"));
  EXPECT_TRUE(agrees(curve.z[8], "0.012700025"));
}

TEST(TzCurveShapes, HyperbolicSandWithoutTmaxCarriesNoLoad) {
  TzCurve curve;
  curve.kind = CurveKind::Sand;
  curve.tmax = 1e-12;  // T = 1.44e-10 lb/ft2, not above 1E-9
  curve.phi = 30.0;
  shape_tz_curve(english_frame(24.0, CurveFamily::Normalized), curve);
  for (int p = 0; p < kCurvePoints; ++p) EXPECT_EQ(curve.t[p], 0.0) << p;
}

TEST(HyperbolicSandStiffness, StepsAndSlopesByFrictionAngle) {
  struct Case {
    double phi;
    double k;
  };
  const Case cases[] = {
      {20.0, 6000.0},     {28.0, 6000.0},
      {29.5, 7999.95},    // 6000 + 1333.3 x 1.5
      {31.0, 9999.9},     // the bound belongs to the rising range
      {31.5, 10000.0},    {32.0, 10000.0},
      {33.0, 11333.3},    {34.0, 12666.6},  // 10000 + 2 x 1333.3
      {34.0001, 14000.0},  // the step at 34 degrees
      {35.0, 14000.0},    {36.5, 15999.95}, {38.0, 17999.9},
      {38.5, 18000.0},    {45.0, 18000.0},
  };
  for (const Case& c : cases) EXPECT_TRUE(agrees(hyperbolic_sand_stiffness(c.phi), c.k)) << c.phi;
}

// ---------------------------------------------------------------- Q-w

TEST(QwCurve, ApiTipCurveInFractionsOfTheDiameter) {
  // D = 24 in, Qp = 100000 lb: w = 24 x (0, .0005, .001, .002, .013, .042,
  // .073, .1, .15, .2) in, Q = Qp x (0, .0625, .125, .25, .5, .75, .9, 1, 1, 1).
  const double w[] = {0, 0.012, 0.024, 0.048, 0.312, 1.008, 1.752, 2.4, 3.6, 4.8};
  const double q[] = {0, 6250, 12500, 25000, 50000, 75000, 90000, 100000, 100000, 100000};
  QwCurve curve;
  shape_qw_curve(english_frame(24.0), 100000.0, SoilType::Clay, 0.0, curve);
  for (int p = 0; p < kCurvePoints; ++p) {
    EXPECT_TRUE(agrees(curve.w[p], w[p])) << p;
    EXPECT_TRUE(agrees(curve.q[p], q[p])) << p;
  }
  // Between points linear: w = 0.018 in lies halfway from 0.012 to 0.024.
  EXPECT_TRUE(agrees(curve.at(0.018), 9375.0));
  // Beyond the last point the last load.
  EXPECT_TRUE(agrees(curve.at(9.0), 100000.0));
}

TEST(QwCurve, NormalizedSandTipFollowsAPowerOfTheMovement) {
  // D = 24 in: wref = 0.05 x 24 = 1.2 in; Qp = 1000 lb. At w = 0.05 in
  // (point 5) and w = 2.0 in (point 10), by the friction angle of the
  // deepest curve:
  //   phi 30 (exponent 0.5):   (0.05/1.2)^0.5 = 0.2041241, (2/1.2)^0.5 = 1.2909944
  //   phi 35 (exponent 0.333): (0.05/1.2)^0.333 = exp(0.333 x -3.1780538)
  //                            = 0.3470481, (2/1.2)^0.333 = 1.1854292
  //   phi 40 (exponent 0.25):  (0.05/1.2)^0.25 = 0.4518010, (2/1.2)^0.25 = 1.1362194
  // The load is not cut at Qp.
  struct Case {
    double phi;
    SoilType tip_soil;
    const char* at_point5;  // as worked out
    const char* at_point10;
  };
  const Case cases[] = {
      {30.0, SoilType::Sand, "204.1241", "1290.9944"},
      {31.0, SoilType::Sand, "204.1241", "1290.9944"},  // 31 still takes the square root
      {35.0, SoilType::Sand, "347.0481", "1185.4292"},
      {40.0, SoilType::Sand, "451.8010", "1136.2194"},
      {30.0, SoilType::Silt, "204.1241", "1290.9944"},  // silt as sand
  };
  for (const Case& c : cases) {
    QwCurve curve;
    shape_qw_curve(english_frame(24.0, CurveFamily::Normalized), 1000.0, c.tip_soil, c.phi, curve);
    EXPECT_EQ(curve.q[0], 0.0);
    EXPECT_TRUE(agrees(curve.w[4], 0.05));
    EXPECT_TRUE(agrees(curve.q[4], c.at_point5)) << c.phi;
    EXPECT_TRUE(agrees(curve.w[9], 2.0));
    EXPECT_TRUE(agrees(curve.q[9], c.at_point10)) << c.phi;
  }
}

TEST(QwCurve, NormalizedClayTipIsCutAtTheEndBearing) {
  // D = 24 in: Q = 0.5 Qp (w / (2 x 0.005 x 24))^0.5 = 0.5 Qp (w / 0.24)^0.5,
  // Qp = 1000 lb: w = 0.05 -> 228.2177; w = 0.5 -> 721.6878; w = 1.0 ->
  // 1020.62, cut to 1000; w = 2.0 -> 1000.
  QwCurve curve;
  shape_qw_curve(english_frame(24.0, CurveFamily::Normalized), 1000.0, SoilType::Clay, 40.0, curve);
  EXPECT_TRUE(agrees(curve.q[4], "228.2177"));
  EXPECT_TRUE(agrees(curve.q[7], "721.6878"));
  EXPECT_TRUE(agrees(curve.q[8], 1000.0));
  EXPECT_TRUE(agrees(curve.q[9], 1000.0));
}

TEST(QwCurve, NormalizedMovementsInSiAreInchesOver3937) {
  // D = 0.6 m, wref = 0.03 m; w = 0.05 / 39.37 = 0.00127000 m:
  // Qp (0.00127000 / 0.03)^0.5 = 0.2057509 Qp with Qp = 500 kN.
  QwCurve curve;
  shape_qw_curve(si_frame(0.6, CurveFamily::Normalized), 500.0, SoilType::Sand, 30.0, curve);
  EXPECT_TRUE(agrees(curve.w[4], 0.05 / 39.37));
  EXPECT_TRUE(agrees(curve.q[4], "102.87543"));
}

// ---------------------------------------------------------------- placement

// Sand 0-20 ft (phi 30 to 34), clay 20-35 ft; Q_k = 1.2 (k - 1) kips on
// 31 nodes 1 ft apart, so every soil curve gets tmax = 1.2 kips/ft x
// 2.2104802 = 2.652576 psi (D = 12 in).
std::unique_ptr<ProjectInput> sand_over_clay(double stickup_ft) {
  auto p = std::make_unique<ProjectInput>();
  p->units = Units::English;
  p->outer_diameter = 12.0;
  p->total_length = 30.0 + stickup_ft;
  p->stickup_length = stickup_ft;
  p->load_transfer_method = MethodCode::Api;
  p->soil_point_count = 4;
  p->points[0] = point(0.0, SoilType::Sand, 30.0);
  p->points[1] = point(20.0, SoilType::Sand, 34.0);
  p->points[2] = point(20.0, SoilType::Clay, 0.0);
  p->points[3] = point(35.0, SoilType::Clay, 0.0);
  return p;
}

TEST(CurvePlacement, ThreeCurvesPerLayerWithoutStickup) {
  const auto project = sand_over_clay(0.0);
  const SettlementInput input = resistance(31, 1.0, [](int k) { return 1.2 * (k - 1); });
  const SettlementFrame frame = make_settlement_frame(*project);
  auto curves = std::make_unique<LoadTransferCurves>();
  generate_load_transfer_curves(*project, input, frame, *curves);

  // Sand 0-240 in: top 0, bottom 240 - 0.5 = 239.5, middle (0 + 239.5 +
  // 1.1) / 2 = 120.3. Clay 240-420 in: top 240, bottom 419.5, middle
  // (240 + 419.5 + 1.1) / 2 = 330.3. The pair (20 ft, 20 ft) is no layer.
  struct Expected {
    double depth;
    CurveKind kind;
    double phi;
  };
  const Expected expected[] = {
      {0.0, CurveKind::Sand, 30.0},   {120.3, CurveKind::Sand, 32.0}, {239.5, CurveKind::Sand, 34.0},
      {240.0, CurveKind::Clay, 0.0},  {330.3, CurveKind::Clay, 0.0},  {419.5, CurveKind::Clay, 0.0},
  };
  ASSERT_EQ(curves->count, 6);
  EXPECT_EQ(curves->stickup_count(), 0);
  for (int c = 0; c < 6; ++c) {
    const TzCurve& curve = curves->curve[c];
    EXPECT_EQ(curve.number, c + 1);
    EXPECT_TRUE(agrees(curve.depth, expected[c].depth)) << c;
    EXPECT_EQ(curve.kind, expected[c].kind) << c;
    EXPECT_TRUE(agrees(curve.phi, expected[c].phi)) << c;
    EXPECT_TRUE(agrees(curve.tmax, "2.652576")) << c;
    EXPECT_FALSE(curve.above_ground);
  }
}

TEST(CurvePlacement, StickupAddsThreeUnloadedCurvesAndShiftsTheOthers) {
  // PSL = 5 ft = 60 in: stick-up curves at 0, 30 and 60 - 0.1 = 59.9 in
  // with tmax 0; the soil curves move down by 60 in.
  const auto project = sand_over_clay(5.0);
  const SettlementInput input = resistance(31, 1.0, [](int k) { return 1.2 * (k - 1); });
  const SettlementFrame frame = make_settlement_frame(*project);
  auto curves = std::make_unique<LoadTransferCurves>();
  generate_load_transfer_curves(*project, input, frame, *curves);

  ASSERT_EQ(curves->count, 9);
  EXPECT_EQ(curves->stickup_count(), 3);
  const double stickup_depths[] = {0.0, 30.0, 59.9};
  for (int c = 0; c < 3; ++c) {
    const TzCurve& curve = curves->curve[c];
    EXPECT_TRUE(curve.above_ground);
    EXPECT_EQ(curve.kind, CurveKind::Clay);
    EXPECT_TRUE(agrees(curve.depth, stickup_depths[c]));
    EXPECT_EQ(curve.tmax, 0.0);
    for (int p = 0; p < kCurvePoints; ++p) EXPECT_EQ(curve.t[p], 0.0);
  }
  EXPECT_TRUE(agrees(curves->curve[3].depth, 60.0));
  EXPECT_TRUE(agrees(curves->curve[4].depth, 180.3));
  EXPECT_TRUE(agrees(curves->curve[8].depth, 479.5));
  // tmax is read at the depth below the ground, so it is that of the pile
  // without stick-up.
  EXPECT_TRUE(agrees(curves->curve[3].tmax, "2.652576"));
  EXPECT_TRUE(agrees(frame.depth_below_ground(curves->curve[3].depth), 0.0));
}

TEST(CurvePlacement, ThinLayersAndMixedPairs) {
  // S.I.: a sand layer 0.1 m thick (less than 0.11) gets no curves; the
  // pair (0.1 sand, 3.0 silt) forms a layer with clay curves since only a
  // pair of sand points gives sand curves: top 0.1, bottom 3.0 - 0.1 = 2.9,
  // middle (0.1 + 2.9 + 0.1) / 2 = 1.55 m.
  auto project = std::make_unique<ProjectInput>();
  project->units = Units::SI;
  project->outer_diameter = 500.0;
  project->total_length = 2.0;
  project->soil_point_count = 4;
  project->points[0] = point(0.0, SoilType::Sand, 30.0);
  project->points[1] = point(0.1, SoilType::Sand, 30.0);
  project->points[2] = point(0.1, SoilType::Sand, 32.0);
  project->points[3] = point(3.0, SoilType::Silt, 28.0);
  const SettlementInput input = resistance(3, 1.0, [](int k) { return 1.0 * (k - 1); });
  auto curves = std::make_unique<LoadTransferCurves>();
  generate_load_transfer_curves(*project, input, make_settlement_frame(*project), *curves);
  ASSERT_EQ(curves->count, 3);
  EXPECT_TRUE(agrees(curves->curve[0].depth, 0.1));
  EXPECT_TRUE(agrees(curves->curve[1].depth, 1.55));
  EXPECT_TRUE(agrees(curves->curve[2].depth, 2.9));
  for (int c = 0; c < 3; ++c) EXPECT_EQ(curves->curve[c].kind, CurveKind::Clay);
  EXPECT_TRUE(agrees(curves->curve[1].phi, 30.0));  // (32 + 28) / 2
}

TEST(CurvePlacement, TipSoilOfTheNormalizedTipCurve) {
  // Load-transfer method 2. The tip soil is that of the first soil point
  // not above the tip. Tip at 20 ft: the sand bottom point (20 ft), so the
  // sand power law with the phi of the deepest curve (0, clay): exponent
  // 0.5, wref = 0.6 in; at w = 0.05 in Q = Qp (0.05 / 0.6)^0.5 = 0.2886751
  // Qp. Tip at 20.5 ft: the clay point at 35 ft, so Q = 0.5 Qp (0.05 /
  // 0.12)^0.5 = 0.3227486 Qp. Qp = 2 kips handed over = 2000 lb.
  for (double tip : {20.0, 20.5}) {
    auto project = sand_over_clay(0.0);
    project->total_length = tip;
    project->load_transfer_method = MethodCode::Usace;
    SettlementInput input = resistance(21, 1.0, [](int) { return 0.0; });
    input.tip_end_bearing = 2.0;
    auto curves = std::make_unique<LoadTransferCurves>();
    generate_load_transfer_curves(*project, input, make_settlement_frame(*project), *curves);
    EXPECT_TRUE(agrees(curves->tip.q[4] / 2000.0, tip == 20.0 ? "0.2886751" : "0.3227486")) << tip;
  }
}

// ---------------------------------------------------------------- verification

TEST(VerificationCurve, DepthsInsideAndOutsideTheSoilRange) {
  // Sand 0-20 ft (phi 30 to 34), clay 20-35 ft, PSL 5 ft.
  const auto project = sand_over_clay(5.0);
  const SettlementInput input = resistance(31, 1.0, [](int k) { return 1.2 * (k - 1); });
  const SettlementFrame frame = make_settlement_frame(*project);
  struct Case {
    double depth_ft;
    bool printed;
    CurveKind kind;
    double phi;
  };
  const Case cases[] = {
      {-1.0, false, CurveKind::Clay, 0.0},
      {0.0, true, CurveKind::Sand, 30.0},    // the ground surface is inside
      {10.0, true, CurveKind::Sand, 32.0},   // phi halfway from 30 to 34
      {20.0, true, CurveKind::Sand, 34.0},   // a boundary belongs to the layer above
      {27.5, true, CurveKind::Clay, 0.0},
      {35.0, true, CurveKind::Clay, 0.0},    // the deepest soil point is inside
      {35.01, false, CurveKind::Clay, 0.0},
  };
  for (const Case& c : cases) {
    TzCurve curve;
    ASSERT_EQ(generate_verification_curve(*project, input, frame, c.depth_ft, curve), c.printed) << c.depth_ft;
    if (!c.printed) continue;
    EXPECT_EQ(curve.kind, c.kind) << c.depth_ft;
    EXPECT_TRUE(agrees(curve.phi, c.phi)) << c.depth_ft;
    EXPECT_TRUE(agrees(curve.depth, c.depth_ft * 12.0 + 60.0));
    EXPECT_TRUE(agrees(curve.tmax, "2.652576"));  // uniform 1.2 kips/ft
  }
}

TEST(VerificationCurve, OnlyListedDepthsAreCountedWhenTheFlagIsSet) {
  auto project = sand_over_clay(0.0);
  project->tz_depth_count = 3;
  project->tz_depths[0] = 10.0;
  project->tz_depths[1] = 50.0;
  project->tz_depths[2] = 0.0;
  const SettlementInput input = resistance(31, 1.0, [](int k) { return 1.2 * (k - 1); });
  auto curves = std::make_unique<VerificationCurves>();
  project->tz_print_flag = 0;
  generate_verification_curves(*project, input, make_settlement_frame(*project), *curves);
  EXPECT_EQ(curves->depth_count, 0);
  project->tz_print_flag = 1;
  generate_verification_curves(*project, input, make_settlement_frame(*project), *curves);
  EXPECT_EQ(curves->depth_count, 3);
  EXPECT_EQ(curves->printed_count, 2);
  EXPECT_TRUE(curves->inside_soil_range[0]);
  EXPECT_FALSE(curves->inside_soil_range[1]);
  EXPECT_TRUE(curves->inside_soil_range[2]);
}

}  // namespace
}  // namespace orvex
