#include "command_line.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/common/extension_cases.h"

namespace orvex::cli {
namespace {

TEST(CommandLine, RunWithDefaultPaths) {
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
  for (const Case& c : cases) {
    const CommandLine line = parse_command_line(c.args);
    EXPECT_EQ(line.action, CommandLine::Action::Error);
    EXPECT_EQ(line.error, c.error);
  }
}

// The same table as the shell's ChangeFileExt, so that both name a
// project's files alike.
TEST(CommandLine, ReplaceExtension) {
  for (const test::ExtensionCase& c : test::kExtensionCases) {
    EXPECT_EQ(replace_extension(c.path, ".or6p"), c.replaced) << c.path;
  }
}

// The program itself, as a batch user runs it.
class OrvexProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() / ("orvex-cli-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  // Runs orvex with the arguments; returns the exit status and the output.
  int run(const std::string& args, std::string* output = nullptr) {
    const std::string command = std::string(ORVEX_CLI) + " " + args + " 2>&1";
    std::FILE* pipe = popen(command.c_str(), "r");
    std::string text;
    std::array<char, 4096> buffer;
    while (std::fgets(buffer.data(), buffer.size(), pipe) != nullptr) text += buffer.data();
    const int status = pclose(pipe);
    if (output != nullptr) *output = text;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  std::string copy_example() {
    for (const char* name : {"pipe_pile_sand_over_clay.or6d", "pipe_pile_sand_over_clay.cpt"}) {
      std::filesystem::copy_file(std::filesystem::path(ORVEX_EXAMPLES_DIR) / name, dir_ / name);
    }
    return (dir_ / "pipe_pile_sand_over_clay.or6d").string();
  }

  std::filesystem::path dir_;
};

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

TEST_F(OrvexProgram, StatusesOfFailedRuns) {
  std::string output;
  EXPECT_EQ(run("run '" + (dir_ / "missing.or6d").string() + "' --quiet", &output), 2);
  EXPECT_NE(output.find("the analysis could not be done"), std::string::npos);
  EXPECT_EQ(run("frobnicate", &output), 64);
  EXPECT_NE(output.find("Usage: orvex run PROJECT.or6d"), std::string::npos);
  EXPECT_EQ(run("--help", &output), 0);
  EXPECT_NE(output.find("Exit status:"), std::string::npos);
}

}  // namespace
}  // namespace orvex::cli
