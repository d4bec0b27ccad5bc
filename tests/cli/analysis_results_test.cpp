/*
 * Tests read_analysis_results and failure_reason on hand-built files. A report text is assembled
 * from table_row, table and qw_table, and a plot data file comes from plot_text; both are written
 * into the fixture's folder as r.or6o and p.or6p. Each test writes both files, reads them through
 * the fixture's read(), and either checks the parsed tables or catches ResultsError and searches
 * its message for a phrase. The two files describe the same two methods at the same depths, so
 * editing one copy (a count, a depth, a value) is how each error is provoked.
 */
#include "analysis_results.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "program_fixture.h"

namespace orvex::cli {
namespace {

// A capacity table row as the report prints it (11X,F7.2,6X,F8.1,6X,F8.1,
// then 4X, or "*",3X for an unplugged tip, then F9.1).
std::string table_row(double depth, double skin, double end, double ultimate, bool unplugged = false) {
  // The widest row is 11+7+6+8+6+8+4+9 = 59 characters plus the newline, well inside 128; for
  // example table_row(40, 60.5, 20.2, 80.7) puts "  40.00" in the seven depth columns.
  char line[128];
  std::snprintf(line, sizeof line, "%11s%7.2f%6s%8.1f%6s%8.1f%s%9.1f\n", "", depth, "", skin, "", end,
                unplugged ? "*   " : "    ", ultimate);
  return line;
}

// With tension set, the column headings read SELF WEIGHT instead of END BEARING;
// TensionAndFieldsTooWide expects results.tension to follow from these headings alone.
std::string table(const char* heading, const std::string& rows, bool tension = false) {
  return std::string("\n\n\n                            **********************\n") + "                            " +
         heading + "\n                            **********************\n\n" +
         "             PILE       TOTAL SKIN       " + (tension ? "SELF      ULTIMATE\n" : "END       ULTIMATE\n") +
         "          PENETRATION   FRICTION       " + (tension ? " WEIGHT     CAPACITY\n" : "BEARING     CAPACITY\n") +
         "              FT.          KIP           KIP          KIP\n" + rows;
}

// The report's tip table: ten points of load and movement.
std::string qw_table() {
  // The blank lines and two heading lines come before the points, which start on the line after
  // the blank line.
  std::string text = "\n\n        TIP   LOAD       TIP MOVEMENT\n               KIP                IN.\n\n";
  for (int k = 0; k < 10; ++k) {
    char line[64];
    // Point k is a load of 10k kip and a movement of 0.01k in, so the tenth (k = 9) is 90 and
    // 0.09, the values ReadsEveryTableOfBothFiles checks.
    std::snprintf(line, sizeof line, "%18.4E%19.4E\n", 10.0 * k, 0.01 * k);
    text += line;
  }
  return text;
}

// A small plot data file: FHWA and API, two rows, one generated t-z curve
// of two points, the load distribution, the load-settlement curve and one
// curve at a listed depth.
std::string plot_text() {
  // The first count is compared with the report's two capacity tables (FilesThatCannotBeRead sets
  // it to 3), the second matches the two rows of each table, and the last two are read as units 1
  // and load-transfer method 4.
  std::string text = "           2           2           1           4\n";
  text += "     0.00       0.0       1.0        1.0      0.000\n";   // FHWA
  // The depth 40.00 must equal the report's deepest row, and the last column, 0.512 here and 0.625
  // for API, is read as the unit skin friction, which only this file gives.
  text += "    40.00      60.5      20.2       80.7      0.512\n";
  text += "     0.00       0.0       2.0        2.0      0.000\n";   // API
  text += "    40.00      70.0      30.0      100.0      0.625\n";
  // One generated t-z curve: its header gives two points at a depth of 10, and each point line
  // gives load transfer then movement, so point 2 reads as 4.0 and 0.1.
  text += "           1\n        1          2      0.1000E+02\n";
  text += "                                             0.0000E+00      0.0000E+00\n";
  text += "                                             0.4000E+01      0.1000E+00\n";
  // Nine movement steps of two elements each: element e at step m gives depth 10e, load m*e and
  // movement 0.001m, so step 9, element 2 reads as 20, 18 and 0.009.
  for (int movement = 1; movement <= 9; ++movement) {
    for (int element = 1; element <= 2; ++element) {
      char line[64];
      std::snprintf(line, sizeof line, "   %10.3E   %10.3E   %10.3E\n", 10.0 * element, 1.0 * movement * element,
                    0.001 * movement);
      text += line;
    }
  }
  // Nine load-settlement points: point p gives top load 100p, top movement 0.1p, tip load 10p and
  // tip movement 0.01p, so the third is 300, 0.3, 30 and 0.03.
  for (int point = 1; point <= 9; ++point) {
    char line[96];
    std::snprintf(line, sizeof line, "%17.4E%16.4E%16.4E%16.4E\n", 100.0 * point, 0.1 * point, 10.0 * point,
                  0.01 * point);
    text += line;
  }
  // One curve at a listed depth of 25, with the same two-point layout as the generated curve.
  text += "           1\n        1          2      0.2500E+02\n";
  text += "                                             0.0000E+00      0.0000E+00\n";
  text += "                                             0.5000E+01      0.2000E+00\n";
  return text;
}

class AnalysisResultsFiles : public test::OrvexProgram {
 protected:
  // Binary mode keeps the text byte for byte, with no newline translation.
  void write(const char* name, const std::string& text) { std::ofstream(dir_ / name, std::ios::binary) << text; }
  AnalysisResults read() { return read_analysis_results((dir_ / "r.or6o").string(), (dir_ / "p.or6p").string()); }
  // The API table's first row carries the "*" of an unplugged tip; the FHWA rows carry none, so
  // both flag values are checked.
  std::string report_ = table("*  FED. HWY. METHOD  *", table_row(0, 0, 1, 1) + table_row(40, 60.5, 20.2, 80.7)) +
                        table("*  API RP-2A (1994)  *", table_row(0, 0, 2, 2, true) + table_row(40, 70, 30, 100)) +
                        qw_table();
};

TEST_F(AnalysisResultsFiles, ReadsEveryTableOfBothFiles) {
  write("r.or6o", report_);
  write("p.or6p", plot_text());
  const AnalysisResults results = read();
  EXPECT_EQ(results.units, 1);
  EXPECT_EQ(results.load_transfer_method, 4);
  EXPECT_FALSE(results.tension);
  // The FHWA table comes first with method code 1, the API table second with code 4.
  ASSERT_EQ(results.capacity.size(), 2u);
  EXPECT_EQ(results.capacity[0].method_code, 1);
  EXPECT_EQ(results.capacity[1].method_code, 4);
  // The deepest API row: depth, skin friction, end bearing and ultimate agree in both files, while
  // 0.625 comes from the plot data file only.
  const CapacityRow& tip = results.capacity[1].rows[1];
  EXPECT_DOUBLE_EQ(tip.depth, 40.0);
  EXPECT_DOUBLE_EQ(tip.skin_friction, 70.0);
  EXPECT_DOUBLE_EQ(tip.end_bearing, 30.0);
  EXPECT_DOUBLE_EQ(tip.ultimate, 100.0);
  EXPECT_DOUBLE_EQ(tip.unit_skin_friction, 0.625);
  EXPECT_TRUE(results.capacity[1].rows[0].unplugged);
  EXPECT_FALSE(results.capacity[1].rows[1].unplugged);
  EXPECT_FALSE(results.capacity[0].rows[0].unplugged);

  ASSERT_EQ(results.tz_curves.size(), 1u);
  EXPECT_DOUBLE_EQ(results.tz_curves[0].depth, 10.0);
  ASSERT_EQ(results.tz_curves[0].points.size(), 2u);
  EXPECT_DOUBLE_EQ(results.tz_curves[0].points[1].load_transfer, 4.0);
  EXPECT_DOUBLE_EQ(results.tz_curves[0].points[1].movement, 0.1);

  // The load-movement curve at the tip comes from the report's tip table, ten points.
  ASSERT_EQ(results.qw_curve.size(), 10u);
  EXPECT_DOUBLE_EQ(results.qw_curve[9].load, 90.0);
  EXPECT_DOUBLE_EQ(results.qw_curve[9].movement, 0.09);

  ASSERT_EQ(results.load_distribution.size(), 9u);
  ASSERT_EQ(results.load_distribution[8].size(), 2u);
  EXPECT_DOUBLE_EQ(results.load_distribution[8][1].depth, 20.0);
  EXPECT_DOUBLE_EQ(results.load_distribution[8][1].load, 18.0);
  EXPECT_DOUBLE_EQ(results.load_distribution[8][1].movement, 0.009);

  ASSERT_EQ(results.load_settlement.size(), 9u);
  EXPECT_DOUBLE_EQ(results.load_settlement[2].top_load, 300.0);
  EXPECT_DOUBLE_EQ(results.load_settlement[2].top_movement, 0.3);
  EXPECT_DOUBLE_EQ(results.load_settlement[2].tip_load, 30.0);
  EXPECT_DOUBLE_EQ(results.load_settlement[2].tip_movement, 0.03);

  ASSERT_EQ(results.listed_tz_curves.size(), 1u);
  EXPECT_DOUBLE_EQ(results.listed_tz_curves[0].depth, 25.0);
}

TEST_F(AnalysisResultsFiles, TensionAndFieldsTooWide) {
  write("r.or6o", table("*  FED. HWY. METHOD  *", table_row(0, 0, 1, 1) + table_row(40, 60.5, 20.2, 80.7), true) +
                      table("*  API RP-2A (1994)  *", table_row(0, 0, 2, 2) + table_row(40, 70, 30, 100), true) +
                      qw_table());
  std::string plot = plot_text();
  // The deep API row's skin friction becomes asterisks filling its ten columns, as a formatted
  // field too narrow for its value prints; that field reads as NaN while the row's ultimate is
  // still 100.
  plot.replace(plot.find("      70.0"), 10, "  ********");
  write("p.or6p", plot);
  const AnalysisResults results = read();
  EXPECT_TRUE(results.tension);
  EXPECT_TRUE(std::isnan(results.capacity[1].rows[1].skin_friction));
  EXPECT_DOUBLE_EQ(results.capacity[1].rows[1].ultimate, 100.0);
}

// The forms a value of the plot data file may take beyond the engine's
// own, read as the C library reads them: a sign '+', a hexadecimal
// number, a magnitude too small for a double (zero); values apart by tabs,
// carriage returns, form feeds and vertical tabs. A value too large for a
// double and a three-digit exponent without its E are not numbers.
TEST_F(AnalysisResultsFiles, ValuesReadAsTheCLibraryReadsThem) {
  write("r.or6o", report_);
  std::string plot = plot_text();
  // Each replacement starts a value with other whitespace: a tab, then carriage return and form
  // feed, then a vertical tab.
  plot.replace(plot.find("      60.5"), 10, "\t   +60.5");
  // 0x1Ap0 is hexadecimal 1A times 2 to the power 0, that is 26, the end bearing checked below.
  plot.replace(plot.find("      20.2"), 10, "\r\f  0x1Ap0");
  // 1e-400 is below the smallest double, so it reads as zero rather than as an error.
  plot.replace(plot.find("      80.7"), 10, "\v  1e-400");
  write("p.or6p", plot);
  const CapacityRow row = read().capacity[0].rows[1];
  EXPECT_DOUBLE_EQ(row.skin_friction, 60.5);
  EXPECT_DOUBLE_EQ(row.end_bearing, 26.0);
  EXPECT_EQ(row.ultimate, 0.0);

  // Edits the first "60.5" of a fresh plot text and returns the ResultsError message, or "read"
  // when nothing is thrown, so a missing error fails the find checks.
  const auto error_of = [&](const char* value) -> std::string {
    std::string text = plot_text();
    text.replace(text.find("60.5"), 4, value);
    write("p.or6p", text);
    try {
      read();
    } catch (const ResultsError& error) {
      return error.what();
    }
    return "read";
  };
  EXPECT_NE(error_of("1e999").find("holds '1e999' where a total skin friction belongs"), std::string::npos);
  // Without its E, the exponent of 0.1000+121 leaves text that is not a number, and it is refused.
  EXPECT_NE(error_of("0.1000+121").find("holds '0.1000+121' where"), std::string::npos);
  EXPECT_NE(error_of("inf").find("holds 'inf' where"), std::string::npos);
}

TEST_F(AnalysisResultsFiles, FilesThatCannotBeRead) {
  const auto error_of = [&](const std::string& report, const std::string& plot) -> std::string {
    write("r.or6o", report);
    write("p.or6p", plot);
    try {
      read();
    } catch (const ResultsError& error) {
      return error.what();
    }
    return "read";
  };
  // Each case edits its own copy of this text; its first field, the capacity-curve count, is
  // exactly twelve characters wide, so substr(12) below replaces only that count.
  const std::string plot = plot_text();
  // A plot data file that counts three capacity curves.
  EXPECT_NE(error_of(report_, "           3" + plot.substr(12)).find("holds 2 capacity tables"), std::string::npos);
  // Cut short inside the load-settlement curve.
  EXPECT_NE(error_of(report_, plot.substr(0, plot.find("9.0000E+02"))).find("ends before a top load"),
            std::string::npos);
  // A word where a number belongs.
  std::string word = plot;
  word.replace(word.find("60.5"), 4, "6O.5");
  EXPECT_NE(error_of(report_, word).find("holds '6O.5' where a total skin friction belongs"), std::string::npos);
  // A depth of the report that the plot data file does not give.
  std::string depth = plot;
  // The first "40.00" is the FHWA deep row, so its depth no longer matches the report's 40.00.
  depth.replace(depth.find("40.00"), 5, "41.00");
  EXPECT_NE(error_of(report_, depth).find("different penetrations"), std::string::npos);
  // More than the counts say.
  EXPECT_NE(error_of(report_, plot + "1\n").find("holds more than its counts say"), std::string::npos);
  // No report at all.
  std::filesystem::remove(dir_ / "r.or6o");
  // The plot data file of the last case is still in place, so only the missing report can cause
  // the error.
  try {
    read();
    ADD_FAILURE() << "a missing report was read";
  } catch (const ResultsError& error) {
    EXPECT_NE(std::string(error.what()).find("cannot be read"), std::string::npos);
  }
}

// Two report messages map to fixed sentences, the line after an ERROR banner is returned as
// written, and a report without either gives an empty string.
TEST_F(AnalysisResultsFiles, WhyARunStopped) {
  const struct {
    const char* report;
    const char* reason;
  } cases[] = {
      {"\n\n *** ERROR - THE ANALYSIS CANNOT PROCEED.\n FILE P.OR6D ENDS AT LINE 2\n", "FILE P.OR6D ENDS AT LINE 2"},
      {"\n\n          COMPUTATION DOES NOT PROCEED BECAUSE THE DEEPEST SOIL PROFILE  100.00 FT.\n",
       "the soil profile is not deep enough"},
      {"\n\n YOUR NUMBERS OF SEGMENT  600 IS LARGER THAN\n", "the increment gives more than 500 segments"},
      {"a report that says nothing about it\n", ""},
  };
  for (const auto& c : cases) {
    write("r.or6o", c.report);
    EXPECT_EQ(failure_reason((dir_ / "r.or6o").string()), c.reason);
  }
  // A report that does not exist gives an empty reason rather than an exception.
  EXPECT_EQ(failure_reason((dir_ / "none.or6o").string()), "");
}

}  // namespace
}  // namespace orvex::cli
