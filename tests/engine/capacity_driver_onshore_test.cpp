// The capacity tables and plot blocks of the three onshore methods (FHWA,
// USACE, Revised Lambda) as the driver prints them.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "capacity_driver.h"
#include "engine_harness.h"
#include "project_builder.h"

namespace orvex {
namespace {

using test::EngineHarness;
using test::SampleLayer;
using test::lines_of;
using test::SampleProject;
using test::SoilValues;

std::string table_row(double depth, double skin, double bearing, double total) {
  char text[128];
  std::snprintf(text, sizeof text, "%11s%7.2f%6s%8.1f%6s%8.1f%4s%9.1f", "", depth, "", skin, "", bearing, "",
                total);
  return text;
}

std::string plot_row(double depth, double skin, double bearing, double total, double unit_friction) {
  char text[128];
  std::snprintf(text, sizeof text, "  %7.2f  %8.1f  %8.1f  %9.1f  %9.3f", depth, skin, bearing, total,
                unit_friction);
  return text;
}

std::size_t find_line(const std::vector<std::string>& lines, const std::string& line) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i] == line) return i;
  }
  return lines.size();
}

// The 12 in closed pipe, 40 ft embedded in 60 ft of sand (phi 30, Ko 1.0,
// Nq 20, gamma' 60 lb/ft3), every third row printed: nodes 1, 4, ..., 40
// and the tip node 41, 15 rows.
SampleProject three_onshore_methods() {
  SoilValues sand;
  sand.ko = 1.0;
  sand.unit_weight = 60.0;
  sand.friction_angle = 30.0;
  sand.nq = 20.0;
  SampleProject p;
  p.only({1, 2, 3});
  p.load_transfer_method = 1;
  p.print_interval = 3;
  p.layers.push_back(SampleLayer::uniform(1, 60.0, sand));
  return p;
}

TEST(OnshoreCapacityTables, PrintedInOrderEachEndingWithItsTipRow) {
  const EngineHarness h(three_onshore_methods());
  const std::vector<std::string> report = lines_of(h.report());
  const std::string stars(22, '*');
  const std::string indent(28, ' ');
  // Tip rows, worked out by hand at 40 ft:
  // FHWA: S = 31.49963 (Nordlund factor 0.2088886 sigma', trapezoids exact),
  //   E = 0.7853975 * 2 * 6.66 = 10.46149 (alpha_t N'q sigma' above 2 qL);
  // USACE: K = Ko = 1.0, delta 22.5, stress held at 10 D = 10 ft (0.6 ksf):
  //   S = 3.14159 * 0.06 * tan 22.5 * (50 + 300) = 27.32706;
  //   q held at Nq(30) * 0.6 = 23 * 0.6 = 13.8: E = 10.83849;
  // Revised Lambda: S = 96.80358 (lambda 0.2979297 at PI 0.1274152);
  //   API end bearing 20 * 0.06 * 40 = 48 ksf: E = 37.69908.
  struct Table {
    const char* heading;
    double skin;
    double bearing;
  } tables[] = {
      {"*  FED. HWY. METHOD  *", 31.49963, 10.46149},
      {"* ARMY CORPS METHOD  *", 27.32706, 10.83849},
      {"*  LAMBDA 2 METHOD   *", 96.80358, 37.69908},
  };
  std::size_t previous = 0;
  for (const Table& t : tables) {
    const std::size_t at = find_line(report, indent + t.heading);
    ASSERT_LT(at, report.size()) << t.heading;
    EXPECT_GT(at, previous) << t.heading << " out of order";
    previous = at;
    ASSERT_LT(at + 20, report.size());
    EXPECT_EQ(report[at - 1], indent + stars);
    EXPECT_EQ(report[at + 1], indent + stars);
    EXPECT_EQ(report[at + 3], "             PILE       TOTAL SKIN       END       ULTIMATE");
    EXPECT_EQ(report[at + 4], "          PENETRATION   FRICTION       BEARING     CAPACITY");
    EXPECT_EQ(report[at + 5], "              FT.          KIP           KIP          KIP");
    EXPECT_EQ(report[at + 6].substr(0, 18), "              0.00") << t.heading;   // node 1
    EXPECT_EQ(report[at + 19].substr(0, 18), "             39.00") << t.heading;  // node 40
    EXPECT_EQ(report[at + 20], table_row(40.0, t.skin, t.bearing, t.skin + t.bearing)) << t.heading;
    EXPECT_TRUE(at + 21 == report.size() || report[at + 21].empty()) << t.heading;
  }
  // Plot data file: three blocks of 15 rows after the header "3 15 1 1".
  const std::vector<std::string> plot = lines_of(h.plot());
  ASSERT_EQ(plot.size(), 1u + 3u * 15u);
  int header[4] = {};
  ASSERT_EQ(std::sscanf(plot[0].c_str(), "%d %d %d %d", &header[0], &header[1], &header[2], &header[3]), 4);
  EXPECT_EQ(header[0], 3);
  EXPECT_EQ(header[1], 15);
  EXPECT_EQ(header[2], 1);
  EXPECT_EQ(header[3], 1);
  // FHWA's tip row carries the node friction 0.2088886 * 2.4 = 0.5013326 ksf.
  EXPECT_EQ(plot[15], plot_row(40.0, 31.49963, 10.46149, 41.96112, 0.5013326));
  EXPECT_EQ(plot[30].substr(0, 9), "    40.00");
  EXPECT_EQ(plot[45].substr(0, 9), "    40.00");
}

}  // namespace
}  // namespace orvex
