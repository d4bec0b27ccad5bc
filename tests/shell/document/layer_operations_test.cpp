/*
 * Tests the soil-layer edits of a document: changing one layer's soil type, turning every silt
 * layer into sand, deciding whether silt may be used, and inserting, adding and deleting layers.
 * Each layer is a row of the soil table D, and LayerData(row) is its sub-table of values at the
 * layer's top and bottom. SetDistinctLayer gives every sub-table cell a value that names its
 * column and location, so a check can tell which old column a carried value came from. Tests clear
 * the modified flag after setting up, so that IsModified reflects only the operation under test.
 */
#include "document/layer_operations.h"

#include <map>

#include "components/grid_table.h"
#include "document_test_support.h"

namespace orvex::shell {
namespace {

// A layer of `type` whose sub-table holds a value of its own in every
// column: 10 + column at the top, 20 + column at the bottom (whole numbers,
// so that the blow-count column holds them too).
void SetDistinctLayer(DocumentContext& context, int row, int type) {
  // Bottom depth 30 + row keeps the layers apart when Bottoms lists them, and the side-friction
  // limit 500 shows whether a layer-level value survives an edit.
  TGridTable& layers = context.Tables().D();
  layers.Cells(soil_column::kSoilType, row).SetInt(type);
  layers.Cells(soil_column::kBottomDepth, row).SetFloat(30 + row);
  layers.Cells(soil_column::kMaxSideFriction, row).SetFloat(500);
  TGridTable& data = context.Tables().LayerData(row);
  for (int column = 0; column < layer_column::kCount; ++column) {
    for (int location = 0; location < 2; ++location) {
      SetLayerValue(data, column, location, (location == 0 ? 10 : 20) + column);
    }
  }
}

// One type change; from and to are soil type codes starting at 1, which is why the name and
// caption tables below are offset by one.
struct TypeChange {
  int from;
  int to;
  // New column -> old column whose values it receives; every other column
  // holds its default 0.
  std::map<int, int> carried;
};

class SoilTypeChange : public testing::TestWithParam<TypeChange> {};

// Every column missing from carried must come back 0, so a value left over from the old type fails
// the check.
TEST_P(SoilTypeChange, CarriesTheValuesBothTypesHold) {
  const TypeChange& change = GetParam();
  DocumentContext context;
  SetDistinctLayer(context, 0, change.from);
  // Cleared after setup so that the check at the end sees only what ChangeSoilType marked.
  context.SetModified(false);

  ChangeSoilType(context, 0, change.to);

  TGridTable& layers = context.Tables().D();
  EXPECT_EQ(layers.Cells(soil_column::kSoilType, 0).Int(), change.to);
  EXPECT_EQ(layers.Cells(soil_column::kBottomDepth, 0).Float(), 30) << "layer values stay";
  EXPECT_EQ(layers.Cells(soil_column::kMaxSideFriction, 0).Float(), 500);
  const TGridTable& data = context.Tables().LayerData(0);
  // Indexed by to - 1 because soil type codes start at 1.
  EXPECT_EQ(data.Caption(), (QStringList{"Sand Layer Data", "Clay Layer Data", "Silt Layer Data"}[change.to - 1]));
  for (int column = 0; column < layer_column::kCount; ++column) {
    const auto source = change.carried.find(column);
    for (int location = 0; location < 2; ++location) {
      // For silt to clay, kUndrainedShear takes the old kSiltUndrainedShear, so it expects 10 +
      // kSiltUndrainedShear at the top and 20 + kSiltUndrainedShear at the bottom.
      const long double expected = source == change.carried.end() ? 0 : (location == 0 ? 10 : 20) + source->second;
      EXPECT_EQ(LayerValue(data, column, location), expected) << "column " << column << " row " << location;
    }
  }
  EXPECT_TRUE(context.IsModified());
}

// Builds instance names such as SiltToSand; entry 0 of the table is unused because type codes
// start at 1.
std::string TypeChangeName(const testing::TestParamInfo<TypeChange>& info) {
  const char* const names[] = {"", "Sand", "Clay", "Silt"};
  return std::string(names[info.param.from]) + "To" + names[info.param.to];
}

using namespace layer_column;
// The six ordered pairs of distinct types: sand and silt share unit weight, friction angle, blow
// count and Ko; clay and silt exchange undrained shear between differently numbered columns; sand
// and clay share only unit weight; and every pair keeps the two user columns.
INSTANTIATE_TEST_SUITE_P(
    EveryPairOfTypes, SoilTypeChange,
    testing::Values(
        TypeChange{kSilt, kSand, {{kUnitWeight, kUnitWeight}, {kFrictionAngle, kFrictionAngle}, {kBlowCount, kBlowCount},
                                  {kKo, kKo}, {kUserSkinFriction, kUserSkinFriction}, {kUserEndBearing, kUserEndBearing}}},
        TypeChange{kSand, kSilt, {{kUnitWeight, kUnitWeight}, {kFrictionAngle, kFrictionAngle}, {kBlowCount, kBlowCount},
                                  {kKo, kKo}, {kUserSkinFriction, kUserSkinFriction}, {kUserEndBearing, kUserEndBearing}}},
        TypeChange{kSilt, kClay, {{kUnitWeight, kUnitWeight}, {kUndrainedShear, kSiltUndrainedShear},
                                  {kUserSkinFriction, kUserSkinFriction}, {kUserEndBearing, kUserEndBearing}}},
        TypeChange{kClay, kSilt, {{kUnitWeight, kUnitWeight}, {kSiltUndrainedShear, kUndrainedShear},
                                  {kUserSkinFriction, kUserSkinFriction}, {kUserEndBearing, kUserEndBearing}}},
        TypeChange{kSand, kClay, {{kUnitWeight, kUnitWeight}, {kUserSkinFriction, kUserSkinFriction},
                                  {kUserEndBearing, kUserEndBearing}}},
        TypeChange{kClay, kSand, {{kUnitWeight, kUnitWeight}, {kUserSkinFriction, kUserSkinFriction},
                                  {kUserEndBearing, kUserEndBearing}}}),
    TypeChangeName);

// 22 is 20 + kRemoldedShear, the bottom value SetDistinctLayer wrote, so a change to the same type
// leaves the sub-table untouched and does not mark the document.
TEST(SoilTypeChange, ToTheSameTypeKeepsEveryValueAndMarksNothing) {
  DocumentContext context;
  SetDistinctLayer(context, 0, kClay);
  context.SetModified(false);
  ChangeSoilType(context, 0, kClay);
  EXPECT_EQ(context.Tables().LayerData(0).Cells(kRemoldedShear, 1).Float(), 22);
  EXPECT_FALSE(context.IsModified());
}

// Rows are sand, silt, clay and silt, so two layers change and the clay stays; a second call finds
// no silt, returns 0 and leaves the flag clear.
TEST(SoilTypeChange, SiltLayersBecomeSandWithTheirSandValues) {
  DocumentContext context;
  context.Tables().D().SetRowCount(4);
  const int types[] = {kSand, kSilt, kClay, kSilt};
  for (int row = 0; row < 4; ++row) SetDistinctLayer(context, row, types[row]);
  context.SetModified(false);

  EXPECT_EQ(ConvertSiltLayersToSand(context), 2);

  TGridTable& layers = context.Tables().D();
  for (int row = 0; row < 4; ++row) {
    EXPECT_EQ(layers.Cells(soil_column::kSoilType, row).Int(), row == 2 ? kClay : kSand) << row;
  }
  const TGridTable& converted = context.Tables().LayerData(3);
  // Only the columns sand shares with silt keep their values; sand's own columns start at 0.
  for (int column : {kUnitWeight, kFrictionAngle, kBlowCount, kKo}) {
    EXPECT_EQ(LayerValue(converted, column, 0), 10 + column);
    EXPECT_EQ(LayerValue(converted, column, 1), 20 + column);
  }
  EXPECT_EQ(converted.Cells(kNq, 0).Float(), 0) << "silt holds no Nq";
  EXPECT_EQ(converted.Cells(kQc, 1).Float(), 0) << "silt's unused column is not carried";
  EXPECT_TRUE(context.IsModified());

  context.SetModified(false);
  EXPECT_EQ(ConvertSiltLayersToSand(context), 0);
  EXPECT_FALSE(context.IsModified());
}

// CapacityMethods is indexed by method code and code 2 is USACE, so silt is allowed only when
// entry 2 is the one set among codes 1 to 9; entry 0 is ignored.
TEST(SiltAllowed, OnlyWhileUsaceIsTheOnlyCapacityMethod) {
  struct Case {
    std::array<int, 10> methods;
    bool allowed;
  };
  const Case cases[] = {
      {{0, 0, 1, 0, 0, 0, 0, 0, 0, 0}, true},
      {{0, 1, 1, 0, 0, 0, 0, 0, 0, 0}, false},
      {{0, 0, 1, 0, 0, 0, 0, 0, 0, 1}, false},
      {{0, 0, 0, 0, 1, 0, 0, 0, 0, 0}, false},
      {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, false},
      {{1, 0, 1, 0, 0, 0, 0, 0, 0, 0}, true},  // index 0 is no method
  };
  for (const Case& c : cases) {
    ProjectFields fields;
    fields.CapacityMethods = c.methods;
    EXPECT_EQ(SiltAllowed(fields), c.allowed) << testing::PrintToString(c.methods);
  }
}

// Bottom depth of each layer, in order.
std::vector<long double> Bottoms(DocumentContext& context) {
  // Reads kBottomDepth from every row of D, so one comparison checks the whole order of layers
  // after an edit.
  std::vector<long double> bottoms;
  TGridTable& layers = context.Tables().D();
  for (int row = 0; row < layers.RowCount(); ++row) bottoms.push_back(layers.Cells(soil_column::kBottomDepth, row).Float());
  return bottoms;
}

// Inserting at row 1 of bottoms 30, 31, 32 gives 30, 0, 31, 32: the new row is a sand layer with
// bottom 0, limit 0 and both factors 1, while the clay layer moved to row 2 keeps its values and
// its sub-table is renumbered 3.
TEST(LayerList, InsertPutsANewSandLayerInPlaceAndMovesTheRestDownWithTheirValues) {
  DocumentContext context;
  context.Tables().D().SetRowCount(3);
  SetDistinctLayer(context, 0, kSand);
  SetDistinctLayer(context, 1, kClay);
  SetDistinctLayer(context, 2, kSilt);
  context.SetModified(false);

  ASSERT_TRUE(InsertLayer(context, 1));

  TGridTable& layers = context.Tables().D();
  EXPECT_EQ(Bottoms(context), (std::vector<long double>{30, 0, 31, 32}));
  EXPECT_EQ(layers.Cells(soil_column::kSoilType, 1).Int(), kSand);
  EXPECT_EQ(layers.Cells(soil_column::kMaxSideFriction, 1).Float(), 0);
  EXPECT_EQ(layers.Cells(soil_column::kSideFactor, 1).Float(), 1);
  EXPECT_EQ(layers.Cells(soil_column::kEndFactor, 1).Float(), 1);
  EXPECT_EQ(context.Tables().LayerData(1).Cells(kUnitWeight, 0).Float(), 0);
  EXPECT_EQ(layers.Cells(soil_column::kSoilType, 2).Int(), kClay);
  EXPECT_EQ(layers.Cells(soil_column::kMaxSideFriction, 2).Float(), 500);
  EXPECT_EQ(context.Tables().LayerData(2).Cells(kRemoldedShear, 1).Float(), 22);
  EXPECT_EQ(context.Tables().LayerData(2).Number(), 3) << "the moved sub-table is renumbered";
  EXPECT_TRUE(context.IsModified());
}

// Adding appends a sand layer with bottom 0 after 30 and 31; deleting row 0 then moves the clay
// layer, with its sub-table value 22, up to row 0.
TEST(LayerList, AddAppendsAndDeleteMovesTheRestUp) {
  DocumentContext context;
  context.Tables().D().SetRowCount(2);
  SetDistinctLayer(context, 0, kSand);
  SetDistinctLayer(context, 1, kClay);
  context.SetModified(false);

  ASSERT_TRUE(AddLayer(context));
  EXPECT_EQ(Bottoms(context), (std::vector<long double>{30, 31, 0}));
  EXPECT_EQ(context.Tables().D().Cells(soil_column::kSoilType, 2).Int(), kSand);
  EXPECT_TRUE(context.IsModified());

  context.SetModified(false);
  ASSERT_TRUE(DeleteLayer(context, 0));
  EXPECT_EQ(Bottoms(context), (std::vector<long double>{31, 0}));
  EXPECT_EQ(context.Tables().LayerData(0).Cells(kRemoldedShear, 1).Float(), 22);
  EXPECT_TRUE(context.IsModified());

  // Down to no layer at all, and nothing beyond.
  ASSERT_TRUE(DeleteLayer(context, 1));
  // Once D has no rows, deleting and inserting both return false.
  ASSERT_TRUE(DeleteLayer(context, 0));
  EXPECT_EQ(context.Tables().D().RowCount(), 0);
  EXPECT_FALSE(DeleteLayer(context, 0));
  EXPECT_FALSE(InsertLayer(context, 1));
}

// Filling to kMaxLayers - 1 leaves room for exactly one add; after it, add and insert both return
// false and leave the document unmarked.
TEST(LayerList, HoldsAtMostFortyLayers) {
  DocumentContext context;
  context.Tables().D().SetRowCount(ProjectTables::kMaxLayers - 1);
  EXPECT_TRUE(AddLayer(context));
  context.SetModified(false);
  EXPECT_FALSE(AddLayer(context));
  EXPECT_FALSE(InsertLayer(context, 0));
  EXPECT_EQ(context.Tables().D().RowCount(), ProjectTables::kMaxLayers);
  EXPECT_FALSE(context.IsModified());
}

}  // namespace
}  // namespace orvex::shell
