#include "methods/fhwa_method.h"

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

// Hand values below were worked out from the formulas and charts to 10
// significant digits (they agree to their last digit, hand_values.h).

// A 12 in closed steel pipe, 40 ft embedded, in 60 ft of sand with
// phi = 30 degrees and gamma' = 60 lb/ft3 (sigma' = 0.06 z ksf).
SampleProject closed_pipe_in_sand() {
  SampleProject p;
  p.only({1});
  p.load_transfer_method = 1;
  p.layers.push_back(SampleLayer::uniform(1, 60.0, sand(30.0, 60.0, 1.0)));
  return p;
}

// Nordlund for the closed pipe:
//   V = 1.0^2 * 3.1416 * 0.25 = 0.7854 ft3/ft, volume class 1;
//   delta/phi = 0.516 + (0.7854 - 0.6) / 0.2 * (0.593 - 0.516) = 0.587379,
//   delta = 17.62137 degrees;
//   C_F (phi 30) = 0.69 + (0.587379 - 0.4) / 0.2 * (0.82 - 0.69) = 0.8117964;
//   K_delta (phi 30, omega 0, class 1) = 0.85;
//   f = 0.85 * sin(17.62137) * 0.8117964 * sigma' = 0.2088885878 sigma'.
constexpr const char* kPipeFactor = "0.2088885878";  // as worked out

TEST(FhwaMethod, StraightClosedPipeInSand) {
  const EngineHarness h(closed_pipe_in_sand());
  const MethodWorkspace& fhwa = h.method(MethodIndex::Fhwa);
  EXPECT_TRUE(agrees(fhwa_displacement_volume(make_pile_geometry(h.project()), 10.0), 0.7854));
  // Segment 10 spans 9 to 10 ft: sigma' 0.54 and 0.60 ksf.
  EXPECT_TRUE(agrees(fhwa.f_top[10] / 0.54, kPipeFactor));
  EXPECT_TRUE(agrees(fhwa.f_bot[10] / 0.60, kPipeFactor));
  EXPECT_TRUE(agrees(fhwa.fi_bot[10] / 0.60, kPipeFactor));  // inner pair = outer pair
  // Node friction at 20 and 40 ft: 0.2506663054 and 0.5013326107 ksf.
  EXPECT_TRUE(agrees(fhwa.capped_friction[21], "0.2506663054"));
  EXPECT_TRUE(agrees(fhwa.capped_friction[41], "0.5013326107"));
  // Friction linear in depth, so the trapezoids are exact:
  // S = 3.14159 * 0.2088885878 * 0.06 * z^2 / 2 = 7.874907583 (20 ft),
  // 31.49963033 (40 ft).
  EXPECT_TRUE(agrees(fhwa.side_resistance[21], "7.874907583"));
  EXPECT_TRUE(agrees(fhwa.side_resistance[41], "31.49963033"));
  // End bearing: D/b = 40 * 12 / 12 = 40, class 2: alpha_t(30) = 0.52,
  // N'q(30) = 30, q = 15.6 sigma' up to 2 * qL(30) = 2 * 6.66 = 13.32 ksf
  // (reached at 14.2 ft). At 6 ft the +-1.5 ft zone lies below the limit and
  // q is linear: E = 0.7853975 * 15.6 * 0.06 * 6 = 4.41079236 kips.
  EXPECT_TRUE(agrees(fhwa.q_bot[10], 15.6 * 0.60));
  EXPECT_TRUE(agrees(fhwa.q_bot[30], 13.32));
  EXPECT_TRUE(agrees(fhwa.end_bearing[7], "4.41079236"));
  // At the tip the whole zone is at the limit: 0.7853975 * 13.32 = 10.4614947.
  EXPECT_TRUE(agrees(fhwa.end_bearing[41], "10.4614947"));
  EXPECT_EQ(fhwa.plug_status[41], kPlugged);
  // Handed to the settlement analysis as the load-transfer method.
  EXPECT_TRUE(agrees(h.settlement().cumulative_side_resistance[41], "31.49963033"));
  EXPECT_TRUE(agrees(h.settlement().tip_end_bearing, "10.4614947"));
}

TEST(FhwaMethod, DisplacementVolumeBySection) {
  // A pile without an enhanced end section carries its own inside diameter
  // over the whole length (the reader's substitution).
  const auto pile = [](bool english, PileType type, double d, double id, double end_length, double end_id,
                       double tip_area) {
    PileGeometry g;
    g.english = english;
    g.pile_type = type;
    g.diameter = d;
    g.inner_diameter = id;
    g.end_section_length = end_length;
    g.end_inner_diameter = end_id;
    g.tip_area = tip_area;
    g.length = 40.0;
    return g;
  };
  struct Case {
    const char* what;
    PileGeometry geometry;
    const char* volume;  // ft3/ft, as worked out
  } cases[] = {
      // Open 24 in pipe, 22.5 in inside: (576 - 506.25) * 3.14159 * 0.25 / 144.
      {"open pipe", pile(true, PileType::SteelPipe, 24.0, 22.5, 40.0 - 1e-7, 22.5, 0.0), "0.3804269141"},
      // The same pipe closed by its end section: 2^2 * 3.1416 * 0.25.
      {"pipe with a closed end section", pile(true, PileType::SteelPipe, 24.0, 22.5, 5.0, 0.0, 0.0), "3.1416"},
      // S.I. 609.6 / 571.5 mm: (0.6096^2 - 0.5715^2) * 3.14159 * 0.25 / 0.0929.
      {"open pipe, S.I.", pile(false, PileType::SteelPipe, 609.6, 571.5, 40.0 - 1e-7, 571.5, 0.0), "0.3804393629"},
      // H-pile: its tip area, 0.25 ft2.
      {"H-pile with tip area", pile(true, PileType::HPile, 15.27887, 0.0, 40.0 - 1e-7, 0.0, 0.25), "0.25"},
      // Square concrete pile, perimeter 48 in (equivalent diameter
      // 48 / 3.1416 = 15.27887 in): a closed section displaces the circle of
      // that diameter, 1.273236567 ft3/ft, its tip area notwithstanding.
      {"noncircular concrete", pile(true, PileType::PrecastConcrete, 48.0 / 3.1416, 0.0, 40.0 - 1e-7, 0.0, 1.0), "1.273236567"},
  };
  for (const Case& c : cases) EXPECT_TRUE(agrees(fhwa_displacement_volume(c.geometry, 10.0), c.volume)) << c.what;
}

TEST(FhwaMethod, LayerMaximumBearingBelowTheChartLimit) {
  // qmax 10,000 lb/ft2 = 10 ksf is below 2 qL = 13.32 ksf and governs:
  // E = 0.7853975 * 10 = 7.853975 kips at the tip.
  SampleProject p = closed_pipe_in_sand();
  p.layers[0].max_bearing = 10000.0;
  const EngineHarness h(p);
  EXPECT_TRUE(agrees(h.method(MethodIndex::Fhwa).q_top[40], 10.0));
  EXPECT_TRUE(agrees(h.method(MethodIndex::Fhwa).end_bearing[41], 7.853975));
}

TEST(FhwaMethod, TaperedTimberPile) {
  // Timber, 12 in at the head, taper 0.5 degrees, 30 ft embedded; sand with
  // phi 32, gamma' 60 lb/ft3. tan(0.5 / 57.2958) = 0.008726867.
  SampleProject p;
  p.only({1});
  p.pile_type = 2;
  p.taper_angle = 0.5;
  p.total_length = 30.0;
  p.layers.push_back(SampleLayer::uniform(1, 50.0, sand(32.0, 60.0, 1.0)));
  const EngineHarness h(p);
  const MethodWorkspace& fhwa = h.method(MethodIndex::Fhwa);

  // Segment 10 (bottom 10 ft): d = 1 - 2 * 10 * 0.008726867 = 0.8254627 ft,
  // V = 0.8254627^2 * 3.14159 * 0.25 = 0.5351609658 ft3/ft (class 1);
  // delta/phi (timber) = 0.527 + (0.53516 - 0.52) / 0.08 * 0.035 = 0.5336329,
  // delta = 17.07625 degrees;
  // C_F at phi 32: curve 0.4 = 0.66, curve 0.6 = 0.795,
  //   0.66 + (0.5336329 - 0.4) / 0.2 * 0.135 = 0.7502022;
  // K_delta at omega 0.5, class 1: 2.56 (30) + 0.4 * (5.42 - 2.56) = 3.704;
  // f = 3.704 * sin(17.57625) * 0.7502022 / cos(0.5) * sigma'
  //   = 0.8391438751 sigma', sigma' 0.54 and 0.60 ksf.
  EXPECT_TRUE(agrees(fhwa_displacement_volume(make_pile_geometry(h.project()), 10.0), "0.5351609658"));
  EXPECT_TRUE(agrees(fhwa.f_top[10], "0.4531376926"));
  EXPECT_TRUE(agrees(fhwa.f_bot[10], "0.5034863251"));

  // Side resistance on the tapered perimeter at the lower node of each step:
  // node 2 f = 1.044212848 * 0.06 = 0.06265277090 (segment 1, V 0.7582205),
  // node 3 f = 1.019894345 * 0.12 = 0.1223873214 (segment 2, V 0.7315221);
  // P(1 ft) = 3.14159 * (1 - 2 * 0.008726867) = 3.086757538,
  // P(2 ft) = 3.14159 * (1 - 4 * 0.008726867) = 3.031925077;
  // S3 = 0.5 * 0.0626528 * 3.0867575 + 0.5 * (0.0626528 + 0.1223873) * 3.0319251
  //    = 0.3772108046 kips.
  EXPECT_TRUE(agrees(fhwa.capped_friction[2], "0.06265277090"));
  EXPECT_TRUE(agrees(fhwa.capped_friction[3], "0.1223873214"));
  EXPECT_TRUE(agrees(fhwa.side_resistance[3], "0.3772108046"));

  // Tip: D/b = 30 * 12 / 12 = 30 (class 2), alpha_t(32) = 0.588,
  // N'q(32) = 40.4: q = 23.7552 sigma' up to 2 * qL(32) = 2 * 16.5 = 33 ksf,
  // reached at 23.2 ft. Tip diameter 1 - 2 * 30 * tan(0.5 * 0.01745)
  // = 0.4764867 ft, area 0.7853975 * 0.4764867^2 = 0.1783163266 ft2;
  // E = 0.1783163266 * 33 = 5.884438776 kips.
  EXPECT_TRUE(agrees(fhwa.q_bot[30], 33.0));
  EXPECT_TRUE(agrees(fhwa.end_bearing[31], "5.884438776"));
}

TEST(FhwaMethod, HPileUsesItsTipAreaAsDisplacementVolume) {
  // Perimeter 48 in, tip area 15.5 in2 = 0.1076388889 ft2 = V;
  // delta/phi (H-pile) = 0.747 + 0.0763889 * 0.08 = 0.7531111, phi 35:
  // delta = 26.35889; C_F: curve 0.6 at 35 = 0.7575, curve 0.8 = 0.915,
  // 0.7575 + 0.7655556 * 0.1575 = 0.878075; K_delta (35, class 1) = 1.15;
  // f = 1.15 * sin(26.35889) * 0.878075 sigma' = 0.4483372414 sigma'.
  SampleProject p;
  p.only({1});
  p.pile_type = 6;
  p.perimeter = 48.0;
  p.tip_area = 15.5;
  p.layers.push_back(SampleLayer::uniform(1, 60.0, sand(35.0, 60.0, 1.0)));
  const EngineHarness h(p);
  EXPECT_TRUE(agrees(fhwa_displacement_volume(make_pile_geometry(h.project()), 20.0), "0.1076388889"));
  EXPECT_TRUE(agrees(h.method(MethodIndex::Fhwa).f_bot[20] / 1.2, "0.4483372414"));
}

TEST(FhwaMethod, SiUnitsAreConvertedForTheCharts) {
  // 406.4 mm closed pipe, 12 m embedded, increments of 0.5 m; sand phi 30,
  // gamma' 9.5 kN/m3.
  //   V = 0.4064^2 * 3.1416 * 0.25 / 0.0929 = 1.396312357 ft3/ft (class 2);
  //   delta/phi = 0.697 + (1.3963124 - 1.2) / 0.2 * 0.036 = 0.7323362,
  //   delta = 21.97009; C_F = 0.82 + (0.7323362 - 0.6) / 0.2 * 0.12 = 0.8994017;
  //   K_delta (30, class 2) = 1.15; f = 0.3869592304 sigma'.
  SampleProject p;
  p.units = 2;
  p.only({1});
  p.outer_diameter = 406.4;
  p.elastic_modulus = 200000000.0;
  p.total_length = 12.0;
  p.increment = 0.5;
  p.layers.push_back(SampleLayer::uniform(1, 20.0, sand(30.0, 9.5, 1.0)));
  const EngineHarness h(p);
  const MethodWorkspace& fhwa = h.method(MethodIndex::Fhwa);
  EXPECT_TRUE(agrees(fhwa_displacement_volume(make_pile_geometry(h.project()), 5.0), "1.396312357"));
  // Segment 10 spans 4.5 to 5.0 m: sigma' 42.75 and 47.5 kPa.
  EXPECT_TRUE(agrees(fhwa.f_top[10], "16.54250710"));
  EXPECT_TRUE(agrees(fhwa.f_bot[10], "18.38056344"));
  // D/b = 12 * 1000 / 406.4 = 29.53 (class 1): alpha_t(30) = 0.58,
  // q = 0.58 * 30 * sigma' = 17.4 sigma' up to 2 * 47.88 * 6.66 = 637.7616 kPa.
  // Tip area 0.7853975 * 0.4064^2 = 0.1297170051 m2.
  // At 2 m: E = 0.1297170051 * 17.4 * 9.5 * 2 = 42.88444188 kN.
  // At the tip (12 m, the zone is at the limit): E = 0.1297170051 * 637.7616
  // = 82.72852471 kN.
  EXPECT_TRUE(agrees(fhwa.end_bearing[5], "42.88444188"));
  EXPECT_TRUE(agrees(fhwa.end_bearing[25], "82.72852471"));
}

TEST(FhwaMethod, TomlinsonProfileCases) {
  // Case 1, sand over stiff clay: sand to 10 ft, clay Su 1250 lb/ft2 below;
  // 16 in pile, 40 ft: D/b = 30, alpha = 0.92875 (C 0.8575, B 1.0 halfway),
  // f = 0.92875 * 1.25 = 1.1609375 ksf, inner top 0.92875 * 0.625.
  SampleProject sand_over_clay;
  sand_over_clay.only({1});
  sand_over_clay.outer_diameter = 16.0;
  sand_over_clay.layers.push_back(SampleLayer::uniform(1, 10.0, sand(30.0, 60.0, 1.0)));
  sand_over_clay.layers.push_back(SampleLayer::uniform(2, 60.0, clay(1250.0)));

  // Case 2, soft over stiff clay: Su 500 lb/ft2 to 10 ft (below 0.8 ksf),
  // 2000 below; 16 in pile, 20 ft: D/b = 15, halfway between curves A and B:
  // Su 0.5: (0.519 + 0.84) / 2 = 0.6795, f = 0.33975;
  // Su 2.0: (0.298 + 0.675) / 2 = 0.4865, f = 0.973.
  SampleProject soft_over_stiff;
  soft_over_stiff.only({1});
  soft_over_stiff.outer_diameter = 16.0;
  soft_over_stiff.total_length = 20.0;
  soft_over_stiff.layers.push_back(SampleLayer::uniform(2, 10.0, clay(500.0)));
  soft_over_stiff.layers.push_back(SampleLayer::uniform(2, 60.0, clay(2000.0)));

  // Case 3, stiff clay from the surface: Su 1500 lb/ft2; 12 in pile, 25 ft:
  // D/b = 25, 0.829 + 15 / 30 * 0.171 = 0.9145, f = 1.37175.
  SampleProject stiff;
  stiff.only({1});
  stiff.total_length = 25.0;
  stiff.layers.push_back(SampleLayer::uniform(2, 60.0, clay(1500.0)));

  // S.I.: Su 30 kPa to 3 m over 80 kPa; 400 mm, 8 m: D/b = 20. The case test
  // reads 30 / 47.88 = 0.6265664 ksf < 0.8: case 2, curve B;
  // Su 30 kPa: 0.84 - (0.6265664 - 0.5) / 0.5 * 0.094 = 0.8162055, f = 24.48616541 kPa;
  // Su 80 kPa = 1.670844 ksf: 0.694 - (1.670844 - 1.5) / 0.5 * 0.019
  //   = 0.6875079, f = 55.00063492 kPa.
  SampleProject si;
  si.units = 2;
  si.only({1});
  si.outer_diameter = 400.0;
  si.elastic_modulus = 200000000.0;
  si.total_length = 8.0;
  si.increment = 0.5;
  si.layers.push_back(SampleLayer::uniform(2, 3.0, clay(30.0, 8.0)));
  si.layers.push_back(SampleLayer::uniform(2, 20.0, clay(80.0, 8.0)));

  const EngineHarness case1(sand_over_clay);
  const EngineHarness case2(soft_over_stiff);
  const EngineHarness case3(stiff);
  const EngineHarness case2_si(si);
  struct Case {
    const char* what;
    const EngineHarness& run;
    int segment;
    const char* friction;  // as worked out
  } cases[] = {
      {"sand over clay", case1, 20, "1.1609375"},
      {"soft clay over stiff clay: no case yet at the top", case2, 1, "0.0"},
      {"soft clay over stiff clay: soft layer", case2, 2, "0.33975"},
      {"soft clay over stiff clay: stiff layer", case2, 30, "0.973"},
      {"stiff clay: no case yet at the top", case3, 1, "0.0"},
      {"stiff clay", case3, 2, "1.37175"},
      {"stiff clay deeper", case3, 40, "1.37175"},
      {"S.I. soft over stiff: soft layer", case2_si, 3, "24.48616541"},
      {"S.I. soft over stiff: stiff layer", case2_si, 20, "55.00063492"},
  };
  for (const Case& c : cases) {
    const MethodWorkspace& fhwa = c.run.method(MethodIndex::Fhwa);
    EXPECT_TRUE(agrees(fhwa.f_top[c.segment], c.friction)) << c.what;
    EXPECT_TRUE(agrees(fhwa.f_bot[c.segment], c.friction)) << c.what;
  }
  // Inner friction of clay: alpha Su_r at the top, alpha Su at the bottom.
  EXPECT_TRUE(agrees(case1.method(MethodIndex::Fhwa).fi_top[20], 0.92875 * 0.625));
  EXPECT_TRUE(agrees(case1.method(MethodIndex::Fhwa).fi_bot[20], 1.1609375));
}

TEST(FhwaMethod, TensionReducesTheCappedNodeFriction) {
  // The closed pipe with a maximum unit friction of 0.3 ksf under tension
  // with a reduction factor of 0.7: node friction c z = 0.01253331527 z
  // (c = 0.2088885878 * 0.06) is cut to 0.3 from 23.94 ft, then reduced.
  SampleProject p = closed_pipe_in_sand();
  p.layers[0].max_friction = 300.0;
  p.loading_type = 1;
  p.tension_factor = 0.7;
  const EngineHarness h(p);
  const MethodWorkspace& fhwa = h.method(MethodIndex::Fhwa);
  EXPECT_TRUE(agrees(fhwa.unit_friction[11] / 0.7, "0.1253331527"));
  EXPECT_TRUE(agrees(fhwa.unit_friction[41], 0.7 * 0.3));
  // S = 0.7 * 3.14159 * (c * 23^2 / 2 + 0.5 * (23 c + 0.3) + 16 * 0.3)
  //   = 18.49277007 kips (linear to 23 ft, one mixed step, 16 capped steps).
  EXPECT_TRUE(agrees(fhwa.side_resistance[41], "18.49277007"));
}

}  // namespace
}  // namespace orvex
