/*
 * Checks the grid tables a fresh ProjectTables builds: the soil-layer table from D(), the sand,
 * clay and silt layer templates, the t-z depth table and the cross-section table. Each is checked
 * by caption, identifier, row limits and column types. Two behaviours link the tables.
 * LayerData(i) picks the template that matches the soil type in row i of the soil table.
 * VisibleOffshoreColumns(method) shows or hides the user-value columns in the templates and the
 * per-layer tables together. Each test builds its own ProjectTables, so no state passes between
 * tests.
 */
#include "document/project_tables.h"

#include "components/enum_column.h"
#include "components/float_column.h"
#include "components/int_column.h"
#include "components/table_column.h"
#include "document_test_support.h"

namespace orvex::shell {
namespace {

// The soil table holds 1 to 40 layers. The enum items of column 0 line up by position with the
// template identifiers of column 2 and with the templates tested below: sand is 1, clay is 2 and
// silt is 19.
TEST(ProjectTables, SoilLayerTable) {
  ProjectTables tables;
  TGridTable& d = tables.D();
  EXPECT_EQ(d.Caption(), "Soil Properties");
  EXPECT_EQ(d.Identifier(), 10);
  EXPECT_EQ(d.MinRows(), 1);
  EXPECT_EQ(d.MaxRows(), 40);
  EXPECT_EQ(d.TopLeft(), "Layer");
  ASSERT_EQ(d.ColumnCount(), 7);
  // Columns() returns the base column type. Each static_cast assumes that index holds exactly that
  // column type, so a change to the column layout must change these casts too.
  EXPECT_EQ(static_cast<TEnumColumn&>(d.Columns(0)).Items(), QStringList({"sand", "clay", "silt"}));
  EXPECT_EQ(d.Columns(1).Headers(), QStringList({"Depth at Bottom ", "of each Layer"}));
  EXPECT_EQ(static_cast<TFloatColumn&>(d.Columns(1)).UnitsString(), "L2");
  EXPECT_EQ(static_cast<TTableColumn&>(d.Columns(2)).TemplateIdentifiers(), QList<int>({1, 2, 19}));
  EXPECT_EQ(static_cast<TFloatColumn&>(d.Columns(3)).UnitsString(), "F/L2^2");
  EXPECT_EQ(d.Columns(4).Headers(), QStringList({"Max. End Bearing"}));
  EXPECT_EQ(static_cast<TFloatColumn&>(d.Columns(5)).Default(), 1);
  EXPECT_EQ(d.Columns(6).Headers(), QStringList({"Reduction/Resistance ", "Factors on End Bearing"}));
  EXPECT_TRUE(d.Comments().startsWith(QStringLiteral("Max. Side Friction and Max. End Bearing:\r\u00B7 If entries")));
  // Comment lines are separated by \r, and exactly four of them appear.
  EXPECT_EQ(d.Comments().count(u'\r'), 4);
}

// All three templates share one layout of layer_column::kCount columns and exactly two rows, top
// and bottom, so one table of cases covers them.
TEST(ProjectTables, LayerTemplatesAndOtherTables) {
  ProjectTables tables;
  struct Case {
    TGridTable* table;
    const char* caption;
    int identifier;
  } const cases[] = {
      {&tables.tblDataSand(), "Sand Layer Data", 1},
      {&tables.tblDataClay(), "Clay Layer Data", 2},
      {&tables.tblDataSilt(), "Silt Layer Data", 19},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.table->Caption(), c.caption);
    EXPECT_EQ(c.table->Identifier(), c.identifier);
    EXPECT_EQ(c.table->MinRows(), 2);
    EXPECT_EQ(c.table->MaxRows(), 2);
    EXPECT_EQ(c.table->TopLeft(), "Location, 1=Top, 2=Bottom");
    EXPECT_EQ(c.table->ColumnCount(), layer_column::kCount);
    EXPECT_EQ(static_cast<TFloatColumn&>(c.table->Columns(layer_column::kUnitWeight)).UnitsString(), "F/L2^3");
  }
  // Some indices hold a different column type per soil, so dynamic_cast checks the real type
  // instead of assuming it.
  EXPECT_NE(dynamic_cast<TIntColumn*>(&tables.tblDataSand().Columns(layer_column::kBlowCount)), nullptr);
  EXPECT_NE(dynamic_cast<TFloatColumn*>(&tables.tblDataClay().Columns(layer_column::kRemoldedShear)), nullptr);
  EXPECT_EQ(tables.tblDataSilt().Columns(5).Headers(), QStringList({"Dummy"}));
  EXPECT_TRUE(tables.tblDataClay().Comments().endsWith(QStringLiteral("PI and YSR are required only for Offshore-Pile Design Methods.")));

  EXPECT_EQ(tables.TblTZDepth().Caption(), "Depths for Internally-generated t-z curves");
  // Unlike the other tables, the t-z depth table has identifier 0.
  EXPECT_EQ(tables.TblTZDepth().Identifier(), 0);
  EXPECT_EQ(tables.TblTZDepth().Columns(0).Headers(), QStringList({"Depth below the ground", "surface"}));
  EXPECT_EQ(tables.Sectionaldata().Caption(), "Cross Section Area");
  EXPECT_EQ(tables.Sectionaldata().Identifier(), 46);
  EXPECT_EQ(tables.Sectionaldata().MinRows(), 2);
  EXPECT_EQ(tables.Sectionaldata().MaxRows(), 100);
  EXPECT_EQ(static_cast<TFloatColumn&>(tables.Sectionaldata().Columns(1)).UnitsString(), "L^2");
}

// Row 0 keeps its default type, which this shows to be sand, while row 1 is set to clay. The
// per-layer table keeps the template's two rows, and Number() is the zero-based index plus one:
// index 1 gives 2.
TEST(ProjectTables, LayerDataFollowsTheSoilType) {
  ProjectTables tables;
  tables.D().SetRowCount(2);
  tables.D().Cells(soil_column::kSoilType, 1).SetInt(kClay);
  EXPECT_EQ(tables.LayerData(0).Caption(), "Sand Layer Data");
  EXPECT_EQ(tables.LayerData(1).Caption(), "Clay Layer Data");
  EXPECT_EQ(tables.LayerData(1).RowCount(), 2);
  EXPECT_EQ(tables.LayerData(1).Number(), 2);
}

// Only method 5 shows the user skin friction and end bearing columns. The order 4, 5, 1 also
// checks that they hide again after being shown, while qc stays visible throughout. Layer 1 is
// silt, so both templates and the per-layer copies must follow.
TEST(ProjectTables, UserColumnsShowOnlyForTheUserSpecifiedMethod) {
  ProjectTables tables;
  tables.D().SetRowCount(2);
  tables.D().Cells(soil_column::kSoilType, 1).SetInt(kSilt);
  for (int method : {4, 5, 1}) {
    tables.VisibleOffshoreColumns(method);
    for (TGridTable* table : {&tables.tblDataSand(), &tables.tblDataClay(), &tables.LayerData(0), &tables.LayerData(1)}) {
      EXPECT_EQ(table->Columns(layer_column::kUserSkinFriction).Visible(), method == 5);
      EXPECT_EQ(table->Columns(layer_column::kUserEndBearing).Visible(), method == 5);
      EXPECT_TRUE(table->Columns(layer_column::kQc).Visible());
    }
  }
}

}  // namespace
}  // namespace orvex::shell
