/*
 * Drives SoilLayersDialog through a shown DialogTestHost. Each test seeds the document's layers
 * with SetLayers, opens the dialog from the host's manager, acts on it by typing, clicking and
 * closing, then reads the results back from the document tables. ScriptedPrompts records every
 * message the dialog shows in shown and hands out answers in order, so deletion questions and
 * range errors can be checked without anyone answering a box. Settle is called between a user
 * action and the reads that depend on it.
 */
#include "dialogs/soil_layers_dialog.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>

#include "components/grid_table.h"
#include "dialog_widget_support.h"
#include "dialogs/layer_data_dialog.h"
#include "dialogs/soil_layers_delegate.h"
#include "document/layer_operations.h"
#include "document_test_support.h"
#include "qt_printers.h"
#include "scripted_prompts.h"

namespace orvex::shell::test {
namespace {

using Model = SoilLayersModel;

class SoilLayersDialogWidget : public testing::Test {
 protected:
  // The ASSERT stops each test before its body when the host window cannot be shown.
  void SetUp() override { ASSERT_TRUE(ShowHost(host)); }

  gui::SoilLayersDialog* Open() {
    // The manager returns a base pointer, and the static_cast relies on kSoilLayers producing a
    // SoilLayersDialog.
    return static_cast<gui::SoilLayersDialog*>(host.manager.Open(gui::DialogKind::kSoilLayers));
  }
  QLineEdit* Cell(gui::SoilLayersDialog* dialog, int row, int column) {
    // qobject_cast yields null for cells whose control is not a line edit, such as the edit button
    // or the type combo box.
    return qobject_cast<QLineEdit*>(dialog->CellControl(row, column));
  }
  // Collects the bottom depth of every row of D() in row order, so one expectation can compare the
  // whole layer stack.
  std::vector<long double> Bottoms() {
    std::vector<long double> bottoms;
    TGridTable& layers = host.document.Tables().D();
    for (int row = 0; row < layers.RowCount(); ++row) {
      bottoms.push_back(layers.Cells(soil_column::kBottomDepth, row).Float());
    }
    return bottoms;
  }

  ScriptedPrompts prompts;
  DialogTestHost host;
};

TEST_F(SoilLayersDialogWidget, EveryRowHasItsControls) {
  SetLayers(host.document, {{kSand, 30, 9999}, {kClay, 60}});
  gui::SoilLayersDialog* dialog = Open();
  auto* button = qobject_cast<QPushButton*>(dialog->CellControl(1, Model::kEditColumn));
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->text(), "Edit Layer 2");
  auto* type = qobject_cast<QComboBox*>(dialog->CellControl(1, Model::kTypeColumn));
  ASSERT_NE(type, nullptr);
  EXPECT_EQ(type->currentText(), "Clay");
  EXPECT_EQ(type->count(), 2) << "no silt unless USACE is the only method";
  // The third SetLayers field of the first layer appears in the max side column.
  EXPECT_EQ(Cell(dialog, 0, Model::kMaxSideColumn)->text(), "9999");
  EXPECT_EQ(Cell(dialog, 1, Model::kBottomColumn)->text(), "60");
  EXPECT_FALSE(Cell(dialog, 1, Model::kBottomColumn)->hasSelectedText());
}

TEST_F(SoilLayersDialogWidget, TypedNumbersAndChosenTypesGoToTheLayers) {
  SetLayers(host.document, {{kSand, 30}, {kSand, 60, 0, 0, 1, 1, {110}, {115}}});
  gui::SoilLayersDialog* dialog = Open();
  // "2*35" is evaluated, so the document's second bottom becomes 70 and the cell then shows the
  // result rather than the typed text.
  TypeInto(Cell(dialog, 1, Model::kBottomColumn), QStringLiteral("2*35"));
  TypeInto(Cell(dialog, 1, Model::kSideFactorColumn), QStringLiteral("0.8"));
  Settle();
  EXPECT_EQ(Bottoms(), (std::vector<long double>{30, 70}));
  EXPECT_EQ(Cell(dialog, 1, Model::kBottomColumn)->text(), "70");

  auto* type = qobject_cast<QComboBox*>(dialog->CellControl(1, Model::kTypeColumn));
  type->setFocus();
  // Key_Down on the focused combo box moves from Sand to the next choice, Clay. The unit weight
  // 115, seeded in row 1 of the second layer's data, survives the type change, and the changed
  // layer becomes current.
  QTest::keyClick(type, Qt::Key_Down);
  Settle();
  EXPECT_EQ(host.document.Tables().D().Cells(soil_column::kSoilType, 1).Int(), kClay);
  EXPECT_EQ(LayerValue(host.document.Tables().LayerData(1), layer_column::kUnitWeight, 1), 115) << "carried over";
  EXPECT_EQ(dialog->Model().CurrentLayer(), 1);

  // A negative max end bearing is refused, and closing the window shows the range message once.
  // The side factor typed earlier is still stored, and the document stays modified.
  TypeInto(Cell(dialog, 0, Model::kMaxEndColumn), QStringLiteral("-5"));
  CloseWindow(dialog);
  EXPECT_EQ(prompts.shown, QStringList{"Entry must be greater than or equal to 0"});
  EXPECT_EQ(host.document.Tables().D().Cells(soil_column::kSideFactor, 1).Float(), 0.8L);
  EXPECT_TRUE(host.document.IsModified());
}

TEST_F(SoilLayersDialogWidget, AddInsertAndDeleteWithTheQuestion) {
  SetLayers(host.document, {{kSand, 10}, {kClay, 20}, {kSand, 30}});
  gui::SoilLayersDialog* dialog = Open();
  // Focus on a cell makes its row the current layer. Insert then puts an empty layer with bottom 0
  // before it, shifting 20 and 30 down, and the edit buttons are relabelled by row, so the fourth
  // reads "Edit Layer 4".
  Cell(dialog, 1, Model::kBottomColumn)->setFocus();  // the second layer is current
  Click(dialog->InsertButton());
  EXPECT_EQ(Bottoms(), (std::vector<long double>{10, 0, 20, 30}));
  EXPECT_EQ(qobject_cast<QPushButton*>(dialog->CellControl(3, Model::kEditColumn))->text(), "Edit Layer 4");

  // Add appends its empty layer at the end, not at the current row.
  Click(dialog->AddButton());
  EXPECT_EQ(Bottoms(), (std::vector<long double>{10, 0, 20, 30, 0}));

  Cell(dialog, 2, Model::kBottomColumn)->setFocus();
  // Answers are used in order. No to the first question keeps row 3, and Yes to the second removes
  // it, leaving 10, 0, 30, 0.
  prompts.answers = {QMessageBox::No, QMessageBox::Yes};
  Click(dialog->DeleteButton());
  EXPECT_EQ(prompts.shown, QStringList{"Do you want to delete soil layer in row 3"});
  EXPECT_EQ(Bottoms().size(), 5u) << "No keeps the layer";
  Cell(dialog, 2, Model::kBottomColumn)->setFocus();
  Click(dialog->DeleteButton());
  EXPECT_EQ(Bottoms(), (std::vector<long double>{10, 0, 30, 0}));

  prompts.shown.clear();
  // Confirm Deletion was on, since the earlier deletes asked, so this click turns it off and the
  // first layer goes without a question.
  Click(dialog->ConfirmDeletionBox());
  Cell(dialog, 0, Model::kBottomColumn)->setFocus();
  Click(dialog->DeleteButton());
  EXPECT_TRUE(prompts.shown.isEmpty()) << "no question without Confirm Deletion";
  EXPECT_EQ(Bottoms(), (std::vector<long double>{0, 30, 0}));
}

TEST_F(SoilLayersDialogWidget, TheButtonsFollowTheNumberOfLayers) {
  SetLayers(host.document, {{kSand, 10}, {kClay, 20}});
  gui::SoilLayersDialog* dialog = Open();
  Click(dialog->ConfirmDeletionBox());
  Cell(dialog, 1, Model::kBottomColumn)->setFocus();
  // Deleting the last row moves the current layer back to row 0. The following Insert puts an
  // empty layer before it, giving 0, 10.
  Click(dialog->DeleteButton());  // the last layer
  EXPECT_EQ(dialog->Model().CurrentLayer(), 0) << "the current layer stays a layer";
  Click(dialog->InsertButton());
  EXPECT_EQ(Bottoms(), (std::vector<long double>{0, 10}));
  // Two deletes empty the table. With no rows, Delete and Insert disable while Add stays enabled.
  Click(dialog->DeleteButton());
  Click(dialog->DeleteButton());
  EXPECT_TRUE(Bottoms().empty());
  EXPECT_FALSE(dialog->DeleteButton()->isEnabled());
  EXPECT_FALSE(dialog->InsertButton()->isEnabled());
  EXPECT_TRUE(dialog->AddButton()->isEnabled());
  // Adding kMaxLayers layers to the empty table fills it exactly. At that limit Add and Insert
  // disable, while Delete stays enabled.
  for (int layer = 0; layer < ProjectTables::kMaxLayers; ++layer) Click(dialog->AddButton());
  EXPECT_EQ(Bottoms().size(), static_cast<std::size_t>(ProjectTables::kMaxLayers));
  EXPECT_FALSE(dialog->AddButton()->isEnabled());
  EXPECT_FALSE(dialog->InsertButton()->isEnabled());
  EXPECT_TRUE(dialog->DeleteButton()->isEnabled());
}

TEST_F(SoilLayersDialogWidget, EditLayerOpensTheLayersSoilData) {
  SetLayers(host.document, {{kSand, 10}, {kSand, 20, 0, 0, 1, 1, {110, 0, 12}, {112, 0, 18}}});
  gui::SoilLayersDialog* dialog = Open();
  // The edit button opens a modal LayerDataDialog titled with the one-based layer number.
  // OpenLayerData returns it while it is open and null once it has closed.
  Click(qobject_cast<QPushButton*>(dialog->CellControl(1, Model::kEditColumn)));
  gui::LayerDataDialog* data = dialog->OpenLayerData();
  ASSERT_NE(data, nullptr);
  EXPECT_TRUE(data->isVisible());
  EXPECT_TRUE(data->isModal());
  EXPECT_EQ(data->windowTitle(), "Data for Layer 2");
  EXPECT_TRUE(data->BlowCountsRadio()->isChecked());
  // After the dialog closes, the unit weight entered for the bottom is found in row 1 of the
  // second layer's data. The blow count 18 seeded in that row is kept.
  Enter(data->Entry(layer_column::kUnitWeight, LayerDataState::kBottom), QStringLiteral("120"));
  data->close();
  Settle();
  EXPECT_EQ(dialog->OpenLayerData(), nullptr);
  const TGridTable& layer = host.document.Tables().LayerData(1);
  EXPECT_EQ(LayerValue(layer, layer_column::kUnitWeight, 1), 120);
  EXPECT_EQ(LayerValue(layer, layer_column::kBlowCount, 1), 18);
  EXPECT_EQ(dialog->Model().CurrentLayer(), 1);
}

}  // namespace
}  // namespace orvex::shell::test
