/*
 * Drives ComputationMethodsDialog through its widgets: each test opens the dialog through the
 * host's dialog manager, clicks boxes, radios and buttons or types into entries, and reads back
 * what the widgets show or what closing wrote into the document. ScriptedPrompts collects the text
 * of every message the dialog raises, so a test can expect none or one exact message. The dialog
 * holds pages switched by index; Qt reports widgets on a hidden page as not visible, so visibility
 * checks first select the page holding the widget.
 */
#include "dialogs/computation_methods_dialog.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "components/data_edit.h"
#include "dialog_widget_support.h"
#include "scripted_prompts.h"

namespace orvex::shell::test {
namespace {

class ComputationMethodsDialogWidget : public testing::Test {
 protected:
  // A fatal assertion here ends SetUp, and gtest then skips the test body; the static_cast takes
  // Open to return the dialog of the kind asked for.
  void SetUp() override {
    ASSERT_TRUE(ShowHost(host));
    dialog = static_cast<gui::ComputationMethodsDialog*>(host.manager.Open(gui::DialogKind::kComputationMethods));
    ASSERT_NE(dialog, nullptr);
  }

  // Every box from 1 to kMethodCount is checked against the list, so methods left out must be
  // unchecked: {4, 6} means boxes 4 and 6 alone.
  void ExpectChecked(std::initializer_list<int> methods) {
    for (int method = 1; method <= kMethodCount; ++method) {
      const bool expected = std::find(methods.begin(), methods.end(), method) != methods.end();
      EXPECT_EQ(dialog->CapacityBox(method)->isChecked(), expected) << method;
    }
  }

  // Declared before host, so prompts is constructed first and destroyed last.
  ScriptedPrompts prompts;
  DialogTestHost host;
  gui::ComputationMethodsDialog* dialog = nullptr;
};

// The default document uses load-transfer method 4, so its box is the only one checked.
TEST_F(ComputationMethodsDialogWidget, TheLoadTransferMethodIsMarkedAndAlwaysComputed) {
  ExpectChecked({4});
  EXPECT_TRUE(dialog->LoadTransferRadio(4)->isChecked());
  dialog->Pages()->setCurrentIndex(1);
  EXPECT_TRUE(dialog->LoadTransferMark(4)->isVisible());
  EXPECT_FALSE(dialog->LoadTransferMark(1)->isVisible());

  // Clicking the box of the load-transfer method is expected to leave it checked.
  Click(dialog->CapacityBox(4));  // unchecking API is undone at once
  ExpectChecked({4});

  dialog->Pages()->setCurrentIndex(0);
  // Choosing 6 checks box 6 and moves the mark, while 4 stays checked; Clear Selections then keeps
  // only the load-transfer method and Select All checks all nine.
  Click(dialog->LoadTransferRadio(6));
  dialog->Pages()->setCurrentIndex(1);
  ExpectChecked({4, 6});
  EXPECT_TRUE(dialog->LoadTransferMark(6)->isVisible());
  EXPECT_FALSE(dialog->LoadTransferMark(4)->isVisible());
  Click(dialog->ClearSelectionsButton());
  ExpectChecked({6});
  Click(dialog->SelectAllButton());
  ExpectChecked({1, 2, 3, 4, 5, 6, 7, 8, 9});
}

TEST_F(ComputationMethodsDialogWidget, OptionsAreEnabledByTheirMethods) {
  dialog->Pages()->setCurrentIndex(1);
  // With only method 4 checked, the critical-depth radios, the drained radio and the tension
  // factor entry start disabled.
  EXPECT_FALSE(dialog->CriticalDepthRadio(0)->isEnabled());
  EXPECT_FALSE(dialog->DrainedRadio()->isEnabled());
  EXPECT_FALSE(dialog->TensionFactorEntry()->isEnabled());
  Click(dialog->CapacityBox(2));
  EXPECT_TRUE(dialog->CriticalDepthRadio(0)->isEnabled());
  EXPECT_FALSE(dialog->CriticalDepthEntry()->isEnabled());
  Click(dialog->CriticalDepthRadio(2));
  EXPECT_TRUE(dialog->CriticalDepthEntry()->isEnabled());
  EXPECT_TRUE(dialog->CriticalDepthEntry()->EditLabel()->isEnabled());
  Click(dialog->CapacityBox(7));
  EXPECT_TRUE(dialog->DrainedRadio()->isEnabled());
  Click(dialog->TensionRadio());
  EXPECT_TRUE(dialog->TensionFactorEntry()->isEnabled());
  EXPECT_TRUE(dialog->TensionFactorEntry()->EditLabel()->isEnabled());
}

TEST_F(ComputationMethodsDialogWidget, ClosingWritesTheChoices) {
  dialog->Pages()->setCurrentIndex(1);
  Click(dialog->CapacityBox(2));
  Click(dialog->CriticalDepthRadio(2));
  // Entries evaluate expressions, so "10*3" is written as a critical depth of 30.
  Enter(dialog->CriticalDepthEntry(), QStringLiteral("10*3"));
  Click(dialog->TensionRadio());
  Enter(dialog->TensionFactorEntry(), QStringLiteral("0.7"));
  dialog->Pages()->setCurrentIndex(0);
  Click(dialog->LoadTransferRadio(5));
  Click(dialog->ReducedRadio());
  CloseWindow(dialog);
  EXPECT_TRUE(prompts.shown.isEmpty());
  const TProgramData& data = host.document.ProjectData();
  EXPECT_EQ(data.LoadTransferMethod, 5);
  // Indexed by method code: 2 was clicked, 4 stayed checked from the default, and 5 became the
  // load-transfer method.
  EXPECT_EQ(data.CapacityMethods, (std::array<int, 10>{0, 0, 1, 0, 1, 1, 0, 0, 0, 0}));
  EXPECT_EQ(data.CriticalDepthOption, 2);
  EXPECT_EQ(data.CriticalDepth, 30);
  EXPECT_EQ(data.LoadingType, 1);
  EXPECT_EQ(data.TensionFactor, 0.7L);
  EXPECT_EQ(data.TzFactorOption, 1);
  EXPECT_EQ(host.offshore_column_updates, 1);
  EXPECT_TRUE(host.document.IsModified());
}

TEST_F(ComputationMethodsDialogWidget, TheTensionFactorStaysInItsRange) {
  dialog->Pages()->setCurrentIndex(1);
  Click(dialog->TensionRadio());
  // 12 is above the factor's maximum of 10: the dialog names the limit and replaces the text with
  // 10.
  Enter(dialog->TensionFactorEntry(), QStringLiteral("12"));
  EXPECT_EQ(prompts.shown, QStringList{"Entry must be less than or equal to 10"});
  EXPECT_EQ(dialog->TensionFactorEntry()->text(), "10");
}

}  // namespace
}  // namespace orvex::shell::test
