// Whole projects entered from a new document through the dialogs alone (typing
// into the fields, choosing in the lists, pressing the buttons), saved, and
// run by the real engine through the launcher: the report must be that of a
// project file written independently (the bundled example, or a reference
// file of this folder written by hand), apart from the lines that name the
// files and the date.
#include <gtest/gtest.h>

#include <map>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>

#include "components/data_edit.h"
#include "components/grid_table.h"
#include "components/grid_view.h"
#include "components/table_form.h"
#include "dialog_widget_support.h"
#include "dialogs/circular_section_dialog.h"
#include "dialogs/computation_methods_dialog.h"
#include "dialogs/control_options_dialog.h"
#include "dialogs/cpt_data_dialog.h"
#include "dialogs/layer_data_dialog.h"
#include "dialogs/noncircular_section_dialog.h"
#include "dialogs/pile_material_dialog.h"
#include "dialogs/soil_layers_dialog.h"
#include "dialogs/title_dialog.h"
#include "dialogs/tz_print_dialog.h"
#include "document/engine_launcher.h"
#include "document_test_support.h"
#include "qt_printers.h"
#include "scripted_prompts.h"

namespace orvex::shell::test {
namespace {

using gui::DialogKind;
using Model = SoilLayersModel;

// ORVEX_SOURCE_DIR is a macro string literal joined to the path. The folder holds the hand-written
// reference projects and the CPT sounding file.
const QString kDialogData = QStringLiteral(ORVEX_SOURCE_DIR "/tests/shell/dialogs/data");

// One layer as the user enters it: the row of the layer list, then the
// values at the top and bottom of the layer by sub-table column.
struct LayerEntry {
  // The value the layer type combo box stores as item data, such as kSand or kClay.
  int type;
  // These five texts go into the list row cells in the order of the cells array in EnterLayers.
  const char* bottom;
  const char* max_side;
  const char* max_end;
  const char* side_factor;
  const char* end_factor;
  // Keyed by layer_column index; first is typed at the top of the layer, second at its bottom.
  std::map<int, std::pair<const char*, const char*>> values;
};

// The lines of a report without those that depend on where and when it was
// written.
QStringList ComparableReport(const QString& path) {
  // The file is read as Latin-1 and split on newlines, so a trailing newline leaves an empty last
  // line in both reports alike.
  QStringList lines = QString::fromLatin1(ReadBytes(path)).split(u'\n');
  const QStringList skipped = {QStringLiteral("Path to file locations"), QStringLiteral("Name of input data file"),
                               QStringLiteral("Name of output file"), QStringLiteral("Name of plot output file"),
                               QStringLiteral("Date:")};
  // A line is dropped when it contains any of the skipped phrases anywhere in it, not only at its
  // start.
  lines.removeIf([&skipped](const QString& line) {
    return std::any_of(skipped.begin(), skipped.end(), [&line](const QString& s) { return line.contains(s); });
  });
  return lines;
}

// Each test enters a project into the host's document through the dialogs alone, saves and runs
// it, and compares its report with a reference run. The folder holds the projects, CPT copies and
// reports of both runs.
class ProjectEntry : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(ShowHost(host)); }

  template <class Dialog>
  Dialog* Open(DialogKind kind) {
    // EXPECT_NE records a failure but does not stop the test, so callers still receive the
    // pointer.
    auto* dialog = static_cast<Dialog*>(host.manager.Open(kind));
    EXPECT_NE(dialog, nullptr);
    return dialog;
  }

  void EnterTitle(const QString& title, const QString& designer, const QString& job) {
    auto* dialog = Open<gui::TitleDialog>(DialogKind::kTitle);
    TypeInto(dialog->TitleEdit(), title);
    TypeInto(dialog->DesignerEdit(), designer);
    TypeInto(dialog->JobNumberEdit(), job);
    CloseWindow(dialog);
  }

  // Chooses the load-transfer method and exactly the capacity methods given.
  void EnterMethods(int load_transfer, std::initializer_list<int> capacity) {
    auto* dialog = Open<gui::ComputationMethodsDialog>(DialogKind::kComputationMethods);
    Click(dialog->LoadTransferRadio(load_transfer));
    // The capacity checkboxes sit on the second page, which is shown before they are clicked.
    dialog->Pages()->setCurrentIndex(1);
    // Clearing first, then clicking only boxes still unchecked, leaves exactly the listed methods
    // checked; a click on a checked box would uncheck it.
    Click(dialog->ClearSelectionsButton());
    for (int method : capacity) {
      if (!dialog->CapacityBox(method)->isChecked()) Click(dialog->CapacityBox(method));
    }
    CloseWindow(dialog);
  }

  void EnterMaterial(int pile_type, const QString& modulus, int area_mode, const QString& area,
                     const QString& taper = QString()) {
    auto* dialog = Open<gui::PileMaterialDialog>(DialogKind::kPileMaterial);
    Click(dialog->PileTypeRadio(pile_type));
    // The taper is typed right after the type is chosen and before the area mode changes. An empty
    // area leaves the section area entry untouched, as the computed-area modes need.
    if (!taper.isEmpty()) Enter(dialog->TaperAngleEntry(), taper);
    Enter(dialog->ModulusEntry(), modulus);
    Click(dialog->AreaModeRadio(area_mode));
    if (!area.isEmpty()) Enter(dialog->SectionAreaEntry(), area);
    CloseWindow(dialog);
  }

  void EnterCircular(const std::map<CircularSectionState::Dimension, QString>& values) {
    auto* dialog = Open<gui::CircularSectionDialog>(DialogKind::kCircularSection);
    // std::map visits its keys in Dimension order, so the entries are filled in that order
    // whatever order the caller lists them in.
    for (const auto& [dimension, text] : values) Enter(dialog->Entry(dimension), text);
    CloseWindow(dialog);
  }

  void EnterNoncircular(const std::map<NoncircularSectionState::Dimension, QString>& values) {
    auto* dialog = Open<gui::NoncircularSectionDialog>(DialogKind::kNoncircularSection);
    for (const auto& [dimension, text] : values) Enter(dialog->Entry(dimension), text);
    CloseWindow(dialog);
  }

  void EnterOptions(const QString& increment, const QString& interval) {
    auto* dialog = Open<gui::ControlOptionsDialog>(DialogKind::kControlOptions);
    Enter(dialog->IncrementEntry(), increment);
    Enter(dialog->PrintIntervalEntry(), interval);
    CloseWindow(dialog);
  }

  void EnterLayers(const std::vector<LayerEntry>& layers) {
    auto* dialog = Open<gui::SoilLayersDialog>(DialogKind::kSoilLayers);
    while (dialog->Model().rowCount() < static_cast<int>(layers.size())) Click(dialog->AddButton());
    for (int row = 0; row < static_cast<int>(layers.size()); ++row) {
      const LayerEntry& layer = layers[static_cast<std::size_t>(row)];
      auto* type = qobject_cast<QComboBox*>(dialog->CellControl(row, Model::kTypeColumn));
      ASSERT_NE(type, nullptr);
      // The combo box gets focus and is stepped down until its item data matches the type or its
      // last item is reached. The assert then catches a type that is not in the list.
      type->setFocus(Qt::TabFocusReason);
      while (type->currentData().toInt() != layer.type && type->currentIndex() + 1 < type->count()) {
        QTest::keyClick(type, Qt::Key_Down);
      }
      ASSERT_EQ(type->currentData().toInt(), layer.type);
      const std::pair<int, const char*> cells[] = {{Model::kBottomColumn, layer.bottom},
                                                   {Model::kMaxSideColumn, layer.max_side},
                                                   {Model::kMaxEndColumn, layer.max_end},
                                                   {Model::kSideFactorColumn, layer.side_factor},
                                                   {Model::kEndFactorColumn, layer.end_factor}};
      for (const auto& [column, text] : cells) {
        auto* cell = qobject_cast<QLineEdit*>(dialog->CellControl(row, column));
        ASSERT_NE(cell, nullptr);
        TypeInto(cell, QString::fromLatin1(text));
        // Return after each cell's text commits it to the row before the next cell is typed.
        QTest::keyClick(cell, Qt::Key_Return);
      }
      // The row's edit button opens the layer data dialog for that row, which the host exposes
      // through OpenLayerData.
      Click(qobject_cast<QPushButton*>(dialog->CellControl(row, Model::kEditColumn)));
      gui::LayerDataDialog* data = dialog->OpenLayerData();
      ASSERT_NE(data, nullptr);
      // Granular layers choose blow counts or friction angle first, and the choice decides which
      // entries are enabled; clay has no such choice. A layer gets blow counts only when its
      // values include that column, otherwise it gets friction angle.
      const bool blow_counts = layer.type != kClay && layer.values.count(layer_column::kBlowCount) != 0;
      if (layer.type != kClay) Click(blow_counts ? data->BlowCountsRadio() : data->FrictionAngleRadio());
      for (const auto& [column, texts] : layer.values) {
        for (const int location : {LayerDataState::kTop, LayerDataState::kBottom}) {
          gui::TDataEdit* entry = data->Entry(column, location);
          ASSERT_NE(entry, nullptr) << "column " << column;
          // Every listed column must be enabled under the choice made, or the layer would not be
          // entered as the reference has it.
          ASSERT_TRUE(entry->isEnabled()) << "column " << column;
          Enter(entry, QString::fromLatin1(location == LayerDataState::kTop ? texts.first : texts.second));
        }
      }
      // The first push button found in the layer data dialog closes it, and the next assert proves
      // the dialog is gone before the next row.
      Click(data->findChild<QPushButton*>());
      ASSERT_EQ(dialog->OpenLayerData(), nullptr) << "the layer data dialog closed";
    }
    CloseWindow(dialog);
  }

  // The depths of the printed t-z curves, typed into the editing window of
  // their table: rows added with its button, each depth typed into its cell
  // and Enter pressed.
  void EnterTzDepths(const std::vector<const char*>& depths) {
    // The edit-depths click must have put the depth table into host.tables as its only entry.
    ASSERT_EQ(host.tables.size(), 1u);
    gui::TTableForm* form = gui::TableFormOf(*host.tables.back());
    ASSERT_NE(form, nullptr);
    while (form->Model().rowCount() < static_cast<int>(depths.size())) Click(&form->AddRowButton());
    for (std::size_t row = 0; row < depths.size(); ++row) {
      gui::GridView& grid = form->Grid();
      grid.setFocus(Qt::OtherFocusReason);
      grid.setCurrentIndex(form->Model().index(static_cast<int>(row), 0));
      const QString depth = QString::fromLatin1(depths[row]);
      // The first character is typed on the grid itself, which starts editing as a user's
      // keystroke would. The rest goes into the opened editor, and Return commits it.
      QTest::keyClick(&grid, depth.front().toLatin1());
      QWidget* editor = grid.OpenEditor();
      ASSERT_NE(editor, nullptr);
      QTest::keyClicks(editor, depth.mid(1));
      QTest::keyClick(editor, Qt::Key_Return);
    }
    // The edits must commit before the form's host window is closed.
    ASSERT_TRUE(form->CommitEdits());
    form->Host().close();
    Settle();
  }

  // Saves the project under `name` as the main window's Save As does, and
  // runs it through the launcher; the path of its report.
  QString SaveAndRun(const QString& name) {
    TProgramData& data = host.document.ProjectData();
    // The report path returned below assumes the same base name with .or6o beside the saved .or6d.
    data.FileName = folder.filePath(name + QStringLiteral(".or6d"));
    RecordingNotifier notifier;
    EngineLauncher launcher(host.document, notifier);
    // The callback saves the project to FileName and answers Saved, as the main window's save
    // would. The run must complete, or the notifier's messages are printed.
    const RunOutcome outcome = launcher.CompRunClick([&data] {
      data.SaveProject();
      return SaveResult::Saved;
    });
    EXPECT_EQ(outcome, RunOutcome::Completed) << notifier.Texts().join(u'|').toStdString();
    return folder.filePath(name + QStringLiteral(".or6o"));
  }

  // Runs a project file written beforehand (with its CPT file, when there
  // is one) from a copy in the test's folder; the path of its report.
  QString RunReference(const QString& project, const QString& copy_name) {
    const QString copy = folder.filePath(copy_name + QStringLiteral(".or6d"));
    EXPECT_TRUE(QFile::copy(project, copy));
    // The CPT file is looked for beside the project under the same base name: the last five
    // characters, ".or6d", are replaced with ".cpt". It is copied under the copy's base name, so
    // the copied project finds it.
    const QString cpt = project.left(project.size() - 5) + QStringLiteral(".cpt");
    if (QFile::exists(cpt)) {
      EXPECT_TRUE(QFile::copy(cpt, folder.filePath(copy_name + QStringLiteral(".cpt"))));
    }
    // The copy is opened into its own DocumentContext, so the reference run shares no state with
    // the host's document.
    DocumentContext reference;
    RecordingNotifier notifier;
    EXPECT_TRUE(reference.OpenProject(copy, true, notifier)) << notifier.Texts().join(u'|').toStdString();
    EngineLauncher launcher(reference, notifier);
    // The opened copy is already on disk, so the save callback only answers Saved.
    EXPECT_EQ(launcher.CompRunClick([] { return SaveResult::Saved; }), RunOutcome::Completed);
    return folder.filePath(copy_name + QStringLiteral(".or6o"));
  }

  ScriptedPrompts prompts;
  DialogTestHost host;
  QTemporaryDir folder;
};

// Enters the example by hand: a steel pipe in sand over clay over sand, with three printed t-z
// depths. The report must equal that of the example file.
TEST_F(ProjectEntry, TheBundledExampleEnteredThroughTheDialogs) {
  using C = CircularSectionState;
  using namespace layer_column;
  EnterTitle(QStringLiteral("Steel pipe pile in sand over clay - example"), QStringLiteral("ORVEX example"),
             QStringLiteral("EX-2026-01"));
  // Load-transfer method 4, with capacity methods 1 to 9 except 5.
  EnterMethods(4, {1, 2, 3, 4, 6, 7, 8, 9});
  EnterMaterial(PileMaterialState::kSteelPipe, QStringLiteral("29000000"), PileMaterialState::kAreaFromSection,
                QString());
  EnterCircular({{C::kOuterDiameter, "24"},
                 {C::kInnerDiameter, "22.5"},
                 {C::kTotalLength, "80"},
                 {C::kEndSectionLength, "0"},
                 {C::kEndSectionInnerDiameter, "22.5"},
                 {C::kZeroFrictionLength, "0"},
                 {C::kStickupLength, "0"}});
  EnterOptions(QStringLiteral("1"), QStringLiteral("5"));
  EnterLayers({
      {kSand, "30", "9999", "0", "1", "1",
       {{kUnitWeight, {"57.6", "57.6"}}, {kFrictionAngle, {"32", "32"}}, {kKo, {"0.8", "0.8"}}, {kNq, {"20", "20"}},
        {kQc, {"150000", "180000"}}}},
      {kClay, "60", "0", "0", "1", "1",
       {{kUnitWeight, {"50", "50"}}, {kUndrainedShear, {"1000", "1800"}}, {kRemoldedShear, {"500", "900"}},
        {kQc, {"20000", "30000"}}, {kPlasticityIndex, {"25", "25"}}, {kYieldStressRatio, {"2", "1.5"}}}},
      {kSand, "100", "9999", "0", "1", "1",
       {{kUnitWeight, {"62.6", "62.6"}}, {kFrictionAngle, {"36", "36"}}, {kKo, {"0.8", "0.8"}}, {kNq, {"40", "40"}},
        {kQc, {"300000", "350000"}}}},
  });
  auto* tz = Open<gui::TzPrintDialog>(DialogKind::kTzPrint);
  Click(tz->PrintBox());
  Click(tz->EditDepthsButton());
  // The edit-depths click has just put the depth table into host.tables, which EnterTzDepths takes
  // as its only entry.
  EnterTzDepths({"10", "45", "75"});
  CloseWindow(tz);
  EXPECT_TRUE(prompts.shown.isEmpty()) << prompts.shown.join(u'|').toStdString();
  // The project must be marked modified after all the entry.
  EXPECT_TRUE(host.document.IsModified());

  const QStringList entered = ComparableReport(SaveAndRun(QStringLiteral("entered")));
  const QStringList bundled = ComparableReport(RunReference(ExampleProject(), QStringLiteral("bundled")));
  // Every line of the report but the file locations and the date.
  EXPECT_EQ(entered, bundled);
}

// An S.I. H pile with a constant area and three layers, plus cone data imported from a field file.
// It is compared with a reference project written by hand.
TEST_F(ProjectEntry, AnSIProjectWithAnHPileAndCptData) {
  using N = NoncircularSectionState;
  using namespace layer_column;
  // New project, then Options > Units > S.I. as the main window does it.
  host.document.ProjectData().SetUnits(2);
  EnterTitle(QStringLiteral("H-pile in layered soil, S.I. units"), QStringLiteral("S.I. Designer"),
             QStringLiteral("SI-H-1"));
  EnterMethods(4, {1, 4, 6});
  EnterMaterial(PileMaterialState::kHPile, QStringLiteral("200000000"), PileMaterialState::kConstantArea,
                QStringLiteral("0.0141"));
  EnterNoncircular({{N::kPerimeter, "1236"},
                    {N::kTipArea, "0.0955"},
                    {N::kTotalLength, "20"},
                    {N::kZeroFrictionLength, "0"},
                    {N::kStickupLength, "0.5"}});
  EnterOptions(QStringLiteral("0.5"), QStringLiteral("2"));
  EnterLayers({
      {kSand, "8", "0", "0", "1", "1",
       {{kUnitWeight, {"9", "9"}}, {kFrictionAngle, {"33", "33"}}, {kKo, {"1", "1"}}, {kNq, {"20", "20"}}}},
      {kClay, "15", "0", "0", "1", "1", {{kUnitWeight, {"8", "8"}}, {kUndrainedShear, {"60", "80"}}}},
      {kSand, "30", "0", "0", "0.9", "0.8",
       {{kUnitWeight, {"10", "10"}}, {kFrictionAngle, {"36", "36"}}, {kKo, {"1", "1"}}, {kNq, {"40", "40"}}}},
  });
  // The cone data from a field file in MPa, brought to kPa by Ua = 1000.
  auto* cpt = Open<gui::CptDataDialog>(DialogKind::kCptData);
  prompts.files = {{kDialogData + QStringLiteral("/cpt_sounding.txt"), QString()}};
  Click(cpt->BrowseButton());
  Enter(cpt->LineCountEntry(), QStringLiteral("5"));
  Enter(cpt->HeaderLinesEntry(), QStringLiteral("2"));
  Enter(cpt->ColumnCountEntry(), QStringLiteral("3"));
  Enter(cpt->UaEntry(), QStringLiteral("1000"));
  // Viewing qc is what reads the file. One plot and no prompt show that the read succeeded with
  // these settings.
  Click(cpt->ViewButton(CptView::Qc));
  CloseWindow(cpt);
  ASSERT_EQ(host.plots.size(), 1u);
  EXPECT_TRUE(prompts.shown.isEmpty()) << prompts.shown.join(u'|').toStdString();

  const QStringList entered = ComparableReport(SaveAndRun(QStringLiteral("entered")));
  const QStringList reference =
      ComparableReport(RunReference(kDialogData + QStringLiteral("/si_h_pile.or6d"), QStringLiteral("reference")));
  // The reports are joined into one string so that a failure prints both of them whole.
  EXPECT_EQ(entered.join(u'\n'), reference.join(u'\n'));
}

// An S.I. timber pile with a 0.3 degree taper, entered in one sand layer. Only the outer diameter,
// length and stickup are typed, and the other circular entries keep their values.
TEST_F(ProjectEntry, AnSIProjectWithATaperedTimberPile) {
  using C = CircularSectionState;
  using namespace layer_column;
  host.document.ProjectData().SetUnits(2);
  EnterTitle(QStringLiteral("Tapered timber pile, S.I. units"), QStringLiteral("S.I. Designer"),
             QStringLiteral("SI-T-2"));
  // Load-transfer method 1 with capacity methods 1 and 4.
  EnterMethods(1, {1, 4});
  EnterMaterial(PileMaterialState::kTimber, QStringLiteral("11000000"), PileMaterialState::kAreaFromSection,
                QString(), QStringLiteral("0.3"));
  EnterCircular({{C::kOuterDiameter, "350"}, {C::kTotalLength, "12"}, {C::kStickupLength, "0"}});
  EnterOptions(QStringLiteral("0.5"), QStringLiteral("1"));
  EnterLayers({{kSand, "20", "0", "0", "1", "1",
                {{kUnitWeight, {"9.5", "9.5"}}, {kFrictionAngle, {"30", "34"}}, {kKo, {"1", "1"}}, {kNq, {"20", "20"}}}}});
  EXPECT_TRUE(prompts.shown.isEmpty()) << prompts.shown.join(u'|').toStdString();

  const QStringList entered = ComparableReport(SaveAndRun(QStringLiteral("entered")));
  const QStringList reference = ComparableReport(
      RunReference(kDialogData + QStringLiteral("/si_tapered_timber.or6d"), QStringLiteral("reference")));
  EXPECT_EQ(entered.join(u'\n'), reference.join(u'\n'));
}

}  // namespace
}  // namespace orvex::shell::test
