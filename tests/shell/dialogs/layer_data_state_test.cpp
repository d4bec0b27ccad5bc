/*
 * Tests LayerDataState, the state behind the layer data dialog, on layers made with SetLayers.
 * Cases set the capacity methods, pile type and soil, then check which sub-table columns Enabled
 * allows, the sand group heading and notes, each soil page's fixed row order, the choice between
 * friction angles and blow counts, what Commit writes and when it marks the project modified, and
 * the units shown. Each state is built for one layer index, loaded before it is read, and
 * committed to write back to that layer's table.
 */
#include "dialogs/layer_data_state.h"

#include <set>

#include "components/grid_table.h"
#include "components/unit_codes.h"
#include "dialogs/dialog_texts.h"
#include "document/layer_operations.h"
#include "document_test_support.h"

namespace orvex::shell {
namespace {

using namespace layer_column;
using Methods = std::array<int, kMethodCount + 1>;

// Returns a method flag array with 1 at each given code and 0 elsewhere, each code used directly
// as the index; Only({2, 4}) sets slots 2 and 4.
Methods Only(std::initializer_list<int> codes) {
  Methods methods{};
  for (int code : codes) methods[static_cast<std::size_t>(code)] = 1;
  return methods;
}

// One row of the table-driven enabling test: the project settings, the blow count choice, and the
// columns and heading they must give.
struct EnablingCase {
  const char* name;
  int soil_type;
  Methods methods;
  int pile_type;
  bool blow_counts;
  std::set<int> enabled;  // sub-table columns whose entries can be typed
  QString heading;        // of the sand page's group 3
};

TEST(LayerDataState, OnlyTheDataOfSelectedMethodsCanBeTyped) {
  const QString api = dialog_texts::ApiGroup();
  const EnablingCase cases[] = {
      {"sand, FHWA only", kSand, Only({1}), 1, false, {kUnitWeight, kFrictionAngle}, api},
      {"sand, FHWA, blow counts", kSand, Only({1}), 1, true, {kUnitWeight, kBlowCount}, api},
      {"sand, API", kSand, Only({4}), 1, false, {kUnitWeight, kFrictionAngle, kKo, kNq}, api},
      {"sand, USACE not API", kSand, Only({2, 3}), 1, false, {kUnitWeight, kFrictionAngle, kKo},
       dialog_texts::UsaceGroup()},
      {"sand, Lambda", kSand, Only({3}), 1, false, {kUnitWeight, kFrictionAngle, kKo}, dialog_texts::LambdaGroup()},
      {"sand, API and USACE", kSand, Only({2, 4}), 1, false, {kUnitWeight, kFrictionAngle, kKo, kNq}, api},
      {"sand, user and NGI", kSand, Only({5, 6}), 1, true, {kUnitWeight, kBlowCount, kUserSkinFriction, kUserEndBearing, kQc},
       api},
      {"sand, UWA", kSand, Only({9}), 1, false, {kUnitWeight, kFrictionAngle, kQc}, api},
      {"clay, timber pile", kClay, Only({1, 2, 3, 4}), 2, false, {kUnitWeight, kUndrainedShear}, api},
      {"clay, steel pipe", kClay, Only({4}), 1, false, {kUnitWeight, kUndrainedShear, kRemoldedShear}, api},
      {"clay, ICP/MTD", kClay, Only({7}), 6, false,
       {kUnitWeight, kUndrainedShear, kQc, kPlasticityIndex, kYieldStressRatio}, api},
      {"clay, user", kClay, Only({5}), 3, false, {kUnitWeight, kUndrainedShear, kUserSkinFriction, kUserEndBearing}, api},
      {"silt, friction angle", kSilt, Only({2}), 1, false, {kUnitWeight, kFrictionAngle, kKo, kSiltUndrainedShear}, api},
      {"silt, blow counts", kSilt, Only({2}), 1, true, {kUnitWeight, kBlowCount, kKo, kSiltUndrainedShear}, api},
  };
  for (const EnablingCase& c : cases) {
    DocumentContext context;
    // The layer under test is index 1, below a sand layer at index 0, so the state must read the
    // layer it was built for and not the first.
    test::SetLayers(context, {{kSand, 10}, {c.soil_type, 20}});
    context.ProjectData().CapacityMethods = c.methods;
    context.ProjectData().PileType = c.pile_type;
    LayerDataState state(context, 1);
    state.Load();
    // The choice is applied after Load, overriding the one Load took from the layer's stored
    // values.
    state.ChooseBlowCounts(c.blow_counts);
    ASSERT_EQ(state.SoilType(), c.soil_type);
    std::set<int> enabled;
    // Only the columns on the soil's own page are checked, so a column outside Rows never enters
    // the set.
    for (const LayerDataRow& row : LayerDataState::Rows(c.soil_type)) {
      if (state.Enabled(row.column)) enabled.insert(row.column);
    }
    EXPECT_EQ(enabled, c.enabled) << c.name;
    if (c.soil_type == kSand) {
      // The heading follows the methods in an order: methods 2 and 4 give the API heading, 2 and 3
      // the USACE one, 3 alone the Lambda one, so API wins over USACE and USACE over Lambda.
      EXPECT_EQ(state.SandGroupHeading(), c.heading) << c.name;
    }
  }
}

TEST(LayerDataState, TheSandGroupNotesNameTheMethodThatUsesKo) {
  struct Case {
    Methods methods;
    QStringList notes;
  };
  // With none of methods 2, 3 or 4, as with method 1 alone, the notes are the API ones.
  const Case cases[] = {{Only({4}), dialog_texts::ApiGroupNotes()},
                        {Only({2}), dialog_texts::UsaceGroupNotes()},
                        {Only({3}), dialog_texts::LambdaGroupNotes()},
                        {Only({1}), dialog_texts::ApiGroupNotes()}};
  for (const Case& c : cases) {
    DocumentContext context;
    context.ProjectData().CapacityMethods = c.methods;
    LayerDataState state(context, 0);
    state.Load();
    EXPECT_EQ(state.SandGroupNotes(), c.notes);
  }
}

TEST(LayerDataState, PagesListTheirRowsInOrder) {
  const auto columns = [](int type) {
    std::vector<int> result;
    for (const LayerDataRow& row : LayerDataState::Rows(type)) result.push_back(row.column);
    return result;
  };
  EXPECT_EQ(columns(kSand), (std::vector<int>{kUnitWeight, kFrictionAngle, kBlowCount, kKo, kNq, kUserSkinFriction,
                                               kUserEndBearing, kQc}));
  EXPECT_EQ(columns(kClay), (std::vector<int>{kUnitWeight, kUndrainedShear, kRemoldedShear, kUserSkinFriction,
                                               kUserEndBearing, kQc, kPlasticityIndex, kYieldStressRatio}));
  EXPECT_EQ(columns(kSilt), (std::vector<int>{kUnitWeight, kFrictionAngle, kBlowCount, kKo, kSiltUndrainedShear}));
  // Index 2 is the blow count row on the sand page, by the order checked above.
  const EntryDefinition blow_counts = LayerDataState::Rows(kSand)[2].entry;
  EXPECT_TRUE(blow_counts.integer_only);
  EXPECT_EQ(blow_counts.min, 0);
  EXPECT_EQ(blow_counts.max, 100);
}

TEST(LayerDataState, ALayerHoldsFrictionAnglesOrBlowCountsNeverBoth) {
  for (const int type : {kSand, kSilt}) {
    DocumentContext context;
    // Both rows have friction angle 0 and blow counts 12 and 18, so Load treats the layer as one
    // given by blow counts.
    test::SetLayers(context, {{type, 10, 0, 0, 1, 1, {120, 0, 12, 1}, {125, 0, 18, 1}}});
    LayerDataState state(context, 0);
    state.Load();
    EXPECT_TRUE(state.BlowCountsChosen()) << "a layer with blow counts opens on them";
    // While blow counts stay chosen, Commit drops the typed friction angle: the table keeps 12 and
    // 18 and a friction angle of 0.
    state.SetValue(kFrictionAngle, LayerDataState::kTop, 33);  // typed, then the choice kept
    state.Commit();
    const TGridTable& data = context.Tables().LayerData(0);
    EXPECT_EQ(LayerValue(data, kBlowCount, 0), 12);
    EXPECT_EQ(LayerValue(data, kBlowCount, 1), 18);
    EXPECT_EQ(LayerValue(data, kFrictionAngle, 0), 0);

    // Switching to friction angles makes Commit zero both blow count rows, and the next Load then
    // opens on friction angles.
    state.ChooseBlowCounts(false);
    state.SetValue(kFrictionAngle, LayerDataState::kTop, 32);
    state.SetValue(kFrictionAngle, LayerDataState::kBottom, 34);
    state.Commit();
    EXPECT_EQ(LayerValue(data, kFrictionAngle, 0), 32);
    EXPECT_EQ(LayerValue(data, kFrictionAngle, 1), 34);
    EXPECT_EQ(LayerValue(data, kBlowCount, 0), 0);
    EXPECT_EQ(LayerValue(data, kBlowCount, 1), 0);
    state.Load();
    EXPECT_FALSE(state.BlowCountsChosen());
  }
}

// A project file may give a layer friction angles and blow counts; the
// engine then uses the friction angles. The dialog opens on them, and a
// layer looked at and left alone keeps both.
TEST(LayerDataState, ALayerWithBothOpensOnItsFrictionAnglesAndKeepsBothUntilEdited) {
  DocumentContext context;
  // Both rows hold friction angle 32, and the blow counts are 12 at the top and 18 at the bottom.
  test::SetLayers(context, {{kSand, 30, 0, 0, 1, 1, {57.6L, 32, 12, 0.8L}, {57.6L, 32, 18, 0.8L}}});
  context.SetModified(false);
  LayerDataState state(context, 0);
  state.Load();
  EXPECT_FALSE(state.BlowCountsChosen());
  // Without an edit, Commit leaves both kinds of value and the modified flag as they were.
  state.Commit();
  const TGridTable& data = context.Tables().LayerData(0);
  EXPECT_EQ(LayerValue(data, kBlowCount, 1), 18);
  EXPECT_EQ(LayerValue(data, kFrictionAngle, 1), 32);
  EXPECT_FALSE(context.IsModified());

  // Any edit, here to Ko, makes Commit write the page in its chosen form, friction angles, so the
  // blow counts become 0.
  state.SetValue(kKo, LayerDataState::kTop, 1);  // an edit: the layer keeps one of the two
  state.Commit();
  EXPECT_EQ(LayerValue(data, kBlowCount, 1), 0);
  EXPECT_EQ(LayerValue(data, kFrictionAngle, 1), 32);
  EXPECT_TRUE(context.IsModified());
}

TEST(LayerDataState, CommitWritesThePageAndMarksOnlyAnEdit) {
  DocumentContext context;
  test::SetLayers(context, {{kSand, 10}, {kSand, 20}, {kClay, 30}});
  // Index 2 is the third layer, the clay; the caption counts layers from 1.
  LayerDataState state(context, 2);
  state.Load();
  EXPECT_EQ(state.Caption(), "Data for Layer 3");
  context.SetModified(false);
  // A Commit with nothing changed must not mark the project modified.
  state.Commit();
  EXPECT_FALSE(context.IsModified());

  struct Value {
    int column;
    long double top;
    long double bottom;
  };
  // Values for the clay page's columns, top and bottom; they are read back with exact equality, so
  // Commit must store them unchanged.
  const Value values[] = {{kUnitWeight, 110, 112}, {kUndrainedShear, 1000, 1800}, {kRemoldedShear, 500, 900},
                          {kPlasticityIndex, 25, 30}, {kYieldStressRatio, 2, 1.5L}, {kQc, 20000, 30000}};
  for (const Value& v : values) {
    state.SetValue(v.column, LayerDataState::kTop, v.top);
    state.SetValue(v.column, LayerDataState::kBottom, v.bottom);
  }
  state.Commit();
  const TGridTable& data = context.Tables().LayerData(2);
  for (const Value& v : values) {
    EXPECT_EQ(data.Cells(v.column, 0).Float(), v.top) << v.column;
    EXPECT_EQ(data.Cells(v.column, 1).Float(), v.bottom) << v.column;
  }
  EXPECT_TRUE(context.IsModified());
  // Layer 1 is the other sand layer; its unit weight, never set, stays 0.
  EXPECT_EQ(context.Tables().LayerData(1).Cells(kUnitWeight, 0).Float(), 0) << "other layers untouched";
}

TEST(LayerDataState, EveryPageShowsTheProjectsUnits) {
  DocumentContext context;
  test::SetLayers(context, {{kSilt, 10}});
  // SetUnits(2) switches the project to S.I.; the same unit codes on the rows then expand through
  // Units() to kN/m^3 and kN/m^2.
  context.ProjectData().SetUnits(2);
  LayerDataState state(context, 0);
  state.Load();
  const std::vector<LayerDataRow> rows = LayerDataState::Rows(kSilt);
  EXPECT_EQ(ExpandUnitCodes(rows[0].entry.units, state.Units()), "kN/m^3");
  // rows[4] is the silt undrained shear row, by the silt page's order.
  EXPECT_EQ(ExpandUnitCodes(rows[4].entry.units, state.Units()), "kN/m^2");
}

}  // namespace
}  // namespace orvex::shell
