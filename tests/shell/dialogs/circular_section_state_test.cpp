/*
 * Tests CircularSectionState, which copies a pile's section dimensions and plug option from the
 * document's TProgramData on Load, holds edits made through SetValue and SetPlugOption, and writes
 * them back on Commit. Each test builds a fresh DocumentContext, fills it, then calls Load before
 * any query or edit and Commit before reading the document back. The checks cover which dimensions
 * each pile type enables, when Commit marks the document modified, and the unit codes, captions
 * and minimum of the static entry definitions.
 */
#include "dialogs/circular_section_state.h"

#include "components/unit_codes.h"
#include "document_test_support.h"

namespace orvex::shell {
namespace {

using State = CircularSectionState;

// Fills every circular-section field with a nonzero value, so a test can tell which ones Load
// shows and which ones Commit replaces by 0.
void SetPipe(TProgramData& data) {
  data.OuterDiameter = 24;
  data.InnerDiameter = 22.5L;
  data.TotalLength = 80;
  data.EndSectionLength = 5;
  data.EndSectionInnerDiameter = 21;
  data.ZeroFrictionLength = 3;
  data.StickupLength = 2;
  data.PlugOption = 2;
}

TEST(CircularSectionState, OnlyASteelPipeHasAnInnerDiameterAnEndSectionAndAPlug) {
  // Pile types 1 to 7 are tried; only type 1 is expected to act as a steel pipe, with plug
  // conditions shown and the inner diameter and end section enabled.
  for (int pile_type = 1; pile_type <= 7; ++pile_type) {
    DocumentContext context;
    SetPipe(context.ProjectData());
    context.ProjectData().PileType = pile_type;
    State state(context);
    state.Load();
    const bool pipe = pile_type == 1;
    EXPECT_EQ(state.PlugConditionsVisible(), pipe) << pile_type;
    for (const State::Dimension pipe_only : {State::kInnerDiameter, State::kEndSectionLength,
                                             State::kEndSectionInnerDiameter}) {
      EXPECT_EQ(state.Enabled(pipe_only), pipe) << pile_type;
    }
    // For any other type the pipe-only values already read 0 after Load, although the document
    // still holds 22.5, 5 and 21.
    EXPECT_EQ(state.Value(State::kInnerDiameter), pipe ? 22.5L : 0);
    EXPECT_EQ(state.Value(State::kEndSectionLength), pipe ? 5 : 0);
    EXPECT_EQ(state.Value(State::kEndSectionInnerDiameter), pipe ? 21 : 0);
    EXPECT_EQ(state.Value(State::kOuterDiameter), 24);
    EXPECT_TRUE(state.Enabled(State::kStickupLength));

    // The flag is cleared just before Commit so IsModified shows what Commit alone did: a pipe
    // writes back its own values and stays unmarked, while any other type has 22.5 and 21 replaced
    // by 0 and is marked.
    context.SetModified(false);
    state.Commit();
    EXPECT_EQ(context.ProjectData().InnerDiameter, pipe ? 22.5L : 0) << "pipe-only values become 0";
    EXPECT_EQ(context.ProjectData().EndSectionInnerDiameter, pipe ? 21 : 0);
    EXPECT_EQ(context.IsModified(), !pipe);
  }
}

TEST(CircularSectionState, EveryEditIsWrittenAndMarksTheDocument) {
  // One typed value per Dimension in enum order; the written array below lists the document fields
  // in that same order, so index pairs a dimension with its field.
  const long double typed[] = {30, 28, 90, 6, 27, 4, 1.5L};
  for (int index = 0; index < State::kDimensionCount; ++index) {
    DocumentContext context;
    SetPipe(context.ProjectData());
    State state(context);
    state.Load();
    context.SetModified(false);
    const auto dimension = static_cast<State::Dimension>(index);
    state.SetValue(dimension, typed[index]);
    state.Commit();
    EXPECT_TRUE(context.IsModified()) << index;
    const TProgramData& data = context.ProjectData();
    const long double written[] = {data.OuterDiameter,      data.InnerDiameter,      data.TotalLength,
                                   data.EndSectionLength,   data.EndSectionInnerDiameter, data.ZeroFrictionLength,
                                   data.StickupLength};
    EXPECT_EQ(written[index], typed[index]) << index;
  }
  // A context without SetPipe: setting plug option 1 alone must be written and mark the document.
  DocumentContext context;
  State state(context);
  state.Load();
  state.SetPlugOption(1);
  state.Commit();
  EXPECT_EQ(context.ProjectData().PlugOption, 1);
  EXPECT_TRUE(context.IsModified());
}

TEST(CircularSectionState, EntriesTakeThePileUnits) {
  const struct {
    State::Dimension dimension;
    const char* english;
    const char* si;
  } cases[] = {{State::kOuterDiameter, "in", "mm"}, {State::kTotalLength, "ft", "m"},
               {State::kEndSectionInnerDiameter, "in", "mm"}, {State::kStickupLength, "ft", "m"}};
  // Units 1 and 2 are expected to give English and S.I. names: diameters in in or mm, lengths in
  // ft or m.
  for (const auto& c : cases) {
    const EntryDefinition entry = State::Entry(c.dimension);
    EXPECT_EQ(ExpandUnitCodes(entry.units, 1), c.english);
    EXPECT_EQ(ExpandUnitCodes(entry.units, 2), c.si);
    EXPECT_EQ(entry.min, 0) << "no dimension of a pile is negative";
  }
  EXPECT_EQ(State::Entry(State::kOuterDiameter).caption, "&Outer Diameter, OD");
  EXPECT_EQ(State::Entry(State::kStickupLength).caption, "&Pile Stickup Length, PSL");
}

}  // namespace
}  // namespace orvex::shell
