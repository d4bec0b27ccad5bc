/*
 * Runs the engine for tests in two ways. run_engine writes the project, and any CPT text, into a
 * fresh temporary folder, calls run_analysis as the command-line front end does, and returns the
 * status, console text, report and plot read back from disk. EngineHarness reads the same input
 * in-process, snaps the layers and runs only the capacity driver, keeping the run state and the
 * report and plot text in memory. Input errors and too many segments are recorded as test failures
 * instead of escaping as exceptions.
 */
#include "engine_harness.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "capacity_driver.h"
#include "console.h"
#include "input_error.h"
#include "project_input.h"
#include "report_writer.h"
#include "run_control.h"

namespace orvex::test {

namespace {

// Collects console output into a string owned by the caller. read_line always returns false, so
// the engine gets no answer to any prompt.
class CapturingConsole final : public Console {
 public:
  explicit CapturingConsole(std::string& text) : text_(text) {}
  void put(std::string_view text) override { text_.append(text); }
  bool read_line(char*, std::size_t) override { return false; }

 private:
  std::string& text_;
};

// Writes at most kMaxPathLength characters plus the terminator, so a longer path is cut off.
void copy_into(char* out, const std::string& text) { std::snprintf(out, kMaxPathLength + 1, "%s", text.c_str()); }

}  // namespace

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "orvex-test-XXXXXX").string();
  // mkdtemp replaces the XXXXXX in the buffer itself, so pattern then holds the name of the folder
  // it created.
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot create a temporary folder");
  path_ = pattern;
}

TempDir::~TempDir() {
  // Uses the error_code overload so the destructor never throws.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::string read_text_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void write_text_file(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
}

std::tm fixed_test_time() {
  std::tm t{};
  t.tm_year = 2026 - 1900;
  t.tm_mon = 2;
  t.tm_mday = 5;
  t.tm_hour = 9;
  t.tm_min = 7;
  t.tm_sec = 3;
  return t;
}

RunOutput run_engine(const std::string& project_text, const std::string& cpt_text) {
  TempDir dir;
  write_text_file(dir.file("project.or6d"), project_text);
  RunFiles files;
  copy_into(files.project, dir.file("project.or6d"));
  copy_into(files.report, dir.file("project.or6o"));
  copy_into(files.plot, dir.file("project.or6p"));
  if (!cpt_text.empty()) {
    write_text_file(dir.file("project.cpt"), cpt_text);
    copy_into(files.cpt, dir.file("project.cpt"));
  }
  RunOutput out;
  CapturingConsole console(out.console);
  out.status = run_analysis(files, console, fixed_test_time);
  // Checks whether each file exists before reading it back, because a missing file and an empty
  // one are both read as empty text.
  out.report_exists = std::filesystem::exists(files.report);
  out.plot_exists = std::filesystem::exists(files.plot);
  out.report = read_text_file(files.report);
  out.plot = read_text_file(files.plot);
  return out;
}

RunOutput run_engine(const SampleProject& project, const std::string& cpt_text) {
  return run_engine(project_file_text(project), cpt_text);
}

EngineHarness::EngineHarness(const SampleProject& project, const std::string& cpt_text) {
  run(project_file_text(project), cpt_text);
}

EngineHarness::EngineHarness(const std::string& project_text, const std::string& cpt_text) {
  run(project_text, cpt_text);
}

void EngineHarness::run(const std::string& project_text, const std::string& cpt_text) {
  // Every run starts from a new EngineRun, so nothing is carried over from an earlier project.
  run_ = std::make_unique<EngineRun>();
  TempDir dir;
  write_text_file(dir.file("p.or6d"), project_text);
  std::FILE* file = std::fopen(dir.file("p.or6d").c_str(), "r");
  try {
    read_project_input(file, "p.or6d", run_->project);
    std::fclose(file);
    if (!cpt_text.empty()) {
      write_text_file(dir.file("p.cpt"), cpt_text);
      file = std::fopen(dir.file("p.cpt").c_str(), "r");
      read_cpt_data(file, "p.cpt", run_->cpt);
      std::fclose(file);
    }
  } catch (const InputError& error) {
    std::fclose(file);
    ADD_FAILURE() << error.message();
    return;
  }
  const long long segments = segment_count(run_->project);
  if (segments > kMaxSegments) {
    ADD_FAILURE() << "too many segments: " << segments;
    return;
  }
  // Snapping happens only after the segment count has passed the kMaxSegments check, so the cast
  // to int below stays in range.
  snap_layers(run_->project);
  ReportWriter report(report_);
  ReportWriter plot(plot_);
  CapacityRun capacity{run_->project, run_->cpt, run_->soil, run_->workspaces, run_->settlement};
  run_capacity_driver(capacity, static_cast<int>(segments), report, plot);
}

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  // A final newline adds no empty last line, but a blank line inside the text is kept; empty text
  // gives no lines.
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

}  // namespace orvex::test
