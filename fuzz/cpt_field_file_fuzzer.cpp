// Imports arbitrary CPT field data files. The first line of an input holds
// the import settings (data lines, header lines, values per line, and the
// view: 0 qc, 1 SPT, 2 Su); the rest is the field file. An import gives the
// plot to show or nothing; a failed import leaves the project's CPT points
// as they were.

#include <cstdint>
#include <sstream>
#include <string>

#include "document/cpt_file.h"
#include "document/document_context.h"
#include "document/notifier.h"
#include "document/program_data.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const orvex::fuzz::SettingsAndFile input = orvex::fuzz::split_first_line(data, size);
  orvex::shell::CptImportSettings settings;
  int view = 0;
  int units = 1;
  {
    std::istringstream in{std::string(input.settings)};
    if (!(in >> settings.line_count >> settings.header_lines >> settings.column_count >> view >> units)) return 0;
  }
  settings.file = QString::fromStdString(orvex::fuzz::write_scratch_file("field.txt", input.file));
  orvex::shell::DocumentContext context;
  orvex::shell::TProgramData& project = context.ProjectData();
  project.SetUnits(units == 2 ? 2 : 1);
  const int points_before = project.CptPointCount;
  orvex::shell::SilentNotifier notifier;
  const auto kind = view == 1 ? orvex::shell::CptView::Spt : view == 2 ? orvex::shell::CptView::Su
                                                                        : orvex::shell::CptView::Qc;
  const orvex::shell::TGraphPlot* shown = orvex::shell::ImportCptFile(context, settings, kind, notifier);
  if (shown == nullptr && project.CptPointCount != points_before) {
    orvex::fuzz::fail("a failed import changed the project's CPT points");
  }
  if (shown != nullptr && project.CptPointCount != settings.line_count) {
    orvex::fuzz::fail("an import kept another number of points than it read");
  }
  return 0;
}
