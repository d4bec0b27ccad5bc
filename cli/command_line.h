#pragma once

#include <string>
#include <vector>

namespace orvex::cli {

// What the command line asks for.
struct CommandLine {
  enum class Action { Run, Help, Version, Error };
  Action action = Action::Error;
  std::string project;
  std::string report;  // empty: beside the project, extension .or6o
  std::string plot;    // empty: beside the project, extension .or6p
  std::string cpt;     // empty: beside the project, extension .cpt, when present
  bool no_cpt = false;
  bool quiet = false;
  std::string error;   // for Action::Error
};

CommandLine parse_command_line(const std::vector<std::string>& args);

// The path with the extension of its file name replaced (extension_start);
// a name without one gets the extension appended.
std::string replace_extension(const std::string& path, const std::string& extension);

extern const char* const kUsage;

}  // namespace orvex::cli
