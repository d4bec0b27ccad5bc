/*
 * Runs a batch of project analyses. It gathers project files from the given files and folders,
 * keeps this run's shard, and forks up to `jobs` worker processes. Each worker runs one analysis
 * and returns its status as its exit code. The parent waits for any worker to end, reads that
 * project's report and plot data file back into a summary row, and writes its exports. At the end
 * it prints the summary table and writes the summary CSV. If no worker can be forked while none is
 * running, it analyses projects in its own process, one at a time.
 */
#include "batch_run.h"

#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <system_error>

#include "analysis_results.h"
#include "engine_limits.h"
#include "project_run.h"
#include "report_clock.h"
#include "results_export.h"
#include "run_summary.h"
#include "text_output.h"

namespace orvex::cli {

namespace {

namespace fs = std::filesystem;

// Exit codes of run_batch: 1 when any project did not complete, 2 when the projects cannot be
// collected or the summary file cannot be written.
constexpr int kExitSomeDidNotComplete = 1;
constexpr int kExitFiles = 2;
// A worker that could not even report its status.
constexpr int kWorkerBroken = 3;

// The extension is compared in lower case, so "PILE.OR6D" counts as a project.
bool is_project_file(const fs::path& path) {
  std::string extension = path.extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return extension == ".or6d";
}

// Counts the cores this process may run on, so a process limited to 4 of 16 cores starts 4
// workers. It falls back to the online count, then to 1.
int core_count() {
  cpu_set_t cpus;
  if (sched_getaffinity(0, sizeof cpus, &cpus) == 0) return std::max(1, CPU_COUNT(&cpus));
  const long online = sysconf(_SC_NPROCESSORS_ONLN);
  return online > 0 ? static_cast<int>(online) : 1;
}

// The work of one worker process: one analysis, its status as exit code.
[[noreturn]] void run_worker(const std::string& project) {
  SilentConsole console;
  std::string error;
  const int status = analyse_project(files_beside(project), console, error);
  // _exit skips the flushing that exit does, so every stdio stream is flushed here first, or the
  // worker's buffered output would be lost.
  std::fflush(nullptr);
  ::_exit(status);
}

// The summary row of a project whose analysis ended with `status`, or
// whose worker was ended by signal `signal` (0: none).
SummaryRow summarize(const std::string& project, int status, int signal, const CommandLine& line) {
  // A completed status still becomes "failed" when its files cannot be read back or its exports
  // cannot be written. Any other status takes its reason from the report first, then from the
  // signal.
  SummaryRow row;
  row.project = project;
  const ProjectFiles files = files_beside(project);
  if (status == kStatusCompleted) {
    try {
      const AnalysisResults results = read_analysis_results(files.report, files.plot);
      take_glance_figures(results, row);
      row.status = "completed";
      std::string error;
      write_exports(results, files.project, files.report, line.csv, line.json, error);
      if (!error.empty()) {
        row.status = "failed";
        row.reason = error;
      }
    } catch (const ResultsError& error) {
      row.status = "failed";
      row.reason = error.what();
    }
    return row;
  }
  row.status = status == kStatusRefused ? "refused" : "failed";
  row.reason = failure_reason(files.report);
  if (row.reason.empty()) {
    row.reason = signal != 0 ? "the analysis ended abnormally (signal " + std::to_string(signal) + ")"
                             : "no report says why";
  }
  return row;
}

// The progress line on a terminal, rewritten in place.
class Progress {
 public:
  // Shown only when stdout is a terminal, so redirected output carries no escape sequences.
  explicit Progress(std::size_t total) : total_(total), shown_(::isatty(STDOUT_FILENO) == 1) {}

  void update(std::size_t done, std::size_t failures) {
    if (!shown_) return;
    const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    // "\r\033[K" returns to the start of the line and erases it, so each update overwrites the
    // last.
    std::printf("\r\033[K%zu/%zu projects done, %zu failed, %.1f s", done, total_, failures, elapsed);
    std::fflush(stdout);
  }

  void clear() {
    if (!shown_) return;
    std::printf("\r\033[K");
    std::fflush(stdout);
  }

 private:
  std::size_t total_;
  bool shown_;
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

}  // namespace

bool collect_projects(const std::vector<std::string>& inputs, std::vector<std::string>& projects,
                      std::string& error) {
  projects.clear();
  for (const std::string& input : inputs) {
    std::error_code code;
    const fs::file_status status = fs::status(input, code);
    if (fs::is_regular_file(status)) {
      projects.push_back(input);
    } else if (fs::is_directory(status)) {
      // Folders that cannot be entered are skipped, but any other error while walking stops the
      // whole collection.
      fs::recursive_directory_iterator entries(input, fs::directory_options::skip_permission_denied, code);
      for (; !code && entries != fs::recursive_directory_iterator(); entries.increment(code)) {
        if (entries->is_regular_file(code) && is_project_file(entries->path())) {
          projects.push_back(entries->path().string());
        }
      }
      if (code) {
        error = "cannot read the folder " + input + ": " + code.message();
        return false;
      }
    } else {
      error = input + ": no such project file or folder";
      return false;
    }
  }
  // Sorting then removing neighbours drops a project reached twice through the same path spelling,
  // so it runs once.
  std::sort(projects.begin(), projects.end());
  projects.erase(std::unique(projects.begin(), projects.end()), projects.end());
  if (projects.empty()) {
    error = "no project file (.or6d) found";
    return false;
  }
  return true;
}

std::vector<std::string> shard_of(const std::vector<std::string>& projects, int index, int count) {
  std::vector<std::string> shard;
  // Shards count from 1 and take every count-th project. Index 2 of 3 over seven projects takes
  // the second and fifth.
  for (std::size_t i = static_cast<std::size_t>(index - 1); i < projects.size(); i += static_cast<std::size_t>(count)) {
    shard.push_back(projects[i]);
  }
  return shard;
}

int run_batch(const CommandLine& line) {
  std::vector<std::string> all;
  std::string error;
  if (!collect_projects(line.inputs, all, error)) {
    std::fprintf(stderr, "orvex: %s\n", error.c_str());
    return kExitFiles;
  }
  const std::vector<std::string> projects = shard_of(all, line.shard_index, line.shard_count);
  // A jobs value of 0 or less means one worker per usable core.
  const std::size_t jobs = static_cast<std::size_t>(line.jobs > 0 ? line.jobs : core_count());
  fix_report_time();
  std::fflush(nullptr);  // nothing buffered may be written twice by the workers

  std::vector<SummaryRow> rows(projects.size());
  std::map<pid_t, std::size_t> running;
  std::size_t next = 0;
  std::size_t done = 0;
  std::size_t failures = 0;
  Progress progress(projects.size());
  progress.update(0, 0);
  while (next < projects.size() || !running.empty()) {
    while (running.size() < jobs && next < projects.size()) {
      const pid_t worker = ::fork();
      if (worker == 0) run_worker(projects[next]);
      if (worker < 0) {
        // Fork failed but workers are running: leave the loop to wait for one, then fork again on
        // the next pass.
        if (!running.empty()) break;  // wait for a worker to end, then try again
        // No worker at all can be started: analyse here, one at a time.
        SilentConsole console;
        std::string ignored;
        const int status = analyse_project(files_beside(projects[next]), console, ignored);
        rows[next] = summarize(projects[next], status, 0, line);
        failures += rows[next].status == "completed" ? 0 : 1;
        progress.update(++done, failures);
        ++next;
        continue;
      }
      running.emplace(worker, next++);
    }
    // Reached after projects were analysed in this process with no worker left to wait for.
    if (running.empty()) continue;
    int wait_status = 0;
    // Waits for any child. An interrupted wait is retried; any other failure ends the loop and
    // leaves the unfinished rows empty.
    const pid_t ended = ::waitpid(-1, &wait_status, 0);
    if (ended < 0) {
      if (errno == EINTR) continue;
      break;
    }
    const auto worker = running.find(ended);
    // A child not started by this loop is ignored.
    if (worker == running.end()) continue;
    const std::size_t index = worker->second;
    running.erase(worker);
    // A worker killed by a signal has no exit code; it is summarized as broken with the signal's
    // number, which its reason names when the report says nothing.
    rows[index] = WIFEXITED(wait_status) ? summarize(projects[index], WEXITSTATUS(wait_status), 0, line)
                                         : summarize(projects[index], kWorkerBroken,
                                                     WIFSIGNALED(wait_status) ? WTERMSIG(wait_status) : 0, line);
    failures += rows[index].status == "completed" ? 0 : 1;
    progress.update(++done, failures);
  }
  progress.clear();
  // Workers that could no longer be waited for (never seen in practice).
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // Summarize always sets a status, so an empty status marks a project whose worker was never
    // collected.
    if (!rows[i].status.empty()) continue;
    rows[i] = summarize(projects[i], kWorkerBroken, 0, line);
    rows[i].reason = "its worker process was lost";
    ++failures;
  }

  std::fputs(summary_table_text(rows).c_str(), stdout);
  std::fflush(stdout);
  if (!write_text_file(line.summary, summary_csv(rows), error)) {
    std::fprintf(stderr, "orvex: %s\n", error.c_str());
    return kExitFiles;
  }
  // 0 only when every project completed.
  return failures == 0 ? 0 : kExitSomeDidNotComplete;
}

}  // namespace orvex::cli
