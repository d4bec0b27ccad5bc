/*
 * Copies the string paths of a ProjectFiles into the fixed-size path buffers of RunFiles and hands
 * them to run_analysis, with report_time as the engine's clock; files_beside derives the default
 * sibling paths and takes the CPT file only when it is a regular file.
 */
#include "project_run.h"

#include <sys/stat.h>

#include <cstring>

#include "command_line.h"
#include "engine_limits.h"
#include "report_clock.h"
#include "run_control.h"

namespace orvex::cli {

namespace {

bool is_file(const std::string& path) {
  struct stat info;
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool set_path(char* out, const std::string& path, const char* what, std::string& error) {
  // An accepted path makes memcpy write path.size() + 1 bytes, its terminator included, so up to
  // kMaxPathLength + 1 bytes go into `out`.
  if (path.size() > static_cast<std::size_t>(kMaxPathLength)) {
    error = std::string("the path of the ") + what + " is longer than " + std::to_string(kMaxPathLength) +
            " characters";
    return false;
  }
  std::memcpy(out, path.c_str(), path.size() + 1);
  return true;
}

}  // namespace

ProjectFiles files_beside(const std::string& project) {
  ProjectFiles files;
  files.project = project;
  files.report = replace_extension(project, ".or6o");
  files.plot = replace_extension(project, ".or6p");
  const std::string cpt = replace_extension(project, ".cpt");
  if (is_file(cpt)) files.cpt = cpt;
  return files;
}

int analyse_project(const ProjectFiles& files, Console& console, std::string& error) {
  RunFiles run;
  if (!set_path(run.project, files.project, "project file", error) ||
      !set_path(run.report, files.report, "report", error) || !set_path(run.plot, files.plot, "plot data file", error) ||
      !set_path(run.cpt, files.cpt, "CPT file", error)) {
    return kStatusBadInput;
  }
  return run_analysis(run, console, report_time);
}

}  // namespace orvex::cli
