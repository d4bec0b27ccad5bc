/*
 * Tests TGridTable: rows grown, inserted and deleted in whole groups within MinRows and MaxRows,
 * identifiers kept unique in a shared GridRegistry, and visible columns. They also cover
 * sub-tables that a TTableColumn copies from templates, picked by the value of the table's first,
 * enumerated column, along with unit conversion, changed state and window captions. The fixture
 * defines its templates before the soil table gets its rows, so every layer is copied from a
 * finished template. RecordingView stands in for a window and counts what the table reports
 * through AttachView.
 */
#include "components/grid_table.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "../support/grid_errors.h"
#include "../support/qt_printers.h"
#include "components/enum_column.h"
#include "components/float_column.h"
#include "components/grid_error.h"
#include "components/grid_registry.h"
#include "components/int_column.h"
#include "components/string_column.h"
#include "components/table_column.h"

namespace orvex::shell {
namespace {

// A table window that records what its table tells it.
class RecordingView : public TableView {
 public:
  void TableChanged() override { ++table_changes; }
  // Pairs are stored as (column, row), in the order the table reports them; the expectation in
  // ValueChangesReachTheWindow depends on it.
  void CellChanged(int column, int row) override { cells.emplace_back(column, row); }
  void CaptionChanged() override { ++caption_changes; }
  void CloseView() override { ++closes; }

  int table_changes = 0;
  int caption_changes = 0;
  int closes = 0;
  std::vector<std::pair<int, int>> cells;
};

// Layer templates and a soil table whose layers each own a copy of the
// template of their soil type, as the project's tables are built.
class SoilTablesTest : public testing::Test {
 protected:
  // Enumeration values are 1-based: 1 sand, 2 clay, 3 silt. The template identifier list maps
  // value n to its n-th entry.
  SoilTablesTest() {
    sand.SetCaption(QStringLiteral("Sand Layer Data"));
    sand.SetIdentifier(1);
    sand.SetMinRows(2);
    sand.SetMaxRows(2);
    sand.SetTopLeft(QStringLiteral("Location, 1=Top, 2=Bottom"));
    auto& weight = sand.AddColumn<TFloatColumn>();
    weight.SetHeaders({QStringLiteral("Effective Unit "), QStringLiteral("Weight,")});
    weight.SetUnitsString(QStringLiteral("F/L2^3"));
    auto& blows = sand.AddColumn<TIntColumn>();
    blows.SetMinimum(0);
    blows.SetMaximum(100);

    clay.SetCaption(QStringLiteral("Clay Layer Data"));
    clay.SetIdentifier(2);
    clay.SetMinRows(2);
    clay.AddColumn<TFloatColumn>().SetUnitsString(QStringLiteral("F/L2^2"));

    silt.SetCaption(QStringLiteral("Silt Layer Data"));
    // Identifier 19 rather than 3 shows that the list at SetTemplateIdentifiers maps items by
    // position, not by equal numbers.
    silt.SetIdentifier(19);
    silt.SetMinRows(2);
    silt.AddColumn<TFloatColumn>();

    soils.SetCaption(QStringLiteral("Soil Properties"));
    soils.SetIdentifier(10);
    // The references AddColumn returns are kept so that tests can set values column by column.
    soil_type = &soils.AddColumn<TEnumColumn>();
    soil_type->SetItems({QStringLiteral("sand"), QStringLiteral("clay"), QStringLiteral("silt")});
    bottom = &soils.AddColumn<TFloatColumn>();
    bottom->SetUnitsString(QStringLiteral("L2"));
    layer_data = &soils.AddColumn<TTableColumn>();
    layer_data->SetTemplateIdentifiers({1, 2, 19});
    // Set last: rows made earlier would find no templates or identifier list yet.
    soils.SetRowCount(3);
  }

  // Declared before the tables, so it is destroyed after them, because members are destroyed in
  // reverse order.
  GridRegistry registry;
  TGridTable sand{registry};
  TGridTable clay{registry};
  TGridTable silt{registry};
  TGridTable soils{registry};
  TEnumColumn* soil_type = nullptr;
  TFloatColumn* bottom = nullptr;
  TTableColumn* layer_data = nullptr;
};

TEST_F(SoilTablesTest, EveryLayerOwnsACopyOfItsTemplate) {
  for (int row = 0; row < 3; ++row) {
    TGridTable* layer = soils.Cells(2, row).Table();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->Caption(), "Sand Layer Data");
    EXPECT_EQ(layer->RowCount(), 2);
    EXPECT_EQ(layer->ColumnCount(), 2);
    // Columns(1) is the integer column; SameDefinition checks its settings, such as the 0..100
    // range, not its values.
    EXPECT_TRUE(layer->Columns(1).SameDefinition(sand.Columns(1)));
    EXPECT_EQ(layer->TopLeft(), "Location, 1=Top, 2=Bottom");
    EXPECT_EQ(layer->Owner(), &soils);
    // Each layer owns its own copy; it is never the template itself.
    EXPECT_NE(layer, &sand);
  }
  // The caption, a blank and the number chain, which adds " 3" for row 2. The top table has no
  // number, so its caption ends with the blank alone.
  EXPECT_EQ(soils.Cells(2, 2).Table()->WindowCaption(), "Sand Layer Data  3");
  EXPECT_EQ(soils.WindowCaption(), "Soil Properties ");
  // Button captions are the row number (row + 1), a colon and the sub-table's caption.
  EXPECT_EQ(layer_data->ButtonCaption(2), "3: Sand Layer Data");
}

TEST_F(SoilTablesTest, ChangingTheSoilTypeReplacesTheLayersSubTable) {
  TGridTable* before = soils.Cells(2, 1).Table();
  before->Cells(0, 0).SetFloat(120);
  // Setting row 1 to the type it already has (1, sand) must not make a fresh copy, or the 120
  // stored above would be lost.
  soil_type->SetInt(1, 1);  // the same type: the layer keeps its data
  EXPECT_EQ(soils.Cells(2, 1).Table(), before);
  // Text typed into the enumeration cell goes through the same path as SetInt and selects item 2,
  // clay.
  soils.Cells(0, 1).SetText(QStringLiteral("2"));
  TGridTable* after = soils.Cells(2, 1).Table();
  ASSERT_NE(after, nullptr);
  EXPECT_EQ(after->Caption(), "Clay Layer Data");
  EXPECT_EQ(after->Cells(0, 0).Float(), 0);  // a fresh copy
  EXPECT_EQ(after->Number(), 2);
  EXPECT_EQ(soils.Cells(2, 0).Table()->Caption(), "Sand Layer Data");
}

// Numbers follow positions: after inserting at row 0 the four layers are 1..4, and after deleting
// row 1 the three left are 1..3 again.
TEST_F(SoilTablesTest, SubTablesAreRenumberedWithTheirRows) {
  soils.InsertRowsAt(0);
  for (int row = 0; row < soils.RowCount(); ++row) EXPECT_EQ(soils.Cells(2, row).Table()->Number(), row + 1);
  soils.DeleteRowsAt(1);
  for (int row = 0; row < soils.RowCount(); ++row) EXPECT_EQ(soils.Cells(2, row).Table()->Number(), row + 1);
}

// Converting 100 lb/ft^3 gives about 15.7087 kN/m^3 and 100 ft gives 30.48 m; the tolerances are
// relative to these values.
TEST_F(SoilTablesTest, ChangingTheUnitSystemConvertsTheSubTables) {
  TGridTable* layer = soils.Cells(2, 0).Table();
  layer->Cells(0, 0).SetFloat(100);  // lb/ft^3
  bottom->SetFloat(0, 100);          // ft
  soils.SetUnits(2);
  EXPECT_EQ(layer->Units(), 2);
  EXPECT_NEAR(static_cast<double>(layer->Cells(0, 0).Float()), 15.708746, 15.708746 * 3e-7);  // kN/m^3
  EXPECT_NEAR(static_cast<double>(bottom->GetFloat(0)), 30.48, 30.48 * 1e-9);                 // m
  // New layers are made in the table's system.
  soil_type->SetInt(0, 2);
  // The clay copy made for row 0 after the switch already carries system 2 and needs no
  // conversion.
  EXPECT_EQ(soils.Cells(2, 0).Table()->Units(), 2);
}

// GetChanged on the parent also asks each sub-table, and ResetChanged clears them as well.
TEST_F(SoilTablesTest, ChangedStateIncludesTheSubTables) {
  EXPECT_FALSE(soils.GetChanged());
  soils.Cells(2, 1).Table()->SetChanged(true);
  EXPECT_TRUE(soils.GetChanged());
  soils.ResetChanged();
  EXPECT_FALSE(soils.GetChanged());
  EXPECT_FALSE(soils.Cells(2, 1).Table()->GetChanged());
  soils.SetChanged(true);
  EXPECT_TRUE(soils.GetChanged());
  soils.SetChanged(false);
  EXPECT_FALSE(soils.GetChanged());
}

TEST_F(SoilTablesTest, TemplateListFollowsTheItemsOfTheFirstColumn) {
  // With three enumeration items only the first three identifiers are kept.
  layer_data->SetTemplateIdentifiers({1, 2, 19, 5, 6});
  EXPECT_EQ(layer_data->TemplateIdentifiers(), (QList<int>{1, 2, 19}));
  soil_type->SetItems({QStringLiteral("sand"), QStringLiteral("clay"), QStringLiteral("silt"), QStringLiteral("rock")});
  // A fourth item gets -1, which names no template.
  EXPECT_EQ(layer_data->TemplateIdentifiers(), (QList<int>{1, 2, 19, -1}));
  soil_type->SetInt(0, 4);  // no template: the row holds nothing
  EXPECT_EQ(soils.Cells(2, 0).Table(), nullptr);
  // No table, so the caption after the number is empty.
  EXPECT_EQ(layer_data->ButtonCaption(0), "1: ");
}

// Templates are found by identifier when they are used, so swapping
// identifiers swaps the templates.
TEST_F(SoilTablesTest, TemplatesAreFoundByIdentifier) {
  // Identifier 1 was sand's, so sand takes silt's old 19: the two swap.
  silt.SetIdentifier(1);
  EXPECT_EQ(sand.Identifier(), 19);
  // Row 2 is sand already; it is first set to silt, so the return to 1 makes a new copy, and
  // identifier 1 now finds the silt table.
  soil_type->SetInt(2, 3);
  soil_type->SetInt(2, 1);
  EXPECT_EQ(soils.Cells(2, 2).Table()->Caption(), "Silt Layer Data");
}

TEST_F(SoilTablesTest, ValueChangesReachTheWindow) {
  RecordingView view;
  soils.AttachView(&view);
  // Attaching a view is what makes the table report IsEditing.
  EXPECT_TRUE(soils.IsEditing());
  bottom->SetFloat(1, 3);
  // This reports two cells: the sub-table button (2, 0), whose copy changes, and then the
  // enumeration cell (0, 0) itself.
  soil_type->SetInt(0, 3);
  EXPECT_EQ(view.cells, (std::vector<std::pair<int, int>>{{1, 1}, {2, 0}, {0, 0}}));
  soils.AddRows();
  soils.SetUnits(2);
  // AddRows and SetUnits each send one TableChanged, not a call per cell.
  EXPECT_EQ(view.table_changes, 2);
  soils.SetNumber(4);
  EXPECT_EQ(view.caption_changes, 1);
  EXPECT_EQ(soils.WindowCaption(), "Soil Properties  4");
  // CloseForm tells the view to close and detaches it, so IsEditing is false afterwards.
  soils.CloseForm();
  EXPECT_EQ(view.closes, 1);
  EXPECT_FALSE(soils.IsEditing());
}

// With a row group of 2 a count is rounded up to a whole group (3 to 4, 7 to 8). Zero and negative
// counts give 0, and the column follows the table.
TEST(GridTable, RowCountsAreWholeGroups) {
  GridRegistry registry;
  TGridTable table(registry);
  table.AddColumn<TIntColumn>().SetDefault(5);
  table.SetRowGroup(2);
  struct Case {
    int asked;
    int rows;
  } const cases[] = {{3, 4}, {4, 4}, {1, 2}, {0, 0}, {-3, 0}, {7, 8}};
  for (const auto& c : cases) {
    table.SetRowCount(c.asked);
    EXPECT_EQ(table.RowCount(), c.rows) << c.asked;
    EXPECT_EQ(table.Columns(0).RowCount(), c.rows) << c.asked;
  }
  EXPECT_EQ(GridErrorOf([&] { table.SetRowCount(TGridTable::kMaxRowCount + 1); }),
            "A table cannot have 100002 rows");
  // The refused count leaves the table as it was.
  EXPECT_EQ(table.RowCount(), 8);
  table.SetRowGroup(0);
  // A group of 0 is stored as 1.
  EXPECT_EQ(table.RowGroup(), 1);
}

TEST(GridTable, RowsAreAddedInsertedAndDeletedByGroup) {
  GridRegistry registry;
  TGridTable table(registry);
  auto& column = table.AddColumn<TIntColumn>();
  table.SetRowGroup(2);
  table.SetRowCount(4);
  for (int row = 0; row < 4; ++row) column.SetInt(row, row + 1);  // 1 2 3 4
  table.InsertRowsAt(3);   // before the group of row 3: 1 2 0 0 3 4
  table.AddRows();         // 1 2 0 0 3 4 0 0
  table.DeleteRowsAt(0);   // 0 0 3 4 0 0
  const int expected[] = {0, 0, 3, 4, 0, 0};
  ASSERT_EQ(table.RowCount(), 6);
  for (int row = 0; row < 6; ++row) EXPECT_EQ(column.GetInt(row), expected[row]) << row;
  // Deleting needs an existing row, so 6 is out of range with 6 rows; inserting at 6 appends, as
  // the end of the test shows.
  EXPECT_EQ(GridErrorOf([&] { table.DeleteRowsAt(6); }), "Index out of bounds");
  EXPECT_EQ(GridErrorOf([&] { table.InsertRowsAt(-1); }), "Index out of bounds");
  // Cells takes the column first; this table has only column 0.
  EXPECT_EQ(GridErrorOf([&] { table.Cells(1, 0); }), "Index out of bounds");
  table.InsertRowsAt(6);  // at the end
  EXPECT_EQ(table.RowCount(), 8);
}

TEST(GridTable, RowLimitsOfTheEditingWindow) {
  GridRegistry registry;
  TGridTable table(registry);
  table.AddColumn<TFloatColumn>();
  table.SetMinRows(2);
  table.SetMaxRows(2);
  table.SetRowCount(2);
  // MinRows equal to MaxRows fixes the count, so the window shows no row buttons.
  EXPECT_FALSE(table.ShowsRowButtons());
  EXPECT_FALSE(table.CanAddRows());
  table.SetMinRows(1);
  table.SetMaxRows(0);  // no upper limit
  EXPECT_TRUE(table.ShowsRowButtons());
  table.SetRowCount(50);
  EXPECT_TRUE(table.CanAddRows());
  EXPECT_TRUE(table.CanDeleteRows());
  table.SetRowCount(1);
  EXPECT_FALSE(table.CanDeleteRows());  // down to MinRows
  // A limit that is not a whole number of groups still stops Add.
  table.SetRowGroup(2);
  table.SetMaxRows(5);
  table.SetRowCount(4);
  EXPECT_TRUE(table.CanAddRows());
  table.AddRows();
  // Adding a group of 2 to 4 rows would pass the limit of 5 again, so Add is refused even though 5
  // is not yet reached.
  EXPECT_FALSE(table.CanAddRows());
  EXPECT_EQ(GridErrorOf([&] { table.SetMinRows(0); }), "Value must be greater than 0");
  // While loading, a MinRows of 0 is raised to 1 instead of raising an error.
  table.SetLoading(true);
  table.SetMinRows(0);
  EXPECT_EQ(table.MinRows(), 1);
}

TEST(GridTable, IdentifiersAreUniqueRunningNumbers) {
  GridRegistry registry;
  TGridTable first(registry);
  TGridTable second(registry);
  // Tables in one registry get running numbers in the order they are made.
  EXPECT_EQ(first.Identifier(), 0);
  EXPECT_EQ(second.Identifier(), 1);
  second.SetIdentifier(0);  // the other table takes over the previous number
  EXPECT_EQ(second.Identifier(), 0);
  EXPECT_EQ(first.Identifier(), 1);
  second.SetIdentifier(-4);
  // A negative identifier leaves the table at 0.
  EXPECT_EQ(second.Identifier(), 0);
  first.SetIdentifier(3);
  TGridTable third(registry);
  TGridTable fourth(registry);
  // The new table gets 2, not the freed 1; the next one skips 3, which first holds.
  EXPECT_EQ(third.Identifier(), 2);
  EXPECT_EQ(fourth.Identifier(), 4);  // 3 is taken
  EXPECT_EQ(registry.FindTable(3), &first);
  // FindTable looks up an identifier; TableAt takes a position in the registry, and fourth is the
  // fourth table made.
  EXPECT_EQ(registry.TableAt(3), &fourth);
  EXPECT_EQ(registry.TableCount(), 4);
}

TEST(GridTable, VisibleColumns) {
  GridRegistry registry;
  TGridTable table(registry);
  table.AddColumn<TFloatColumn>();
  table.AddColumn<TIntColumn>().SetVisible(false);
  auto& last = table.AddColumn<TStringColumn>();
  EXPECT_EQ(table.VisibleColumnCount(), 2);
  // VisibleColumn counts only the shown columns, so index 1 is the third column added.
  EXPECT_EQ(&table.VisibleColumn(1), &last);
  EXPECT_EQ(GridErrorOf([&] { table.VisibleColumn(2); }), "Index out of bounds");
  EXPECT_EQ(GridErrorOf([&] { table.VisibleColumn(-1); }), "Index out of bounds");
}

TEST(GridTable, NumberChainOfNestedSubTables) {
  GridRegistry registry;
  TGridTable inner(registry);
  inner.SetCaption(QStringLiteral("Inner"));
  inner.AddColumn<TFloatColumn>();
  TGridTable middle(registry);
  middle.SetCaption(QStringLiteral("Middle"));
  middle.AddColumn<TTableColumn>().SetTemplateIdentifiers({inner.Identifier()});
  TGridTable outer(registry);
  outer.AddColumn<TTableColumn>().SetTemplateIdentifiers({middle.Identifier()});
  outer.SetRowCount(2);
  TGridTable* copy = outer.Cells(0, 1).Table();
  ASSERT_NE(copy, nullptr);
  TGridTable* nested = copy->Cells(0, 0).Table();
  ASSERT_NE(nested, nullptr);
  // The chain lists numbers from the outermost table inwards: outer row 1 (number 2), then middle
  // row 0 (number 1).
  EXPECT_EQ(nested->NumberChain(), " 2 1");
  EXPECT_EQ(nested->WindowCaption(), "Inner  2 1");
}

// A template whose sub-table column names itself would nest copies without
// end; such a row holds nothing.
TEST(GridTable, SelfReferringTemplateDoesNotNestWithoutEnd) {
  GridRegistry registry;
  TGridTable looped(registry);
  looped.AddColumn<TTableColumn>().SetTemplateIdentifiers({looped.Identifier()});
  looped.SetMinRows(3);
  looped.SetRowCount(3);
  // The table that names itself as its template puts no sub-table in its own rows.
  EXPECT_EQ(looped.Cells(0, 0).Table(), nullptr);

  TGridTable user(registry);
  user.AddColumn<TTableColumn>().SetTemplateIdentifiers({looped.Identifier()});
  user.SetRowCount(1);
  TGridTable* copy = user.Cells(0, 0).Table();
  ASSERT_NE(copy, nullptr);
  // A copy of the looped table gets its three rows, and those rows hold nothing either.
  EXPECT_EQ(copy->RowCount(), 3);
  EXPECT_EQ(copy->Cells(0, 0).Table(), nullptr);
}

// Rows without a template hold what the table's events supply.
TEST(GridTable, RowObjectsFromTheEvents) {
  struct Note : RowObject {
    explicit Note(int row) : row(row) {}
    int row;
    bool changed = false;
    int units = 1;
    bool hidden = false;
  };
  GridRegistry registry;
  TGridTable table(registry);
  table.AddColumn<TEnumColumn>().SetItems({QStringLiteral("a"), QStringLiteral("b")});
  auto& notes = table.AddColumn<TTableColumn>();
  std::vector<int> types;
  TableEvents& events = table.Events();
  // With no templates, OnInitRow supplies each row's object and is passed the row's enumeration
  // value.
  events.OnInitRow = [&](TGridTable&, int column, int row, int type, std::unique_ptr<RowObject>& data) {
    EXPECT_EQ(column, 1);
    types.push_back(type);
    data = std::make_unique<Note>(row);
  };
  events.OnSetRow = [](TGridTable&, int, RowObject* data, int row) { static_cast<Note*>(data)->row = row; };
  events.OnGetChanged = [](TGridTable&, int, int, RowObject* data, bool& changed) {
    changed = static_cast<Note*>(data)->changed;
  };
  events.OnResetChanged = [](TGridTable&, int, int, RowObject* data) { static_cast<Note*>(data)->changed = false; };
  events.OnSetUnits = [](TGridTable&, int, int, RowObject* data, int units) { static_cast<Note*>(data)->units = units; };
  events.OnHide = [](TGridTable&, int, int, RowObject* data) { static_cast<Note*>(data)->hidden = true; };
  events.OnGetButtonCaption = [](TGridTable&, int, int row, RowObject*, QString& caption) {
    caption = QStringLiteral("Note %1").arg(row);
  };
  table.SetRowCount(2);
  table.Columns(0).SetInt(1, 2);
  // The two new rows start at type 1; changing row 1 to 2 builds its object again with type 2.
  EXPECT_EQ(types, (std::vector<int>{1, 1, 2}));
  table.InsertRowsAt(0);
  auto* note = static_cast<Note*>(notes.GetObject(2));
  ASSERT_NE(note, nullptr);
  // Inserting at row 0 moves the old row 1 to row 2, and OnSetRow updates the note's own row to
  // match.
  EXPECT_EQ(note->row, 2);
  // A row holding an event object has no sub-table.
  EXPECT_EQ(notes.GetTable(2), nullptr);
  note->changed = true;
  EXPECT_TRUE(table.GetChanged());
  table.ResetChanged();
  EXPECT_FALSE(note->changed);
  table.SetUnits(2);
  EXPECT_EQ(note->units, 2);
  table.CloseForm();
  EXPECT_TRUE(note->hidden);
  // The number prefix "3: " comes from the table; the event supplies only the text after it.
  EXPECT_EQ(notes.ButtonCaption(2), "3: Note 2");
}

// Tables may outlive their registry (at shut-down, in any order).
TEST(GridTable, TablesOutlivingTheirRegistry) {
  auto registry = std::make_unique<GridRegistry>();
  TGridTable table(*registry);
  table.AddColumn<TTableColumn>().SetTemplateIdentifiers({0});
  // Destroying the registry first leaves the table without one.
  registry.reset();
  EXPECT_EQ(table.Registry(), nullptr);
  table.SetRowCount(2);
  // Without a registry no template can be found, so new rows hold nothing.
  EXPECT_EQ(table.Cells(0, 0).Table(), nullptr);
}

}  // namespace
}  // namespace orvex::shell
