#pragma once

#include <string>
#include <vector>

namespace orvex::cli {

// What the command line asks for: one analysis (run) or many (batch).
struct CommandLine {
  enum class Action { Run, Batch, Help, Version, Error };
  Action action = Action::Error;
  std::string project;
  std::string report;  // empty: beside the project, extension .or6o
  std::string plot;    // empty: beside the project, extension .or6p
  std::string cpt;     // empty: beside the project, extension .cpt, when present
  bool no_cpt = false;
  bool quiet = false;
  // Export of every result table beside the report (run and batch).
  bool csv = false;
  bool json = false;
  // Batch: the project files and folders given, the worker count (0: one
  // per core), the shard (every shard_count-th project from the
  // shard_index-th, counting from 1) and the summary file.
  std::vector<std::string> inputs;
  int jobs = 0;
  int shard_index = 1;
  int shard_count = 1;
  std::string summary = "summary.csv";
  std::string error;   // for Action::Error
};

CommandLine parse_command_line(const std::vector<std::string>& args);

// The path with the extension of its file name replaced (extension_start);
// a name without one gets the extension appended.
std::string replace_extension(const std::string& path, const std::string& extension);

extern const char* const kUsage;

}  // namespace orvex::cli
