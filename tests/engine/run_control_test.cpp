/*
 * Tests the run-control entry point `run_request` with real files in a temporary working folder.
 * The global `operator new` is replaced so that one test can count allocations made during a
 * single run. `RunControlTest` moves the working directory into its temp folder, then writes
 * `names.dat`, a project file and a CPT file. `ScriptedConsole` feeds prompt answers from a queue
 * and records everything printed. Each test builds its inputs, calls `run` with a request code,
 * and checks the returned status, the console text and the report and plot files.
 */
#include "run_control.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <new>
#include <string>

#include "engine_harness.h"
#include "engine_limits.h"
#include "project_builder.h"

// Counts the allocations of operator new while a run is watched, to show
// that an analysis allocates nothing beyond its one state object.
namespace {
// The counter only runs while `watching` is set. Allocations made by gtest, the fixture and file
// setup therefore stay out of the count. Both are atomic because `operator new` may be called from
// any thread.
std::atomic<bool> watching{false};
std::atomic<int> allocations{0};
}  // namespace

#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
// A request of zero bytes asks `malloc` for one byte instead. `malloc(0)` may return null, which
// this function would wrongly treat as failure and turn into `std::bad_alloc`.
void* operator new(std::size_t size) {
  if (watching) ++allocations;
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
// The nothrow form counts in the same way. On failure it returns null instead of throwing, as the
// nothrow contract requires.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  if (watching) ++allocations;
  return std::malloc(size == 0 ? 1 : size);
}
// Every replaced `new` gets its memory from `malloc`, so every `delete` form frees with
// `std::free`. The sized form ignores its size argument.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace orvex {
namespace {

using test::SampleLayer;
using test::SampleProject;
using test::SoilValues;

// A console that answers the fallback prompts from a list.
class ScriptedConsole final : public Console {
 public:
  explicit ScriptedConsole(std::deque<std::string> answers = {}) : answers_(std::move(answers)) {}
  void put(std::string_view text) override { output_.append(text); }
  // An empty queue returns false, which the run sees as closed console input. `snprintf` copies
  // the front answer cut to fit `size` and always ends it with a NUL when `size` is nonzero.
  bool read_line(char* line, std::size_t size) override {
    if (answers_.empty()) return false;
    std::snprintf(line, size, "%s", answers_.front().c_str());
    answers_.pop_front();
    return true;
  }
  const std::string& output() const { return output_; }

 private:
  std::deque<std::string> answers_;
  std::string output_;
};

// Runs tests inside a temporary folder that holds names.dat.
class RunControlTest : public ::testing::Test {
 protected:
  // `run_request` looks for `names.dat` in the current directory, so the test must switch into the
  // temp folder. `TearDown` restores the previous directory so later tests don't run inside a
  // folder that has already been removed.
  void SetUp() override {
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(dir_.path());
  }
  void TearDown() override { std::filesystem::current_path(previous_); }

  std::string path(const std::string& name) const { return dir_.file(name); }

  void write_names(int lines, const std::string& line4 = "0") {
    const std::string all[] = {"2014.6.7", "ORVEX", "test", line4, path("p.or6d"), path("p.or6o"),
                               path("p.or6p"), path("p.cpt")};
    std::string text;
    for (int i = 0; i < lines; ++i) text += all[i] + "\r\n";
    test::write_text_file(path("names.dat"), text);
  }

  // Builds one uniform sand layer ending at `profile_bottom`. That value is what the profile-depth
  // check compares against the 42 ft requirement.
  static SampleProject sand_project(double profile_bottom) {
    SampleProject p;
    SoilValues sand;
    sand.ko = 0.8;
    sand.unit_weight = 60.0;
    sand.friction_angle = 30.0;
    sand.nq = 20.0;
    p.layers.push_back(SampleLayer::uniform(1, profile_bottom, sand));
    return p;
  }

  // Writes a minimal CPT file next to the project so that the run doesn't stop on a missing CPT
  // file.
  void write_project(const SampleProject& p) {
    test::write_text_file(path("p.or6d"), test::project_file_text(p));
    test::write_text_file(path("p.cpt"), " 1 0\r\n");
  }

  // A fixed clock makes the report's date and time line the same on every run, so whole reports
  // can be compared exactly.
  int run(int code, ScriptedConsole& console) { return run_request(code, console, test::fixed_test_time); }

  std::string report() const { return test::read_text_file(path("p.or6o")); }
  std::string plot() const { return test::read_text_file(path("p.or6p")); }

 private:
  test::TempDir dir_;
  std::filesystem::path previous_;
};

TEST_F(RunControlTest, OtherRequestCodesTouchNothing) {
  write_names(8);
  write_project(sand_project(60.0));
  test::write_text_file(path("p.or6o"), "earlier report");
  test::write_text_file(path("p.or6p"), "earlier plot");
  // Only request code 6 starts a run. Every other code returns 1, prints nothing and leaves the
  // earlier report and plot untouched.
  for (int code : {0, 1, 5, 7, -6}) {
    ScriptedConsole console;
    EXPECT_EQ(run(code, console), 1);
    EXPECT_EQ(console.output(), "");
  }
  EXPECT_EQ(report(), "earlier report");
  EXPECT_EQ(plot(), "earlier plot");
}

TEST_F(RunControlTest, NormalRunCompletesAndLeavesNamesDat) {
  write_names(8);
  write_project(sand_project(60.0));
  ScriptedConsole console;
  EXPECT_EQ(run(6, console), 0);
  EXPECT_TRUE(std::filesystem::exists(path("names.dat")));
  EXPECT_NE(report().find("* COMPUTATION RESULT *"), std::string::npos);
  EXPECT_NE(plot(), "");
  EXPECT_NE(console.output().find("\n\n         COMPUTATION IS PROCEEDING........\n"), std::string::npos);
}

TEST_F(RunControlTest, IdentificationNumberDoesNotMatterAndRunsRepeatExactly) {
  write_project(sand_project(60.0));
  write_names(8, "0");
  ScriptedConsole first;
  ASSERT_EQ(run(6, first), 0);
  const std::string report_a = report();
  const std::string plot_a = plot();
  write_names(8, "123456");
  ScriptedConsole second;
  ASSERT_EQ(run(6, second), 0);
  EXPECT_EQ(report(), report_a);
  EXPECT_EQ(plot(), plot_a);
}

TEST_F(RunControlTest, IncompleteNamesDatAsksOnTheConsole) {
  write_names(4);
  write_project(sand_project(60.0));
  // With four lines in `names.dat`, the three prompts are answered in this order: input, output,
  // graphic data.
  ScriptedConsole console({path("p.or6d"), path("p.or6o"), path("p.or6p")});
  EXPECT_EQ(run(6, console), 0);
  EXPECT_NE(console.output().find("\n\n       ENTER A FILE NAME FOR YOUR INPUT FILE.\n ENTER >\n"
                                  "\n\n       ENTER A FILE NAME FOR YOUR OUTPUT FILE.\n ENTER >\n"
                                  "\n\n       ENTER A FILE NAME FOR YOUR GRAPHIC DATA FILE.\n ENTER >\n"),
            std::string::npos)
      << console.output();
  EXPECT_NE(report().find("* COMPUTATION RESULT *"), std::string::npos);
}

TEST_F(RunControlTest, ClosedConsoleStopsTheFallbackWithStatus2) {
  write_names(6);
  // Six lines supply the input and output paths, so the first prompt asks for the graphic file.
  // After the one queued answer, any later prompt finds an empty queue and the run returns
  // `kStatusBadInput`.
  ScriptedConsole console({path("p.or6d")});  // then the input ends
  EXPECT_EQ(run(6, console), kStatusBadInput);
  EXPECT_NE(console.output().find("*** ERROR - NO FILE NAME WAS ENTERED; THE RUN STOPS."), std::string::npos);
}

TEST_F(RunControlTest, MissingOrShortNamesDat) {
  ScriptedConsole none;
  EXPECT_EQ(run(6, none), kStatusBadInput);
  EXPECT_NE(none.output().find("THE RUN-CONTROL FILE names.dat CANNOT BE READ."), std::string::npos);
  // A file of three lines stops before the identification line, which is a different error from a
  // missing `names.dat`.
  write_names(3);
  ScriptedConsole short_file;
  EXPECT_EQ(run(6, short_file), kStatusBadInput);
  EXPECT_NE(short_file.output().find("ENDS BEFORE LINE 4."), std::string::npos);
}

TEST_F(RunControlTest, LongPathsAreReadInFull) {
  // A path longer than 255 characters must not be cut: the cut path would
  // name another file.
  const std::string folder = path(std::string(150, 'a')) + "/" + std::string(150, 'b');
  std::filesystem::create_directories(folder);
  test::write_text_file(folder + "/p.or6d", test::project_file_text(sand_project(60.0)));
  test::write_text_file(path("names.dat"), "2014.6.7\r\nx\r\nx\r\n0\r\n" + folder + "/p.or6d\r\n" + folder +
                                               "/p.or6o\r\n" + folder + "/p.or6p\r\n\r\n");
  ScriptedConsole console;
  EXPECT_EQ(run(6, console), 0);
  EXPECT_TRUE(std::filesystem::exists(folder + "/p.or6o"));
}

// Required depth: 40 ft embedded plus two diameters of 12 in = 42 ft.
TEST_F(RunControlTest, ProfileDepthCheck) {
  write_names(8);
  write_project(sand_project(42.0));
  ScriptedConsole exact;
  EXPECT_EQ(run(6, exact), 0);
  EXPECT_EQ(exact.output().find("NO SOIL INFORMATION"), std::string::npos);

  // 41.99 ft is just below the 42 ft requirement. The run returns 1, the report ends with the
  // refusal right after the date line, and no plot data is written.
  write_project(sand_project(41.99));
  ScriptedConsole shallow;
  EXPECT_EQ(run(6, shallow), 1);
  const std::string text = report();
  const std::string date = "               Date:  March 05, 2026     Time:  09:07:03\n";
  const std::string refusal =
      "\n\n          COMPUTATION DOES NOT PROCEED BECAUSE THE DEEPEST SOIL PROFILE   41.99 FT.\n"
      "          IS LESS THAN PILE EMBEDDED LENGTH PLUS TWO TIMES THE PILE DIAMETER      42.00 FT.\n";
  ASSERT_NE(text.find(date), std::string::npos);
  EXPECT_EQ(text.substr(text.find(date) + date.size()), refusal);
  EXPECT_EQ(plot(), "");
  EXPECT_NE(shallow.output().find(
                "\n\n\n          COMPUTATION DOES NOT PROCEED BECAUSE NO SOIL INFORMATION\n"
                "          WAS PROVIDED AT THE DEPTH      42.00 FT.\n"
                "          PLEASE NOTE THAT SOIL SHOULD EXTEND AT LEAST THE \n"
                "           PILE LENGTH PLUS TWO PILE DIAMETERS\n"),
            std::string::npos);
}

TEST_F(RunControlTest, TooManySegmentsIsRefused) {
  write_names(8);
  SampleProject p = sand_project(60.0);
  // The expected refusal follows the input information section, so the input is still echoed
  // before the segment check stops the run.
  p.increment = 0.1;  // 600 segments
  write_project(p);
  ScriptedConsole console;
  EXPECT_EQ(run(6, console), 1);
  const std::string refusal =
      "* COMPUTATION RESULT *\n          **********************\n\n\n"
      " YOUR NUMBERS OF SEGMENT  600 IS LARGER THAN\n"
      " DEFAULT VALUE 500. YOU MIGHT WANT TO CHANGE THE LENGTH OF \n"
      " SEGMENT OR CONSULT QUENDO, INC. FOR CHANGING THE DEFAULT VALUE\n";
  const std::string text = report();
  ASSERT_GE(text.size(), refusal.size());
  EXPECT_EQ(text.substr(text.size() - refusal.size()), refusal);
  EXPECT_NE(text.find("* INPUT INFORMATION *"), std::string::npos);
  EXPECT_EQ(plot(), "");
  EXPECT_NE(console.output().find(" YOUR NUMBERS OF SEGMENT  600 IS LARGER THAN"), std::string::npos);
}

TEST_F(RunControlTest, OutputsMayNotReplaceTheInput) {
  // The report path here is the same as the project path. The run must refuse with
  // `kStatusBadInput` before opening the report, or it would overwrite the input.
  test::write_text_file(path("names.dat"), "2014.6.7\r\nx\r\nx\r\n0\r\n" + path("p.or6d") + "\r\n" + path("p.or6d") +
                                               "\r\n" + path("p.or6p") + "\r\n\r\n");
  write_project(sand_project(60.0));
  const std::string before = test::read_text_file(path("p.or6d"));
  ScriptedConsole console;
  EXPECT_EQ(run(6, console), kStatusBadInput);
  EXPECT_EQ(test::read_text_file(path("p.or6d")), before);
}

TEST_F(RunControlTest, UnwritableReportLeavesStatus2) {
  write_project(sand_project(60.0));
  // The `missing` folder is never created, so opening the report fails and only the console can
  // carry the error.
  test::write_text_file(path("names.dat"), "2014.6.7\r\nx\r\nx\r\n0\r\n" + path("p.or6d") + "\r\n" +
                                               path("missing/p.or6o") + "\r\n" + path("p.or6p") + "\r\n\r\n");
  ScriptedConsole console;
  EXPECT_EQ(run(6, console), kStatusBadInput);
  EXPECT_NE(console.output().find("*** ERROR - THE REPORT FILE CANNOT BE WRITTEN: "), std::string::npos);
}

TEST_F(RunControlTest, MissingProjectOrCptFileIsReported) {
  write_names(8);
  ScriptedConsole no_project;
  EXPECT_EQ(run(6, no_project), kStatusBadInput);
  EXPECT_NE(report().find("THE PROJECT INPUT FILE " + path("p.or6d") + " CANNOT BE READ: NO SUCH FILE OR DIRECTORY"),
            std::string::npos);
  // The project file is written directly instead of through `write_project`, so `p.cpt` is still
  // absent and the second run fails on the CPT file.
  test::write_text_file(path("p.or6d"), test::project_file_text(sand_project(60.0)));
  ScriptedConsole no_cpt;
  EXPECT_EQ(run(6, no_cpt), kStatusBadInput);
  EXPECT_NE(report().find("THE CPT DATA FILE " + path("p.cpt") + " CANNOT BE READ"), std::string::npos);
}

TEST_F(RunControlTest, AnalysisAllocatesOnlyItsStateObject) {
  write_names(8);
  SampleProject p = sand_project(120.0);
  p.tz_depths = {5.0, 20.0};
  write_project(p);
  // This console holds no string, so `put` allocates nothing and cannot add to the count.
  class SilentConsole final : public Console {
   public:
    void put(std::string_view) override {}
    bool read_line(char*, std::size_t) override { return false; }
  } console;
  // The counter is reset, and `watching` is switched on and off tightly around `run_request`. The
  // 120 ft profile with two t-z depths makes the run go through a full analysis while being
  // counted.
  allocations = 0;
  watching = true;
  const int status = run_request(6, console, test::fixed_test_time);
  watching = false;
  EXPECT_EQ(status, 0);
  EXPECT_EQ(allocations.load(), 1);  // the run state itself
}

}  // namespace
}  // namespace orvex
