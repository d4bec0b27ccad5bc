// The settlement analysis behind the capacity driver: what the driver hands
// over, the curves it generates from that, and complete runs for every
// load-transfer method.

#include "settlement/settlement_analysis.h"

#include <gtest/gtest.h>

#include <string>

#include "engine_harness.h"
#include "project_builder.h"
#include "settlement_support.h"
#include "hand_values.h"

namespace orvex {
namespace {

using test::agrees;

using test::SampleLayer;
using test::SampleProject;
using test::SettlementHarness;
using test::SoilValues;

SoilValues sand(double phi, double nq) {
  SoilValues s;
  s.ko = 0.8;
  s.unit_weight = 60.0;
  s.friction_angle = phi;
  s.nq = nq;
  return s;
}

SoilValues clay(double su_psf) {
  SoilValues c;
  c.unit_weight = 50.0;
  c.su = su_psf;
  c.su_remolded = su_psf / 2.0;
  c.ysr = 1.0;
  return c;
}

// Closed 12 in pipe, 40 ft, in sand to 60 ft (phi 30, Nq 100) whose
// maximum unit end bearing of 100 ksf governs around the tip: the tip force
// before any reduction factor is 0.7853975 x 1 ft2 x 100 ksf = 78.53975 kips.
SampleProject sand_pile(double bearing_factor = 1.0) {
  SampleProject p;
  SampleLayer layer = SampleLayer::uniform(1, 60.0, sand(30.0, 100.0));
  layer.max_bearing = 100000.0;
  layer.bearing_factor = bearing_factor;
  p.layers.push_back(layer);
  return p;
}

TEST(SettlementHandOver, TipEndBearingBeforeOrAfterTheReductionFactor) {
  // The end bearing handed over is the method's own, before the reduction
  // factor on end bearing of the tip segment; when the load-transfer curves
  // use reduced values (TzFactorOption 1) it is the reduced one. A factor of
  // 0 hands over the full value with option 0 and nothing with option 1.
  struct Case {
    double factor;
    int option;
    double kips;
  };
  const Case cases[] = {
      {1.0, 0, 78.53975}, {0.5, 0, 78.53975}, {0.5, 1, 39.269875}, {0.0, 0, 78.53975}, {0.0, 1, 0.0},
  };
  for (const Case& c : cases) {
    SampleProject project = sand_pile(c.factor);
    project.tz_factor_option = c.option;
    const SettlementHarness run(project);
    // The plugged average of a constant bearing is exact up to rounding.
    EXPECT_TRUE(agrees(run.capacity().settlement().tip_end_bearing, c.kips)) << c.factor << " " << c.option;
    // The tip curve is in pounds: its plateau is the handed-over value.
    EXPECT_TRUE(agrees(run.state().curves.tip.q[9], c.kips * 1000.0)) << c.factor << " " << c.option;
  }
}

TEST(SettlementHandOver, TheGeneralMethodHandsOverTheUsersValues) {
  // Load-transfer code 5: unit skin friction 1000 lb/ft2 and unit end
  // bearing 20000 lb/ft2 everywhere. The tip gets 0.7853975 x 1 ft2 x 20 ksf
  // = 15.70795 kips whatever the reduction factor on end bearing (the
  // general method has none); the side resistance grows by 3.14159 ft x
  // 1 ksf = 3.14159 kips per foot, so every curve gets tmax = 3.14159 x
  // 1000 / 12 / 12 / 3.1416 = 6.944422 psi.
  SampleProject project = sand_pile(0.5);
  project.layers[0].top.user_friction = 1000.0;
  project.layers[0].top.user_end_bearing = 20000.0;
  project.layers[0].bottom_values = project.layers[0].top;
  project.load_transfer_method = 5;
  project.only({4, 5});
  for (int option : {0, 1}) {
    project.tz_factor_option = option;
    const SettlementHarness run(project);
    EXPECT_TRUE(agrees(run.capacity().settlement().tip_end_bearing, "15.70795")) << option;
    const LoadTransferCurves& curves = run.state().curves;
    ASSERT_EQ(curves.count, 3);
    for (int c = 0; c < 3; ++c) EXPECT_TRUE(agrees(curves.curve[c].tmax, "6.944422")) << option << " " << c;
  }
}

TEST(SettlementHandOver, TmaxOfTheSandCurvesFromTheApiSideResistance) {
  // API sand: f = Ko sigma' tan(phi - 5) = 0.8 x 0.06 z x tan(25 deg) =
  // 0.02238276 z ksf (phi in degrees over 57.2958), linear in depth, so the
  // trapezoid rule is exact: Q(z) = 3.14159 ft x 0.02238276 z^2 / 2 =
  // 0.03515873 z^2 kips. One sand layer 0-60 ft, 41 nodes; kips/ft to psi x
  // 1000 / 12 / 12 / 3.1416.
  //   top (0 ft): forward (Q_3 - Q_2) = 0.03515873 x (4 - 1) -> 0.2331530 psi
  //   middle (0 + 719.5 + 1.1) / 2 = 360.3 in = 30.025 ft: i = 32, central
  //     (Q_33 - Q_31) / 2 = 0.03515873 x (1024 - 900) / 2 -> 4.8184952 psi
  //   bottom 719.5 in = 59.958 ft, below the tip: backward at node 41,
  //     Q_41 - Q_40 = 0.03515873 x (1600 - 1521) -> 6.1396955 psi
  const SettlementHarness run(sand_pile());
  const LoadTransferCurves& curves = run.state().curves;
  ASSERT_EQ(curves.count, 3);
  // Hand values to 8 digits.
  EXPECT_TRUE(agrees(curves.curve[0].tmax, "0.2331530"));
  EXPECT_TRUE(agrees(curves.curve[1].tmax, "4.8184952"));
  EXPECT_TRUE(agrees(curves.curve[2].tmax, "6.1396955"));
  for (int c = 0; c < 3; ++c) EXPECT_EQ(curves.curve[c].kind, CurveKind::Sand);
}

TEST(SettlementHandOver, ElementsAboveTheGroundShedNoLoad) {
  // 45 ft with 5 ft of stick-up, 41 rows: Lt = 540 in in 41 elements of
  // 13.1707 in. Element m has its middle at 540 - (m - 0.5) x 13.1707 in;
  // from m = 37 (59.27 in) up it lies above the last stick-up curve
  // (59.9 in), between curves of no load transfer, so its load stays that
  // of the element below (t is exactly 0 there, so the loads are equal to
  // the last bit).
  SampleProject project = sand_pile();
  project.total_length = 45.0;
  project.stickup_length = 5.0;
  const SettlementHarness run(project);
  const LoadSettlementResults& results = run.state().results;
  ASSERT_EQ(results.element_count, 41);
  for (const TipMovementResult& r : results.movement) {
    ASSERT_EQ(r.solved_elements, 41);
    EXPECT_LT(r.element[36].average_load, r.top_load);
    for (int m = 37; m <= 41; ++m) EXPECT_EQ(r.element[m].average_load, r.top_load) << m;
  }
  EXPECT_EQ(results.warning_count, 0);
}

TEST(SettlementHandOver, EveryLoadTransferMethodRunsToTheEnd) {
  // Sand over clay. Whatever the method hands over (methods still to be
  // built hand over zeros), the run completes with every block; code 2
  // takes the normalized curves (first clay point at 0.01 in), every other
  // code the API shapes (first clay point at 0.0016 D = 0.0192 in).
  for (int code = 1; code <= 9; ++code) {
    SampleProject project;
    project.layers.push_back(SampleLayer::uniform(1, 20.0, sand(32.0, 20.0)));
    project.layers.push_back(SampleLayer::uniform(2, 60.0, clay(1500.0)));
    project.load_transfer_method = code;
    project.only({4, code});
    project.tz_depths = {30.0};
    const test::RunOutput out = test::run_engine(project);
    ASSERT_EQ(out.status, 0) << code;
    const test::PlotCounts counts = test::read_plot_counts(out.plot, true);
    EXPECT_TRUE(counts.complete) << code << ": " << counts.problem;
    EXPECT_EQ(counts.transfer_method, code);
    EXPECT_EQ(counts.curves, 6) << code;
    EXPECT_EQ(counts.listed, 1) << code;

    const SettlementHarness run(project);
    const TzCurve& clay_top = run.state().curves.curve[3];
    ASSERT_EQ(clay_top.kind, CurveKind::Clay);
    EXPECT_TRUE(agrees(clay_top.z[1], code == 2 ? 0.01 : 0.0192)) << code;
  }
}

}  // namespace
}  // namespace orvex
