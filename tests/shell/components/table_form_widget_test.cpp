#include "components/table_form.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include "components/grid_view.h"
#include "components/user_prompts.h"
#include "document/messages.h"
#include "document/project_tables.h"
#include "qt_printers.h"
#include "scripted_prompts.h"

namespace orvex::shell::gui {
namespace {

// Model columns of the soil layer window: every column of D is shown.
constexpr int kTypeColumn = soil_column::kSoilType;
constexpr int kDepthColumn = soil_column::kBottomDepth;
constexpr int kLayerDataColumn = soil_column::kLayerData;
constexpr int kSideFrictionColumn = soil_column::kMaxSideFriction;

// The project's tables and a document area in an active window, as the
// main window holds them.
class TableFormWidget : public testing::Test {
 protected:
  void SetUp() override {
    area.resize(1500, 900);
    area.show();
    QApplication::setActiveWindow(&area);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&area));
  }

  static void Settle() {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  }

  TTableForm& OpenSoilLayers() {
    TTableForm* form = ShowTable(tables.D(), area);
    EXPECT_NE(form, nullptr);
    Settle();
    return *form;
  }

  // Types into a cell as the user does: the cell becomes current, the keys
  // open its editor, Enter leaves it.
  static void TypeIntoCell(TTableForm& form, int row, int column, const QString& text) {
    GridView& grid = form.Grid();
    grid.setFocus(Qt::OtherFocusReason);
    grid.setCurrentIndex(form.Model().index(row, column));
    QTest::keyClick(&grid, text.front().toLatin1());
    QWidget* editor = grid.OpenEditor();
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, text.mid(1));
    QTest::keyClick(editor, Qt::Key_Return);
  }

  ScriptedPrompts prompts;
  ProjectTables tables;
  QMdiArea area;
};

TEST_F(TableFormWidget, EditALayerValueThroughTheModelAndWithKeys) {
  TTableForm& form = OpenSoilLayers();
  EXPECT_EQ(form.windowTitle(), "Soil Properties ");
  EXPECT_EQ(form.Grid().CornerText(), "Layer");
  EXPECT_EQ(form.CommentsLabel().text(), DisplayText(messages::SoilPropertiesNotes()));
  EXPECT_TRUE(form.CommentsLabel().text().contains(u'\n'));
  EXPECT_FALSE(form.CommentsLabel().text().contains(u'\r'));

  GridTableModel& model = form.Model();
  EXPECT_TRUE(model.setData(model.index(0, kDepthColumn), QStringLiteral("2*6.25")));
  EXPECT_EQ(tables.D().Cells(soil_column::kBottomDepth, 0).Float(), 12.5);
  EXPECT_TRUE(tables.D().GetChanged());

  TypeIntoCell(form, 0, kSideFrictionColumn, QStringLiteral("250"));
  EXPECT_TRUE(prompts.shown.isEmpty());
  EXPECT_EQ(tables.D().Cells(soil_column::kMaxSideFriction, 0).Float(), 250);
  EXPECT_EQ(model.data(model.index(0, kSideFrictionColumn)), "250");
  // One layer: Enter goes on to the first row of the next typed column.
  EXPECT_EQ(form.Grid().currentIndex(), model.index(0, soil_column::kMaxEndBearing));
  EXPECT_EQ(form.Grid().OpenEditor(), nullptr);
}

// A wrong entry is reported with its column's message; the cursor stays
// in its cell with the entry as typed, whatever the user does to leave it,
// until it is corrected. The table keeps its value meanwhile.
TEST_F(TableFormWidget, AWrongValueKeepsTheCursorAndShowsTheColumnsMessage) {
  TTableForm& form = OpenSoilLayers();
  GridTableModel& model = form.Model();
  form.AddRowClick();
  tables.D().ResetChanged();
  const QModelIndex depth = model.index(1, kDepthColumn);

  TypeIntoCell(form, 1, kDepthColumn, QStringLiteral("12+"));
  const QString message = QStringLiteral("Entry could not be evaluated:\rinvalid expression");
  EXPECT_EQ(prompts.shown, QStringList{message});
  EXPECT_EQ(form.Grid().currentIndex(), depth);
  auto* editor = qobject_cast<QLineEdit*>(form.Grid().OpenEditor());
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->text(), "12+");
  EXPECT_EQ(editor->selectedText(), "12+");

  // Tab, a click on another cell, the row buttons and closing all refuse.
  QTest::keyClick(editor, Qt::Key_Tab);
  Settle();
  EXPECT_EQ(prompts.shown.size(), 2);
  EXPECT_EQ(form.Grid().currentIndex(), depth);
  form.Grid().setCurrentIndex(model.index(0, kSideFrictionColumn));
  Settle();
  EXPECT_EQ(prompts.shown.size(), 3);
  EXPECT_EQ(form.Grid().currentIndex(), depth);
  form.AddRowButton().click();
  EXPECT_EQ(prompts.shown.size(), 4);
  EXPECT_EQ(model.rowCount(), 2);
  EXPECT_FALSE(form.CommitEdits());
  EXPECT_FALSE(form.Host().close());
  Settle();
  EXPECT_TRUE(form.Host().isVisible());
  EXPECT_EQ(prompts.shown.size(), 6);
  for (const QString& shown : prompts.shown) EXPECT_EQ(shown, message);
  EXPECT_EQ(tables.D().Cells(soil_column::kBottomDepth, 1).Float(), 0);
  EXPECT_FALSE(tables.D().GetChanged());

  editor = qobject_cast<QLineEdit*>(form.Grid().OpenEditor());
  ASSERT_NE(editor, nullptr);
  QTest::keyClicks(editor, QStringLiteral("30"));
  QTest::keyClick(editor, Qt::Key_Return);
  EXPECT_EQ(prompts.shown.size(), 6);
  EXPECT_EQ(tables.D().Cells(soil_column::kBottomDepth, 1).Float(), 30);
  EXPECT_TRUE(form.CommitEdits());
}

// Going to another document window with a wrong entry brings the window
// back, with its message, as leaving the grid for any other control does.
TEST_F(TableFormWidget, AnotherWindowCannotTakeOverFromAWrongEntry) {
  TTableForm* depths = ShowTable(tables.TblTZDepth(), area);
  ASSERT_NE(depths, nullptr);
  TTableForm& form = OpenSoilLayers();
  TypeIntoCell(form, 0, kDepthColumn, QStringLiteral("1//2"));
  ASSERT_EQ(prompts.shown.size(), 1);
  depths->Grid().setFocus(Qt::MouseFocusReason);
  Settle();
  EXPECT_EQ(prompts.shown.size(), 2);
  EXPECT_EQ(area.activeSubWindow(), &form.Host());
  EXPECT_EQ(form.Grid().currentIndex(), form.Model().index(0, kDepthColumn));
  EXPECT_NE(form.Grid().OpenEditor(), nullptr);
  EXPECT_TRUE(form.Grid().isAncestorOf(QApplication::focusWidget()));
}

// Escape takes a wrong entry back: the cell shows its stored value again.
TEST_F(TableFormWidget, EscapeTakesAWrongEntryBack) {
  TTableForm& form = OpenSoilLayers();
  TypeIntoCell(form, 0, kDepthColumn, QStringLiteral("x"));
  ASSERT_EQ(prompts.shown.size(), 1);
  QTest::keyClick(form.Grid().OpenEditor(), Qt::Key_Escape);
  Settle();
  EXPECT_FALSE(form.Model().Rejected().has_value());
  EXPECT_EQ(form.Model().data(form.Model().index(0, kDepthColumn)), "0");
  EXPECT_TRUE(form.CommitEdits());
  EXPECT_EQ(prompts.shown.size(), 1);
}

// Whole numbers of a layer's sub-table are checked against their range.
TEST_F(TableFormWidget, TheSubTableWindowOfARow) {
  TTableForm& form = OpenSoilLayers();
  form.AddRowClick();
  auto* button = qobject_cast<QPushButton*>(form.Grid().indexWidget(form.Model().index(1, kLayerDataColumn)));
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->text(), "2: Sand Layer Data");
  button->click();
  Settle();
  TTableForm* layer = TableFormOf(tables.LayerData(1));
  ASSERT_NE(layer, nullptr);
  EXPECT_EQ(layer->windowTitle(), "Sand Layer Data  2");
  EXPECT_EQ(area.activeSubWindow()->widget(), layer);
  EXPECT_EQ(layer->Grid().CornerText(), "Location, 1=Top, 2=Bottom");
  EXPECT_TRUE(layer->AddRowButton().parentWidget()->isHidden());  // two rows, always
  EXPECT_EQ(layer->Model().headerData(0, Qt::Vertical), "1");
  EXPECT_EQ(layer->Model().headerData(1, Qt::Vertical), "2");

  TypeIntoCell(*layer, 0, layer_column::kBlowCount, QStringLiteral("150"));
  EXPECT_EQ(prompts.shown, QStringList{QStringLiteral("Entry must be between 0 and 100.")});
  QTest::keyClick(layer->Grid().OpenEditor(), Qt::Key_Escape);
  TypeIntoCell(*layer, 0, layer_column::kBlowCount, QStringLiteral("15"));
  EXPECT_EQ(tables.LayerData(1).Cells(layer_column::kBlowCount, 0).Int(), 15);
  EXPECT_TRUE(tables.D().GetChanged());  // through its sub-table

  // A layer inserted above renumbers the open window.
  form.Grid().setCurrentIndex(form.Model().index(0, kDepthColumn));
  form.InsertRowClick();
  EXPECT_EQ(layer->windowTitle(), "Sand Layer Data  3");
  EXPECT_EQ(TableFormOf(tables.LayerData(2)), layer);

  // Choosing clay for that layer replaces its sub-table: the window of the
  // old one closes and the button names the new one.
  auto* type = qobject_cast<QComboBox*>(form.Grid().indexWidget(form.Model().index(2, kTypeColumn)));
  ASSERT_NE(type, nullptr);
  type->setCurrentIndex(1);
  emit type->activated(1);
  Settle();
  EXPECT_EQ(tables.D().Cells(soil_column::kSoilType, 2).Int(), kClay);
  EXPECT_EQ(TableFormOf(tables.LayerData(2)), nullptr);
  EXPECT_EQ(area.subWindowList().size(), 1);
  button = qobject_cast<QPushButton*>(form.Grid().indexWidget(form.Model().index(2, kLayerDataColumn)));
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->text(), "3: Clay Layer Data");
}

TEST_F(TableFormWidget, RowButtonsFollowTheLimits) {
  TTableForm& form = OpenSoilLayers();
  EXPECT_FALSE(form.AddRowButton().parentWidget()->isHidden());
  EXPECT_TRUE(form.AddRowButton().isEnabled());
  EXPECT_TRUE(form.InsertRowButton().isEnabled());
  EXPECT_FALSE(form.DeleteRowButton().isEnabled());  // at its one layer

  while (form.Model().rowCount() < ProjectTables::kMaxLayers) form.AddRowButton().click();
  EXPECT_FALSE(form.AddRowButton().isEnabled());
  EXPECT_FALSE(form.InsertRowButton().isEnabled());
  EXPECT_TRUE(form.DeleteRowButton().isEnabled());
  form.AddRowClick();
  EXPECT_EQ(tables.D().RowCount(), ProjectTables::kMaxLayers);

  form.Grid().setCurrentIndex(QModelIndex());
  form.DeleteRowClick();
  EXPECT_EQ(prompts.shown, QStringList{QStringLiteral("Grid.Row not in valid range")});
  EXPECT_EQ(tables.D().RowCount(), ProjectTables::kMaxLayers);

  form.Grid().setCurrentIndex(form.Model().index(5, kDepthColumn));
  form.DeleteRowClick();
  EXPECT_EQ(tables.D().RowCount(), ProjectTables::kMaxLayers - 1);
  EXPECT_TRUE(form.AddRowButton().isEnabled());
  while (tables.D().RowCount() > 1) form.DeleteRowButton().click();
  EXPECT_FALSE(form.DeleteRowButton().isEnabled());
  EXPECT_EQ(prompts.shown.size(), 1);
}

// A table of 25 rows opens showing 10 with a vertical scroll bar; adding a
// row to a table of 4 fully shown rows shows 5, without one.
TEST_F(TableFormWidget, TwentyFiveRowsShowTen) {
  tables.TblTZDepth().SetRowCount(25);
  TTableForm* depths = ShowTable(tables.TblTZDepth(), area);
  ASSERT_NE(depths, nullptr);
  Settle();
  EXPECT_EQ(depths->Viewport().shown_rows, 10);
  GridView& grid = depths->Grid();
  EXPECT_TRUE(grid.verticalScrollBar()->isVisible());
  EXPECT_FALSE(grid.horizontalScrollBar()->isVisible());
  EXPECT_EQ(grid.viewport()->height(), 10 * grid.verticalHeader()->defaultSectionSize());
  EXPECT_EQ(grid.rowAt(grid.viewport()->height() - 1), 9);

  tables.Sectionaldata().SetRowCount(4);
  TTableForm* sections = ShowTable(tables.Sectionaldata(), area);
  ASSERT_NE(sections, nullptr);
  Settle();
  EXPECT_EQ(sections->Viewport().shown_rows, 4);
  EXPECT_FALSE(sections->Grid().verticalScrollBar()->isVisible());
  const int height_of_four = sections->Host().height();
  sections->AddRowClick();
  Settle();
  EXPECT_EQ(sections->Viewport().shown_rows, 5);
  EXPECT_FALSE(sections->Grid().verticalScrollBar()->isVisible());
  EXPECT_EQ(sections->Host().height(), height_of_four + sections->Grid().verticalHeader()->defaultSectionSize());
}

// Dragging the right edge of the soil layer window in snaps it to the
// layout its rules choose: here fewer columns with a horizontal scroll bar.
TEST_F(TableFormWidget, ResizingSnapsToWholeColumnsAndRows) {
  TTableForm& form = OpenSoilLayers();
  QWidget& host = form.Host();
  const QRect opened = host.geometry();
  const QSize frame = host.size() - form.size();
  EXPECT_EQ(form.size(), form.Layout().WindowSize(form.Viewport()));

  QRect dragged = opened;
  dragged.setRight(opened.right() - form.Layout().Metrics().column_widths.back() - 10);
  const GridWindowLayout::Snap expected =
      form.Layout().SnapTo(form.Viewport(), dragged.size() - frame, DraggedEdge::Right);
  host.setGeometry(dragged);
  Settle();
  EXPECT_LT(expected.viewport.shown_columns, form.Model().columnCount());
  EXPECT_EQ(form.Viewport(), expected.viewport);
  EXPECT_EQ(host.geometry(), QRect(opened.topLeft(), expected.size + frame));
  EXPECT_TRUE(form.Grid().horizontalScrollBar()->isVisible());

  // Dragged far out again: the whole table, and no larger.
  host.setGeometry(QRect(opened.topLeft(), QSize(1400, 850)));
  Settle();
  EXPECT_EQ(host.geometry(), opened);
  EXPECT_FALSE(form.Grid().horizontalScrollBar()->isVisible());
}

TEST_F(TableFormWidget, OneWindowPerTableAndUnitsRefreshIt) {
  TTableForm& form = OpenSoilLayers();
  EXPECT_EQ(ShowTable(tables.D(), area), &form);
  EXPECT_EQ(area.subWindowList().size(), 1);
  EXPECT_TRUE(form.Model().headerData(kDepthColumn, Qt::Horizontal).toString().endsWith("(ft)  "));
  const int english_width = form.Grid().horizontalHeader()->sectionSize(kSideFrictionColumn);
  tables.D().Cells(soil_column::kBottomDepth, 0).SetFloat(10);
  tables.SetUnits(2);
  Settle();
  EXPECT_TRUE(form.Model().headerData(kDepthColumn, Qt::Horizontal).toString().endsWith("(m)  "));
  EXPECT_EQ(form.Model().data(form.Model().index(0, kDepthColumn)), "3.048");
  EXPECT_GT(english_width, 0);
  EXPECT_EQ(form.size(), form.Layout().WindowSize(form.Viewport()));
}

// The user's unit skin friction and end bearing are shown only for the
// user-specified method; an open layer window shows the change once
// refilled.
TEST_F(TableFormWidget, RefillShowsColumnsShownOrHidden) {
  tables.VisibleOffshoreColumns(5);
  TTableForm* layer = ShowTable(tables.LayerData(0), area);
  ASSERT_NE(layer, nullptr);
  EXPECT_EQ(layer->Model().columnCount(), layer_column::kCount);
  const int wide = layer->Host().width();
  tables.VisibleOffshoreColumns(4);
  layer->Refill();
  Settle();
  EXPECT_EQ(layer->Model().columnCount(), layer_column::kCount - 2);
  EXPECT_LT(layer->Host().width(), wide);
}

// Shown modally, the window cannot be closed while its cell is wrong.
TEST_F(TableFormWidget, ModalWindowRefusesToCloseOnAWrongEntry) {
  bool refused = false;
  bool ran = false;
  QTimer::singleShot(0, [&] {
    ran = true;
    TTableForm* form = TableFormOf(tables.TblTZDepth());
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->WindowPlacement(), TTableForm::Placement::Modal);
    EXPECT_EQ(QApplication::activeModalWidget(), form->window());
    EXPECT_EQ(form->window()->windowTitle(), "Depths for Internally-generated t-z curves ");
    EXPECT_FALSE(form->Model().setData(form->Model().index(0, 0), QStringLiteral("1/")));
    form->window()->close();
    refused = form->window()->isVisible();
    EXPECT_TRUE(form->Model().setData(form->Model().index(0, 0), QStringLiteral("7.5")));
    form->window()->close();
  });
  ShowTableModal(tables.TblTZDepth(), &area);
  EXPECT_TRUE(ran);
  EXPECT_TRUE(refused);
  EXPECT_EQ(prompts.shown, QStringList{QStringLiteral("Entry could not be evaluated:\rinvalid expression")});
  EXPECT_EQ(tables.TblTZDepth().Cells(0, 0).Float(), 7.5);
  EXPECT_EQ(TableFormOf(tables.TblTZDepth()), nullptr);
}

// Embedded in a dialog, the window has no frame of its own and is checked
// by the dialog through CommitEdits.
TEST_F(TableFormWidget, EmbeddedInAParentWindow) {
  QWidget dialog;
  auto* layout = new QVBoxLayout(&dialog);
  layout->addWidget(new QLabel(QStringLiteral("Cross section areas"), &dialog));
  dialog.show();
  TTableForm* form = EmbedTable(tables.Sectionaldata(), dialog);
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->parentWidget(), &dialog);
  EXPECT_EQ(&form->Host(), form);
  EXPECT_FALSE(form->isWindow());
  GridView& grid = form->Grid();
  grid.setCurrentIndex(form->Model().index(1, 1));
  grid.edit(grid.currentIndex());
  auto* editor = qobject_cast<QLineEdit*>(grid.OpenEditor());
  ASSERT_NE(editor, nullptr);
  editor->setText(QStringLiteral("0.25*2"));
  EXPECT_TRUE(form->CommitEdits());
  EXPECT_EQ(tables.Sectionaldata().Cells(1, 1).Float(), 0.5);
}

}  // namespace
}  // namespace orvex::shell::gui

namespace orvex::shell::gui {
namespace {

// A document window wider than the area that holds it stays inside the
// area, with the columns it cannot show behind a scroll bar. (The notes
// under the grid keep the window at least as wide as their longest line.)
TEST_F(TableFormWidget, AWindowLargerThanItsAreaIsFittedIntoIt) {
  area.resize(1000, 500);
  Settle();
  TTableForm& form = OpenSoilLayers();
  Settle();
  QMdiSubWindow* sub = area.activeSubWindow();
  ASSERT_NE(sub, nullptr);
  const QRect inside(QPoint(0, 0), area.viewport()->size());
  EXPECT_TRUE(inside.contains(sub->geometry()));
  EXPECT_LT(form.Viewport().shown_columns, form.Model().columnCount());
  EXPECT_TRUE(form.Grid().horizontalScrollBar()->isVisible());
}

}  // namespace
}  // namespace orvex::shell::gui
