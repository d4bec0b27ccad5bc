#pragma once

#include <memory>
#include <string>

#include "engine_run.h"
#include "methods/method_workspace.h"
#include "project_builder.h"
#include "text_sink.h"

namespace orvex::test {

// A temporary folder removed with everything in it when the object goes.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::string& path() const { return path_; }
  std::string file(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

std::string read_text_file(const std::string& path);
void write_text_file(const std::string& path, const std::string& text);

// Collects engine text in memory.
class StringSink final : public TextSink {
 public:
  void put(std::string_view text) override { text_.append(text); }
  const std::string& text() const { return text_; }
  void clear() { text_.clear(); }

 private:
  std::string text_;
};

// The local time every test run reports: 5 March 2026, 09:07:03.
std::tm fixed_test_time();

// Outcome of a whole analysis run on files in a temporary folder.
struct RunOutput {
  int status = -1;
  std::string report;
  std::string plot;
  std::string console;
  bool report_exists = false;
  bool plot_exists = false;
};

// Writes the project (and the CPT text when not empty) as project.or6d /
// project.cpt and runs one analysis as the command-line front end does.
RunOutput run_engine(const std::string& project_text, const std::string& cpt_text = {});
RunOutput run_engine(const SampleProject& project, const std::string& cpt_text = {});

// Runs the capacity driver in-process on a project and keeps the whole run
// state, so tests can read the methods' per-segment and per-node results.
class EngineHarness {
 public:
  explicit EngineHarness(const SampleProject& project, const std::string& cpt_text = {});
  explicit EngineHarness(const std::string& project_text, const std::string& cpt_text = {});

  const MethodWorkspace& method(MethodIndex index) const { return run_->workspaces[static_cast<int>(index)]; }
  const SoilProfile& soil() const { return run_->soil; }
  const ProjectInput& project() const { return run_->project; }
  const CptData& cpt() const { return run_->cpt; }
  const SettlementInput& settlement() const { return run_->settlement; }
  const std::string& report() const { return report_.text(); }
  const std::string& plot() const { return plot_.text(); }

 private:
  void run(const std::string& project_text, const std::string& cpt_text);

  std::unique_ptr<EngineRun> run_;
  StringSink report_;
  StringSink plot_;
};

// Lines of a text, without their line ends.
std::vector<std::string> lines_of(const std::string& text);

}  // namespace orvex::test
