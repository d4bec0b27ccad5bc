// Reads arbitrary plot data files into the result plots. The first line of
// an input holds the project settings the reader checks a file against: the
// nine capacity method flags, the load-transfer method, the loading type and
// the t-z print flag; the rest is the plot data file. Reading gives true or
// false and never a crash or an exception; a file that is refused leaves
// the project's results as they were.

#include <cstdint>
#include <sstream>
#include <string>

#include "document/document_context.h"
#include "document/notifier.h"
#include "document/plot_file.h"
#include "document/program_data.h"
#include "fuzz_support.h"

namespace {

// Applies the settings line; false when it does not hold them all.
bool apply_settings(std::string_view line, orvex::shell::TProgramData& project) {
  std::istringstream in{std::string(line)};
  for (int code = 1; code <= orvex::shell::kMethodCount; ++code) {
    int flag = 0;
    if (!(in >> flag)) return false;
    project.CapacityMethods[static_cast<std::size_t>(code)] = flag == 1 ? 1 : 0;
  }
  int transfer = 0;
  int loading = 0;
  int tz_print = 0;
  if (!(in >> transfer >> loading >> tz_print)) return false;
  project.LoadTransferMethod = transfer;
  project.LoadingType = loading;
  project.TzPrintFlag = tz_print;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const orvex::fuzz::SettingsAndFile input = orvex::fuzz::split_first_line(data, size);
  orvex::shell::DocumentContext context;
  orvex::shell::TProgramData& project = context.ProjectData();
  if (!apply_settings(input.settings, project)) return 0;
  const std::string path = orvex::fuzz::write_scratch_file("results.or6p", input.file);
  orvex::shell::SilentNotifier notifier;
  const int rows_before = project.DepthCount;
  QString reason;
  const bool read = orvex::shell::ReadPlotFile(context, QString::fromStdString(path), false, notifier, &reason);
  if (!read && project.DepthCount != rows_before) orvex::fuzz::fail("a refused file changed the results");
  if (!read && reason.isEmpty()) orvex::fuzz::fail("a refused file without a reason");
  return 0;
}
