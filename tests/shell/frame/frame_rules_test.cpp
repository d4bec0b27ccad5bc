/*
 * Tests the rules behind the main window's commands without building a window.
 * ComputeCommandStates turns a hand-filled DocumentFacts record into enabled and checked flags.
 * FactsOf fills that record by looking for files beside the project. AskSave decides whether a
 * command that could lose changes may go on, taking the prompt and the save as callables that the
 * test records. Small helpers build project file names, choose between open filters and build the
 * update-check address.
 */
#include "frame/frame_rules.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "document/document_context.h"
#include "qt_printers.h"

namespace orvex::shell {
namespace {

// Reads one entry of the graphics array, indexed by the ResultGraph value.
bool Graphics(const CommandStates& states, ResultGraph graph) {
  return states.graphics[static_cast<std::size_t>(graph)];
}

// Across all four combinations of loaded plots and plot file, the result buttons and every graph
// item are on only when both hold. tz_print_flag is set so that the extra t-z item follows the
// same rule instead of staying off for its own reason.
TEST(CommandStates, ResultCommandsNeedLoadedResultsAndTheirFile) {
  for (const bool loaded : {false, true}) {
    for (const bool file : {false, true}) {
      DocumentFacts facts;
      facts.plots_loaded = loaded;
      facts.plot_file_exists = file;
      facts.tz_print_flag = 1;
      const CommandStates states = ComputeCommandStates(facts);
      const bool expected = loaded && file;
      EXPECT_EQ(states.result_buttons, expected);
      for (const bool item : states.graphics) EXPECT_EQ(item, expected);
    }
  }
}

// With loading_type 1, the tension case, the tip resistance and Qw items are off while the other
// graph items stay on.
TEST(CommandStates, TensionHasNoTipResistanceAndNoQwCurve) {
  DocumentFacts facts;
  facts.plots_loaded = facts.plot_file_exists = true;
  facts.loading_type = 1;
  facts.tz_print_flag = 1;
  const CommandStates states = ComputeCommandStates(facts);
  EXPECT_FALSE(Graphics(states, ResultGraph::TipResistance));
  EXPECT_FALSE(Graphics(states, ResultGraph::QwCurve));
  EXPECT_TRUE(Graphics(states, ResultGraph::TotalCapacity));
  EXPECT_TRUE(Graphics(states, ResultGraph::AxialLoadSettlement));
  // The tool bar's result buttons do not follow the loading type.
  EXPECT_TRUE(states.result_buttons);
}

// Both the extra t-z graph item and the check mark of the print option follow tz_print_flag, which
// is off in a default DocumentFacts.
TEST(CommandStates, ExtraTzCurvesOnlyWhenTheyArePrinted) {
  DocumentFacts facts;
  facts.plots_loaded = facts.plot_file_exists = true;
  EXPECT_FALSE(Graphics(ComputeCommandStates(facts), ResultGraph::ExtraTzCurves));
  EXPECT_FALSE(ComputeCommandStates(facts).tz_print_checked);
  facts.tz_print_flag = 1;
  EXPECT_TRUE(Graphics(ComputeCommandStates(facts), ResultGraph::ExtraTzCurves));
  EXPECT_TRUE(ComputeCommandStates(facts).tz_print_checked);
}

// A non-circular shape enables only the non-circular section item. Only report_exists was set, so
// the output editor item is the only editor item on. units_checked copies unit_system.
TEST(CommandStates, SectionItemsFollowTheShapeAndEditorItemsTheFiles) {
  DocumentFacts facts;
  facts.circular = false;
  facts.report_exists = true;
  facts.unit_system = 2;
  const CommandStates states = ComputeCommandStates(facts);
  EXPECT_FALSE(states.circular_section);
  EXPECT_TRUE(states.noncircular_section);
  EXPECT_TRUE(states.edit_output_text);
  EXPECT_FALSE(states.edit_input_text);
  EXPECT_FALSE(states.edit_processor_notes);
  EXPECT_FALSE(states.edit_grlweap_file);
  EXPECT_EQ(states.units_checked, 2);
}

// FactsOf looks for companion files named after the project path. Before the project file exists,
// project_file_exists is false. The three touched files turn on the project, notes and .gwi flags,
// while the report and plot files, never created, stay off.
TEST(DocumentFactsOf, FindsTheFilesBesideTheProject) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  DocumentContext context;
  context.ProjectData().FileName = folder.filePath(QStringLiteral("pile.or6d"));
  const auto touch = [&folder](const char* name) {
    QFile file(folder.filePath(QLatin1String(name)));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  };
  EXPECT_FALSE(FactsOf(context).project_file_exists);
  touch("pile.or6d");
  touch("pile.or6r");
  touch("pile.gwi");
  const DocumentFacts facts = FactsOf(context);
  EXPECT_TRUE(facts.project_file_exists);
  EXPECT_TRUE(facts.notes_file_exists);
  EXPECT_TRUE(facts.grlweap_exists);
  EXPECT_FALSE(facts.report_exists);
  EXPECT_FALSE(facts.plot_file_exists);
}

// The prompt runs only for a modified document, and the save runs only on Yes. The command goes on
// when nothing is modified, on No, and on Yes with a save that finished. Cancel, or a save that
// was cancelled or failed, stops it.
TEST(AskSave, GoesOnOnlyWhenNothingCanBeLost) {
  struct Case {
    bool modified;
    SaveAnswer answer;
    SaveResult save;
    bool goes_on;
    bool asks;
    bool saves;
  };
  const Case cases[] = {
      {false, SaveAnswer::Cancel, SaveResult::Failed, true, false, false},
      {true, SaveAnswer::Cancel, SaveResult::Saved, false, true, false},
      {true, SaveAnswer::No, SaveResult::Failed, true, true, false},
      {true, SaveAnswer::Yes, SaveResult::Saved, true, true, true},
      // A save that was cancelled or failed keeps the changes: the command stops.
      {true, SaveAnswer::Yes, SaveResult::Cancelled, false, true, true},
      {true, SaveAnswer::Yes, SaveResult::Failed, false, true, true},
  };
  for (const Case& c : cases) {
    bool asked = false;
    bool saved = false;
    const bool goes_on = AskSave(
        c.modified, [&] { asked = true; return c.answer; }, [&] { saved = true; return c.save; });
    EXPECT_EQ(goes_on, c.goes_on);
    EXPECT_EQ(asked, c.asks);
    EXPECT_EQ(saved, c.saves);
  }
}

// The extension is added only when the file name itself has no dot. A dot in a folder name does
// not count, and an existing extension, known or not, is kept.
TEST(FileNames, CommandLineProjectGetsTheExtensionWhenItsNameHasNone) {
  EXPECT_EQ(CommandLineProjectPath(QStringLiteral("pile1")), QStringLiteral("pile1.or6d"));
  EXPECT_EQ(CommandLineProjectPath(QStringLiteral("/jobs.v2/pile1")), QStringLiteral("/jobs.v2/pile1.or6d"));
  EXPECT_EQ(CommandLineProjectPath(QStringLiteral("pile1.ord")), QStringLiteral("pile1.ord"));
  EXPECT_EQ(CommandLineProjectPath(QStringLiteral("/jobs/pile.1")), QStringLiteral("/jobs/pile.1"));
}

// Save As follows the same rule: "pile2" gets .or6d, while .or6d and .txt names are kept as typed.
TEST(FileNames, SaveAsAddsTheProjectExtensionToANameWithout) {
  EXPECT_EQ(WithProjectExtension(QStringLiteral("/jobs/pile2")), QStringLiteral("/jobs/pile2.or6d"));
  EXPECT_EQ(WithProjectExtension(QStringLiteral("/jobs.v2/pile2")), QStringLiteral("/jobs.v2/pile2.or6d"));
  EXPECT_EQ(WithProjectExtension(QStringLiteral("/jobs/pile2.or6d")), QStringLiteral("/jobs/pile2.or6d"));
  EXPECT_EQ(WithProjectExtension(QStringLiteral("/jobs/pile2.txt")), QStringLiteral("/jobs/pile2.txt"));
}

// The three filters are the current format, the previous edition and all files. The
// previous-edition filter never opens as the current format. Under all files the choice follows
// the extension, in any letter case.
TEST(FileNames, OpenReadsThePreviousEditionByItsFilterOrUnderAllFilesByItsExtension) {
  const QStringList filters = ProjectFileFilters().split(QStringLiteral(";;"));
  ASSERT_EQ(filters.size(), 3);
  EXPECT_TRUE(OpenAsCurrentFormat(filters[0], QStringLiteral("/j/a.or6d")));
  EXPECT_FALSE(OpenAsCurrentFormat(filters[1], QStringLiteral("/j/a.ord")));
  EXPECT_TRUE(OpenAsCurrentFormat(filters[2], QStringLiteral("/j/a.OR6D")));
  EXPECT_FALSE(OpenAsCurrentFormat(filters[2], QStringLiteral("/j/a.ord")));
}

// The query joins a product code, the version, the release date and the given day as MM/DD/YY,
// separated by semicolons; the day is passed in so the result is fixed.
TEST(UpdateCheck, AddressCarriesProductVersionReleaseAndToday) {
  EXPECT_EQ(UpdateCheckUrl(QStringLiteral("https://updates.example/"), QDate(2026, 12, 3)),
            QStringLiteral("https://updates.example/checkupdates/check/check.php?ORVEXO;2014.6.7;09/19/14;12/03/26"));
}

}  // namespace
}  // namespace orvex::shell
