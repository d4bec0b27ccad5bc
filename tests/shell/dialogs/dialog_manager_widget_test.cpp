/*
 * Tests the dialog manager with real widgets in a DialogTestHost: Open creates each dialog kind
 * once inside the host's MDI area and activates it, IsOpen follows the dialog's window, moving to
 * another dialog commits the one left, a wrong entry keeps a dialog active and open, and CloseAll
 * frees every dialog without committing. Tests act as a user through Click, TypeInto and
 * CloseWindow, and ScriptedPrompts collects the text of every message shown. Most checks read the
 * host's document after these steps, through its project data, tables and modified flag.
 */
#include "dialogs/dialog_manager.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>

#include "components/data_edit.h"
#include <QRadioButton>

#include "dialog_widget_support.h"
#include "dialogs/circular_section_dialog.h"
#include "dialogs/control_options_dialog.h"
#include "dialogs/dialog_texts.h"
#include "dialogs/pile_material_dialog.h"
#include "dialogs/soil_layers_dialog.h"
#include "dialogs/layer_data_dialog.h"
#include "dialogs/title_dialog.h"
#include "components/grid_table.h"
#include "document/layer_operations.h"
#include "document/notifier.h"
#include "document_test_support.h"
#include "qt_printers.h"
#include "scripted_prompts.h"

namespace orvex::shell::test {
namespace {

using gui::DialogKind;

class DialogManagerWidget : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(ShowHost(host)); }

  ScriptedPrompts prompts;
  DialogTestHost host;
};

// A second Open must return the same dialog and activate its sub-window again; after all nine are
// open there is one sub-window per kind, and closing each removes it and clears its flag.
TEST_F(DialogManagerWidget, EachDialogIsCreatedOnceAndItsFlagFollowsItsWindow) {
  const DialogKind kinds[] = {DialogKind::kTitle,          DialogKind::kComputationMethods, DialogKind::kPileMaterial,
                              DialogKind::kCircularSection, DialogKind::kSoilLayers,        DialogKind::kCptData,
                              DialogKind::kTzPrint,         DialogKind::kControlOptions,    DialogKind::kElevationView};
  for (const DialogKind kind : kinds) {
    EXPECT_FALSE(host.manager.IsOpen(kind));
    gui::InputDialog* first = host.manager.Open(kind);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(host.manager.IsOpen(kind));
    EXPECT_EQ(host.manager.Open(kind), first) << "shown again, not created twice";
    EXPECT_EQ(host.area->activeSubWindow(), first->parentWidget());
  }
  EXPECT_EQ(host.area->subWindowList().size(), static_cast<qsizetype>(std::size(kinds)));
  for (const DialogKind kind : kinds) {
    CloseWindow(host.manager.Dialog(kind));
    EXPECT_FALSE(host.manager.IsOpen(kind));
  }
  EXPECT_TRUE(host.area->subWindowList().isEmpty());
  EXPECT_TRUE(prompts.shown.isEmpty());
}

// Reopening the title dialog after others were opened commits it, but nothing was edited, so the
// flag stays as set, whether true or false.
TEST_F(DialogManagerWidget, ActivationLoadsWithoutTouchingTheModifiedState) {
  for (const bool modified_before : {true, false}) {
    host.document.ProjectData().Title = QStringLiteral("Pier 4");
    host.document.SetModified(modified_before);
    auto* title = static_cast<gui::TitleDialog*>(host.manager.Open(DialogKind::kTitle));
    EXPECT_EQ(title->TitleEdit()->text(), "Pier 4");
    host.manager.Open(DialogKind::kComputationMethods);
    host.manager.Open(DialogKind::kPileMaterial);
    host.manager.Open(DialogKind::kTitle);
    EXPECT_EQ(host.document.IsModified(), modified_before) << "no dialog edited anything";
    host.manager.CloseAll();
  }
}

// The title edit gets focus with the default "New Pile" selected, so typing replaces it instead of
// appending.
TEST_F(DialogManagerWidget, TypingInADialogJustOpenedReplacesTheFocusedText) {
  auto* title = static_cast<gui::TitleDialog*>(host.manager.Open(DialogKind::kTitle));
  Settle();
  ASSERT_EQ(QApplication::focusWidget(), title->TitleEdit());
  EXPECT_EQ(title->TitleEdit()->selectedText(), "New Pile");
  QTest::keyClicks(title->TitleEdit(), QStringLiteral("Pier 5"));
  EXPECT_EQ(title->TitleEdit()->text(), "Pier 5");
}

// Typing alone writes nothing; opening another dialog commits the title dialog first.
TEST_F(DialogManagerWidget, LeavingADialogCommitsItAndEveryEditMarksTheProject) {
  auto* title = static_cast<gui::TitleDialog*>(host.manager.Open(DialogKind::kTitle));
  TypeInto(title->DesignerEdit(), QStringLiteral("A. Engineer"));
  EXPECT_EQ(host.document.ProjectData().Designer, "");
  host.manager.Open(DialogKind::kTzPrint);
  EXPECT_EQ(host.document.ProjectData().Designer, "A. Engineer");
  EXPECT_TRUE(host.document.IsModified()) << "the designer alone is an edit, asked about at exit";

  // The main window's question before a command.
  host.document.SetModified(false);
  host.manager.Open(DialogKind::kTitle);
  TypeInto(title->JobNumberEdit(), QStringLiteral("J-7"));
  gui::ChildWindow* child = title;
  // CommitEdits through the ChildWindow interface writes the job number and returns true.
  EXPECT_TRUE(child->CommitEdits());
  EXPECT_EQ(host.document.ProjectData().JobNumber, "J-7");
  EXPECT_TRUE(host.document.IsModified());
}

TEST_F(DialogManagerWidget, AWrongEntryKeepsTheDialogActiveAndOpen) {
  auto* options = static_cast<gui::ControlOptionsDialog*>(host.manager.Open(DialogKind::kControlOptions));
  // "2*" cannot be evaluated, so opening the title dialog is refused with nullptr, the message is
  // shown and the options dialog is made active again.
  TypeInto(options->IncrementEntry(), QStringLiteral("2*"));
  EXPECT_EQ(host.manager.Open(DialogKind::kTitle), nullptr);
  Settle();
  EXPECT_EQ(prompts.shown, QStringList{"Entry could not be evaluated:\rinvalid expression"});
  EXPECT_EQ(host.area->activeSubWindow(), options->parentWidget()) << "the activation is given back";
  EXPECT_EQ(options->IncrementEntry()->text(), "2*") << "what was typed stays for correction";

  prompts.shown.clear();
  // Closing is refused in the same way, with the same message.
  CloseWindow(options);
  EXPECT_TRUE(host.manager.IsOpen(DialogKind::kControlOptions));
  EXPECT_EQ(prompts.shown, QStringList{"Entry could not be evaluated:\rinvalid expression"});

  // Corrected, to a value the options cannot take: the dialog says why.
  prompts.shown.clear();
  // "0" evaluates but fails the options' own check: the dialog stays open with
  // IncrementNotPositive and the document keeps 1.
  TypeInto(options->IncrementEntry(), QStringLiteral("0"));
  CloseWindow(options);
  EXPECT_TRUE(host.manager.IsOpen(DialogKind::kControlOptions));
  EXPECT_EQ(prompts.shown, QStringList{dialog_texts::IncrementNotPositive()});
  EXPECT_EQ(host.document.ProjectData().Increment, 1);

  TypeInto(options->IncrementEntry(), QStringLiteral("0.5"));
  CloseWindow(options);
  EXPECT_FALSE(host.manager.IsOpen(DialogKind::kControlOptions));
  EXPECT_EQ(host.document.ProjectData().Increment, 0.5L);
}

TEST_F(DialogManagerWidget, OnlyTheSectionDialogOfTheSectionKindOpens) {
  // The default document is circular, so only the circular section dialog opens.
  EXPECT_EQ(host.manager.Open(DialogKind::kNoncircularSection), nullptr);
  ASSERT_NE(host.manager.Open(DialogKind::kCircularSection), nullptr);

  // Choosing H-piles frees the circular section dialog.
  auto* material = static_cast<gui::PileMaterialDialog*>(host.manager.Open(DialogKind::kPileMaterial));
  // Choosing H-piles and closing the material dialog writes Circular false, updates the shape
  // menu, closes the open circular dialog and swaps which section dialog Open accepts.
  Click(material->PileTypeRadio(PileMaterialState::kHPile));
  CloseWindow(material);
  EXPECT_FALSE(host.document.ProjectData().Circular);
  EXPECT_GE(host.shape_menu_updates, 1);
  EXPECT_FALSE(host.manager.IsOpen(DialogKind::kCircularSection));
  EXPECT_EQ(host.manager.Open(DialogKind::kCircularSection), nullptr);
  EXPECT_NE(host.manager.Open(DialogKind::kNoncircularSection), nullptr);
}

TEST_F(DialogManagerWidget, ChangedUnitsAreShownByEveryOpenDialog) {
  host.document.ProjectData().StickupLength = 10;
  auto* circular = static_cast<gui::CircularSectionDialog*>(host.manager.Open(DialogKind::kCircularSection));
  auto* options = static_cast<gui::ControlOptionsDialog*>(host.manager.Open(DialogKind::kControlOptions));
  // After the switch to units 2 and a reload, 10 ft of stickup shows as 3.048 m; only five
  // characters are compared because the converted value has more digits.
  host.document.ProjectData().SetUnits(2);
  host.manager.ReloadOpenDialogs();
  gui::TDataEdit* stickup = circular->Entry(CircularSectionState::kStickupLength);
  EXPECT_EQ(stickup->text().left(5), "3.048");
  EXPECT_EQ(stickup->EditLabel()->text(), "&Pile Stickup Length, PSL (m)");
  EXPECT_EQ(options->IncrementEntry()->EditLabel()->text(), "Length of each computation &increment  (m)");
}

// Numbers converted to S.I. units hold more digits than an entry shows; a
// dialog opened and closed without an edit gives them back exactly.
TEST_F(DialogManagerWidget, ConvertedNumbersSurviveADialogUntouched) {
  SilentNotifier silent;
  ASSERT_TRUE(host.document.OpenProject(ExampleProject(), true, silent));
  host.document.ProjectData().SetUnits(2);
  host.document.ProjectData().TaperAngle = 0;
  // 30.48 / 3 is not exact in binary, so this depth tests that an untouched value is kept to every
  // digit.
  host.document.ProjectData().CriticalDepth = 30.48L / 3;
  host.document.SetModified(false);
  const TProgramData& data = host.document.ProjectData();
  const ProjectFields before = data;
  // Collects the bottom depth and maximum side friction of each soil row, then every column of row
  // 0 of that layer's data table, for an exact before and after comparison.
  const auto layer_values = [this] {
    std::vector<long double> values;
    TGridTable& layers = host.document.Tables().D();
    for (int row = 0; row < layers.RowCount(); ++row) {
      for (int column : {soil_column::kBottomDepth, soil_column::kMaxSideFriction}) {
        values.push_back(layers.Cells(column, row).Float());
      }
      for (int column = 0; column < layer_column::kCount; ++column) {
        values.push_back(LayerValue(host.document.Tables().LayerData(row), column, 0));
      }
    }
    return values;
  };
  const std::vector<long double> layers_before = layer_values();

  const DialogKind kinds[] = {DialogKind::kComputationMethods, DialogKind::kPileMaterial,
                              DialogKind::kCircularSection, DialogKind::kControlOptions, DialogKind::kSoilLayers};
  for (const DialogKind kind : kinds) {
    gui::InputDialog* dialog = host.manager.Open(kind);
    // Every entry is entered and left.
    for (QLineEdit* field : dialog->findChildren<QLineEdit*>()) {
      if (!field->isEnabled() || field->isReadOnly()) continue;
      field->setFocus(Qt::TabFocusReason);
      QTest::keyClick(field, Qt::Key_Return);
    }
    CloseWindow(dialog);
  }
  auto* soil = static_cast<gui::SoilLayersDialog*>(host.manager.Open(DialogKind::kSoilLayers));
  // The edit button of soil row 1 opens the layer data dialog, which is closed again without an
  // edit.
  Click(qobject_cast<QPushButton*>(soil->CellControl(1, SoilLayersModel::kEditColumn)));
  ASSERT_NE(soil->OpenLayerData(), nullptr);
  soil->OpenLayerData()->close();
  Settle();
  CloseWindow(soil);

  // No message, no modified flag and bit-for-bit equal values show that no dialog wrote back a
  // rounded number.
  EXPECT_TRUE(prompts.shown.isEmpty()) << prompts.shown.join(u'|').toStdString();
  EXPECT_FALSE(host.document.IsModified());
  EXPECT_EQ(data.OuterDiameter, before.OuterDiameter);
  EXPECT_EQ(data.InnerDiameter, before.InnerDiameter);
  EXPECT_EQ(data.TotalLength, before.TotalLength);
  EXPECT_EQ(data.EndSectionInnerDiameter, before.EndSectionInnerDiameter);
  EXPECT_EQ(data.ElasticModulus, before.ElasticModulus);
  EXPECT_EQ(data.Increment, before.Increment);
  EXPECT_EQ(data.CriticalDepth, before.CriticalDepth);
  EXPECT_EQ(layer_values(), layers_before);
}

TEST_F(DialogManagerWidget, CloseAllFreesTheDialogsWithoutCommitting) {
  auto* title = static_cast<gui::TitleDialog*>(host.manager.Open(DialogKind::kTitle));
  // Opening the soil layers dialog and returning to the title dialog comes before the typing, so
  // the typed title is never committed; CloseAll must discard it and leave "New Pile".
  host.manager.Open(DialogKind::kSoilLayers);
  host.manager.Open(DialogKind::kTitle);
  TypeInto(title->TitleEdit(), QStringLiteral("Not kept"));
  host.manager.CloseAll();
  Settle();
  EXPECT_FALSE(host.manager.IsOpen(DialogKind::kTitle));
  EXPECT_FALSE(host.manager.IsOpen(DialogKind::kSoilLayers));
  EXPECT_TRUE(host.area->subWindowList().isEmpty());
  EXPECT_EQ(host.document.ProjectData().Title, "New Pile");
}

}  // namespace
}  // namespace orvex::shell::test
