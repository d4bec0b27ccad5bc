/*
 * Tests ComputationMethodsState, the model behind the computation-methods dialog. Load copies the
 * load-transfer method, the per-method capacity flags and the loading, drainage, t-z and
 * critical-depth options from TProgramData; the setters change only the state, and Commit writes
 * it all back and also acts on the document: it resets the taper angle, shows or hides the
 * user-specified columns of the layer tables and can turn silt layers into sand. Most tests start
 * from Loaded, which seeds the two method fields and returns a loaded state, and clear the
 * modified flag before Commit to see what Commit marked.
 */
#include "dialogs/computation_methods_state.h"

#include "components/grid_table.h"
#include "components/unit_codes.h"
#include "document/layer_operations.h"
#include "document_test_support.h"

namespace orvex::shell {
namespace {

using State = ComputationMethodsState;
using Methods = std::array<int, kMethodCount + 1>;

// Methods by code: 1 FHWA, 2 USACE, 3 Lambda, 4 API, 5 user, 6 NGI, 7 ICP/MTD,
// 8 Fugro, 9 UWA (index 0 unused).
Methods Only(std::initializer_list<int> codes) {
  // The array has kMethodCount + 1 slots so the highest code has its own slot and index 0 stays 0;
  // Only({2, 4}) gives 1 at indices 2 and 4 and 0 elsewhere.
  Methods methods{};
  for (int code : codes) methods[static_cast<std::size_t>(code)] = 1;
  return methods;
}

// Both fields are written before the state is built because Load reads them from the document.
State Loaded(DocumentContext& context, int load_transfer, const Methods& methods) {
  context.ProjectData().LoadTransferMethod = load_transfer;
  context.ProjectData().CapacityMethods = methods;
  State state(context);
  state.Load();
  return state;
}

// The document flags only methods 1 and 2, yet Load is expected to check method 6 too, being the
// load-transfer method, and to mark only that one; LoadingType 1 reads as tension and ClayDrained
// and TzFactorOption 1 as true.
TEST(ComputationMethodsState, LoadShowsTheDocumentWithTheLoadTransferMethodAlsoComputed) {
  DocumentContext context;
  TProgramData& data = context.ProjectData();
  data.LoadingType = 1;
  data.TensionFactor = 0.7L;
  data.ClayDrained = 1;
  data.TzFactorOption = 1;
  data.CriticalDepthOption = 2;
  data.CriticalDepth = 12.5L;
  // A file may name a load-transfer method without selecting it.
  const State state = Loaded(context, 6, Only({1, 2}));
  EXPECT_EQ(state.LoadTransferMethod(), 6);
  for (int method = 1; method <= kMethodCount; ++method) {
    EXPECT_EQ(state.Capacity(method), method == 1 || method == 2 || method == 6) << method;
    EXPECT_EQ(state.ShowsLoadTransferMark(method), method == 6) << method;
  }
  EXPECT_TRUE(state.Tension());
  EXPECT_EQ(state.TensionFactor(), 0.7L);
  EXPECT_TRUE(state.ClayDrained());
  EXPECT_TRUE(state.ReducedTzFactors());
  EXPECT_EQ(state.CriticalDepthOption(), 2);
  EXPECT_EQ(state.CriticalDepth(), 12.5L);
}

// Expected enabling for one combination; critical_option is the critical-depth radio chosen before
// the checks.
struct EnablingCase {
  int load_transfer;
  Methods methods;
  bool tension;
  int critical_option;
  bool critical_options;  // the three critical-depth radios and their note
  bool critical_entry;
  bool drainage;
  bool tension_factor;
};

// As the cases show: checking method 2 enables the critical-depth radios, and the depth entry also
// needs option 2; checking 7 enables drainage, while 8 and 9 alone do not; the tension factor
// needs both tension and method 4, so {1, 2, 3} with tension enables only the critical-depth
// radios.
TEST(ComputationMethodsState, EnablingRulesFollowTheCheckedMethods) {
  const EnablingCase cases[] = {
      // Critical depth: USACE only; the depth itself for the user-specified option.
      {4, Only({4}), false, 2, false, false, false, false},
      {2, Only({2}), false, 0, true, false, false, false},
      {2, Only({2}), false, 1, true, false, false, false},
      {4, Only({2, 4}), false, 2, true, true, false, false},
      // Drainage: ICP/MTD.
      {7, Only({7}), false, 0, false, false, true, false},
      {4, Only({4, 7, 8}), false, 0, false, false, true, false},
      {8, Only({8, 9}), false, 0, false, false, false, false},
      // Tension factor: tension and API RP 2A.
      {4, Only({4}), true, 0, false, false, false, true},
      {1, Only({1, 4}), true, 0, false, false, false, true},
      {1, Only({1, 2, 3}), true, 0, true, false, false, false},
      {4, Only({4}), false, 0, false, false, false, false},
      // Everything.
      {5, Only({1, 2, 3, 4, 5, 6, 7, 8, 9}), true, 2, true, true, true, true},
  };
  for (const EnablingCase& c : cases) {
    DocumentContext context;
    State state = Loaded(context, c.load_transfer, c.methods);
    // Both are set after Load, so they override whatever the fresh document held.
    state.SetTension(c.tension);
    state.SetCriticalDepthOption(c.critical_option);
    const std::string label = "load transfer " + std::to_string(c.load_transfer) + " methods " +
                              testing::PrintToString(c.methods) + (c.tension ? " tension" : "");
    EXPECT_EQ(state.CriticalDepthOptionsEnabled(), c.critical_options) << label;
    EXPECT_EQ(state.CriticalDepthEntryEnabled(), c.critical_entry) << label;
    EXPECT_EQ(state.DrainageEnabled(), c.drainage) << label;
    EXPECT_EQ(state.TensionFactorEnabled(), c.tension_factor) << label;
  }
}

// For each method, the new load-transfer method refuses to be unchecked, while 4, the earlier one,
// stays checked and can then be unchecked; when the method is 4 itself that last step is skipped,
// since 4 is still the load-transfer method.
TEST(ComputationMethodsState, TheLoadTransferMethodCannotBeUncheckedForCapacity) {
  for (int method = 1; method <= kMethodCount; ++method) {
    DocumentContext context;
    State state = Loaded(context, 4, Only({4}));
    state.ChooseLoadTransfer(method);
    EXPECT_TRUE(state.Capacity(method)) << "choosing a load-transfer method checks its box";
    state.SetCapacity(method, false);
    EXPECT_TRUE(state.Capacity(method)) << method;
    EXPECT_EQ(state.Capacity(4), true) << "the earlier method stays checked until unchecked";
    if (method != 4) {
      state.SetCapacity(4, false);
      EXPECT_FALSE(state.Capacity(4));
    }
  }
}

TEST(ComputationMethodsState, SelectAllAndClearSelections) {
  DocumentContext context;
  State state = Loaded(context, 4, Only({4, 1}));
  state.ChooseLoadTransfer(6);
  state.SelectAll();
  for (int method = 1; method <= kMethodCount; ++method) EXPECT_TRUE(state.Capacity(method)) << method;
  // Clearing keeps only the current load-transfer method, 6, and drops 4 although 4 was the method
  // loaded.
  state.ClearSelections();
  for (int method = 1; method <= kMethodCount; ++method) EXPECT_EQ(state.Capacity(method), method == 6) << method;
}

TEST(ComputationMethodsState, CommitWritesEveryChoice) {
  DocumentContext context;
  State state = Loaded(context, 4, Only({4}));
  state.ChooseLoadTransfer(7);
  state.SetCapacity(2, true);
  state.SetTension(true);
  state.SetTensionFactor(0.75L);
  state.SetClayDrained(true);
  state.SetReducedTzFactors(true);
  state.SetCriticalDepthOption(2);
  state.SetCriticalDepth(30);
  context.SetModified(false);
  state.Commit();

  const TProgramData& data = context.ProjectData();
  EXPECT_EQ(data.LoadTransferMethod, 7);
  // 7 comes from ChooseLoadTransfer, 2 from SetCapacity and 4 from Load.
  EXPECT_EQ(data.CapacityMethods, Only({2, 4, 7}));
  EXPECT_EQ(data.LoadingType, 1);
  EXPECT_EQ(data.TensionFactor, 0.75L);
  EXPECT_EQ(data.ClayDrained, 1);
  EXPECT_EQ(data.TzFactorOption, 1);
  EXPECT_EQ(data.CriticalDepthOption, 2);
  EXPECT_EQ(data.CriticalDepth, 30);
  EXPECT_TRUE(context.IsModified());

  // Back to compression: the tension factor returns to 1.
  state.SetTension(false);
  // data refers to the document, so this second Commit is seen: LoadingType 0 and TensionFactor
  // back to 1 although 0.75 was set.
  state.Commit();
  EXPECT_EQ(data.LoadingType, 0);
  EXPECT_EQ(data.TensionFactor, 1);
}

// The taper angle of 0.8 survives Commit only when method 1 remains the load-transfer method; any
// other choice writes 0.
TEST(ComputationMethodsState, AnyLoadTransferMethodButFhwaResetsTheTaperAngle) {
  for (int method = 1; method <= kMethodCount; ++method) {
    DocumentContext context;
    context.ProjectData().TaperAngle = 0.8L;
    State state = Loaded(context, 1, Only({1}));
    state.ChooseLoadTransfer(method);
    state.Commit();
    EXPECT_EQ(context.ProjectData().TaperAngle, method == 1 ? 0.8L : 0) << method;
  }
}

// A sand and a clay layer; the sand and clay tables and each layer's data table must show the user
// skin friction and end bearing columns only when method 5 is the load-transfer method.
TEST(ComputationMethodsState, UserSpecifiedColumnsAreShownExactlyForTheUserMethod) {
  for (int method = 1; method <= kMethodCount; ++method) {
    DocumentContext context;
    test::SetLayers(context, {{kSand, 10}, {kClay, 20}});
    State state = Loaded(context, 4, Only({4}));
    state.ChooseLoadTransfer(method);
    state.Commit();
    ProjectTables& tables = context.Tables();
    for (TGridTable* table : {&tables.tblDataSand(), &tables.tblDataClay(), &tables.LayerData(0), &tables.LayerData(1)}) {
      EXPECT_EQ(table->Columns(layer_column::kUserSkinFriction).Visible(), method == 5) << method;
      EXPECT_EQ(table->Columns(layer_column::kUserEndBearing).Visible(), method == 5) << method;
    }
  }
}

// Silt survives only while method 2 is the only checked method; checking any other turns the layer
// into sand and marks the document, while the layer's top and bottom values, rows 0 and 1 of its
// data table, stay as they were.
TEST(ComputationMethodsState, SiltLayersStayOnlyWhileUsaceIsTheOnlyMethod) {
  struct Case {
    Methods extra;  // checked besides USACE, the load-transfer method
    bool silt_kept;
  };
  const Case cases[] = {{Only({}), true}, {Only({1}), false}, {Only({4}), false}, {Only({9}), false}};
  for (const Case& c : cases) {
    DocumentContext context;
    // Silt with unit weight, friction angle, blow counts and Ko at top and bottom.
    test::SetLayers(context, {{kSilt, 10, 0, 0, 1, 1, {110, 30, 12, 1.25L, 800}, {115, 32, 14, 1.3L, 900}}});
    State state = Loaded(context, 2, Only({2}));
    for (int method = 1; method <= kMethodCount; ++method) {
      // Each code flagged in extra is checked on top of method 2; Only({}) checks none.
      if (c.extra[static_cast<std::size_t>(method)] != 0) state.SetCapacity(method, true);
    }
    context.SetModified(false);
    state.Commit();
    const TGridTable& data = context.Tables().LayerData(0);
    EXPECT_EQ(context.Tables().D().Cells(soil_column::kSoilType, 0).Int(), c.silt_kept ? kSilt : kSand);
    EXPECT_EQ(LayerValue(data, layer_column::kUnitWeight, 1), 115);
    EXPECT_EQ(LayerValue(data, layer_column::kFrictionAngle, 0), 30);
    EXPECT_EQ(LayerValue(data, layer_column::kBlowCount, 1), 14);
    EXPECT_EQ(LayerValue(data, layer_column::kKo, 0), 1.25L);
    EXPECT_EQ(context.IsModified(), !c.silt_kept);
  }
}

// Run with the flag both clear and set: a second Load and a Commit with no edit, including the
// tension factor 0.5 written back unchanged, must leave the flag as it was.
TEST(ComputationMethodsState, CommitWithoutAnEditLeavesTheModifiedStateAlone) {
  for (const bool modified_before : {false, true}) {
    DocumentContext context;
    context.ProjectData().LoadingType = 1;
    context.ProjectData().TensionFactor = 0.5L;
    State state = Loaded(context, 4, Only({1, 4}));
    context.SetModified(modified_before);
    state.Load();
    EXPECT_EQ(context.IsModified(), modified_before) << "loading marks nothing and clears nothing";
    state.Commit();
    EXPECT_EQ(context.IsModified(), modified_before);
  }
}

TEST(ComputationMethodsState, TheCriticalDepthIsShownInTheProjectsLengthUnit) {
  DocumentContext context;
  context.ProjectData().SetUnits(2);
  State state(context);
  state.Load();
  EXPECT_EQ(ExpandUnitCodes(State::CriticalDepthEntry().units, state.Units()), "m");
  // The units change after Load and the expansion follows without a new Load, so state.Units() is
  // read from the document at call time.
  context.ProjectData().SetUnits(1);
  EXPECT_EQ(ExpandUnitCodes(State::CriticalDepthEntry().units, state.Units()), "ft");
  const EntryDefinition factor = State::TensionFactorEntry();
  EXPECT_EQ(factor.min, 0.001L);
  EXPECT_EQ(factor.max, 10);
}

}  // namespace
}  // namespace orvex::shell
