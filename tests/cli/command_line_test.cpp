/*
 * Tests command-line parsing directly, replace_extension against a table of cases shared with the
 * shell, and the built program through the OrvexProgram fixture. The parse tests check
 * CommandLine's fields for run and batch, the file names derived from the project path, and the
 * exact error text of each mistake. The program tests run the example project copied into the
 * fixture's folder, check the exit statuses, and compare what the program prints with the report
 * it wrote beside the project.
 */
#include "command_line.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "program_fixture.h"

#include "tests/common/extension_cases.h"

namespace orvex::cli {
namespace {

TEST(CommandLine, RunWithDefaultPaths) {
  // With no options, the report and plot paths are the project path with its extension replaced by
  // .or6o and .or6p, in the same folder.
  const CommandLine line = parse_command_line({"run", "/jobs/pier.or6d"});
  ASSERT_EQ(line.action, CommandLine::Action::Run);
  EXPECT_EQ(line.project, "/jobs/pier.or6d");
  EXPECT_EQ(line.report, "/jobs/pier.or6o");
  EXPECT_EQ(line.plot, "/jobs/pier.or6p");
  EXPECT_EQ(line.cpt, "");
  EXPECT_FALSE(line.no_cpt);
}

TEST(CommandLine, Options) {
  const CommandLine line =
      parse_command_line({"run", "p.or6d", "--report", "r.txt", "--plot", "g.txt", "--cpt", "c.cpt", "--quiet"});
  ASSERT_EQ(line.action, CommandLine::Action::Run);
  EXPECT_EQ(line.report, "r.txt");
  EXPECT_EQ(line.plot, "g.txt");
  EXPECT_EQ(line.cpt, "c.cpt");
  EXPECT_TRUE(line.quiet);
  EXPECT_EQ(parse_command_line({"--help"}).action, CommandLine::Action::Help);
  // A help flag after a command still gives Help instead of a run.
  EXPECT_EQ(parse_command_line({"run", "p.or6d", "-h"}).action, CommandLine::Action::Help);
  EXPECT_EQ(parse_command_line({"--version"}).action, CommandLine::Action::Version);
}

TEST(CommandLine, Mistakes) {
  struct Case {
    std::vector<std::string> args;
    const char* error;
  } cases[] = {
      {{}, "no command given"},
      {{"analyse", "p.or6d"}, "unknown command 'analyse'"},
      {{"run"}, "no project file given"},
      {{"run", "a.or6d", "b.or6d"}, "more than one project file given"},
      {{"run", "a.or6d", "--report"}, "option --report needs a file name"},
      {{"run", "a.or6d", "--colour"}, "unknown option '--colour'"},
      {{"run", "a.or6d", "--cpt", "c", "--no-cpt"}, "--cpt and --no-cpt exclude each other"},
  };
  // Every mistake gives Action::Error and exactly the message listed, so message changes must be
  // made here too.
  for (const Case& c : cases) {
    const CommandLine line = parse_command_line(c.args);
    EXPECT_EQ(line.action, CommandLine::Action::Error);
    EXPECT_EQ(line.error, c.error);
  }
}

TEST(CommandLine, Batch) {
  const CommandLine defaults = parse_command_line({"batch", "study"});
  ASSERT_EQ(defaults.action, CommandLine::Action::Batch);
  EXPECT_EQ(defaults.inputs, std::vector<std::string>{"study"});
  EXPECT_EQ(defaults.jobs, 0);  // one per core
  EXPECT_EQ(defaults.shard_index, 1);
  EXPECT_EQ(defaults.shard_count, 1);
  EXPECT_EQ(defaults.summary, "summary.csv");

  // --shard 2/5 splits into index 2 and count 5; --csv and --json are plain flags.
  const CommandLine line = parse_command_line(
      {"batch", "a.or6d", "dir", "--jobs", "3", "--shard", "2/5", "--summary", "s.csv", "--csv", "--json"});
  ASSERT_EQ(line.action, CommandLine::Action::Batch);
  EXPECT_EQ(line.inputs, (std::vector<std::string>{"a.or6d", "dir"}));
  EXPECT_EQ(line.jobs, 3);
  EXPECT_EQ(line.shard_index, 2);
  EXPECT_EQ(line.shard_count, 5);
  EXPECT_EQ(line.summary, "s.csv");
  EXPECT_TRUE(line.csv);
  EXPECT_TRUE(line.json);

  // An explicit --jobs 0 is refused, so 0 comes only from leaving the option out; a count beyond
  // int, as in 99999999999, gives the same range message rather than a wrapped number.
  struct Case {
    std::vector<std::string> args;
    const char* error;
  } mistakes[] = {
      {{"batch"}, "no project file or folder given"},
      {{"batch", "d", "--jobs"}, "option --jobs needs a number"},
      {{"batch", "d", "--jobs", "0"}, "--jobs needs a whole number from 1 to 1024"},
      {{"batch", "d", "--jobs", "2.5"}, "--jobs needs a whole number from 1 to 1024"},
      {{"batch", "d", "--jobs", "99999999999"}, "--jobs needs a whole number from 1 to 1024"},
      {{"batch", "d", "--shard", "0/3"}, "--shard needs K/N with whole numbers 1 <= K <= N"},
      {{"batch", "d", "--shard", "4/3"}, "--shard needs K/N with whole numbers 1 <= K <= N"},
      {{"batch", "d", "--shard", "3"}, "--shard needs K/N with whole numbers 1 <= K <= N"},
      {{"batch", "d", "--shard", "1/-2"}, "--shard needs K/N with whole numbers 1 <= K <= N"},
      {{"batch", "d", "--summary"}, "option --summary needs a file name"},
      {{"batch", "d", "--report", "r"}, "unknown option '--report'"},
  };
  for (const Case& c : mistakes) {
    const CommandLine wrong = parse_command_line(c.args);
    EXPECT_EQ(wrong.action, CommandLine::Action::Error) << c.error;
    EXPECT_EQ(wrong.error, c.error);
  }
}

// The same table as the shell's ChangeFileExt, so that both name a
// project's files alike.
TEST(CommandLine, ReplaceExtension) {
  // Each case pairs a path with the name expected after its extension is replaced by .or6p.
  for (const orvex::test::ExtensionCase& c : orvex::test::kExtensionCases) {
    EXPECT_EQ(replace_extension(c.path, ".or6p"), c.replaced) << c.path;
  }
}

using test::OrvexProgram;

// With --quiet the output is only the two lines naming the files, both written beside the project.
TEST_F(OrvexProgram, AnalysesTheExampleBesideIt) {
  const std::string project = copy_example();
  std::string output;
  EXPECT_EQ(run("run '" + project + "' --quiet", &output), 0);
  const std::filesystem::path report = dir_ / "pipe_pile_sand_over_clay.or6o";
  const std::filesystem::path plot = dir_ / "pipe_pile_sand_over_clay.or6p";
  EXPECT_EQ(output, "Report written to " + report.string() + "\nPlot data written to " + plot.string() + "\n");
  EXPECT_TRUE(std::filesystem::exists(report));
  EXPECT_GT(std::filesystem::file_size(plot), 0u);
}

// A project that cannot be analysed exits with 2, an unknown command with 64 and the usage text,
// and --help with 0 and a description of the exit statuses.
TEST_F(OrvexProgram, StatusesOfFailedRuns) {
  std::string output;
  EXPECT_EQ(run("run '" + (dir_ / "missing.or6d").string() + "' --quiet", &output), 2);
  EXPECT_NE(output.find("the analysis could not be done"), std::string::npos);
  EXPECT_EQ(run("frobnicate", &output), 64);
  EXPECT_NE(output.find("Usage: orvex run PROJECT.or6d"), std::string::npos);
  EXPECT_EQ(run("--help", &output), 0);
  EXPECT_NE(output.find("Exit status:"), std::string::npos);
}

// Without --quiet, the run ends with the ultimate capacity at the tip of
// every selected method, the same numbers as the last row of each table of
// the report, and the head settlement at the largest load.
TEST_F(OrvexProgram, ShowsTheResultsAtAGlance) {
  const std::string project = copy_example();
  std::string output;
  ASSERT_EQ(run("run '" + project + "'", &output), 0) << output;
  const std::string report = read_file(dir_ / "pipe_pile_sand_over_clay.or6o");
  // The last row of each capacity table: the line before the blank line
  // that ends the table; its last word is the ultimate capacity.
  const std::pair<const char*, const char*> tables[] = {
      {"*  FED. HWY. METHOD  *", "FHWA"},     {"* ARMY CORPS METHOD  *", "USACE"},
      {"*  LAMBDA 2 METHOD   *", "Revised Lambda"}, {"*  API RP-2A (1994)  *", "API RP-2A"},
      {"(NGI) METHOD  *", "NGI"},             {"(MTD) METHOD  *", "ICP/MTD"},
      {"(FUGRO) METHOD    *", "Fugro"},       {"(UWA) METHOD  *", "UWA"}};
  // For each method's table in the report, the row checked is its last one, and its last word must
  // appear as the ultimate capacity on the output line of the same method.
  for (const auto& [heading, name] : tables) {
    const std::size_t at = report.find(heading);
    ASSERT_NE(at, std::string::npos) << heading;
    // The search for the blank line starts at CAPACITY in the column headings, because a blank
    // line also follows the method's heading and would be found first.
    const std::size_t end = report.find("\n\n", report.find("CAPACITY", at));
    const std::size_t begin = report.rfind('\n', end - 1) + 1;
    std::istringstream row(report.substr(begin, end - begin));
    std::string word;
    std::string last;
    while (row >> word) last = word;
    EXPECT_NE(output.find(std::string("  ") + name), std::string::npos) << name;
    // The trailing space keeps a name from matching a longer one that begins with it.
    const std::size_t line = output.find(std::string("  ") + name + " ");
    ASSERT_NE(line, std::string::npos) << name;
    EXPECT_NE(output.substr(line, output.find('\n', line) - line).find(" " + last + " kips"), std::string::npos)
        << name << " should show " << last;
  }
  // The project's pile is 80 ft long with no stick-up: the tip is 80 ft
  // below the ground.
  EXPECT_NE(output.find("Ultimate compression capacity at the tip (80.00 ft)"), std::string::npos) << output;
  // The head settlement at the largest load: the top movement of the last
  // line of the report's load versus settlement curve (the largest load
  // for this pile), in four significant digits.
  const std::size_t curve = report.find("TOP  LOAD     TOP MOVEMENT");
  ASSERT_NE(curve, std::string::npos);
  // Points start after the blank line that follows the curve's headings.
  std::istringstream points(report.substr(report.find("\n\n", curve) + 2));
  double top_load = 0, top_movement = 0, tip_load = 0, tip_movement = 0, settlement = 0;
  // Up to nine points of four numbers are read, stopping early if one fails to parse; the last top
  // movement read is the settlement at the largest load.
  for (int i = 0; i < 9 && (points >> top_load >> top_movement >> tip_load >> tip_movement); ++i) {
    settlement = top_movement;
  }
  const std::size_t shown = output.find("Pile-head settlement at the largest load");
  ASSERT_NE(shown, std::string::npos) << output;
  std::istringstream figure(output.substr(shown + std::string("Pile-head settlement at the largest load").size()));
  double value = 0;
  std::string unit;
  // The relative tolerance of 5e-4 covers rounding to four digits: for 1.234 in it allows 0.000617
  // either way, more than the 0.0005 that rounding can shift.
  ASSERT_TRUE(figure >> value >> unit) << output;
  EXPECT_EQ(unit, "in");
  // Both show four significant digits.
  EXPECT_NEAR(value, settlement, 5e-4 * settlement);
}

}  // namespace
}  // namespace orvex::cli
