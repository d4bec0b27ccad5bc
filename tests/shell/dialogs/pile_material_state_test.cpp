/*
 * Tests the pile material state without widgets. It covers which entries are enabled for each pile
 * type, capacity method and area mode, the area computed from the section, what Commit writes to
 * the project, and when Load shows stored values as zero. Each case builds its own
 * DocumentContext, so no case sees another's data. Load comes before the setters, and Commit is
 * the step that writes back and marks the document.
 */
#include "dialogs/pile_material_state.h"

#include <cmath>

#include "document_test_support.h"

namespace orvex::shell {
namespace {

using State = PileMaterialState;

// CapacityMethods[1] is the FHWA switch. Tapered types enable the taper angle only with it on:
// timber with FHWA yes, timber without it no. The concrete shape choice exists only for precast
// concrete. Whatever the type, area mode 1 enables the section area entry, mode 2 the data button,
// and mode 0 neither.
TEST(PileMaterialState, EnablingRulesFollowPileTypeFhwaAndAreaMode) {
  struct Case {
    int pile_type;
    bool fhwa;
    int area_mode;
    bool taper, concrete_shape, section_area, data_button;
  };
  const Case cases[] = {
      {State::kSteelPipe, true, 0, false, false, false, false},
      {State::kTimber, true, 1, true, false, true, false},
      {State::kTimber, false, 1, false, false, true, false},
      {State::kPrecastConcrete, true, 2, false, true, false, true},
      {State::kRaymondStepTaper, true, 0, true, false, false, false},
      {State::kRaymondUniformTaper, true, 0, true, false, false, false},
      {State::kRaymondUniformTaper, false, 0, false, false, false, false},
      {State::kHPile, true, 2, false, false, false, true},
      {State::kTaperedMonotube, true, 1, true, false, true, false},
  };
  for (const Case& c : cases) {
    DocumentContext context;
    context.ProjectData().CapacityMethods[1] = c.fhwa ? 1 : 0;
    State state(context);
    state.Load();
    state.SetPileType(c.pile_type);
    state.SetAreaMode(c.area_mode);
    // The label names the failing case, since the four checks run for every row of the table.
    const std::string label = "type " + std::to_string(c.pile_type) + (c.fhwa ? " FHWA" : "") + " area mode " +
                              std::to_string(c.area_mode);
    EXPECT_EQ(state.TaperAngleEnabled(), c.taper) << label;
    EXPECT_EQ(state.ConcreteShapeEnabled(), c.concrete_shape) << label;
    EXPECT_EQ(state.SectionAreaEnabled(), c.section_area) << label;
    EXPECT_EQ(state.DataButtonEnabled(), c.data_button) << label;
  }
}

TEST(PileMaterialState, ComputedAreaFollowsThePileTypeCheckedNow) {
  // Worked by hand with pi = 3.1416, as the program computes it:
  // pipe 24/23 in: (576 - 529) x 3.1416 / 4 = 36.9138 in2; full circle of
  // 24 in: 576 x 3.1416 / 4 = 452.3904 in2; pipe 600/580 mm:
  // (360000 - 336400) x 3.1416 / 4 = 18535.44 mm2 = 0.01853544 m2; full
  // circle of 600 mm: 282744 mm2 = 0.282744 m2.
  struct Case {
    int units;
    int stored_type;  // the document's pile type
    int checked_type;
    bool concrete_circular;
    long double expected;
  };
  // The area follows the type checked now, not the stored one: a stored timber checked as a steel
  // pipe gets the pipe ring. Other types take the full circle, except square concrete and the H
  // pile, which take the tip area.
  const Case cases[] = {
      {1, State::kSteelPipe, State::kSteelPipe, true, 36.9138L},
      {1, State::kTimber, State::kSteelPipe, true, 36.9138L},
      {1, State::kSteelPipe, State::kTimber, true, 452.3904L},
      {1, State::kSteelPipe, State::kPrecastConcrete, true, 452.3904L},
      {1, State::kSteelPipe, State::kPrecastConcrete, false, 150},  // the tip area
      {1, State::kSteelPipe, State::kHPile, true, 150},
      {2, State::kSteelPipe, State::kSteelPipe, true, 0.01853544L},
      {2, State::kSteelPipe, State::kTaperedMonotube, true, 0.282744L},
  };
  for (const Case& c : cases) {
    DocumentContext context;
    TProgramData& data = context.ProjectData();
    data.PileType = c.stored_type;
    data.TipArea = 150;
    // Units 2 is S.I.: diameters are given in mm and the result is expected in m2.
    if (c.units == 2) {
      data.UnitSystem = 2;
      data.OuterDiameter = 600;
      data.InnerDiameter = 580;
    } else {
      data.OuterDiameter = 24;
      data.InnerDiameter = 23;
    }
    State state(context);
    state.Load();
    state.SetPileType(c.checked_type);
    state.SetConcreteCircular(c.concrete_circular);
    // The tolerance is relative to the expected area, so it is as strict for 0.0185 as for 452.
    EXPECT_NEAR(static_cast<double>(state.ComputedArea()), static_cast<double>(c.expected),
                1e-9 * static_cast<double>(c.expected))
        << "units " << c.units << " stored " << c.stored_type << " checked " << c.checked_type;
  }
}

TEST(PileMaterialState, CommitDecidesTheSectionKindAndTheTaperAngle) {
  struct Case {
    int pile_type;
    bool concrete_circular;
    bool fhwa;
    bool circular;
    long double taper;  // of the 0.5 degrees typed
  };
  // Circular is false only for square concrete and the H pile; a step taper stays circular even
  // with the square choice set. The typed 0.5 degree taper is kept only for tapered types with
  // FHWA on, and otherwise it is stored as 0.
  const Case cases[] = {
      {State::kSteelPipe, true, true, true, 0},  // not a tapered pile
      {State::kTimber, true, true, true, 0.5L},
      {State::kTimber, true, false, true, 0},
      {State::kPrecastConcrete, true, true, true, 0},
      {State::kPrecastConcrete, false, true, false, 0},
      {State::kRaymondStepTaper, false, true, true, 0.5L},
      {State::kHPile, true, true, false, 0},
      {State::kTaperedMonotube, true, true, true, 0.5L},
  };
  for (const Case& c : cases) {
    DocumentContext context;
    context.ProjectData().CapacityMethods[1] = c.fhwa ? 1 : 0;
    State state(context);
    state.Load();
    state.SetPileType(c.pile_type);
    state.SetConcreteCircular(c.concrete_circular);
    state.SetTaperAngle(0.5L);
    state.SetElasticModulus(4.2e6L);
    state.SetAreaMode(State::kConstantArea);
    state.SetSectionArea(80);
    state.Commit();
    const TProgramData& data = context.ProjectData();
    const std::string label = "type " + std::to_string(c.pile_type);
    EXPECT_EQ(data.PileType, c.pile_type) << label;
    EXPECT_EQ(data.Circular, c.circular) << label;
    EXPECT_EQ(data.TaperAngle, c.taper) << label;
    // Modulus, area mode and section area are written as typed for every pile type.
    EXPECT_EQ(data.ElasticModulus, 4.2e6L);
    EXPECT_EQ(data.AreaMode, State::kConstantArea);
    EXPECT_EQ(data.SectionArea, 80);
  }
}

// While they apply, Load shows the stored taper angle 0.6 and section area 90.
TEST(PileMaterialState, ValuesThatCannotBeUsedAreShownAsZero) {
  DocumentContext context;
  TProgramData& data = context.ProjectData();
  data.PileType = State::kTimber;
  data.CapacityMethods[1] = 1;
  data.TaperAngle = 0.6L;
  data.AreaMode = State::kConstantArea;
  data.SectionArea = 90;
  State state(context);
  state.Load();
  EXPECT_EQ(state.TaperAngle(), 0.6L);
  EXPECT_EQ(state.SectionArea(), 90);

  // FHWA deselected and the area computed from the section: reopening
  // shows both as 0.
  data.CapacityMethods[1] = 0;
  data.AreaMode = State::kAreaFromSection;
  // Reloading the same state picks up the changed document, so a second Load replaces what the
  // first one showed.
  state.Load();
  EXPECT_EQ(state.TaperAngle(), 0);
  EXPECT_EQ(state.SectionArea(), 0);
}

// A commit with nothing changed leaves the document clean. Choosing the H pile and committing
// marks it and stores a noncircular section.
TEST(PileMaterialState, CommitMarksOnlyAnEdit) {
  DocumentContext context;
  State state(context);
  state.Load();
  state.Commit();
  EXPECT_FALSE(context.IsModified());
  state.SetPileType(State::kHPile);
  state.Commit();
  EXPECT_TRUE(context.IsModified());
  EXPECT_FALSE(context.ProjectData().Circular);
}

}  // namespace
}  // namespace orvex::shell
