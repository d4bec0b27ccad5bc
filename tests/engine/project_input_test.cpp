/*
 * Checks that reading a project file fills ProjectInput the way the engine needs: the title is cut
 * to length, records may run across lines, noncircular sections get an equivalent diameter, soil
 * point values move to their working fields and units, and CPT points come out sorted by depth.
 * Most tests build a SampleProject, turn it into file text with project_file_text and read it back
 * with read(). The last two tests run the whole engine on damaged text instead. They expect
 * kStatusBadInput, the reason in the report, and no plot data.
 */
#include "project_input.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine_harness.h"
#include "input_error.h"
#include "project_builder.h"
#include "hand_values.h"

namespace orvex {
namespace {

using test::agrees;

using test::SampleLayer;
using test::SampleProject;
using test::SoilValues;

// One medium dense sand layer, 60 ft, under a 12 in closed pipe 40 ft long.
SampleProject sand_project() {
  SampleProject p;
  SoilValues sand;
  sand.ko = 0.8;
  sand.unit_weight = 60.0;
  sand.friction_angle = 30.0;
  sand.nq = 20.0;
  sand.blow_count = 15.0;
  // A uniform layer yields two soil points, its top and its bottom. The sand therefore fills
  // points[0] and points[1], and each layer added later starts two points further on.
  p.layers.push_back(SampleLayer::uniform(1, 60.0, sand));
  return p;
}

// Goes through a real file because read_project_input takes a FILE*. An InputError becomes a
// non-fatal failure, and the partly filled project is still returned, so the caller's expectations
// still run. The file is closed on both paths.
ProjectInput read(const std::string& text) {
  test::TempDir dir;
  test::write_text_file(dir.file("p.or6d"), text);
  std::FILE* file = std::fopen(dir.file("p.or6d").c_str(), "r");
  ProjectInput project;
  try {
    read_project_input(file, "p.or6d", project);
  } catch (const InputError& e) {
    ADD_FAILURE() << e.message();
  }
  std::fclose(file);
  return project;
}

// The text with line `number` (1-based) replaced.
std::string with_line(const std::string& text, int number, const std::string& line) {
  std::vector<std::string> lines = test::lines_of(text);
  // number runs from 1 to the line count. Each line is rebuilt as text plus "\r\n". A replacement
  // that holds "\r\n" becomes two physical lines, so every later line moves down by one.
  lines[number - 1] = line + "\r";
  std::string out;
  for (const std::string& l : lines) out += l + "\n";
  return out;
}

TEST(ProjectInput, TitleIsCutAt72Characters) {
  SampleProject p = sand_project();
  // The reader keeps 72 characters: the 70 T's, then U and V. The last eight are dropped.
  p.title = std::string(70, 'T') + "UVWXYZ0123";  // 80 characters
  const ProjectInput in = read(test::project_file_text(p));
  EXPECT_EQ(std::string(in.title), std::string(70, 'T') + "UV");
}

TEST(ProjectInput, RecordsSpreadOverLinesReadAsOneLine) {
  const std::string text = test::project_file_text(sand_project());
  // Pile options over two lines; a third value on the profile line.
  const std::string spread = with_line(with_line(text, 9, "60 0 123"), 7, "0 1\r\n1 0 4 1 0");
  const ProjectInput a = read(text);
  const ProjectInput b = read(spread);
  // Every value must match the unsplit file. The 123 must not turn up as the section area or push
  // the soil points out of place.
  EXPECT_EQ(b.pile_type, a.pile_type);
  EXPECT_EQ(b.load_transfer_method, MethodCode::Api);
  EXPECT_EQ(b.tz_factor_option, 0);
  EXPECT_EQ(b.profile_bottom_depth, 60.0);
  EXPECT_EQ(b.section_area, 0.0);
  EXPECT_EQ(b.points[1].depth, 60.0);
}

TEST(ProjectInput, NoncircularSectionGetsEquivalentDiameter) {
  SampleProject p = sand_project();
  // With a perimeter and a tip area given, the section counts as noncircular. The diameters
  // written alongside are replaced for the analysis but kept in the as-read fields.
  p.perimeter = 12.5664;
  p.tip_area = 14.4;
  p.outer_diameter = 10.0;
  p.inner_diameter = 8.0;
  const ProjectInput in = read(test::project_file_text(p));
  EXPECT_TRUE(in.noncircular);
  EXPECT_TRUE(agrees(in.outer_diameter, 4.0));  // 12.5664 / 3.1416 = 4.0000
  EXPECT_EQ(in.inner_diameter, 0.0);
  EXPECT_DOUBLE_EQ(in.tip_area, 0.1);            // 14.4 in2 / 144
  EXPECT_EQ(in.outer_diameter_as_read, 10.0);    // kept for the echo
  EXPECT_EQ(in.tip_area_as_read, 14.4);
}

TEST(ProjectInput, CircularPipeKeepsItsDiametersAndWholePileSection) {
  SampleProject p = sand_project();
  p.outer_diameter = 24.0;
  p.inner_diameter = 22.5;
  const ProjectInput in = read(test::project_file_text(p));
  EXPECT_FALSE(in.noncircular);
  EXPECT_EQ(in.outer_diameter, 24.0);
  EXPECT_EQ(in.inner_diameter, 22.5);
  // Without an enhanced end section the whole pile is one section.
  EXPECT_EQ(in.end_section_inner_diameter, 22.5);
  // The expected length is 1e-7 less than the 40 ft pile, not 40 itself, so an exact comparison
  // with 40 would fail.
  EXPECT_DOUBLE_EQ(in.end_section_length, 40.0 - 1e-7);
}

TEST(ProjectInput, SoilPointConversions) {
  SampleProject p = sand_project();
  SoilValues clay;
  clay.unit_weight = 50.0;
  clay.su = 1200.0;
  clay.su_remolded = 600.0;
  clay.ysr = 2.0;
  clay.plasticity_index = 30.0;
  clay.qc = 25000.0;
  SoilValues silt;
  silt.ko = 0.5;
  silt.unit_weight = 55.0;
  silt.friction_angle = 28.0;
  silt.su = 400.0;
  silt.blow_count = 9.0;
  // The clay takes points 2 and 3 and the silt points 4 and 5. This is why the checks below index
  // 0, 2 and 4.
  p.layers.push_back(SampleLayer::uniform(2, 80.0, clay));
  p.layers.push_back(SampleLayer::uniform(3, 100.0, silt));
  // Each layer sets one limit and leaves the other at 0. The reader turns a 0 into kNoLimit and
  // sets the matching no-limit flag.
  p.layers[0].max_friction = 9999.0;
  p.layers[1].max_bearing = 50000.0;
  const ProjectInput in = read(test::project_file_text(p));

  const SoilPointRecord& sand = in.points[0];
  EXPECT_EQ(sand.remolded_strength, 0.0);  // blow count 15 moved from B4 to B5
  EXPECT_EQ(sand.b5, 15.0);
  EXPECT_DOUBLE_EQ(sand.max_unit_friction, 9.999);  // lb/ft2 to kip/ft2
  EXPECT_EQ(sand.max_unit_friction_as_written, 9999.0);
  EXPECT_FALSE(sand.no_friction_limit);
  EXPECT_EQ(sand.max_unit_bearing, kNoLimit);  // 0 means no limit
  EXPECT_TRUE(sand.no_bearing_limit);

  // The clay strengths of 1200 and 600 psf become 1.2 and 0.6 ksf. Its cone resistance is not
  // divided by 1000.
  const SoilPointRecord& c = in.points[2];
  EXPECT_DOUBLE_EQ(c.undrained_strength, 1.2);
  EXPECT_DOUBLE_EQ(c.remolded_strength, 0.6);
  EXPECT_EQ(c.b5, 2.0);                       // the yield stress ratio stays
  EXPECT_EQ(c.plasticity_index, 30.0);
  EXPECT_EQ(c.cone_resistance, 25000.0);      // as read; converted where used
  EXPECT_DOUBLE_EQ(c.max_unit_bearing, 50.0);
  EXPECT_TRUE(c.no_friction_limit);

  const SoilPointRecord& s = in.points[4];
  EXPECT_EQ(s.b5, 9.0);  // the silt blow count is a blow count, not a strength
  EXPECT_EQ(s.remolded_strength, 0.0);
  EXPECT_DOUBLE_EQ(s.undrained_strength, 0.4);
}

TEST(ProjectInput, SiStressesAreKeptInKpa) {
  SampleProject p = sand_project();
  p.units = 2;
  p.outer_diameter = 300.0;
  p.total_length = 12.0;
  p.increment = 0.5;
  // The 20 m layer bottom keeps the profile deeper than the 12.6 m that required_soil_depth asks
  // for.
  p.layers[0].bottom = 20.0;
  p.layers[0].max_friction = 80.0;
  const ProjectInput in = read(test::project_file_text(p));
  EXPECT_EQ(in.units, Units::SI);
  EXPECT_EQ(in.points[0].max_unit_friction, 80.0);
  EXPECT_TRUE(agrees(in.required_soil_depth(), 12.6));  // 12 m + 2 * 0.3 m
}

TEST(ProjectInput, SectionTableRowsAreReadEvenWhenUnused) {
  SampleProject p = sand_project();
  // Area mode 1 does not use the table, but three rows are still written. If the reader skipped
  // them, it would take the critical depth record from the rows, and the last two checks would
  // fail.
  p.area_mode = 1;
  p.section_area = 20.0;
  p.area_rows = {{0.0, 10.0}, {20.0, 12.0}, {40.0, 14.0}};
  p.critical_depth_option = 2;
  p.critical_depth = 30.0;
  const ProjectInput in = read(test::project_file_text(p));
  EXPECT_EQ(in.area_row_count, 3);
  EXPECT_EQ(in.area_mode, 1);
  EXPECT_EQ(in.area_value[2], 14.0);
  EXPECT_EQ(in.critical_depth_option, 2);  // the record after the rows
  EXPECT_EQ(in.critical_depth, 30.0);
}

TEST(CptData, PointsAreOrderedByDepth) {
  test::TempDir dir;
  // Four points are written out of order, two of them at 1 ft. After reading, the depths ascend,
  // and the two 1 ft points stay in their written order (10, then 11).
  test::write_text_file(dir.file("p.cpt"), test::cpt_file_text(1, {{3.0, 30.0}, {1.0, 10.0}, {2.0, 20.0}, {1.0, 11.0}}));
  std::FILE* file = std::fopen(dir.file("p.cpt").c_str(), "r");
  CptData cpt;
  read_cpt_data(file, "p.cpt", cpt);
  std::fclose(file);
  ASSERT_EQ(cpt.count, 4);
  const double depths[] = {1.0, 1.0, 2.0, 3.0};
  const double qc[] = {10.0, 11.0, 20.0, 30.0};  // equal depths keep their order
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(cpt.depth[i], depths[i]);
    EXPECT_EQ(cpt.qc[i], qc[i]);
  }
}

// Files the engine cannot use stop the run with status 2 and a message in
// the report that names the file, the line and what was expected.
TEST(ProjectInput, BadInputStopsTheRunWithItsReason) {
  const std::string good = test::project_file_text(sand_project());
  std::string many_points = good;
  struct Case {
    const char* name;
    std::string text;
    const char* message;
  } cases[] = {
      {"malformed number", with_line(good, 5, "0 0 12 0 29e6x 40 0"),
       "LINE 5: A NUMBER (MODULUS OF ELASTICITY) WAS EXPECTED, FOUND \"29e6x\"."},
      {"real for an integer", with_line(good, 7, "0 1 1.0 0 4 1 0"),
       "LINE 7: AN INTEGER (PILE TYPE) WAS EXPECTED, FOUND \"1.0\"."},
      {"premature end", good.substr(0, good.find("0 1\r\n0 0\r\n")),
       "ENDS AT LINE 15 WHERE AN INTEGER (TYPE OF LOADING) WAS EXPECTED."},
      {"units flag", with_line(good, 4, "3 1 2"), "LINE 4: THE UNITS FLAG MUST BE 1 (ENGLISH) OR 2 (S.I.)."},
      {"print interval", with_line(good, 4, "1 0 2"), "LINE 4: THE PRINT INTERVAL MUST BE AT LEAST 1."},
      {"odd points", with_line(good, 4, "1 1 3"),
       "LINE 4: THE NUMBER OF SOIL POINTS MUST BE EVEN AND AT LEAST 2 (TWO PER LAYER)."},
      {"too many points", with_line(good, 4, "1 1 82"),
       "LINE 4: THE NUMBER OF SOIL POINTS EXCEEDS THE LIMIT OF 80 (40 LAYERS)."},
      {"modulus", with_line(good, 5, "0 0 12 0 0 40 0"), "LINE 5: THE MODULUS OF ELASTICITY MUST BE GREATER THAN 0."},
      {"diameter", with_line(good, 5, "0 0 0 0 29000000 40 0"),
       "LINE 5: THE OUTSIDE DIAMETER (OR THE PERIMETER OF A NONCIRCULAR SECTION) MUST BE GREATER THAN 0."},
      {"stickup", with_line(good, 5, "0 0 12 0 29000000 40 -1"), "LINE 5: THE PILE STICKUP LENGTH MUST NOT BE NEGATIVE."},
      {"area mode", with_line(good, 17, "0 3"), "LINE 17: THE CROSS SECTION AREA MODE MUST BE 0, 1 OR 2."},
      {"inside diameter", with_line(good, 5, "0 0 12 12 29000000 40 0"),
       "LINE 5: THE INSIDE DIAMETER MUST BE AT LEAST 0 AND SMALLER THAN THE OUTSIDE DIAMETER."},
      {"end section diameter", with_line(good, 6, "5 13"),
       "LINE 6: THE INSIDE DIAMETER OF THE ENHANCED END SECTION MUST BE AT LEAST 0 AND SMALLER THAN THE OUTSIDE "
       "DIAMETER."},
      {"embedded length", with_line(good, 5, "0 0 12 0 29000000 40 40"),
       "LINE 5: THE EMBEDDED LENGTH (TOTAL LENGTH LESS STICKUP) MUST BE GREATER THAN 0."},
      {"increment", with_line(good, 7, "0 0 1 0 4 1 0"), "LINE 7: THE INCREMENT OF PILE LENGTH MUST BE GREATER THAN 0."},
      {"pile type", with_line(good, 7, "0 1 8 0 4 1 0"), "LINE 7: THE PILE TYPE MUST BE AN INTEGER FROM 1 TO 7."},
      // 12 in over 40 ft closes at atan(0.5 / 40) x 57.2958 = 0.0124994 x
      // 57.2958 = 0.71616 degrees: 1 ft - 80 ft x tan(0.8 deg) < 0.
      {"taper angle", with_line(good, 7, "0 1 2 0.8 4 1 0"),
       "LINE 7: THE ANGLE OF TAPER IS SO LARGE THAT THE PILE DIAMETER AT THE TIP WOULD NOT BE POSITIVE; IT MUST BE "
       "SMALLER THAN 0.7161 DEGREES."},
      {"load-transfer method", with_line(good, 7, "0 1 1 0 0 1 0"),
       "LINE 7: THE METHOD FOR UNIT LOAD TRANSFERS MUST BE AN INTEGER FROM 1 TO 9."},
      {"profile bottom", with_line(good, 9, "61 0"),
       "LINE 9: THE DEPTH OF THE BOTTOM OF THE PROFILE MUST BE THE DEPTH OF THE LAST SOIL POINT."},
      {"soil type", with_line(good, 12, "60 4 0.8 60 30 20 "), "LINE 12: THE SOIL TYPE OF SOIL POINT 2 MUST BE 1, 2 OR 3."},
      {"t-z depths", with_line(good, 14, "1\r\n101"), "LINE 15: THE NUMBER OF T-Z PRINT DEPTHS MUST BE FROM 0 TO 100."},
      {"area rows", with_line(good, 17, "101 2"),
       "LINE 17: THE NUMBER OF ROWS OF THE CROSS SECTION AREA TABLE MUST BE FROM 0 TO 100."},
      {"area table too short", with_line(good, 17, "1 2"),
       "LINE 17: A CROSS SECTION AREA VARYING WITH DEPTH NEEDS A TABLE OF AT LEAST 2 ROWS."},
  };
  // A rejected input must give the status code, the general error line and the case's own message.
  // It must also leave out the input echo and the plot data, which shows the run stopped before
  // writing any analysis output.
  for (const Case& c : cases) {
    const test::RunOutput out = test::run_engine(c.text);
    EXPECT_EQ(out.status, kStatusBadInput) << c.name;
    EXPECT_NE(out.report.find("*** ERROR - THE ANALYSIS CANNOT PROCEED."), std::string::npos) << c.name;
    EXPECT_NE(out.report.find(c.message), std::string::npos) << c.name << "\n" << out.report;
    EXPECT_EQ(out.report.find("INPUT INFORMATION"), std::string::npos) << c.name;
    EXPECT_EQ(out.plot, "") << c.name;
  }
}

TEST(ProjectInput, BadCptFileStopsTheRun) {
  const std::string good = test::project_file_text(sand_project());
  std::string many = " 1 1001\r\n";
  for (int i = 0; i < 1001; ++i) many += "  1.00E+00  1.00E+01\r\n";
  const struct {
    std::string cpt;
    const char* message;
  } cases[] = {
      {many, "LINE 1: THE NUMBER OF CPT POINTS MUST BE FROM 0 TO 1000."},
      {" 1 2\r\n  1.00E+00  1.00E+01\r\n", "ENDS AT LINE 3 WHERE A NUMBER (CPT DEPTH) WAS EXPECTED."},
      {" 1 1\r\n  1.00E+00  x\r\n", "LINE 2: A NUMBER (CONE RESISTANCE) WAS EXPECTED, FOUND \"x\"."},
  };
  for (const auto& c : cases) {
    // The project text is the valid one, so each failure must come from the CPT text alone.
    const test::RunOutput out = test::run_engine(good, c.cpt);
    EXPECT_EQ(out.status, kStatusBadInput);
    EXPECT_NE(out.report.find(c.message), std::string::npos) << out.report;
  }
}

}  // namespace
}  // namespace orvex
