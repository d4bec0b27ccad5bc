/*
 * Turns the arguments after the program name into a CommandLine. The first argument picks help,
 * version, batch or run, and each command then reads its options in a loop that may consume the
 * next argument as an option's value. Any problem stops the parse at once with a message in
 * `error`, leaving `action` at its default Error, so main only has to switch on the action. A run
 * line gets report and plot paths beside the project when they are not given.
 */
#include "command_line.h"

#include "common/file_extension.h"

namespace orvex::cli {

// Printed by main to standard output for help, and to standard error after the message for a wrong
// command line.
const char* const kUsage =
    "Usage: orvex run PROJECT.or6d [options]\n"
    "       orvex batch DIR|PROJECT.or6d... [--jobs N] [--shard K/N] [--summary FILE] [--csv] [--json]\n"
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
    "  --quiet         show neither the engine's console lines nor the results\n"
    "                  at a glance\n"
    "  --csv           also write every result table as CSV files beside the report\n"
    "  --json          also write every result table as one JSON file beside the report\n"
    "\n"
    "orvex batch analyses every project file given and every .or6d file in the\n"
    "folders given (and their subfolders), in parallel, each in an engine of its\n"
    "own, writing each report and plot data file beside its project; a project\n"
    "that fails never stops the others. It ends with a summary table, also\n"
    "written as CSV. On a terminal a progress line shows how far it is.\n"
    "  --jobs N        analyse N projects at a time (default: one per core)\n"
    "  --shard K/N     analyse only every N-th project from the K-th (1 <= K <= N),\n"
    "                  in the order of their paths, so that N machines or jobs\n"
    "                  share a study\n"
    "  --summary FILE  write the summary to FILE (default: summary.csv)\n"
    "  --csv, --json   as for run\n"
    "\n"
    "Exit status: 0 the analysis completed, 1 the analysis was refused (soil\n"
    "profile too shallow, too many segments; the report says why), 2 a file could\n"
    "not be read or written or holds values that cannot be analysed, 64 a wrong\n"
    "command line. orvex batch: 0 every project completed, 1 some project was\n"
    "refused or failed, 2 a path given or the summary could not be read or\n"
    "written, 64 a wrong command line.\n";

std::string replace_extension(const std::string& path, const std::string& extension) {
  // Keeps everything before extension_start and appends the new extension; with an empty
  // extension, as write_exports passes, the extension is stripped.
  return path.substr(0, extension_start(path)) + extension;
}

namespace {

// A whole number from `low` to `high`, the whole text; false otherwise.
bool parse_count(const std::string& text, int low, int high, int& value) {
  // At most 9 digits keeps the value below 10^9, so std::stoi cannot overflow an int; signs,
  // blanks and empty text are refused before stoi sees them, while leading zeros pass ("007" gives
  // 7).
  if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos) return false;
  value = std::stoi(text);
  return value >= low && value <= high;
}

// Largest worker count accepted: far beyond any machine's cores, small
// enough that a mistyped number does not start a flood of processes.
constexpr int kMaxJobs = 1024;

CommandLine parse_batch(const std::vector<std::string>& args) {
  CommandLine line;
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Advances i past the option's value so the loop skips it; at the end of the list it sets the
    // error and returns null, which the caller turns into an immediate return.
    const auto value = [&](const char* what) -> const std::string* {
      if (i + 1 >= args.size()) {
        line.error = "option " + arg + " needs " + what;
        return nullptr;
      }
      return &args[++i];
    };
    if (arg == "--jobs") {
      const std::string* text = value("a number");
      if (text == nullptr) return line;
      if (!parse_count(*text, 1, kMaxJobs, line.jobs)) {
        line.error = "--jobs needs a whole number from 1 to " + std::to_string(kMaxJobs);
        return line;
      }
    } else if (arg == "--shard") {
      const std::string* text = value("K/N");
      if (text == nullptr) return line;
      // N is parsed before K because it bounds K: "2/5" sets shard_count 5, then checks 2 against
      // 1..5, while "6/5" fails on K; with the first slash, "1/2/3" fails because "2/3" is not all
      // digits.
      const std::size_t slash = text->find('/');
      if (slash == std::string::npos || !parse_count(text->substr(slash + 1), 1, 1000000, line.shard_count) ||
          !parse_count(text->substr(0, slash), 1, line.shard_count, line.shard_index)) {
        line.error = "--shard needs K/N with whole numbers 1 <= K <= N";
        return line;
      }
    } else if (arg == "--summary") {
      const std::string* text = value("a file name");
      if (text == nullptr) return line;
      line.summary = *text;
    } else if (arg == "--csv") {
      line.csv = true;
    } else if (arg == "--json") {
      line.json = true;
    } else if (arg == "--help" || arg == "-h") {
      line.action = CommandLine::Action::Help;
      return line;
    } else if (!arg.empty() && arg[0] == '-') {
      line.error = "unknown option '" + arg + "'";
      return line;
    } else {
      // Inputs are not checked here; collect_projects reports a path that does not exist.
      line.inputs.push_back(arg);
    }
  }
  // Checked after the loop, so --help anywhere on the line still wins over a missing input.
  if (line.inputs.empty()) {
    line.error = "no project file or folder given";
    return line;
  }
  line.action = CommandLine::Action::Batch;
  return line;
}

}  // namespace

// `args` excludes the program name; only args[0] is tested for help and version, and each command
// then reads its own options.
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
  if (args[0] == "batch") return parse_batch(args);
  if (args[0] != "run") {
    line.error = "unknown command '" + args[0] + "'";
    return line;
  }
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Stores the next argument in the given field and skips it; a missing value sets the error and
    // the caller returns.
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
    } else if (arg == "--csv") {
      line.csv = true;
    } else if (arg == "--json") {
      line.json = true;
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
  // Checked only after every option is read, so the order of --cpt and --no-cpt does not matter.
  if (line.no_cpt && !line.cpt.empty()) {
    line.error = "--cpt and --no-cpt exclude each other";
    return line;
  }
  // Defaults are filled in last so that --report and --plot anywhere on the line take precedence;
  // project "site/p1.or6d" gives "site/p1.or6o" and "site/p1.or6p".
  if (line.report.empty()) line.report = replace_extension(line.project, ".or6o");
  if (line.plot.empty()) line.plot = replace_extension(line.project, ".or6p");
  line.action = CommandLine::Action::Run;
  return line;
}

}  // namespace orvex::cli
