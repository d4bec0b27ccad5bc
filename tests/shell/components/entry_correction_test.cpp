#include "components/entry_correction.h"

#include <gtest/gtest.h>

namespace orvex::shell {
namespace {

// Only a real move of the focus to another control checks the entry: a
// window losing its activation (a message box opening is one) or a menu
// taking the keyboard does not, nor does a hidden entry.
TEST(EntryCorrection, FocusReasonsThatRunTheCheck) {
  const struct {
    Qt::FocusReason reason;
    bool checks;
  } cases[] = {
      {Qt::TabFocusReason, true},           {Qt::BacktabFocusReason, true},
      {Qt::MouseFocusReason, true},         {Qt::ShortcutFocusReason, true},
      {Qt::OtherFocusReason, true},         {Qt::ActiveWindowFocusReason, false},
      {Qt::PopupFocusReason, false},        {Qt::MenuBarFocusReason, false},
  };
  EntryCorrection correction;
  const int entry = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.reason));
    EXPECT_EQ(correction.ChecksOnFocusOut(&entry, c.reason, true), c.checks);
    EXPECT_FALSE(correction.ChecksOnFocusOut(&entry, c.reason, false));
  }
}

// The focus leaves invalid entry A for B: A fails and takes the focus back,
// which takes it from B; B's check must not run then, or two invalid entries
// would throw the focus back and forth for ever.
TEST(EntryCorrection, OnlyTheEntryBeingCorrectedIsCheckedUntilItPasses) {
  EntryCorrection correction;
  const int a = 0;
  const int b = 0;
  correction.Checked(&a, false);
  EXPECT_EQ(correction.Current(), &a);
  EXPECT_FALSE(correction.ChecksOnFocusOut(&b, Qt::OtherFocusReason, true));
  EXPECT_TRUE(correction.ChecksOnFocusOut(&a, Qt::TabFocusReason, true));

  correction.Checked(&b, true);  // another entry passing ends nothing
  EXPECT_EQ(correction.Current(), &a);
  correction.Checked(&a, true);
  EXPECT_EQ(correction.Current(), nullptr);
  EXPECT_TRUE(correction.ChecksOnFocusOut(&b, Qt::TabFocusReason, true));
}

TEST(EntryCorrection, AnEntryThatCannotTakeTheFocusIsForgotten) {
  EntryCorrection correction;
  const int a = 0;
  const int b = 0;
  correction.Checked(&a, false);
  correction.Forget(&b);
  EXPECT_EQ(correction.Current(), &a);
  correction.Forget(&a);
  EXPECT_EQ(correction.Current(), nullptr);
  EXPECT_TRUE(correction.ChecksOnFocusOut(&b, Qt::TabFocusReason, true));
}

// An explicit validation of another entry that fails moves the correction
// to it: that entry now holds the focus.
TEST(EntryCorrection, ALaterFailureTakesOver) {
  EntryCorrection correction;
  const int a = 0;
  const int b = 0;
  correction.Checked(&a, false);
  correction.Checked(&b, false);
  EXPECT_EQ(correction.Current(), &b);
  EXPECT_FALSE(correction.ChecksOnFocusOut(&a, Qt::TabFocusReason, true));
}

}  // namespace
}  // namespace orvex::shell
