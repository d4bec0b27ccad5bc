#pragma once

#include <array>
#include <functional>

#include <QDate>
#include <QString>

#include "document/engine_launcher.h"

namespace orvex::shell {

class DocumentContext;
class ResultPlots;
class TGraphPlot;

// The result graphs of the Graphics menu, in menu order.
enum class ResultGraph {
  UnitSkinFriction,
  SkinFriction,
  TipResistance,
  TotalCapacity,
  LoadDistribution,
  Combined,
  AxialLoadSettlement,
  TzCurves,
  ExtraTzCurves,
  QwCurve,
};
inline constexpr int kResultGraphCount = 10;

// The Graphics menu caption of a result graph.
QString GraphicsCaption(ResultGraph graph);
// The plot a Graphics item shows.
TGraphPlot& PlotOf(ResultPlots& plots, ResultGraph graph);

// What the enabling rules of the main window read from the document and
// the disk at the moment a menu opens or a command has run.
struct DocumentFacts {
  bool plots_loaded = false;
  bool plot_file_exists = false;
  bool project_file_exists = false;
  bool notes_file_exists = false;  // ".or6r", the processor-run notes
  bool report_exists = false;      // ".or6o"
  bool grlweap_exists = false;     // ".gwi"
  bool circular = true;
  int tz_print_flag = 0;
  int loading_type = 0;  // 1 tension
  int unit_system = 1;
};

// The facts of the current document, looking for its files beside the
// project file.
DocumentFacts FactsOf(const DocumentContext& context);

// Which commands the main window offers, by the rules of its menus and
// tool bar.
struct CommandStates {
  // "Combined Plot", "t-z Curves" and "Load vs. Settlement" on the tool bar.
  bool result_buttons = false;
  // The Graphics items, in menu order.
  std::array<bool, kResultGraphCount> graphics{};
  // The Computation menu's editor items.
  bool edit_input_text = false;
  bool edit_processor_notes = false;
  bool edit_output_text = false;
  bool edit_grlweap_file = false;
  // The Data menu's section items.
  bool circular_section = false;
  bool noncircular_section = false;
  // The Options menu's checks.
  bool tz_print_checked = false;
  int units_checked = 1;
};

CommandStates ComputeCommandStates(const DocumentFacts& facts);

// The user's answer to "Do you want to save any changes?".
enum class SaveAnswer { Yes, No, Cancel };

// Whether a command that replaces or closes the document may go on. Without
// changes it goes on at once; otherwise `ask` is put to the user: Cancel
// stops, No goes on, Yes saves with `save` and goes on only when the project
// was saved — a cancelled or failed save stops the command, so that the
// changes are never lost.
bool AskSave(bool modified, const std::function<SaveAnswer()>& ask, const std::function<SaveResult()>& save);

// The project a path on the command line names: ".or6d" is appended when
// the file name has no "." in it.
QString CommandLineProjectPath(const QString& argument);

// The filters of the Open and Save As dialogs, in Qt's form: current
// projects, the previous edition's projects, all files.
QString ProjectFileFilters();
// Whether a file chosen in the Open dialog is read in the current format:
// not when the previous edition's filter was chosen; under "All Files" the
// file's extension decides.
bool OpenAsCurrentFormat(const QString& selected_filter, const QString& path);
// The name Save As uses for the name the user typed: ".or6d" is added when
// the file name has no extension.
QString WithProjectExtension(const QString& path);

// The page of the update check: the host, the path
// "/checkupdates/check/check.php" and the product code, version, release
// date and today's date (mm/dd/yy) separated by ";".
QString UpdateCheckUrl(const QString& host, const QDate& today);
// The host of the update check unless the settings name another.
inline const QString kDefaultUpdateHost = QStringLiteral("https://updates.quendo.example");

}  // namespace orvex::shell
