#include "components/data_edit.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QMessageBox>
#include <QTimer>
#include <QSignalSpy>
#include <QVBoxLayout>

#include "components/assign_error.h"
#include "components/entry_correction.h"
#include "entry_test_window.h"
#include "qt_printers.h"
#include "scripted_prompts.h"

namespace orvex::shell::gui {
namespace {

class DataEditWidget : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(form.active); }

  TDataEdit& first() { return *form.fields[0]; }
  TDataEdit& second() { return *form.fields[1]; }

  ScriptedPrompts prompts;
  EntryTestWindow<TDataEdit> form;
};

// Every message of a field that is left with a wrong entry, exactly; the
// field then shows the bound (range faults) or the entry as typed, and has
// the focus again.
TEST_F(DataEditWidget, LeavingAWrongEntryShowsItsMessageAndTakesTheFocusBack) {
  const struct {
    const char* name;
    bool integer_only;
    long double min;
    long double max;
    const char* typed;
    const char* message;
    const char* shown;
  } cases[] = {
      {"blank", false, -kNoLimit, kNoLimit, "", "Entry could not be evaluated:\rentry cannot be blank", ""},
      {"blank, whole numbers", true, -kNoLimit, kNoLimit, "", "Entry must be a valid integer.", ""},
      {"not evaluable", false, -kNoLimit, kNoLimit, "2*", "Entry could not be evaluated:\rinvalid expression", "2*"},
      {"not whole", true, -kNoLimit, kNoLimit, "2.5", "Entry must be an integer.", "2.5"},
      {"below the minimum", false, 2, 10, "1", "Entry must be greater than or equal to 2", "2"},
      {"above the maximum", false, 2, 10, "12", "Entry must be less than or equal to 10", "10"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    prompts.shown.clear();
    first().SetIntegerOnly(c.integer_only);
    first().SetMinVal(-kNoLimit);
    first().SetMaxVal(c.max);
    first().SetMinVal(c.min);
    first().setFocus(Qt::OtherFocusReason);
    first().setText(QString::fromLatin1(c.typed));
    form.TabAway(&first());
    EXPECT_EQ(prompts.shown, QStringList{QString::fromLatin1(c.message)});
    EXPECT_EQ(first().text(), QString::fromLatin1(c.shown));
    EXPECT_TRUE(first().hasFocus());
    EXPECT_FALSE(first().IsValid());
    // The entry is now correct (a bound) or is corrected here, so the next
    // case starts with nothing under correction.
    first().setText(QStringLiteral("5"));
    form.TabAway(&first());
    EXPECT_TRUE(second().hasFocus());
  }
}

TEST_F(DataEditWidget, AGoodEntryIsShownAsItsValueAndTheFocusMovesOn) {
  first().SetIntegerOnly(true);
  first().setText(QStringLiteral("5/2*2"));
  form.TabAway(&first());
  EXPECT_TRUE(prompts.shown.isEmpty());
  EXPECT_EQ(first().text(), "5");
  EXPECT_TRUE(first().IsValid());
  EXPECT_TRUE(second().hasFocus());
}

// Enter checks the entry and selects it, so that an operator typed next is
// appended to the value; Enter never reaches the dialog's default button.
TEST_F(DataEditWidget, EnterChecksSelectsAllAndAnOperatorIsAppended) {
  QDialog dialog;
  auto* field = new TDataEdit(&dialog);
  auto* ok = new QPushButton(QStringLiteral("OK"), &dialog);
  ok->setDefault(true);
  auto* layout = new QVBoxLayout(&dialog);
  layout->addWidget(field);
  layout->addWidget(ok);
  QSignalSpy pressed(ok, &QPushButton::clicked);
  dialog.show();
  QApplication::setActiveWindow(&dialog);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
  field->setFocus(Qt::OtherFocusReason);
  field->clear();

  QTest::keyClicks(field, QStringLiteral("1+2"));
  QTest::keyClick(field, Qt::Key_Return);
  EXPECT_EQ(field->text(), "3");
  EXPECT_EQ(field->selectedText(), "3");
  QTest::keyClicks(field, QStringLiteral("*2"));
  EXPECT_EQ(field->text(), "3*2");
  QTest::keyClick(field, Qt::Key_Enter);
  EXPECT_EQ(field->text(), "6");
  // A digit typed over the selection replaces the value.
  QTest::keyClicks(field, QStringLiteral("7"));
  EXPECT_EQ(field->text(), "7");

  field->setText(QStringLiteral("7/"));
  QTest::keyClick(field, Qt::Key_Return);
  EXPECT_EQ(prompts.shown, QStringList{QStringLiteral("Entry could not be evaluated:\rinvalid expression")});
  EXPECT_TRUE(field->hasFocus());
  EXPECT_EQ(field->selectedText(), "7/");
  EXPECT_EQ(pressed.count(), 0);
  EXPECT_TRUE(dialog.isVisible());
}

// Two fields hold wrong entries. Leaving the first complains about it once
// and brings the focus back; the second field, which the focus passed
// through, says nothing until it is left itself.
TEST_F(DataEditWidget, TwoWrongFieldsNeverThrowTheFocusBackAndForth) {
  second().setText(QString());
  first().setText(QStringLiteral("abc"));
  form.TabAway(&first());
  form.Settle();
  EXPECT_EQ(prompts.shown, QStringList{QStringLiteral("Entry could not be evaluated:\rinvalid character(s) in expression")});
  EXPECT_TRUE(first().hasFocus());
  EXPECT_EQ(second().text(), "");

  // Leaving again while still wrong complains again, about the first only.
  form.TabAway(&first());
  EXPECT_EQ(prompts.shown.size(), 2);
  EXPECT_TRUE(first().hasFocus());

  first().setText(QStringLiteral("4"));
  form.TabAway(&first());
  EXPECT_EQ(prompts.shown.size(), 2);
  EXPECT_TRUE(second().hasFocus());
  form.TabAway(&second());
  ASSERT_EQ(prompts.shown.size(), 3);
  EXPECT_EQ(prompts.shown.back(), "Entry could not be evaluated:\rentry cannot be blank");
  EXPECT_TRUE(second().hasFocus());
  EXPECT_EQ(EntryCorrection::Shared().Current(), static_cast<const EntryField*>(&second()));
}

// The same with the desktop's real message box, which takes the activation
// from the window while it is open and gives it back when it closes: still
// one message, and the focus ends on the first field.
TEST_F(DataEditWidget, TwoWrongFieldsWithTheRealMessageBox) {
  SetPrompts(nullptr);
  QStringList boxes;
  QTimer closer;
  QObject::connect(&closer, &QTimer::timeout, [&boxes] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      boxes << box->text();
      box->accept();
    }
  });
  closer.start(0);
  second().setText(QString());
  first().setText(QStringLiteral("abc"));
  form.TabAway(&first());
  for (int i = 0; i < 5; ++i) form.Settle();
  EXPECT_EQ(boxes, QStringList{QStringLiteral("Entry could not be evaluated:\ninvalid character(s) in expression")});
  // The window's focus is on the first field, which has the keyboard once
  // the window is active again (the offscreen platform leaves that to us).
  EXPECT_EQ(form.window.focusWidget(), &first());
  QApplication::setActiveWindow(&form.window);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form.window));
  form.Settle();
  EXPECT_TRUE(first().hasFocus());
  EXPECT_EQ(boxes.size(), 1);
  EXPECT_EQ(second().text(), "");
  closer.stop();
  SetPrompts(&prompts);
}

// Clicking a button while the field holds a wrong entry shows the message
// and does not press the button.
TEST_F(DataEditWidget, AClickThatLeavesAWrongFieldDoesNotAct) {
  QSignalSpy pressed(form.button, &QPushButton::clicked);
  first().setText(QStringLiteral("1/"));
  QTest::mouseClick(form.button, Qt::LeftButton);
  form.Settle();
  EXPECT_EQ(prompts.shown.size(), 1);
  EXPECT_TRUE(first().hasFocus());
  EXPECT_EQ(pressed.count(), 0);

  first().setText(QStringLiteral("1/2"));
  QTest::mouseClick(form.button, Qt::LeftButton);
  form.Settle();
  EXPECT_EQ(prompts.shown.size(), 1);
  EXPECT_EQ(pressed.count(), 1);
  EXPECT_EQ(first().text(), "0.5");
}

// Losing the focus to another window (a message box opening is one) checks
// nothing: the window validates its focused field itself.
TEST_F(DataEditWidget, AnotherWindowTakingTheFocusChecksNothing) {
  first().setText(QStringLiteral("abc"));
  QWidget other;
  other.show();
  QApplication::setActiveWindow(&other);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  form.Settle();
  EXPECT_TRUE(prompts.shown.isEmpty());
  EXPECT_EQ(first().text(), "abc");
}

TEST_F(DataEditWidget, ValidateEntryShowsTheMessageAndReturnsTheOutcome) {
  second().setFocus(Qt::OtherFocusReason);
  form.Settle();
  first().SetMinVal(2);
  first().setText(QStringLiteral("1"));
  EXPECT_FALSE(first().ValidateEntry());
  EXPECT_EQ(prompts.shown, QStringList{QStringLiteral("Entry must be greater than or equal to 2")});
  EXPECT_EQ(first().text(), "2");
  EXPECT_TRUE(first().hasFocus());
  EXPECT_TRUE(first().ValidateEntry());
  EXPECT_EQ(prompts.shown.size(), 1);
}

// The label shows the caption and the units of the project's system, and
// is enabled and disabled with its field (also through the field's parent).
TEST_F(DataEditWidget, LabelShowsCaptionWithUnitsAndFollowsTheEnabledState) {
  QLabel& label = *form.labels[0];
  EXPECT_EQ(label.buddy(), &first());
  first().SetCaption(QStringLiteral("Effective Unit Weight"));
  EXPECT_EQ(label.text(), "Effective Unit Weight");
  first().SetUnitsString(QStringLiteral("F/L2^3"));
  EXPECT_EQ(label.text(), "Effective Unit Weight (lbs/ft^3)");
  first().SetUnits(2);
  EXPECT_EQ(label.text(), "Effective Unit Weight (kN/m^3)");
  first().SetUnits(7);
  EXPECT_EQ(label.text(), "Effective Unit Weight (F/L2^3)");
  first().SetUnits(0);
  first().SetUnitsString(QStringLiteral("F1/L2^2"));
  EXPECT_EQ(label.text(), "Effective Unit Weight (kips/ft^2)");
  first().SetUnitsString(QStringLiteral("F/F1"));
  EXPECT_EQ(label.text(), "Effective Unit Weight (F/kips)");

  first().setEnabled(false);
  EXPECT_FALSE(label.isEnabled());
  first().setEnabled(true);
  EXPECT_TRUE(label.isEnabled());
  form.window.setEnabled(false);
  EXPECT_FALSE(label.isEnabled());
  form.window.setEnabled(true);
  EXPECT_TRUE(label.isEnabled());
}

TEST_F(DataEditWidget, NumberReadsAndWritesWithinTheBounds) {
  EXPECT_EQ(first().text(), "0");
  first().setText(QStringLiteral("2*3"));
  EXPECT_EQ(first().Number(), 6);
  EXPECT_EQ(first().text(), "2*3");  // reading does not check
  first().setText(QStringLiteral("abc"));
  EXPECT_THROW(first().Number(), EAssignError);

  first().SetNumber(7);
  first().SetMaxVal(5);  // below the value: the value follows the bound
  EXPECT_EQ(first().text(), "5");
  first().SetNumber(-1);
  first().SetMinVal(9);  // above the upper bound: stored as the upper bound
  EXPECT_EQ(first().MinVal(), 5);
  EXPECT_EQ(first().text(), "5");
  first().SetIntegerOnly(true);
  first().SetMaxVal(kNoLimit);
  EXPECT_EQ(first().MaxVal(), 2147483647);

  second().SetHex(true);
  second().SetNumber(255);
  EXPECT_EQ(second().text(), "$00FF");
  EXPECT_EQ(second().IntegerNumber(), 255);
}

}  // namespace
}  // namespace orvex::shell::gui
