/*
 * Checks that the noncircular section state loads the perimeter, tip area and three length fields
 * from the project data. It writes them back on Commit and marks the document modified only when a
 * value was edited. It also checks that its entries carry the section's unit codes and their
 * caption text.
 */
#include "dialogs/noncircular_section_state.h"

#include "components/unit_codes.h"
#include "document_test_support.h"

namespace orvex::shell {
namespace {

using State = NoncircularSectionState;

TEST(NoncircularSectionState, EditsThePerimeterTipAreaAndTheSharedLengths) {
  DocumentContext context;
  TProgramData& data = context.ProjectData();
  data.Circular = false;
  data.Perimeter = 56;
  data.TipArea = 150;
  data.TotalLength = 60;
  data.ZeroFrictionLength = 2;
  data.StickupLength = 1;
  State state(context);
  state.Load();
  EXPECT_EQ(state.Value(State::kPerimeter), 56);
  EXPECT_EQ(state.Value(State::kTipArea), 150);
  EXPECT_EQ(state.Value(State::kTotalLength), 60);
  EXPECT_EQ(state.Value(State::kZeroFrictionLength), 2);
  EXPECT_EQ(state.Value(State::kStickupLength), 1);

  // A commit straight after Load, with nothing edited, must leave the document unmodified; only
  // the two edits below mark it.
  state.Commit();
  EXPECT_FALSE(context.IsModified());
  state.SetValue(State::kTipArea, 15.5L);
  state.SetValue(State::kStickupLength, 3);
  state.Commit();
  EXPECT_EQ(data.TipArea, 15.5L);
  EXPECT_EQ(data.StickupLength, 3);
  EXPECT_TRUE(context.IsModified());
}

TEST(NoncircularSectionState, EntriesTakeTheSectionUnits) {
  // The second argument of ExpandUnitCodes picks the unit system: 1 gives the English text and 2
  // the S.I. one, as the tip area pair shows with "in^2" and "m^2".
  EXPECT_EQ(ExpandUnitCodes(State::Entry(State::kPerimeter).units, 2), "mm");
  EXPECT_EQ(ExpandUnitCodes(State::Entry(State::kTipArea).units, 1), "in^2");
  EXPECT_EQ(ExpandUnitCodes(State::Entry(State::kTipArea).units, 2), "m^2");
  EXPECT_EQ(ExpandUnitCodes(State::Entry(State::kZeroFrictionLength).units, 2), "m");
  EXPECT_EQ(State::Entry(State::kZeroFrictionLength).caption, "Zero-&Friction from Length Ground, ZFL");
}

}  // namespace
}  // namespace orvex::shell
