/*
 * Fills a DocumentContext with project data for tests. SetLayers writes each LayerSetup into table
 * D and into that layer's two-row sub-table. SetEveryField sets the project fields, then calls
 * SetLayers, fills the t-z depth and section tables and stores three CPT points. It passes to
 * SetCptCurve whatever UnitSystem the context already holds.
 */
#include "document_test_support.h"

#include "components/grid_table.h"
#include "document/cpt_file.h"
#include "document/project_tables.h"

namespace orvex::shell::test {

void SetLayers(DocumentContext& context, const std::vector<LayerSetup>& layers) {
  TGridTable& d = context.Tables().D();
  // The row count is set to the number of layers, so rows left from a longer earlier profile are
  // dropped; an empty list gives zero rows.
  d.SetRowCount(static_cast<int>(layers.size()));
  for (int i = 0; i < static_cast<int>(layers.size()); ++i) {
    const LayerSetup& layer = layers[static_cast<std::size_t>(i)];
    d.Cells(soil_column::kSoilType, i).SetInt(layer.type);
    d.Cells(soil_column::kBottomDepth, i).SetFloat(layer.bottom);
    d.Cells(soil_column::kMaxSideFriction, i).SetFloat(layer.max_side);
    d.Cells(soil_column::kMaxEndBearing, i).SetFloat(layer.max_end);
    d.Cells(soil_column::kSideFactor, i).SetFloat(layer.side_factor);
    d.Cells(soil_column::kEndFactor, i).SetFloat(layer.end_factor);
    // Layer i's sub-table is reached by the same index as its row in D; row 0 takes the top values
    // and row 1 the bottom values.
    TGridTable& data = context.Tables().LayerData(i);
    for (int row = 0; row < 2; ++row) {
      const std::vector<long double>& values = row == 0 ? layer.top : layer.bottom_values;
      // Only as many columns as the vector holds are written, so a short or empty vector leaves
      // the later columns as they were.
      for (int column = 0; column < static_cast<int>(values.size()); ++column) {
        const long double value = values[static_cast<std::size_t>(column)];
        // The blow-count column is written as an integer for every soil but clay, where it stays a
        // float; a sand value of 20 is stored as int 20, and the cast would turn 20.7 into 20.
        if (column == layer_column::kBlowCount && layer.type != kClay) {
          data.Cells(column, row).SetInt(static_cast<std::int32_t>(value));
        } else {
          data.Cells(column, row).SetFloat(value);
        }
      }
    }
  }
}

void SetEveryField(DocumentContext& context) {
  TProgramData& p = context.ProjectData();
  p.Title = QStringLiteral("Every field set");
  p.Designer = QStringLiteral("A. Designer");
  p.JobNumber = QStringLiteral("J-42");
  p.PrintInterval = 2;
  p.Circular = false;
  p.Perimeter = 75.5L;
  p.TipArea = 300.25L;
  p.OuterDiameter = 24;
  p.InnerDiameter = 0;
  p.ElasticModulus = 4.2e6L;
  p.TotalLength = 25.5L;
  p.StickupLength = 1.5L;
  p.EndSectionLength = 2.25L;
  p.EndSectionInnerDiameter = 0.5L;
  p.ZeroFrictionLength = 3.5L;
  p.Increment = 0.5L;
  p.PileType = 3;
  p.TaperAngle = 0.75L;
  p.LoadTransferMethod = 5;
  p.TzFactorOption = 1;
  p.CapacityMethods = {0, 1, 1, 1, 1, 1, 1, 1, 1, 1};
  p.TzPrintFlag = 1;
  p.LoadingType = 1;
  p.TensionFactor = 0.7L;
  p.ClayDrained = 1;
  p.PlugOption = 2;
  p.AreaMode = 2;
  p.SectionArea = 144.5L;
  p.CriticalDepthOption = 2;
  p.CriticalDepth = 12.125L;
  SetLayers(context, {
      {kSand, 10, 2000, 100000, 0.9L, 0.8L, {110, 30, 12, 0.8L, 20, 150000, 500, 60000},
       {115, 32, 15, 0.9L, 25, 160000, 600, 70000}},
      {kClay, 20, 0, 0, 1, 0.95L, {120, 1000, 500, 25, 2, 20000, 700, 80000}, {125, 1200, 600, 30, 1.5L, 30000, 800, 90000}},
      {kSilt, 30, 1500, 50000, 0.85L, 1, {105, 28, 8, 0.7L, 900, 0, 0, 0}, {108, 29, 9, 0.75L, 950, 0, 0, 0}},
  });
  // Two t-z depths, 5.5 and 22, both inside the 30 ft profile set above.
  TGridTable& depths = context.Tables().TblTZDepth();
  depths.SetRowCount(2);
  depths.Cells(0, 0).SetFloat(5.5L);
  depths.Cells(0, 1).SetFloat(22);
  TGridTable& sections = context.Tables().Sectionaldata();
  sections.SetRowCount(3);
  // Each row holds a depth and an area: depth 0 pairs with the TipArea of 300.25, and the last
  // depth, 25.5, equals TotalLength.
  const long double rows[3][2] = {{0, 300.25L}, {12.5L, 250}, {25.5L, 200.75L}};
  for (int i = 0; i < 3; ++i) {
    sections.Cells(0, i).SetFloat(rows[i][0]);
    sections.Cells(1, i).SetFloat(rows[i][1]);
  }
  SetCptCurve(context.MotionInput(), {{120.5L, 0.5L}, {250.25L, 12.34L}, {310, 24.125L}}, p.UnitSystem);
  // The point count matches the three points passed to SetCptCurve just above.
  p.CptPointCount = 3;
}

}  // namespace orvex::shell::test
