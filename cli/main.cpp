// orvex: the command-line front end of the analysis engine, for batch use.

#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "command_line.h"
#include "console.h"
#include "common/engine_contract.h"
#include "run_control.h"

namespace {

constexpr int kUsageError = 64;

bool exists(const std::string& path) {
  struct stat info;
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// A console for batch runs: lines go to standard output (or nowhere), and
// nothing is ever asked.
class BatchConsole final : public orvex::Console {
 public:
  explicit BatchConsole(bool quiet) : quiet_(quiet) {}
  void put(std::string_view text) override {
    if (!quiet_) standard_.put(text);
  }
  bool read_line(char*, std::size_t) override { return false; }

 private:
  bool quiet_;
  orvex::StandardConsole standard_;
};

bool set_path(char* out, const std::string& path, const char* what) {
  if (path.size() > static_cast<std::size_t>(orvex::kMaxPathLength)) {
    std::fprintf(stderr, "orvex: the path of the %s is longer than %d characters\n", what, orvex::kMaxPathLength);
    return false;
  }
  std::memcpy(out, path.c_str(), path.size() + 1);
  return true;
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
    case CommandLine::Action::Run:
      break;
  }

  std::string cpt = line.cpt;
  if (cpt.empty() && !line.no_cpt) {
    const std::string beside = orvex::cli::replace_extension(line.project, ".cpt");
    if (exists(beside)) cpt = beside;
  }
  orvex::RunFiles files;
  if (!set_path(files.project, line.project, "project file") || !set_path(files.report, line.report, "report") ||
      !set_path(files.plot, line.plot, "plot data file") || !set_path(files.cpt, cpt, "CPT file")) {
    return kUsageError;
  }

  BatchConsole console(line.quiet);
  const int status = orvex::run_analysis(files, console);
  switch (status) {
    case orvex::kStatusCompleted:
      std::printf("Report written to %s\nPlot data written to %s\n", files.report, files.plot);
      break;
    case orvex::kStatusRefused:
      std::printf("The analysis was refused; the report %s says why.\n", files.report);
      break;
    default:
      if (exists(line.report)) {
        std::fprintf(stderr, "orvex: the analysis could not be done; the report %s says why.\n", files.report);
      } else {
        std::fprintf(stderr, "orvex: the analysis could not be done.\n");
      }
      break;
  }
  return status;
}
