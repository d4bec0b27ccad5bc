#include "command_line.h"

#include "common/file_extension.h"

namespace orvex::cli {

const char* const kUsage =
    "Usage: orvex run PROJECT.or6d [options]\n"
    "       orvex --help | --version\n"
    "\n"
    "Analyses the axial capacity and the short-term settlement of a driven pile\n"
    "described by the project input file PROJECT.or6d, and writes the report and\n"
    "the plot data file beside it (PROJECT.or6o, PROJECT.or6p). The companion CPT\n"
    "file PROJECT.cpt is read when it exists.\n"
    "\n"
    "Options:\n"
    "  --report FILE   write the report to FILE\n"
    "  --plot FILE     write the plot data file to FILE\n"
    "  --cpt FILE      read the CPT points from FILE\n"
    "  --no-cpt        read no CPT file\n"
    "  --quiet         do not show the engine's console lines\n"
    "\n"
    "Exit status: 0 the analysis completed, 1 the analysis was refused (soil\n"
    "profile too shallow, too many segments; the report says why), 2 a file could\n"
    "not be read or written or holds values that cannot be analysed, 64 a wrong\n"
    "command line.\n";

std::string replace_extension(const std::string& path, const std::string& extension) {
  return path.substr(0, extension_start(path)) + extension;
}

CommandLine parse_command_line(const std::vector<std::string>& args) {
  CommandLine line;
  if (args.empty()) {
    line.error = "no command given";
    return line;
  }
  if (args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
    line.action = CommandLine::Action::Help;
    return line;
  }
  if (args[0] == "--version") {
    line.action = CommandLine::Action::Version;
    return line;
  }
  if (args[0] != "run") {
    line.error = "unknown command '" + args[0] + "'";
    return line;
  }
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string& arg = args[i];
    const auto value = [&](std::string& into) {
      if (i + 1 >= args.size()) {
        line.error = "option " + arg + " needs a file name";
        return false;
      }
      into = args[++i];
      return true;
    };
    if (arg == "--report") {
      if (!value(line.report)) return line;
    } else if (arg == "--plot") {
      if (!value(line.plot)) return line;
    } else if (arg == "--cpt") {
      if (!value(line.cpt)) return line;
    } else if (arg == "--no-cpt") {
      line.no_cpt = true;
    } else if (arg == "--quiet") {
      line.quiet = true;
    } else if (arg == "--help" || arg == "-h") {
      line.action = CommandLine::Action::Help;
      return line;
    } else if (!arg.empty() && arg[0] == '-' && arg != "-") {
      line.error = "unknown option '" + arg + "'";
      return line;
    } else if (line.project.empty()) {
      line.project = arg;
    } else {
      line.error = "more than one project file given";
      return line;
    }
  }
  if (line.project.empty()) {
    line.error = "no project file given";
    return line;
  }
  if (line.no_cpt && !line.cpt.empty()) {
    line.error = "--cpt and --no-cpt exclude each other";
    return line;
  }
  if (line.report.empty()) line.report = replace_extension(line.project, ".or6o");
  if (line.plot.empty()) line.plot = replace_extension(line.project, ".or6p");
  line.action = CommandLine::Action::Run;
  return line;
}

}  // namespace orvex::cli
