/*
 * Tests the project document that DocumentContext holds: the defaults of a new project, NewProject
 * swapping in a fresh document with reset tables, SetUnits converting the fields, the soil and
 * layer tables and the project's CPT points between English and S.I. units, the modified state
 * shared by the document and its tables, and when a Save As is needed. Each test builds its own
 * DocumentContext, so no state passes from one test to the next. Conversions are checked against
 * the 15-digit values of kConversions with a relative tolerance.
 */
#include "document/program_data.h"

#include <cmath>

#include "components/float_column.h"
#include "components/grid_table.h"
#include "document/cpt_file.h"
#include "document_test_support.h"

namespace orvex::shell {
namespace {

// A fresh DocumentContext already holds a complete project, so no open or reset call is needed
// before reading its defaults.
TEST(ProgramData, NewProjectHasTheDefaults) {
  DocumentContext context;
  const TProgramData& p = context.ProjectData();
  EXPECT_EQ(p.FileName, "NewORVEX.or6d");
  EXPECT_EQ(p.Title, "New Pile");
  EXPECT_EQ(p.UnitSystem, 1);
  EXPECT_EQ(p.PrintInterval, 1);
  EXPECT_EQ(p.Increment, 1);
  EXPECT_EQ(p.PileType, 1);
  EXPECT_TRUE(p.Circular);
  EXPECT_EQ(p.LoadTransferMethod, 4);
  // Only the fifth capacity method, index 4, is selected by default.
  EXPECT_EQ(p.CapacityMethods, (std::array<int, 10>{0, 0, 0, 0, 1, 0, 0, 0, 0, 0}));
  EXPECT_EQ(p.TensionFactor, 1);
  EXPECT_EQ(p.CptPointCount, 0);
  EXPECT_EQ(p.DepthCount, 0);
  // The default file name counts as never saved, so the first save must ask for a name.
  EXPECT_TRUE(p.NeedsSaveAs());

  // One sand layer with bottom depth 0 and reduction factors 1.0; every
  // other table at its minimum row count.
  ProjectTables& tables = context.Tables();
  ASSERT_EQ(tables.D().RowCount(), 1);
  EXPECT_EQ(tables.D().Cells(soil_column::kSoilType, 0).Int(), kSand);
  EXPECT_EQ(tables.D().Cells(soil_column::kBottomDepth, 0).Float(), 0);
  EXPECT_EQ(tables.D().Cells(soil_column::kSideFactor, 0).Float(), 1);
  EXPECT_EQ(tables.D().Cells(soil_column::kEndFactor, 0).Float(), 1);
  EXPECT_EQ(tables.LayerData(0).Caption(), "Sand Layer Data");
  EXPECT_EQ(tables.LayerData(0).RowCount(), 2);
  EXPECT_EQ(tables.TblTZDepth().RowCount(), 1);
  EXPECT_EQ(tables.Sectionaldata().RowCount(), 2);
  EXPECT_EQ(tables.tblDataSand().RowCount(), 2);
  EXPECT_FALSE(context.IsModified());
}

// The document is dirtied in several ways first (layers, t-z rows, S.I. units, modified and plots
// flags), so that each check after NewProject shows a reset rather than an untouched default.
TEST(ProgramData, NewProjectReplacesTheDocumentAndEmptiesTheTables) {
  DocumentContext context;
  test::SetLayers(context, {{kSand, 10}, {kClay, 20}});
  context.Tables().TblTZDepth().SetRowCount(5);
  context.ProjectData().SetUnits(2);
  context.SetModified(true);
  context.SetPlotsLoaded(true);
  // The address is kept because NewProject builds a new TProgramData object instead of clearing
  // the old one. Any reference taken before the call still points at the old document.
  const TProgramData* before = &context.ProjectData();
  context.NewProject();
  EXPECT_NE(&context.ProjectData(), before);
  EXPECT_EQ(context.ProjectData().UnitSystem, 1);
  EXPECT_EQ(context.Tables().D().RowCount(), 1);
  // The soil table's own units go back to English along with the document's.
  EXPECT_EQ(context.Tables().D().Units(), 1);
  EXPECT_EQ(context.Tables().TblTZDepth().RowCount(), 1);
  EXPECT_FALSE(context.IsModified());
  EXPECT_FALSE(context.PlotsLoaded());
}

// Every converted field in English units and in S.I. units, worked out
// with the factors the project uses everywhere (39.37007874 in and
// 3.280839895 ft per m, 224.8089237 lb per kN), to 15 digits.
struct Conversion {
  // A pointer to member lets one loop set and read every converted field by the same code.
  long double ProjectFields::*field;
  long double english;
  long double si;
};

// For example, 12 in of perimeter is 12 / 39.37007874 m, that is 304.800000001219 mm, and 80 ft of
// total length is 80 / 3.280839895 = 24.3840000000975 m.
const Conversion kConversions[] = {
    {&ProjectFields::Perimeter, 12, 304.800000001219L},
    {&ProjectFields::OuterDiameter, 24, 609.600000002438L},
    {&ProjectFields::InnerDiameter, 22.5L, 571.500000002286L},
    {&ProjectFields::EndSectionInnerDiameter, 20, 508.000000002032L},
    {&ProjectFields::TotalLength, 80, 24.3840000000975L},
    {&ProjectFields::StickupLength, 10, 3.04800000001219L},
    {&ProjectFields::EndSectionLength, 5, 1.5240000000061L},
    {&ProjectFields::ZeroFrictionLength, 2, 0.609600000002438L},
    {&ProjectFields::Increment, 1, 0.304800000001219L},
    {&ProjectFields::ProfileBottomDepth, 100, 30.4800000001219L},
    {&ProjectFields::CriticalDepth, 20, 6.09600000002438L},
    {&ProjectFields::TipArea, 144, 0.0929030400007432L},        // 1 ft2
    {&ProjectFields::SectionArea, 1550.0031L, 1.000000000004L},  // 1 m2
    {&ProjectFields::ElasticModulus, 29e6L, 199947978.754636L},  // 29,000 ksi
};

// Relative tolerance: the expected values above carry 15 digits.
constexpr double kRelative = 1e-13;

TEST(ProgramData, SetUnitsConvertsEveryFieldAndBack) {
  DocumentContext context;
  TProgramData& p = context.ProjectData();
  // Every converted field is given its English value before the switch, so each one is checked on
  // real data.
  for (const Conversion& c : kConversions) p.*c.field = c.english;
  // Taper angle and tension factor have no units, so SetUnits must leave them exactly as they are.
  p.TaperAngle = 1.5L;
  p.TensionFactor = 0.7L;
  p.SetUnits(2);
  EXPECT_EQ(p.UnitSystem, 2);
  for (const Conversion& c : kConversions) {
    EXPECT_NEAR(static_cast<double>(p.*c.field), static_cast<double>(c.si), static_cast<double>(c.si) * kRelative)
        << static_cast<double>(c.english);
  }
  EXPECT_EQ(p.TaperAngle, 1.5L);
  EXPECT_EQ(p.TensionFactor, 0.7L);
  // The way back must undo the way there to within 1e-15 relative, so no drift builds up when the
  // units are switched again and again.
  p.SetUnits(1);
  for (const Conversion& c : kConversions) {
    EXPECT_NEAR(static_cast<double>(p.*c.field), static_cast<double>(c.english), static_cast<double>(c.english) * 1e-15);
  }
}

// SetUnits converts only when the selected system differs from the one in force. Values outside
// 1..2 are clamped: 0 acts as English and 7 as S.I.
TEST(ProgramData, SelectingTheUnitsInForceChangesNothing) {
  DocumentContext context;
  TProgramData& p = context.ProjectData();
  p.StickupLength = 10;
  context.Tables().D().Cells(soil_column::kBottomDepth, 0).SetFloat(30);
  p.SetUnits(1);
  // The project is already English, so clamping 0 to English must convert neither the document nor
  // the soil table.
  p.SetUnits(0);  // below the range: English
  EXPECT_EQ(p.StickupLength, 10);
  EXPECT_EQ(context.Tables().D().Cells(soil_column::kBottomDepth, 0).Float(), 30);
  p.SetUnits(7);  // above the range: S.I.
  EXPECT_EQ(p.UnitSystem, 2);
  // 10 ft / 3.280839895 = 3.04800000001219 m, which shows that 7 really switched to S.I.
  EXPECT_NEAR(static_cast<double>(p.StickupLength), 3.04800000001219, 1e-13);
}

TEST(ProgramData, SetUnitsConvertsTablesAndLayerData) {
  DocumentContext context;
  test::SetLayers(context, {{kClay, 10, 2000, 0, 1, 1, {120, 1000}, {}}});
  context.ProjectData().SetUnits(2);
  const TGridTable& d = context.Tables().D();
  // With the factors of kConversions: 10 ft, 1000 and 2000 lb/ft2, 120 lb/ft3.
  EXPECT_NEAR(static_cast<double>(d.Cells(soil_column::kBottomDepth, 0).Float()), 3.04800000001219, 1e-13);
  EXPECT_NEAR(static_cast<double>(context.Tables().LayerData(0).Cells(layer_column::kUndrainedShear, 0).Float()),
              47.8802631117424, 1e-12);
  EXPECT_NEAR(static_cast<double>(context.Tables().LayerData(0).Cells(layer_column::kUnitWeight, 0).Float()),
              18.8504972880121, 1e-12);
  // 2000 lb/ft2 is 2000 / 224.8089237 × 3.280839895², that is 95.7605262234847 kPa.
  EXPECT_NEAR(static_cast<double>(d.Cells(soil_column::kMaxSideFriction, 0).Float()), 95.7605262234847, 1e-12);
}

// The CPT points are in the project's units: switching units converts them
// (ft to m, ksf to kPa), so that the next save and run read them right.
TEST(ProgramData, SetUnitsConvertsTheProjectsCptPoints) {
  DocumentContext context;
  TProgramData& p = context.ProjectData();
  // Three points go on curve 1 of the motion input, but CptPointCount claims only two, so the
  // conversion must stop at the count.
  SetCptCurve(context.MotionInput(), {{20, 10}, {40, 20}, {99, 99}}, 1);
  p.CptPointCount = 2;  // the third point is not the project's
  p.SetUnits(2);
  const std::vector<TFloatPoint>& points = context.MotionInput().Lines(1, 0).Points();
  // After the switch the curve holds just the project's two points, and the third is gone.
  ASSERT_EQ(points.size(), 2u);
  EXPECT_NEAR(static_cast<double>(points[0].Y), 3.04800000001219, 1e-13);
  // 20 ksf is 20000 / 224.8089237 × 3.280839895² = 957.605262234847 kPa, and its depth of 10 ft
  // becomes 3.048 m.
  EXPECT_NEAR(static_cast<double>(points[0].X), 957.605262234847, 1e-11);  // 20 ksf in kPa
  EXPECT_NEAR(static_cast<double>(points[1].Y), 6.09600000002438, 1e-13);
  EXPECT_EQ(context.MotionInput().XCaption(), "Qc, kPa");
  p.SetUnits(1);
  // The point at 40 ksf comes back to 40 when the project returns to English units.
  EXPECT_NEAR(static_cast<double>(context.MotionInput().Lines(1, 0).Points()[1].X), 40, 1e-12);
}

// IsModified reports the document and every table together, so an edit that only touches a
// sub-table still marks the project as unsaved.
TEST(ProgramData, ModifiedStateCoversDocumentAndTables) {
  DocumentContext context;
  EXPECT_FALSE(context.IsModified());
  context.Tables().LayerData(0).SetChanged(true);  // a sub-table edited in its window
  EXPECT_TRUE(context.IsModified());
  // Clearing the modified state also clears the changed flag of each table, otherwise the
  // sub-table would keep the project dirty.
  context.SetModified(false);
  EXPECT_FALSE(context.IsModified());
  EXPECT_FALSE(context.Tables().LayerData(0).GetChanged());
  context.SetModified(true);
  EXPECT_TRUE(context.IsModified());
}

// Only a file extension of .ord, in any case, marks a legacy file. The proposed name keeps the
// stem and the folder and swaps the extension for .or6d.
TEST(ProgramData, SaveAsIsNeededForNewAndLegacyProjects) {
  DocumentContext context;
  TProgramData& p = context.ProjectData();
  struct Case {
    const char* file;
    bool needs_save_as;
    const char* proposed;
  } const cases[] = {
      {"NewORVEX.or6d", true, "NewORVEX.or6d"},
      {"/jobs/pile.ord", true, "/jobs/pile.or6d"},
      {"/jobs/PILE.ORD", true, "/jobs/PILE.or6d"},
      {"/jobs/pile.or6d", false, "/jobs/pile.or6d"},
      {"/jobs.ord/pile", false, "/jobs.ord/pile"},
  };
  // The same document is reused, and FileName is its only input here, so the cases cannot affect
  // one another.
  for (const Case& c : cases) {
    p.FileName = QString::fromLatin1(c.file);
    EXPECT_EQ(p.NeedsSaveAs(), c.needs_save_as) << c.file;
    EXPECT_EQ(p.ProposedSaveAsName(), QString::fromLatin1(c.proposed)) << c.file;
  }
}

}  // namespace
}  // namespace orvex::shell
