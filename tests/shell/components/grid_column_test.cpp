/*
 * Tests how the grid table's column kinds behave: typed text is evaluated and range-checked,
 * accessors are limited to each kind's data, grouped rows share values, top-depth columns stay
 * contiguous with the column after them, values convert between unit systems, and definitions
 * clone. Tests add their columns through the table before setting its row count. MessageOf turns
 * each thrown error into text, so every outcome, including acceptance, is compared as a string.
 * Attaching a view switches the table into window editing, where typed entries are checked more
 * strictly than values stored by program code.
 */
#include "components/grid_column.h"

#include <cmath>
#include <functional>
#include <limits>

#include <gtest/gtest.h>

#include "../support/qt_printers.h"
#include "components/assign_error.h"
#include "components/enum_column.h"
#include "components/float_column.h"
#include "components/grid_error.h"
#include "components/grid_registry.h"
#include "components/grid_table.h"
#include "components/int_column.h"
#include "components/string_column.h"
#include "components/table_column.h"

namespace orvex::shell {
namespace {

// Stands for the table window: while it is attached the table is edited.
class OpenWindow : public TableView {
 public:
  // The notifications are ignored: these tests only need a view to be attached.
  void TableChanged() override {}
  void CellChanged(int, int) override {}
  void CaptionChanged() override {}
  void CloseView() override {}
};

// Runs the action and returns the EAssignError message as it is, the GridError message after
// "GridError: ", or "(accepted)" when nothing is thrown; other exceptions escape to the test
// framework and fail the test.
template <class Action>
QString MessageOf(Action action) {
  try {
    action();
  } catch (const EAssignError& error) {
    return error.Message();
  } catch (const GridError& error) {
    return QStringLiteral("GridError: ") + error.Message();
  }
  return QStringLiteral("(accepted)");
}

// The registry is declared before the table so that it is constructed first, since members are
// built in declaration order and the table is given the registry.
class GridColumnTest : public testing::Test {
 protected:
  GridRegistry registry;
  TGridTable table{registry};
};

TEST_F(GridColumnTest, IntegerColumnChecksTypedEntriesInTheWindow) {
  auto& column = table.AddColumn<TIntColumn>();
  column.SetMinimum(0);
  column.SetMaximum(100);
  table.SetRowCount(1);
  OpenWindow window;
  // From here on, SetText runs the window checks that the cases below expect.
  table.AttachView(&window);
  struct Case {
    const char* typed;
    const char* message;
    int stored;
  } const cases[] = {
      {"101", "Entry must be between 0 and 100.", 0},
      {"2.5", "Entry must be an integer.", 0},
      {"-1", "Entry must be between 0 and 100.", 0},
      {"2*3", "(accepted)", 6},
      {"7+1E-11", "(accepted)", 7},  // whole to within 1e-10
      {"", "Entry could not be evaluated:\rentry cannot be blank", 7},
  };
  // The cases run in order on the same cell, so a rejected entry leaves the value of the case
  // before it: the blank entry still reads 7, taken from "7+1E-11".
  for (const auto& c : cases) {
    EXPECT_EQ(MessageOf([&] { column.SetText(0, QString::fromLatin1(c.typed)); }), c.message) << c.typed;
    EXPECT_EQ(column.GetInt(0), c.stored) << c.typed;
  }
  table.DetachView();
  // Program code may store any whole value, rounded; never one beyond 32 bits.
  column.SetText(0, QStringLiteral("2.5"));
  EXPECT_EQ(column.GetText(0), "2");
  // The rejected 1E20 reports the column's range and leaves the earlier 2 in place.
  EXPECT_EQ(MessageOf([&] { column.SetText(0, QStringLiteral("1E20")); }), "Entry must be between 0 and 100.");
  EXPECT_EQ(column.GetInt(0), 2);
}

TEST_F(GridColumnTest, FloatColumnTextAndHeaders) {
  auto& column = table.AddColumn<TFloatColumn>();
  column.SetHeaders({QStringLiteral("Effective Unit "), QStringLiteral("Weight,")});
  column.SetUnitsString(QStringLiteral("F/L2^3"));
  table.SetRowCount(1);
  column.SetText(0, QStringLiteral("1/3"));
  // The text shows eight decimals, while the stored value keeps full precision, as the 1e-15 check
  // below relies on.
  EXPECT_EQ(column.GetText(0), "0.33333333");
  EXPECT_EQ(column.GetHeader(0), "Effective Unit ");
  // Only the last header line gets the units, in parentheses and followed by two spaces, shown
  // here in English units.
  EXPECT_EQ(column.GetHeader(1), "Weight, (lbs/ft^3)  ");
  EXPECT_EQ(MessageOf([&] { column.SetText(0, QStringLiteral("abc")); }),
            "Entry could not be evaluated:\rinvalid character(s) in expression");
  EXPECT_NEAR(static_cast<double>(column.GetFloat(0)), 1.0 / 3, 1e-15);  // unchanged by the failure
  // Switching to S.I. rewrites the units in the header.
  table.SetUnits(2);
  EXPECT_EQ(column.GetHeader(1), "Weight, (kN/m^3)  ");
}

TEST_F(GridColumnTest, EnumerationColumnAcceptsItemNumbersOnly) {
  auto& column = table.AddColumn<TEnumColumn>();
  column.SetItems({QStringLiteral("sand"), QStringLiteral("clay"), QStringLiteral("silt")});
  table.SetRowCount(1);
  EXPECT_EQ(column.GetInt(0), 1);  // new rows choose the first item
  struct Case {
    const char* typed;
    const char* message;
    int stored;
  } const cases[] = {
      {"2", "(accepted)", 2},
      {"2.5", "Value must be an integer.", 2},
      {"3E9", "Value must be an integer.", 2},
      {"4", "Entry must be between 1 and 3.", 2},
      {"0", "Entry must be between 1 and 3.", 2},
      {"1+2", "(accepted)", 3},
  };
  // As with the integer column, a rejected entry leaves the previous item number. Here the
  // non-whole and the too-large 3E9 entries both read "Value must be an integer.", not the integer
  // column's wording.
  for (const auto& c : cases) {
    EXPECT_EQ(MessageOf([&] { column.SetText(0, QString::fromLatin1(c.typed)); }), c.message) << c.typed;
    EXPECT_EQ(column.GetText(0), QString::number(c.stored)) << c.typed;
  }
  // A value stored by program code is range-checked too, with no view attached.
  EXPECT_EQ(MessageOf([&] { column.SetInt(0, 7); }), "Entry must be between 1 and 3.");
}

TEST_F(GridColumnTest, DataOfTheWrongKind) {
  table.AddColumn<TEnumColumn>().SetItems({QStringLiteral("a")});
  table.AddColumn<TIntColumn>();
  table.AddColumn<TFloatColumn>();
  table.AddColumn<TTableColumn>();
  table.AddColumn<TStringColumn>();
  table.SetRowCount(1);
  // Which kinds hold which data: enum, int, float, table, string.
  const std::function<void(TColumn&)> reads[] = {
      [](TColumn& c) { c.GetFloat(0); }, [](TColumn& c) { c.SetFloat(0, 1); }, [](TColumn& c) { c.GetInt(0); },
      [](TColumn& c) { c.SetInt(0, 1); }, [](TColumn& c) { c.GetTable(0); },   [](TColumn& c) { c.GetObject(0); },
  };
  // Rows follow the order in which the columns were added, so row kind is column kind.
  const bool holds[5][6] = {
      {false, false, true, true, false, false},  // TEnumColumn
      {false, false, true, true, false, false},  // TIntColumn
      {true, true, false, false, false, false},  // TFloatColumn
      {false, false, false, false, true, true},  // TTableColumn
      {false, false, false, false, false, false},  // TStringColumn
  };
  for (int kind = 0; kind < 5; ++kind) {
    for (int read = 0; read < 6; ++read) {
      // Only the wrong-type error counts as not holding; a supported accessor may succeed or fail
      // in any other way.
      const QString message = MessageOf([&] { reads[read](table.Columns(kind)); });
      EXPECT_EQ(message == "GridError: Data of wrong type", !holds[kind][read]) << kind << " " << read;
    }
  }
  // With one row, row 1 is past the end.
  EXPECT_EQ(MessageOf([&] { table.Columns(2).GetFloat(1); }), "GridError: Index out of bounds");
}

// A value stored in a Grouped column goes into every row of its group.
TEST_F(GridColumnTest, GroupedColumnsStoreIntoTheWholeGroup) {
  // The group size is set before the columns and rows, so six rows form the groups 0–1, 2–3 and
  // 4–5: row 3 fills row 2, row 4 fills row 5, row 1 fills row 0.
  table.SetRowGroup(2);
  auto& text = table.AddColumn<TStringColumn>();
  auto& whole = table.AddColumn<TIntColumn>();
  auto& real = table.AddColumn<TFloatColumn>();
  // Left ungrouped as the control: only row 1 changes.
  auto& plain = table.AddColumn<TFloatColumn>();
  for (TColumn* column : {static_cast<TColumn*>(&text), static_cast<TColumn*>(&whole), static_cast<TColumn*>(&real)}) {
    column->SetGrouped(true);
  }
  table.SetRowCount(6);
  text.SetText(3, QStringLiteral("dense"));
  whole.SetText(4, QStringLiteral("9"));
  real.SetFloat(1, 2.5L);
  plain.SetFloat(1, 2.5L);
  const char* expected_text[] = {"", "", "dense", "dense", "", ""};
  const int expected_whole[] = {0, 0, 0, 0, 9, 9};
  const long double expected_real[] = {2.5L, 2.5L, 0, 0, 0, 0};
  const long double expected_plain[] = {0, 2.5L, 0, 0, 0, 0};
  for (int row = 0; row < 6; ++row) {
    EXPECT_EQ(text.GetText(row), expected_text[row]) << row;
    EXPECT_EQ(whole.GetInt(row), expected_whole[row]) << row;
    EXPECT_EQ(real.GetFloat(row), expected_real[row]) << row;
    EXPECT_EQ(plain.GetFloat(row), expected_plain[row]) << row;
  }
}

class TopDepthTest : public GridColumnTest {
 protected:
  // The top-depth column comes first and a float column follows it, as the table requires. This
  // builds three layers with bottoms 5, 10 and 20, each appended row being set after AddRows.
  void SetUp() override {
    top = &table.AddColumn<TFloatColumn>();
    top->SetTopDepth(true);
    bottom = &table.AddColumn<TFloatColumn>();
    table.SetRowCount(1);
    bottom->SetFloat(0, 5);
    for (long double depth : {10.0L, 20.0L}) {
      table.AddRows();
      bottom->SetFloat(table.RowCount() - 1, depth);
    }
  }

  // The layers as (top, bottom) pairs, and whether each top is the bottom
  // of the layer above.
  void ExpectLayers(std::initializer_list<std::pair<long double, long double>> layers) {
    // ASSERT stops the helper on a wrong count, so the loop never reads rows that do not exist.
    ASSERT_EQ(table.RowCount(), static_cast<int>(layers.size()));
    int row = 0;
    for (const auto& [layer_top, layer_bottom] : layers) {
      EXPECT_EQ(top->GetFloat(row), layer_top) << row;
      EXPECT_EQ(bottom->GetFloat(row), layer_bottom) << row;
      if (row > 0) {
        EXPECT_EQ(top->GetFloat(row), bottom->GetFloat(row - 1)) << row;
      }
      ++row;
    }
  }

  TFloatColumn* top = nullptr;
  TFloatColumn* bottom = nullptr;
};

// Appended layers start at the bottom of the last one (the old rule left
// them at 0, overlapping the layers above).
TEST_F(TopDepthTest, AppendedLayersStartAtTheBottomOfTheLastOne) {
  ExpectLayers({{0, 5}, {5, 10}, {10, 20}});
}

TEST_F(TopDepthTest, SettingADepthMovesTheNeighbouringLayer) {
  bottom->SetFloat(1, 12);  // the bottom of layer 1 is the top of layer 2
  ExpectLayers({{0, 5}, {5, 12}, {12, 20}});
  top->SetFloat(1, 4);      // the top of layer 1 is the bottom of layer 0
  ExpectLayers({{0, 4}, {4, 12}, {12, 20}});
  top->SetText(0, QStringLiteral("1"));  // nothing above the first layer
  ExpectLayers({{1, 4}, {4, 12}, {12, 20}});
}

TEST_F(TopDepthTest, InsertedAndDeletedLayersKeepTheProfileContiguous) {
  table.InsertRowsAt(1);  // a layer of no thickness at the bottom of layer 0
  ExpectLayers({{0, 5}, {5, 5}, {5, 10}, {10, 20}});
  bottom->SetFloat(1, 7);
  ExpectLayers({{0, 5}, {5, 7}, {7, 10}, {10, 20}});
  table.DeleteRowsAt(2);  // the layer below takes over from the bottom of the layer above
  ExpectLayers({{0, 5}, {5, 7}, {7, 20}});
  // Deleting the last layer leaves nothing below to take over.
  table.DeleteRowsAt(2);
  ExpectLayers({{0, 5}, {5, 7}});
}

TEST_F(GridColumnTest, TopDepthColumnNeedsAFloatColumnAfterIt) {
  table.AddColumn<TFloatColumn>().SetTopDepth(true);
  // The message is compared exactly as the table words it.
  EXPECT_EQ(MessageOf([&] { table.AddColumn<TIntColumn>(); }),
            "GridError: If column if a topdepth then the next column must be a float column");
  // The rejected column is not added.
  EXPECT_EQ(table.ColumnCount(), 1);
}

// English <-> S.I. and back gives the values back.
TEST_F(GridColumnTest, UnitConversionRoundTrip) {
  struct Case {
    const char* units;
    long double english;
    long double si;  // published unit sizes, see unit_codes_test
  } const cases[] = {
      {"F/L2^2", 1000, 47.880259L}, {"L2", 100, 30.48L}, {"L^2", 1550.0031L, 1}, {"F1", 1, 4.4482216L}, {"", 7, 7},
  };
  // One column per case, so column i pairs with cases[i] below.
  for (const auto& c : cases) {
    table.AddColumn<TFloatColumn>().SetUnitsString(QString::fromLatin1(c.units));
  }
  table.SetRowCount(1);
  for (int i = 0; i < table.ColumnCount(); ++i) table.Columns(i).SetFloat(0, cases[i].english);
  table.SetUnits(2);
  for (int i = 0; i < table.ColumnCount(); ++i) {
    // The tolerance is loose because the published S.I. sizes are given to about eight digits.
    EXPECT_NEAR(static_cast<double>(table.Columns(i).GetFloat(0) / cases[i].si), 1.0, 3e-7) << cases[i].units;
  }
  table.SetUnits(2);  // already S.I.: nothing converts again
  table.SetUnits(1);
  for (int i = 0; i < table.ColumnCount(); ++i) {
    // Converting back must return the typed values almost exactly, to 1e-15.
    EXPECT_NEAR(static_cast<double>(table.Columns(i).GetFloat(0) / cases[i].english), 1.0, 1e-15) << cases[i].units;
  }
}

// A value at the top of the range saturates when converted instead of
// turning into an infinity; program code cannot store one either.
TEST_F(GridColumnTest, ValuesStayFinite) {
  auto& column = table.AddColumn<TFloatColumn>();
  column.SetUnitsString(QStringLiteral("F/L2^2"));
  table.SetRowCount(1);
  table.SetUnits(2);
  // Stored while in S.I., near the largest long double, so the conversion below would overflow
  // without saturation.
  column.SetText(0, QStringLiteral("1E4932"));
  table.SetUnits(1);  // times about 20.9
  EXPECT_EQ(column.GetFloat(0), std::numeric_limits<long double>::max());
  // Program code cannot store a non-finite value as a cell value or as a default.
  EXPECT_EQ(MessageOf([&] { column.SetFloat(0, std::numeric_limits<long double>::infinity()); }),
            "GridError: Value is not a finite number");
  EXPECT_EQ(MessageOf([&] { column.SetDefault(std::numeric_limits<long double>::quiet_NaN()); }),
            "GridError: Value is not a finite number");
}

TEST_F(GridColumnTest, CellHandlesFollowTheirRow) {
  auto& column = table.AddColumn<TFloatColumn>();
  table.SetRowCount(2);
  // Cells takes the column and then the row: this handle is row 1 of column 0, as the checks after
  // the insertion show.
  TData& cell = table.Cells(0, 1);
  cell.SetFloat(4);
  // Inserting above moves the handle's row from 1 to 2 while it keeps the value.
  table.InsertRowsAt(0);
  EXPECT_EQ(cell.Row(), 2);
  EXPECT_EQ(cell.Float(), 4);
  EXPECT_EQ(cell.Text(), "4");
  cell.SetText(QStringLiteral("2^3"));
  EXPECT_EQ(column.GetFloat(2), 8);
  // A float cell refuses integer reads, as its column does.
  EXPECT_EQ(MessageOf([&] { cell.Int(); }), "GridError: Data of wrong type");
}

TEST_F(GridColumnTest, ClonesCopyTheWholeDefinition) {
  auto& column = table.AddColumn<TIntColumn>();
  column.SetHeaders({QStringLiteral("Blow Counts")});
  column.SetVisible(false);
  column.SetGrouped(true);
  column.SetDefault(3);
  column.SetMaximum(100);
  const std::unique_ptr<TColumn> clone = column.Clone();
  EXPECT_TRUE(clone->SameDefinition(column));
  EXPECT_EQ(clone->RowCount(), 0);
  // Changing the clone's maximum breaks the match, which shows the maximum is part of the
  // definition and that the clone is a separate object.
  static_cast<TIntColumn&>(*clone).SetMaximum(99);
  EXPECT_FALSE(clone->SameDefinition(column));
}

}  // namespace
}  // namespace orvex::shell
