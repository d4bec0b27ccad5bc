#include "capacity_driver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "engine_harness.h"
#include "project_builder.h"
#include "hand_values.h"

namespace orvex {
namespace {

using test::agrees;

using test::EngineHarness;
using test::SampleLayer;
using test::SampleProject;
using test::SoilValues;

SoilValues sand(double phi = 30.0) {
  SoilValues s;
  s.ko = 0.8;
  s.unit_weight = 60.0;
  s.friction_angle = phi;
  s.nq = 20.0;
  return s;
}

// A 12 in closed pipe, 40 ft embedded, in 60 ft of uniform sand.
SampleProject sand_project() {
  SampleProject p;
  p.layers.push_back(SampleLayer::uniform(1, 60.0, sand()));
  return p;
}

std::string row(double depth, double skin, double bearing, double total, bool plug_mark = false) {
  char text[128];
  std::snprintf(text, sizeof text, "%11s%7.2f%6s%8.1f%6s%8.1f%s%9.1f", "", depth, "", skin, "", bearing,
                plug_mark ? "*   " : "    ", total);
  return text;
}

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(LayerSnapping, ThinLayersVanishOrGrowToOneIncrement) {
  struct Case {
    double depths[6];
    double snapped[6];
  } cases[] = {
      // A 0.4 ft layer under an increment of 1 ft vanishes: its bottom moves up.
      {{0, 10.3, 10.3, 10.7, 10.7, 60}, {0, 10.3, 10.3, 10.3, 10.3, 60}},
      // A 0.6 ft layer grows to 1.0 ft; the next layer's bottom stays.
      {{0, 10.3, 10.3, 10.9, 10.9, 60}, {0, 10.3, 10.3, 11.3, 11.3, 60}},
      // Layers of one increment or more are left as they are.
      {{0, 10.3, 10.3, 11.3, 11.3, 60}, {0, 10.3, 10.3, 11.3, 11.3, 60}},
  };
  for (const Case& c : cases) {
    ProjectInput project;
    project.increment = 1.0;
    project.soil_point_count = 6;
    for (int i = 0; i < 6; ++i) project.points[i].depth = c.depths[i];
    snap_layers(project);
    for (int i = 0; i < 6; ++i) EXPECT_TRUE(agrees(project.points[i].depth, c.snapped[i])) << i;
  }
}

TEST(PrintedRows, EveryIntervalAndTheTip) {
  const PrintedRows every_third = printed_rows(41, 3);  // nodes 1, 4, ..., 40, then the tip 41
  ASSERT_EQ(every_third.count, 15);
  EXPECT_EQ(every_third.node[0], 1);
  EXPECT_EQ(every_third.node[13], 40);
  EXPECT_EQ(every_third.node[14], 41);
  const PrintedRows every = printed_rows(41, 1);
  EXPECT_EQ(every.count, 41);
  EXPECT_EQ(every.node[40], 41);
  const PrintedRows fifth = printed_rows(41, 5);  // 1, 6, ..., 41: the tip is printed anyway
  EXPECT_EQ(fifth.count, 9);
  EXPECT_EQ(fifth.node[8], 41);
  const PrintedRows huge = printed_rows(41, 2147483647);
  EXPECT_EQ(huge.count, 2);
  EXPECT_EQ(huge.node[1], 41);
}

TEST(SegmentCount, TruncatesAndNeverOverflows) {
  ProjectInput project;
  project.profile_bottom_depth = 60.0;
  project.increment = 0.1;
  EXPECT_EQ(segment_count(project), 600);  // 600.000001 truncated
  project.increment = 0.7;
  EXPECT_EQ(segment_count(project), 85);   // 85.714...
  project.increment = 1e-300;
  EXPECT_GT(segment_count(project), kMaxSegments);
}

TEST(SoilProfile, SegmentsInterpolateAtMidDepth) {
  SampleProject p = sand_project();
  SoilValues clay;
  clay.unit_weight = 50.0;
  clay.su = 1000.0;
  clay.su_remolded = 500.0;
  clay.ysr = 2.0;
  SoilValues clay_bottom = clay;
  clay_bottom.su = 2000.0;
  SampleLayer layer = SampleLayer::uniform(2, 10.5, clay);
  layer.bottom_values = clay_bottom;
  p.layers = {layer, SampleLayer::uniform(1, 60.0, sand())};
  const EngineHarness h(p);
  const SoilProfile& soil = h.soil();
  ASSERT_EQ(soil.segment_count, 60);
  EXPECT_EQ(soil.node_count, 41);
  EXPECT_EQ(soil.segment(1).soil_type, SoilType::Clay);
  // Su at mid-depth 0.5 ft: 1000 + 1000 / 10.5 * 0.5 lb/ft2.
  EXPECT_TRUE(agrees(soil.segment(1).su, (1000.0 + 1000.0 / 10.5 * 0.5) / 1000.0));
  // Segment 11 (10 to 11 ft) still belongs to the clay pair: its mid-depth
  // 10.5 ft lies on the clay layer's bottom.
  EXPECT_EQ(soil.segment(11).soil_type, SoilType::Clay);
  EXPECT_TRUE(agrees(soil.segment(11).su, 2.0));
  EXPECT_EQ(soil.segment(12).soil_type, SoilType::Sand);
  EXPECT_EQ(soil.segment(11).blow_count(), 0.0);  // clay holds its YSR in that place
  // Effective stress: 50 lb/ft3 over 11 ft, then sand.
  EXPECT_TRUE(agrees(soil.segment(12).sigma_top, 0.55));
  EXPECT_TRUE(agrees(soil.segment(12).sigma_bot, 0.61));
  EXPECT_EQ(soil.nodes[12].soil_type, SoilType::Clay);  // 11 ft: the bottom of segment 11
  EXPECT_EQ(soil.nodes[13].soil_type, SoilType::Sand);
}

TEST(CapacityTables, HeadingRowsAndPlotBlock) {
  SampleProject p = sand_project();
  p.print_interval = 10;
  const EngineHarness h(p);
  // Closed 12 in pipe in sand, gamma' 60 lb/ft3, Ko 0.8, phi 30, Nq 20:
  //   f(z) = 0.8 * 0.060 z * tan 25 = 0.0223828 z ksf, P = 3.14159 ft
  //   S(z) = P * 0.0223828 z^2 / 2 (the trapezoid is exact for linear f)
  //   q(z) = 20 * 0.060 z = 1.2 z ksf, far below the API limit of 100 ksf
  //   B(z) = 0.7853975 ft2 * 1.2 z, the mean over z +- 1.5 ft of a linear q
  const double f = 0.8 * 0.06 * std::tan(25.0 / 57.2958);
  const double s = [&](double z) { return 3.14159 * f * z * z / 2.0; }(10.0);
  const std::string expected =
      "\n\n\n"
      "                            **********************\n"
      "                            *  API RP-2A (1994)  *\n"
      "                            **********************\n"
      "\n"
      "             PILE       TOTAL SKIN       END       ULTIMATE\n"
      "          PENETRATION   FRICTION       BEARING     CAPACITY\n"
      "              FT.          KIP           KIP          KIP\n";
  EXPECT_EQ(h.report().substr(0, expected.size()), expected);
  const double b10 = 0.7853975 * 12.0;
  EXPECT_TRUE(contains(h.report(), row(10.0, s, b10, s + b10) + "\n")) << h.report();
  const double s40 = 3.14159 * f * 800.0;
  const double b40 = 0.7853975 * 48.0;
  EXPECT_TRUE(contains(h.report(), row(40.0, s40, b40, s40 + b40) + "\n"));
  // Node 1: the zone 0 to 1.5 ft holds 1.2 * 1.5^2 / 2 ksf ft, over 3 ft.
  EXPECT_TRUE(contains(h.report(), row(0.0, 0.0, 0.7853975 * 0.45, 0.7853975 * 0.45) + "\n"));

  const std::vector<std::string> plot = test::lines_of(h.plot());
  ASSERT_EQ(plot.size(), 1u + 5u);  // header, rows 0, 10, 20, 30, 40
  EXPECT_EQ(plot[0], "           1           5           1           4");
  char line[128];
  std::snprintf(line, sizeof line, "  %7.2f  %8.1f  %8.1f  %9.1f  %9.3f", 10.0, s, b10, s + b10, f * 10.0);
  EXPECT_EQ(plot[2], line);
}

TEST(CapacityTables, TensionTitlesAndSelfWeight) {
  SampleProject p = sand_project();
  p.loading_type = 1;
  p.tension_factor = 0.7;
  p.print_interval = 40;
  const EngineHarness h(p);
  EXPECT_TRUE(contains(h.report(),
                       "             PILE       TOTAL SKIN       SELF      ULTIMATE\n"
                       "          PENETRATION   FRICTION        WEIGHT     CAPACITY\n"));
  // Friction reduced by 0.7; self weight of the solid 12 in section:
  // A = 0.7853975 ft2, 0.49 kcf over 0.1 ft and 0.49 - 0.0624 below.
  const double f = 0.7 * 0.8 * 0.06 * std::tan(25.0 / 57.2958);
  const double s40 = 3.14159 * f * 800.0;
  const double w40 = 0.7853975 * 0.49 * 0.1 + 0.7853975 * (0.49 - 0.0624) * 39.9;
  EXPECT_TRUE(contains(h.report(), row(40.0, s40, w40, s40 + w40) + "\n")) << h.report();
}

TEST(CapacityTables, ReductionFactorOnEndBearing) {
  SampleProject p = sand_project();
  p.layers[0].bearing_factor = 0.5;
  p.print_interval = 40;
  const EngineHarness h(p);
  const MethodWorkspace& api = h.method(MethodIndex::Api);
  const double full = 0.7853975 * 48.0;  // unreduced end bearing at 40 ft
  EXPECT_TRUE(agrees(api.end_bearing[41], full));
  EXPECT_TRUE(agrees(api.end_bearing_reduced[41], 0.5 * full));
  EXPECT_TRUE(agrees(api.capacity[41], api.side_resistance[41] + 0.5 * full));
  // The settlement analysis gets the unreduced value.
  EXPECT_TRUE(agrees(h.settlement().tip_end_bearing, full));

  p.tz_factor_option = 1;
  const EngineHarness reduced(p);
  EXPECT_TRUE(agrees(reduced.settlement().tip_end_bearing, 0.5 * full));
}

TEST(CapacityTables, PlugMarkForAnOpenPipeOnly) {
  SampleProject p = sand_project();
  p.outer_diameter = 24.0;
  p.inner_diameter = 22.5;
  p.layers[0].top.unit_weight = 57.6;
  p.layers[0].bottom_values.unit_weight = 57.6;
  p.layers[0].top.friction_angle = 32.0;
  p.layers[0].bottom_values.friction_angle = 32.0;
  p.print_interval = 10;
  const EngineHarness open(p);
  // At 10 ft: sigma' = 0.576 ksf, q = 11.52 ksf on the wall ring
  // (24^2 - 22.5^2) * 0.7853975 / 144 = 0.380428 ft2: 4.38252 kips; inner
  // friction 0.8 * sigma' tan 27 over 10 ft of the 22.5 in bore:
  // pi * 1.875 * 0.8 * 0.0576 * tan 27 * 10^2 / 2 = 6.91505 kips.
  // Unplugged 11.2976 < plugged 3.14159 * 11.52 = 36.19: the plug slips.
  const double ring = (576.0 - 506.25) * 0.7853975 / 144.0;
  const double inner = 3.14159 * 1.875 * 0.8 * 0.0576 * std::tan(27.0 / 57.2958) * 50.0;
  const MethodWorkspace& api = open.method(MethodIndex::Api);
  EXPECT_TRUE(agrees(api.end_bearing[11], 11.52 * ring + inner));
  EXPECT_EQ(api.plug_status[11], kUnplugged);
  const double s = 3.14159 * 2.0 * 0.8 * 0.0576 * std::tan(27.0 / 57.2958) * 50.0;
  EXPECT_TRUE(contains(open.report(), row(10.0, s, 11.52 * ring + inner, s + 11.52 * ring + inner, true) + "\n"))
      << open.report();

  p.inner_diameter = 0.0;
  const EngineHarness closed(p);
  EXPECT_FALSE(contains(closed.report(), "*   "));
  for (int k = 1; k <= closed.soil().node_count; ++k) {
    EXPECT_EQ(closed.method(MethodIndex::Api).plug_status[k], kPlugged);
  }
}

TEST(CapacityTables, NodeBelowTheLastSegmentUsesTheLastOne) {
  // Profile 40.5 ft with a 1 ft increment: 40 segments, yet the 40 ft pile
  // has 41 nodes; the tip node reads segment 40.
  SampleProject p = sand_project();
  p.outer_diameter = 3.0;  // 40 + 2 * 0.25 = 40.5 ft of soil needed
  p.layers[0].bottom = 40.5;
  p.layers[0].bearing_factor = 0.8;
  const EngineHarness h(p);
  ASSERT_EQ(h.soil().segment_count, 40);
  ASSERT_EQ(h.soil().node_count, 41);
  const MethodWorkspace& api = h.method(MethodIndex::Api);
  EXPECT_TRUE(agrees(api.end_bearing_reduced[41], 0.8 * api.end_bearing[41]));
  EXPECT_TRUE(std::isfinite(api.capacity[41]));
}

}  // namespace
}  // namespace orvex

namespace orvex {
namespace {

TEST(CapacityTables, AllNineMethodsInReportOrder) {
  SampleProject p = sand_project();
  p.only({1, 2, 3, 4, 5, 6, 7, 8, 9});
  p.load_transfer_method = 5;
  p.print_interval = 3;
  p.layers[0].top.user_friction = 500.0;
  p.layers[0].bottom_values.user_friction = 1500.0;
  p.layers[0].top.qc = p.layers[0].bottom_values.qc = 100000.0;
  const EngineHarness h(p);
  const char* headings[] = {
      "* GENERAL METHOD *",
      "*  FED. HWY. METHOD  *",
      "* ARMY CORPS METHOD  *",
      "*  LAMBDA 2 METHOD   *",
      "*  API RP-2A (1994)  *",
      "*  NORWEIGIAN GEOTECHNICAL INSTITUTE (NGI) METHOD  *",
      "*  IMPERIAL COLLEGE (MTD) METHOD  *",
      "*    FUGRO 2004 (FUGRO) METHOD    *",
      "*  UNIV. OF WESTERN AUSTRALIA (UWA) METHOD  *",
  };
  std::size_t at = 0;
  for (const char* heading : headings) {
    const std::size_t found = h.report().find(heading, at);
    ASSERT_NE(found, std::string::npos) << heading;
    at = found;
    // Each table ends with its own tip row (node 41, 40 ft) after the row
    // of node 40 (39 ft).
    const std::size_t last = h.report().find("\n             39.00", at);
    ASSERT_NE(last, std::string::npos) << heading;
    const std::size_t tip = h.report().find('\n', last + 1);
    EXPECT_EQ(h.report().substr(tip, 19), "\n             40.00") << heading;
    const std::size_t after = h.report().find('\n', tip + 1) + 1;  // the line after the tip row
    EXPECT_TRUE(after == h.report().size() || h.report()[after] == '\n') << heading;
  }

  // The plot data file: header with nine curves of 15 rows, then the blocks
  // in the same order; the general method's block carries the user's unit
  // friction, 0.5 + 1.0 * z / 60 ksf at the segment of each node.
  const std::vector<std::string> plot = test::lines_of(h.plot());
  EXPECT_EQ(plot[0], "           9          15           1           5");
  ASSERT_GE(plot.size(), 1u + 9u * 15u);
  EXPECT_EQ(plot[1], "     0.00       0.0       0.0        0.0      0.508");
  const MethodIndex order[] = {MethodIndex::General, MethodIndex::Fhwa, MethodIndex::Usace,
                               MethodIndex::RevisedLambda, MethodIndex::Api, MethodIndex::Ngi,
                               MethodIndex::Icp, MethodIndex::Fugro, MethodIndex::Uwa};
  for (int b = 0; b < 9; ++b) {
    const MethodWorkspace& ws = h.method(order[b]);
    char tip[128];
    std::snprintf(tip, sizeof tip, "  %7.2f  %8.1f  %8.1f  %9.1f  %9.3f", 40.0, ws.side_resistance[41],
                  ws.end_bearing_reduced[41], ws.capacity[41], ws.capped_friction[41]);
    EXPECT_EQ(plot[1 + b * 15 + 14], tip) << b;
  }
}

}  // namespace
}  // namespace orvex
