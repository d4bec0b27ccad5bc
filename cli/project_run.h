#pragma once

#include <string>

#include "console.h"

namespace orvex::cli {

// The files of one analysis: the project, the report and the plot data file
// to write, and the CPT file to read (empty: none).
struct ProjectFiles {
  std::string project;
  std::string report;
  std::string plot;
  std::string cpt;
};

// The files of a project analysed where it lies: the report and the plot
// data file beside it, and its companion CPT file when one exists.
ProjectFiles files_beside(const std::string& project);

// A console that shows nothing and is never asked anything.
class SilentConsole final : public Console {
 public:
  void put(std::string_view) override {}
  bool read_line(char*, std::size_t) override { return false; }
};

// Analyses one project with the report time of this command (report_clock.h)
// and returns the engine's status: 0 completed, 1 refused, 2 failed. A path
// too long for the engine is reported in `error` with status 2.
int analyse_project(const ProjectFiles& files, Console& console, std::string& error);

}  // namespace orvex::cli
