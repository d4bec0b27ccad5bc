#include "components/grid_table_model.h"

#include <gtest/gtest.h>

#include "../support/grid_errors.h"
#include "../support/qt_printers.h"
#include "components/enum_column.h"
#include "components/float_column.h"
#include "components/grid_error.h"
#include "components/grid_registry.h"
#include "components/int_column.h"
#include "components/table_column.h"

namespace orvex::shell {
namespace {

// A soil table as the project defines it, smaller: soil type, bottom depth,
// the layer's sub-table (sand or clay template), a blow count 0..100 and a
// hidden column, 3 layers, at most 4.
class GridTableModelTest : public testing::Test {
 protected:
  GridTableModelTest() {
    sand.SetCaption(QStringLiteral("Sand Layer Data"));
    sand.SetIdentifier(1);
    sand.SetMinRows(2);
    sand.SetMaxRows(2);
    sand.AddColumn<TFloatColumn>();
    clay.SetCaption(QStringLiteral("Clay Layer Data"));
    clay.SetIdentifier(2);
    clay.SetMinRows(2);
    clay.SetMaxRows(2);
    clay.AddColumn<TFloatColumn>();

    soils.SetCaption(QStringLiteral("Soil Properties"));
    soils.SetTopLeft(QStringLiteral("Layer"));
    soils.SetMaxRows(4);
    auto& type = soils.AddColumn<TEnumColumn>();
    type.SetHeaders({QStringLiteral("Soil Type")});
    type.SetItems({QStringLiteral("sand"), QStringLiteral("clay")});
    auto& bottom = soils.AddColumn<TFloatColumn>();
    bottom.SetHeaders({QStringLiteral("Depth at Bottom "), QStringLiteral("of each Layer")});
    bottom.SetUnitsString(QStringLiteral("L2"));
    auto& layer_data = soils.AddColumn<TTableColumn>();
    layer_data.SetHeaders({QStringLiteral("Layer Data")});
    layer_data.SetTemplateIdentifiers({1, 2});
    auto& blows = soils.AddColumn<TIntColumn>();
    blows.SetHeaders({QStringLiteral("Blow Count")});
    blows.SetMinimum(0);
    blows.SetMaximum(100);
    soils.AddColumn<TFloatColumn>().SetVisible(false);
    soils.SetRowCount(3);
  }

  GridRegistry registry;
  TGridTable sand{registry};
  TGridTable clay{registry};
  TGridTable soils{registry};
};

TEST_F(GridTableModelTest, ShowsTheVisibleColumnsWithTheirHeadersAndGroupNumbers) {
  GridTableModel model(soils);
  EXPECT_EQ(soils.View(), &model);
  EXPECT_EQ(model.rowCount(), 3);
  EXPECT_EQ(model.columnCount(), 4);  // the hidden column is not shown
  EXPECT_EQ(model.HeaderLineCount(), 2);
  EXPECT_EQ(model.headerData(0, Qt::Horizontal), "Soil Type\n");
  EXPECT_EQ(model.headerData(1, Qt::Horizontal), "Depth at Bottom \nof each Layer (ft)  ");
  EXPECT_EQ(model.TopLeft(), "Layer");
  EXPECT_EQ(model.headerData(2, Qt::Vertical), "3");
  EXPECT_TRUE(model.HasControls(0));
  EXPECT_TRUE(model.HasControls(2));
  EXPECT_FALSE(model.HasControls(1));
  EXPECT_EQ(model.flags(model.index(0, 0)), Qt::NoItemFlags);
  EXPECT_TRUE(model.flags(model.index(0, 1)) & Qt::ItemIsEditable);

  // Rows added and deleted in pairs carry one group number each.
  soils.SetRowGroup(2);
  soils.SetRowCount(4);
  EXPECT_EQ(model.headerData(1, Qt::Vertical), "1");
  EXPECT_EQ(model.headerData(2, Qt::Vertical), "2");

  // The unit system shows in the headers once the table changes it.
  soils.SetUnits(2);
  EXPECT_EQ(model.headerData(1, Qt::Horizontal), "Depth at Bottom \nof each Layer (m)  ");
}

TEST_F(GridTableModelTest, CellsShowTheirValuesItemsAndButtonCaptions) {
  GridTableModel model(soils);
  soils.Cells(1, 2).SetFloat(1.0L / 3);
  soils.Cells(0, 1).SetInt(2);
  EXPECT_EQ(model.data(model.index(2, 1)), "0.33333333");
  EXPECT_EQ(model.data(model.index(1, 0)), "clay");
  EXPECT_EQ(model.data(model.index(1, 0), Qt::EditRole), 2);
  EXPECT_EQ(model.data(model.index(1, 2)), "2: Clay Layer Data");
  EXPECT_EQ(model.data(model.index(0, 2)), "1: Sand Layer Data");
}

// A typed entry is passed to its column when the cell is left: accepted,
// it is stored and the table is changed; refused, it stays in the cell as
// typed with the column's message, and the stored value is kept.
TEST_F(GridTableModelTest, TypedEntriesAreCheckedByTheirColumn) {
  GridTableModel model(soils);
  EXPECT_TRUE(model.setData(model.index(0, 1), QStringLiteral("2*6.5")));
  EXPECT_EQ(soils.Cells(1, 0).Float(), 13);
  EXPECT_EQ(model.data(model.index(0, 1)), "13");
  EXPECT_TRUE(soils.GetChanged());
  soils.ResetChanged();

  const struct {
    int column;
    const char* typed;
    const char* message;
  } refused[] = {
      {3, "101", "Entry must be between 0 and 100."},
      {3, "2.5", "Entry must be an integer."},
      {1, "2*", "Entry could not be evaluated:\rinvalid expression"},
  };
  for (const auto& r : refused) {
    SCOPED_TRACE(r.typed);
    EXPECT_FALSE(model.setData(model.index(1, r.column), QString::fromLatin1(r.typed)));
    ASSERT_TRUE(model.Rejected().has_value());
    EXPECT_EQ(model.Rejected()->message, QString::fromLatin1(r.message));
    EXPECT_EQ(model.Rejected()->row, 1);
    EXPECT_EQ(model.Rejected()->column, r.column);
    EXPECT_EQ(model.data(model.index(1, r.column), Qt::EditRole), QString::fromLatin1(r.typed));
    EXPECT_FALSE(model.RecheckRejected());
  }
  EXPECT_EQ(soils.Cells(3, 1).Int(), 0);
  EXPECT_EQ(soils.Cells(1, 1).Float(), 0);
  EXPECT_FALSE(soils.GetChanged());

  EXPECT_TRUE(model.SetCellText(1, 1, QStringLiteral("20")));
  EXPECT_FALSE(model.Rejected().has_value());
  EXPECT_TRUE(model.RecheckRejected());
  EXPECT_EQ(model.data(model.index(1, 1)), "20");
}

// Leaving a cell as it shows its value keeps the value exact: the text
// holds 8 significant digits only. Another cell accepted meanwhile does not
// clear a rejected entry.
TEST_F(GridTableModelTest, PassingThroughACellNeitherRoundsNorChangesIt) {
  GridTableModel model(soils);
  soils.Cells(1, 0).SetFloat(1.0L / 3);
  soils.ResetChanged();
  EXPECT_TRUE(model.setData(model.index(0, 1), QStringLiteral("0.33333333")));
  EXPECT_EQ(soils.Cells(1, 0).Float(), 1.0L / 3);
  EXPECT_FALSE(soils.GetChanged());

  EXPECT_FALSE(model.setData(model.index(1, 1), QStringLiteral("x")));
  EXPECT_TRUE(model.setData(model.index(2, 1), QStringLiteral("4")));
  ASSERT_TRUE(model.Rejected().has_value());
  EXPECT_EQ(model.Rejected()->row, 1);
  // The rejected cell typed back to what it showed is accepted.
  EXPECT_TRUE(model.setData(model.index(1, 1), QStringLiteral("0")));
  EXPECT_FALSE(model.Rejected().has_value());
}

TEST_F(GridTableModelTest, ChoosingASoilTypeReplacesTheLayersSubTable) {
  GridTableModel model(soils);
  int changed_cells = 0;
  QObject::connect(&model, &QAbstractItemModel::dataChanged,
                   [&](const QModelIndex& from, const QModelIndex&) { changed_cells += from.column() == 2; });
  EXPECT_TRUE(model.setData(model.index(2, 0), 2));
  EXPECT_EQ(soils.Cells(2, 2).Table()->Caption(), "Clay Layer Data");
  EXPECT_EQ(model.data(model.index(2, 2)), "3: Clay Layer Data");
  EXPECT_GE(changed_cells, 1);  // the button is told to show its new caption
  EXPECT_TRUE(soils.GetChanged());
  EXPECT_FALSE(model.setData(model.index(2, 0), 3));  // no third item
  EXPECT_FALSE(model.setData(model.index(2, 2), 1));  // a button has no value
}

TEST_F(GridTableModelTest, RowButtonsKeepTheLimitsAndNeedARow) {
  GridTableModel model(soils);
  soils.Cells(1, 0).SetFloat(5);
  soils.Cells(1, 1).SetFloat(10);
  soils.Cells(1, 2).SetFloat(15);
  model.InsertRowsAt(1);
  EXPECT_EQ(model.rowCount(), 4);
  EXPECT_EQ(soils.Cells(1, 2).Float(), 10);
  EXPECT_EQ(soils.Cells(2, 1).Table()->Number(), 2);  // the new layer's sub-table
  EXPECT_TRUE(soils.GetChanged());
  model.AddRows();  // at MaxRows 4: nothing
  model.InsertRowsAt(0);
  EXPECT_EQ(model.rowCount(), 4);

  EXPECT_EQ(GridErrorOf([&] { model.InsertRowsAt(-1); }), "Grid.Row not in valid range");
  EXPECT_EQ(GridErrorOf([&] { model.DeleteRowsAt(4); }), "Grid.Row not in valid range");

  model.DeleteRowsAt(0);
  model.DeleteRowsAt(0);
  model.DeleteRowsAt(0);
  EXPECT_EQ(model.rowCount(), 1);
  model.DeleteRowsAt(0);  // at MinRows 1: nothing
  EXPECT_EQ(model.rowCount(), 1);
  EXPECT_EQ(soils.Cells(1, 0).Float(), 15);
  model.AddRows();
  EXPECT_EQ(model.rowCount(), 2);
}

// Enter walks down a text column, then to the top of the next text column,
// and from the last back to the first, passing over controls.
TEST_F(GridTableModelTest, EnterMovesDownThenToTheNextTextColumn) {
  GridTableModel model(soils);
  EXPECT_EQ(model.NextOnEnter(model.index(0, 1)), model.index(1, 1));
  EXPECT_EQ(model.NextOnEnter(model.index(2, 1)), model.index(0, 3));
  EXPECT_EQ(model.NextOnEnter(model.index(1, 3)), model.index(2, 3));
  EXPECT_EQ(model.NextOnEnter(model.index(2, 3)), model.index(0, 1));
  EXPECT_FALSE(model.NextOnEnter(QModelIndex()).isValid());
}

TEST_F(GridTableModelTest, WidthsFollowTheHeadersAndTheColumnMinimum) {
  GridTableModel model(soils);
  // Seven pixels a character, 96 pixels an inch.
  const auto text_width = [](const QString& text) { return 7 * static_cast<int>(text.size()); };
  // "of each Layer (ft)  " and two blanks: 22 characters.
  EXPECT_EQ(model.ColumnWidth(1, text_width, 96), 154);
  // A sub-table column is at least two inches wide, an enumeration 1.5.
  EXPECT_EQ(model.ColumnWidth(2, text_width, 96), 192);
  EXPECT_EQ(model.ColumnWidth(0, text_width, 96), 144);
  // "Layer" and two blanks, or a third of an inch.
  EXPECT_EQ(model.LabelWidth(text_width, 96), 49);
  soils.SetTopLeft(QString());
  EXPECT_EQ(model.LabelWidth(text_width, 96), 32);
}

// A layer deleted while its sub-table's window is open closes that window;
// the model lets go of the table before it is destroyed.
TEST_F(GridTableModelTest, TheTableClosingItsWindowReleasesTheModel) {
  TGridTable* layer = soils.Cells(2, 1).Table();
  GridTableModel model(*layer);
  int close_requests = 0;
  QObject::connect(&model, &GridTableModel::CloseRequested, [&] { ++close_requests; });
  soils.DeleteRowsAt(1);
  EXPECT_EQ(close_requests, 1);
  EXPECT_EQ(model.Table(), nullptr);
  EXPECT_EQ(model.rowCount(), 0);
  EXPECT_EQ(model.columnCount(), 0);
}

// One window per table: a second model takes the table over and the first
// is asked to close.
TEST_F(GridTableModelTest, ASecondModelTakesTheTableOver) {
  GridTableModel first(soils);
  int first_closed = 0;
  QObject::connect(&first, &GridTableModel::CloseRequested, [&] { ++first_closed; });
  {
    GridTableModel second(soils);
    EXPECT_EQ(soils.View(), &second);
    EXPECT_EQ(first_closed, 1);
  }
  EXPECT_EQ(soils.View(), nullptr);
}

}  // namespace
}  // namespace orvex::shell
