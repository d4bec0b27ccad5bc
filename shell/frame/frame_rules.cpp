/*
 * Holds the main window's decisions as plain functions that touch no widget: result graph captions
 * and plots, facts read from the document and disk, the command states derived from them, the
 * save-before-continuing question, and project file names, filters and the update page. FactsOf
 * gathers a DocumentFacts, ComputeCommandStates turns it into CommandStates, and the window
 * applies those to its actions.
 */
#include "frame/frame_rules.h"

#include <QFileInfo>

#include "document/document_context.h"
#include "document/file_names.h"
#include "frame/product.h"
#include "plot/result_plots.h"

namespace orvex::shell {

namespace {

// The processor-run notes beside a project.
constexpr char kNotesExtension[] = ".or6r";

const QString kCurrentFilter = QStringLiteral("ORVEX 2014 (*.or6d)");
const QString kLegacyFilter = QStringLiteral("ORVEX Plus 5 (*.ord)");
const QString kAllFilesFilter = QStringLiteral("All Files (*)");

// Checks for a file with the project's folder and name but the given extension.
bool Beside(const QString& project, const char* extension) {
  return QFileInfo::exists(ChangeFileExt(project, QLatin1String(extension)));
}

}  // namespace

// An ampersand marks the caption's menu accelerator; the t-z and Q-w captions have none.
QString GraphicsCaption(ResultGraph graph) {
  switch (graph) {
    case ResultGraph::UnitSkinFriction: return QStringLiteral("Unit Skin Friction vs Depth");
    case ResultGraph::SkinFriction: return QStringLiteral("Accumulated &Skin Friction vs Depth");
    case ResultGraph::TipResistance: return QStringLiteral("&Tip Resistance vs Depth");
    case ResultGraph::TotalCapacity: return QStringLiteral("Total &Capacity vs Depth");
    case ResultGraph::LoadDistribution: return QStringLiteral("Load &Distribution");
    case ResultGraph::Combined: return QStringLiteral("Combined &Plot");
    case ResultGraph::AxialLoadSettlement: return QStringLiteral("&Axial Load vs Settlement");
    case ResultGraph::TzCurves: return QStringLiteral("Internally-Generated t-z Curves");
    case ResultGraph::ExtraTzCurves: return QStringLiteral("Extra t-z curves at User Specified Depths");
    case ResultGraph::QwCurve: return QStringLiteral("Internally-Generated Q-w Curve");
  }
  // Reached only for a value outside the enumerators, which gets an empty caption.
  return QString();
}

TGraphPlot& PlotOf(ResultPlots& plots, ResultGraph graph) {
  switch (graph) {
    case ResultGraph::UnitSkinFriction: return plots.pltUSkin();
    case ResultGraph::SkinFriction: return plots.pltSkin();
    case ResultGraph::TipResistance: return plots.pltTip();
    case ResultGraph::TotalCapacity: return plots.pltTotal();
    case ResultGraph::LoadDistribution: return plots.pltLoad();
    case ResultGraph::Combined: return plots.pltCombine();
    case ResultGraph::AxialLoadSettlement: return plots.pltAxial();
    case ResultGraph::TzCurves: return plots.pltTZcurves();
    case ResultGraph::ExtraTzCurves: return plots.PltExtraTZ();
    case ResultGraph::QwCurve: return plots.PltQw();
  }
  // Likewise, a value outside the enumerators falls back to the skin friction plot.
  return plots.pltSkin();
}

DocumentFacts FactsOf(const DocumentContext& context) {
  const TProgramData& project = context.ProjectData();
  const QString& path = project.FileName;
  DocumentFacts facts;
  facts.plots_loaded = context.PlotsLoaded();
  facts.plot_file_exists = QFileInfo::exists(context.PlotFileName());
  facts.project_file_exists = QFileInfo::exists(path);
  facts.notes_file_exists = Beside(path, kNotesExtension);
  facts.report_exists = Beside(path, kReportExtension);
  facts.grlweap_exists = Beside(path, kGrlweapExtension);
  facts.circular = project.Circular;
  facts.tz_print_flag = project.TzPrintFlag;
  facts.loading_type = project.LoadingType;
  facts.unit_system = project.UnitSystem;
  return facts;
}

CommandStates ComputeCommandStates(const DocumentFacts& facts) {
  CommandStates states;
  // Result graphs need both the loaded plots and their file on disk. Missing either one disables
  // every graph and the three result buttons of the tool bar.
  const bool results = facts.plots_loaded && facts.plot_file_exists;
  states.result_buttons = results;
  states.graphics.fill(results);
  const auto set = [&states](ResultGraph graph, bool enabled) {
    states.graphics[static_cast<std::size_t>(graph)] = enabled;
  };
  // The exceptions below only ever switch graphs off. Example: with results present, tz_print_flag
  // 0 and loading_type 1, seven of the ten graphs stay enabled, all but Tip Resistance, Extra t-z
  // and Q-w.
  if (facts.tz_print_flag == 0) set(ResultGraph::ExtraTzCurves, false);
  if (facts.loading_type == 1) {
    // Under tension there is no tip resistance and no Q-w curve.
    set(ResultGraph::TipResistance, false);
    set(ResultGraph::QwCurve, false);
  }
  states.edit_input_text = facts.project_file_exists;
  states.edit_processor_notes = facts.notes_file_exists;
  states.edit_output_text = facts.report_exists;
  states.edit_grlweap_file = facts.grlweap_exists;
  states.circular_section = facts.circular;
  states.noncircular_section = !facts.circular;
  states.tz_print_checked = facts.tz_print_flag == 1;
  // Any unit system other than 2 checks the English item.
  states.units_checked = facts.unit_system == 2 ? 2 : 1;
  return states;
}

bool AskSave(bool modified, const std::function<SaveAnswer()>& ask, const std::function<SaveResult()>& save) {
  if (!modified) return true;
  switch (ask()) {
    case SaveAnswer::Cancel: return false;
    case SaveAnswer::No: return true;
    case SaveAnswer::Yes: return save() == SaveResult::Saved;
  }
  // Reached only for an answer outside the enumerators, which is treated like Cancel.
  return false;
}

QString CommandLineProjectPath(const QString& argument) {
  // Only the file name is looked at, so "/jobs/v1.2/pile1" still gets the extension while
  // "pile1.txt" is kept as given.
  const QString name = argument.mid(argument.lastIndexOf(u'/') + 1);
  if (name.contains(u'.')) return argument;
  return argument + QLatin1String(kProjectExtension);
}

QString ProjectFileFilters() { return kCurrentFilter + QStringLiteral(";;") + kLegacyFilter + QStringLiteral(";;") + kAllFilesFilter; }

bool OpenAsCurrentFormat(const QString& selected_filter, const QString& path) {
  // The legacy and current filters decide on their own; any other filter, such as All Files,
  // leaves the choice to the path.
  if (selected_filter == kLegacyFilter) return false;
  if (selected_filter == kCurrentFilter) return true;
  return IsCurrentFormatPath(path);
}

QString WithProjectExtension(const QString& path) {
  const QString name = path.mid(path.lastIndexOf(u'/') + 1);
  // A path ending in "/" has an empty file name and is returned unchanged.
  if (name.isEmpty() || name.contains(u'.')) return path;
  return path + QLatin1String(kProjectExtension);
}

QString UpdateCheckUrl(const QString& host, const QDate& today) {
  QString base = host;
  while (base.endsWith(u'/')) base.chop(1);
  const QString fields = QStringList{product::kUpdateProductCode, product::kVersion,
                                     product::kReleaseDate.toString(QStringLiteral("MM/dd/yy")),
                                     today.toString(QStringLiteral("MM/dd/yy"))}
                             .join(u';');
  return base + QStringLiteral("/checkupdates/check/check.php?") + fields;
}

}  // namespace orvex::shell
