// orvex: the command-line front end of the analysis engine, for single
// analyses and for batch studies.

#include <cstdio>
#include <string>
#include <vector>

#include "analysis_results.h"
#include "batch_run.h"
#include "command_line.h"
#include "console.h"
#include "common/engine_contract.h"
#include "project_run.h"
#include "report_clock.h"
#include "results_export.h"
#include "run_summary.h"

namespace {

constexpr int kUsageError = 64;

// The engine's console lines on standard output, or, when quiet, kept so
// that an error the engine could not put in a report can still be shown;
// nothing is ever asked.
class BatchConsole final : public orvex::Console {
 public:
  explicit BatchConsole(bool quiet) : quiet_(quiet) {}
  void put(std::string_view text) override {
    if (quiet_) {
      kept_.append(text);
    } else {
      standard_.put(text);
    }
  }
  bool read_line(char*, std::size_t) override { return false; }

  // The engine's error message among the kept lines, from "*** ERROR" to
  // the end, or empty.
  std::string error_lines() const {
    const std::size_t at = kept_.find("*** ERROR");
    return at == std::string::npos ? std::string() : kept_.substr(at);
  }

 private:
  bool quiet_;
  std::string kept_;
  orvex::StandardConsole standard_;
};

// `orvex run`: one analysis, its files named, then its results at a glance.
int run_one(const orvex::cli::CommandLine& line) {
  orvex::cli::ProjectFiles files = orvex::cli::files_beside(line.project);
  files.report = line.report;
  files.plot = line.plot;
  if (!line.cpt.empty()) files.cpt = line.cpt;
  if (line.no_cpt) files.cpt.clear();

  orvex::cli::fix_report_time();
  BatchConsole console(line.quiet);
  std::string error;
  const int status = orvex::cli::analyse_project(files, console, error);
  if (!error.empty()) {
    std::fprintf(stderr, "orvex: %s\n", error.c_str());
    return kUsageError;
  }
  switch (status) {
    case orvex::kStatusCompleted:
      std::printf("Report written to %s\nPlot data written to %s\n", files.report.c_str(), files.plot.c_str());
      break;
    case orvex::kStatusRefused:
      std::printf("The analysis was refused; the report %s says why.\n", files.report.c_str());
      return status;
    default: {
      const std::string reason = orvex::cli::failure_reason(files.report);
      if (!reason.empty()) {
        std::fprintf(stderr, "orvex: the analysis could not be done: %s\n(the report %s says so)\n", reason.c_str(),
                     files.report.c_str());
      } else {
        // Without a report the engine's console lines say why; shown here
        // when --quiet kept them back.
        std::fprintf(stderr, "orvex: the analysis could not be done.\n%s", console.error_lines().c_str());
      }
      return status;
    }
  }
  if (line.quiet && !line.csv && !line.json) return status;
  orvex::cli::AnalysisResults results;
  try {
    results = orvex::cli::read_analysis_results(files.report, files.plot);
  } catch (const orvex::cli::ResultsError& problem) {
    std::fprintf(stderr, "orvex: the results cannot be read back: %s\n", problem.what());
    return orvex::kStatusBadInput;
  }
  if (line.csv || line.json) {
    const std::vector<std::string> written =
        orvex::cli::write_exports(results, files.project, files.report, line.csv, line.json, error);
    for (const std::string& path : written) std::printf("Table written to %s\n", path.c_str());
    if (!error.empty()) {
      std::fprintf(stderr, "orvex: %s\n", error.c_str());
      return orvex::kStatusBadInput;
    }
  }
  if (!line.quiet) {
    orvex::cli::SummaryRow glance;
    orvex::cli::take_glance_figures(results, glance);
    std::printf("\n%s", orvex::cli::glance_text(glance).c_str());
  }
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  using orvex::cli::CommandLine;
  const CommandLine line = orvex::cli::parse_command_line(std::vector<std::string>(argv + 1, argv + argc));
  switch (line.action) {
    case CommandLine::Action::Help:
      std::fputs(orvex::cli::kUsage, stdout);
      return 0;
    case CommandLine::Action::Version:
      std::printf("orvex %s\n", orvex::kProgramVersion);
      return 0;
    case CommandLine::Action::Error:
      std::fprintf(stderr, "orvex: %s\n\n%s", line.error.c_str(), orvex::cli::kUsage);
      return kUsageError;
    case CommandLine::Action::Batch:
      return orvex::cli::run_batch(line);
    case CommandLine::Action::Run:
      break;
  }
  return run_one(line);
}
