// Byte-for-byte regression of whole runs. The report and plot data files
// under tests/engine/regression were written by the engine once and are
// kept so that a change meant to leave every output as it was (speed,
// structure) can prove it did: they hold no hand values, and a difference
// here is a change of behaviour to explain, never a file to refresh. The
// values themselves are checked by hand in the method tests and the golden
// cases.
//
// The projects: the bundled example, and the engine's largest analysis (500
// segments, all nine methods, 100 t-z depths) in English and S.I. units,
// in compression and in tension.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine_harness.h"
#include "run_control.h"

namespace orvex {
namespace {

namespace fs = std::filesystem;

class SilentConsole final : public Console {
 public:
  void put(std::string_view) override {}
  bool read_line(char*, std::size_t) override { return false; }
};

// Runs the project `name` (.or6d, with .cpt beside it when it exists) from
// `folder` in a fresh folder that is the current directory, so that the
// file-location lines of the report name no temporary folder.
struct Outputs {
  int status = -1;
  std::string report;
  std::string plot;
};

Outputs run_in_fresh_folder(const fs::path& folder, const std::string& name) {
  const test::TempDir dir;
  fs::copy_file(folder / (name + ".or6d"), fs::path(dir.path()) / (name + ".or6d"));
  const bool with_cpt = fs::exists(folder / (name + ".cpt"));
  if (with_cpt) fs::copy_file(folder / (name + ".cpt"), fs::path(dir.path()) / (name + ".cpt"));
  const fs::path previous = fs::current_path();
  fs::current_path(dir.path());
  RunFiles files;
  std::snprintf(files.project, sizeof files.project, "%s.or6d", name.c_str());
  std::snprintf(files.report, sizeof files.report, "%s.or6o", name.c_str());
  std::snprintf(files.plot, sizeof files.plot, "%s.or6p", name.c_str());
  if (with_cpt) std::snprintf(files.cpt, sizeof files.cpt, "%s.cpt", name.c_str());
  SilentConsole console;
  Outputs out;
  out.status = run_analysis(files, console, test::fixed_test_time);
  out.report = test::read_text_file(files.report);
  out.plot = test::read_text_file(files.plot);
  fs::current_path(previous);
  return out;
}

TEST(Regression, WholeRunsAreByteIdentical) {
  const fs::path regression = ORVEX_ENGINE_REGRESSION_DIR;
  const struct {
    fs::path folder;
    const char* name;
  } cases[] = {
      {ORVEX_EXAMPLES_DIR, "pipe_pile_sand_over_clay"},
      {regression, "largest_english_compression"},
      {regression, "largest_english_tension"},
      {regression, "largest_si_compression"},
      {regression, "largest_si_tension"},
  };
  for (const auto& c : cases) {
    const Outputs out = run_in_fresh_folder(c.folder, c.name);
    EXPECT_EQ(out.status, 0) << c.name;
    const std::string report = test::read_text_file((regression / (std::string(c.name) + ".or6o")).string());
    const std::string plot = test::read_text_file((regression / (std::string(c.name) + ".or6p")).string());
    ASSERT_FALSE(report.empty()) << c.name;
    ASSERT_FALSE(plot.empty()) << c.name;
    // Whole-file comparisons; on a difference, show the first line that differs.
    const auto first_difference = [](const std::string& a, const std::string& b) {
      const std::vector<std::string> la = test::lines_of(a);
      const std::vector<std::string> lb = test::lines_of(b);
      for (std::size_t i = 0; i < la.size() && i < lb.size(); ++i) {
        if (la[i] != lb[i]) return "line " + std::to_string(i + 1) + ":\n  " + la[i] + "\n  " + lb[i];
      }
      return std::string("line counts ") + std::to_string(la.size()) + " and " + std::to_string(lb.size());
    };
    EXPECT_TRUE(out.report == report) << c.name << " report, " << first_difference(out.report, report);
    EXPECT_TRUE(out.plot == plot) << c.name << " plot data, " << first_difference(out.plot, plot);
  }
}

}  // namespace
}  // namespace orvex
