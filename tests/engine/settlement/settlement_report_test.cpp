// The settlement section and the verification section of the report and
// the plot data file: fixed texts, units, counts and whole runs.

#include "settlement/settlement_report.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine_harness.h"
#include "project_builder.h"
#include "settlement_support.h"

namespace orvex {
namespace {

using test::find_line;
using test::SampleLayer;
using test::lines_of;
using test::SampleProject;
using test::read_plot_counts;
using test::read_text_file;
using test::run_engine;
using test::SoilValues;

SoilValues sand(double ko, double gamma, double phi, double nq) {
  SoilValues s;
  s.ko = ko;
  s.unit_weight = gamma;
  s.friction_angle = phi;
  s.nq = nq;
  return s;
}

// A closed 12 in pipe, 40 ft, in sand to 60 ft (Ko 0.8, 60 lb/ft3, phi 30,
// Nq 100) with a maximum unit end bearing of 100000 lb/ft2. Around the tip
// Nq sigma' is above 100 ksf (100 x 38.5 x 0.06 = 231 ksf at 38.5 ft), so
// the end bearing over the whole +-1.5 D zone is the maximum and the
// plugged tip force is 0.7853975 x 1 ft2 x 100 ksf = 78.53975 kips.
SampleProject english_sand_pile() {
  SampleProject p;
  SampleLayer layer = SampleLayer::uniform(1, 60.0, sand(0.8, 60.0, 30.0, 100.0));
  layer.max_bearing = 100000.0;
  p.layers.push_back(layer);
  return p;
}

// The same in S.I.: 305 mm, 12 m, sand to 20 m (9.4 kN/m3), maximum unit
// end bearing 4800 kPa (Nq sigma' = 100 x 11.54 x 9.4 = 10850 kPa at the
// top of the zone): 0.7853975 x 0.305^2 x 4800 = 350.69569 kN.
SampleProject si_sand_pile() {
  SampleProject p;
  p.units = 2;
  p.outer_diameter = 305.0;
  p.total_length = 12.0;
  p.increment = 0.5;
  p.elastic_modulus = 2e8;
  SampleLayer layer = SampleLayer::uniform(1, 20.0, sand(0.8, 9.4, 30.0, 100.0));
  layer.max_bearing = 4800.0;
  p.layers.push_back(layer);
  return p;
}

std::string example_path(const char* extension) {
  return std::string(ORVEX_EXAMPLES_DIR) + "/pipe_pile_sand_over_clay." + extension;
}

TEST(SettlementReport, FixedTextsOfTheSettlementSection) {
  const struct {
    SampleProject project;
    const char* tz_labels;
    const char* tip_labels;
    const char* curve_labels;
  } cases[] = {
      {english_sand_pile(), "          NO.       POINTS           FT.              PSI             IN.",
       "               KIP                IN.",
       "              KIP             IN.             KIP             IN."},
      {si_sand_pile(), "          NO.       POINTS           M.               KPA             M. ",
       "               KN.                M. ",
       "              KN.             M.              KN.             M. "},
  };
  for (const auto& c : cases) {
    const test::SettlementHarness run(c.project);
    const std::vector<std::string> lines = lines_of(run.report());
    const std::vector<std::string> expected = {
        "",
        "",
        "            AN ASTERISK WILL BE PLACED IN THE END-BEARING COLUMN",
        "            IF THE TIP RESISTANCE IS CONTROLLED BY THE FRICTION",
        "            OF SOIL PLUG INSIDE AN OPEN-ENDED PIPE PILE.",
        "",
        "",
        "                *************************************************",
        "                * COMPUTE LOAD-DISTRIBUTION AND LOAD-SETTLEMENT *",
        "                * CURVES FOR AXIAL LOADING                      *",
        "                *************************************************",
        "",
        "",
        "        T-Z CURVE   NO. OF   DEPTH TO CURVE   LOAD TRANSFER   PILE MOVEMENT",
        c.tz_labels,
        "",
    };
    ASSERT_GE(lines.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(lines[i], expected[i]) << i;

    const int tip = find_line(lines, "        TIP   LOAD       TIP MOVEMENT");
    ASSERT_GT(tip, 0);
    EXPECT_EQ(lines[tip + 1], c.tip_labels);
    EXPECT_EQ(lines[tip + 2], "");
    const int title = find_line(lines, "                      LOAD VERSUS SETTLEMENT CURVE");
    ASSERT_GT(title, tip);
    EXPECT_EQ(lines[title + 1], "                      ****************************");
    EXPECT_EQ(lines[title + 5], "        TOP  LOAD     TOP MOVEMENT       TIP  LOAD      TIP MOVEMENT");
    EXPECT_EQ(lines[title + 6], c.curve_labels);
    EXPECT_EQ(lines[title + 7], "");
    // Nine points and nothing after them (no warning, no listed depth).
    EXPECT_EQ(static_cast<int>(lines.size()), title + 8 + 9);
  }
}

TEST(SettlementReport, EnglishLoadsArePrintedInKips) {
  // Tip curve: Q = 78.53975 kips x (0, .0625, .125, .25, .5, .75, .9, 1, 1, 1)
  // at w = 12 in x (0, .0005, .001, .002, .013, .042, .073, .1, .15, .2);
  // the analysis holds 78539.75 lb. E18.4, E19.4.
  const test::SettlementHarness run(english_sand_pile());
  const std::vector<std::string> lines = lines_of(run.report());
  const int tip = find_line(lines, "        TIP   LOAD       TIP MOVEMENT");
  ASSERT_GT(tip, 0);
  const char* expected[] = {
      "        0.0000E+00         0.0000E+00",  //
      "        0.4909E+01         0.6000E-02",  // 4.908734 kips
      "        0.9817E+01         0.1200E-01",  // 9.817469
      "        0.1963E+02         0.2400E-01",  // 19.634938
      "        0.3927E+02         0.1560E+00",  // 39.269875
      "        0.5890E+02         0.5040E+00",  // 58.904813
      "        0.7069E+02         0.8760E+00",  // 70.685775
      "        0.7854E+02         0.1200E+01",  // 78.53975
      "        0.7854E+02         0.1800E+01",
      "        0.7854E+02         0.2400E+01",
  };
  for (int p = 0; p < 10; ++p) EXPECT_EQ(lines[tip + 3 + p], expected[p]) << p;

  // Load versus settlement, fourth tip movement (0.01 in): the tip load is
  // the tip curve at w / D = 0.01 / 12 = 0.00083333, 0.0625 + 0.0625 x
  // (0.00083333 - 0.0005) / 0.0005 = 0.1041667 of 78.53975 = 8.181224 kips.
  const int title = find_line(lines, "                      LOAD VERSUS SETTLEMENT CURVE");
  ASSERT_GT(title, 0);
  const std::string& fourth = lines[title + 8 + 3];
  ASSERT_EQ(fourth.size(), 65u);
  EXPECT_EQ(fourth.substr(33), "      0.8181E+01      0.1000E-01");
}

TEST(SettlementReport, SiLoadsArePrintedInKilonewtons) {
  // Tip curve: 350.69569 kN x ratio at w = 0.305 m x ratio (first points).
  const test::SettlementHarness run(si_sand_pile());
  const std::vector<std::string> lines = lines_of(run.report());
  const int tip = find_line(lines, "        TIP   LOAD       TIP MOVEMENT");
  ASSERT_GT(tip, 0);
  EXPECT_EQ(lines[tip + 4], "        0.2192E+02         0.1525E-03");  // 21.918481 kN, 0.0001525 m
  EXPECT_EQ(lines[tip + 5], "        0.4384E+02         0.3050E-03");  // 43.836961
  EXPECT_EQ(lines[tip + 6], "        0.8767E+02         0.6100E-03");  // 87.673923
  EXPECT_EQ(lines[tip + 10], "        0.3507E+03         0.3050E-01");  // 350.69569 at 0.1 D
  // Fourth tip movement: 0.01 / 39.37 = 2.540005e-4 m, w / D = 8.327886e-4:
  // ratio 0.0625 + 0.0625 x 3.327886e-4 / 0.0005 = 0.1040986, x 350.69569 =
  // 36.50692 kN.
  const int title = find_line(lines, "                      LOAD VERSUS SETTLEMENT CURVE");
  ASSERT_GT(title, 0);
  EXPECT_EQ(lines[title + 8 + 3].substr(33), "      0.3651E+02      0.2540E-03");
}

TEST(SettlementReport, TheExampleRunsToTheEnd) {
  const test::RunOutput out = run_engine(read_text_file(example_path("or6d")), read_text_file(example_path("cpt")));
  ASSERT_EQ(out.status, 0) << out.report;
  // Listed depths 10, 45 and 75 ft all lie in the soil.
  const test::PlotCounts counts = read_plot_counts(out.plot, true);
  EXPECT_TRUE(counts.complete) << counts.problem;
  EXPECT_EQ(counts.rows, 17);
  EXPECT_EQ(counts.transfer_method, 4);
  EXPECT_EQ(counts.curves, 9);  // three layers of sand, clay, sand; no stick-up
  EXPECT_EQ(counts.listed, 3);

  const std::vector<std::string> lines = lines_of(out.report);
  const int verification = find_line(lines, "                * COMPUTE INTERNALLY-GENERATED LOAD-TRANSFER    *");
  ASSERT_GT(verification, 0);
  EXPECT_EQ(lines[verification + 1], "                * (t-z) CURVES FOR VERIFICATION                 *");
  // Three curves of a line and ten points each close the report.
  ASSERT_EQ(static_cast<int>(lines.size()), verification + 8 + 3 * 11);
  EXPECT_EQ(lines[verification + 8], "            1         10      0.1000E+02");
  EXPECT_EQ(lines[verification + 30], "            3         10      0.7500E+02");
}

TEST(SettlementReport, StickupCurvesAreNeitherPrintedNorCounted) {
  // 45 ft pile with 5 ft of stick-up: 3 stick-up curves and 3 for the sand
  // layer; 3 are printed, numbered from 1, the first at the ground.
  SampleProject project = english_sand_pile();
  project.total_length = 45.0;
  project.stickup_length = 5.0;
  const test::RunOutput out = run_engine(project);
  ASSERT_EQ(out.status, 0);
  const test::PlotCounts counts = read_plot_counts(out.plot, false);
  EXPECT_TRUE(counts.complete) << counts.problem;
  EXPECT_EQ(counts.curves, 3);

  const std::vector<std::string> lines = lines_of(out.report);
  const int heading = find_line(lines, "        T-Z CURVE   NO. OF   DEPTH TO CURVE   LOAD TRANSFER   PILE MOVEMENT");
  ASSERT_GT(heading, 0);
  EXPECT_EQ(lines[heading + 3], "            1         10      0.0000E+00");
  EXPECT_EQ(lines[heading + 3 + 11].substr(0, 24), "            2         10");
  EXPECT_EQ(lines[heading + 3 + 22].substr(0, 24), "            3         10");
  EXPECT_EQ(lines[heading + 3 + 33], "");
}

TEST(SettlementReport, ListedDepthsOutsideTheSoilAreNamedNotPrinted) {
  // Soil from 0 to 60 ft: -1 and 61 lie outside, 0 and 60 inside.
  SampleProject project = english_sand_pile();
  project.tz_depths = {-1.0, 0.0, 10.0, 60.0, 61.0};
  const test::RunOutput out = run_engine(project);
  ASSERT_EQ(out.status, 0);
  const test::PlotCounts counts = read_plot_counts(out.plot, true);
  EXPECT_TRUE(counts.complete) << counts.problem;
  EXPECT_EQ(counts.listed, 3);

  const std::vector<std::string> lines = lines_of(out.report);
  const int banner = find_line(lines, "                * COMPUTE INTERNALLY-GENERATED LOAD-TRANSFER    *");
  ASSERT_GT(banner, 0);
  const int first = banner + 8;
  const std::string not_printed = "               CURVE NOT PRINTED SINCE DEPTH OUTSIDE SOIL RANGE";
  EXPECT_EQ(lines[first], not_printed);
  EXPECT_EQ(lines[first + 1], "            1         10      0.0000E+00");
  EXPECT_EQ(lines[first + 12], "            2         10      0.1000E+02");
  EXPECT_EQ(lines[first + 23], "            3         10      0.6000E+02");
  EXPECT_EQ(lines[first + 34], not_printed);
  EXPECT_EQ(static_cast<int>(lines.size()), first + 35);
}

TEST(SettlementReport, WithoutListedDepthsThePlotFileEndsAfterTheSettlementCurve) {
  const test::RunOutput out = run_engine(english_sand_pile());
  ASSERT_EQ(out.status, 0);
  const test::PlotCounts counts = read_plot_counts(out.plot, false);
  EXPECT_TRUE(counts.complete) << counts.problem;
  EXPECT_EQ(out.report.find("VERIFICATION"), std::string::npos);
}

TEST(SettlementReport, APileTooSoftToComputeEndsWithWarnings) {
  // E = 1e-310 psi: the shortening of the first element overflows at
  // every tip movement. The run ends; each movement is named with its
  // element, its top and the loads of the elements above are shown as
  // asterisks (never as a made-up number), and the plot data file keeps its
  // count of values.
  SampleProject project = english_sand_pile();
  project.elastic_modulus = 1e-310;
  const test::RunOutput out = run_engine(project);
  ASSERT_EQ(out.status, 0);
  const std::vector<std::string> lines = lines_of(out.report);
  const int first = find_line(
      lines,
      " *** WARNING - TIP MOVEMENT 1 (0.1000E-03 IN.), ELEMENT   1 FROM THE TIP: THE ITERATION GAVE A VALUE THAT "
      "IS NOT A FINITE NUMBER; THIS TIP MOVEMENT IS NOT FOLLOWED FURTHER.");
  ASSERT_GT(first, 0);
  EXPECT_EQ(lines[first - 1], "");
  EXPECT_EQ(lines[first + 8].substr(0, 47), " *** WARNING - TIP MOVEMENT 9 (0.2000E+01 IN.),");
  // The last point: w / D = 2 / 12 lies on the plateau of the tip curve.
  EXPECT_EQ(lines[first - 2], "       **********      **********      0.7854E+02      0.2000E+01");

  const test::PlotCounts counts = read_plot_counts(out.plot, false);
  EXPECT_TRUE(counts.complete) << counts.problem;
  EXPECT_EQ(out.plot.find("nan"), std::string::npos);
  EXPECT_EQ(out.plot.find("inf"), std::string::npos);
}

}  // namespace
}  // namespace orvex
