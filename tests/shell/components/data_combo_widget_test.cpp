#include "components/data_combo.h"

#include <gtest/gtest.h>

#include <QLineEdit>

#include "components/data_edit.h"
#include "entry_test_window.h"
#include "qt_printers.h"
#include "scripted_prompts.h"

namespace orvex::shell::gui {
namespace {

class DataComboWidget : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(form.active); }

  TDataCombo& first() { return *form.fields[0]; }
  TDataCombo& second() { return *form.fields[1]; }

  ScriptedPrompts prompts;
  EntryTestWindow<TDataCombo> form;
};

// Only the characters of a number reach the text; "e" is taken as "E".
TEST_F(DataComboWidget, TypingKeepsOnlyTheCharactersOfANumber) {
  first().clearEditText();
  QTest::keyClicks(&first(), QStringLiteral("1a2.5 e-3x"));
  EXPECT_EQ(first().currentText(), "12.5E-3");
  QTest::keyClick(&first(), Qt::Key_Backspace);
  EXPECT_EQ(first().currentText(), "12.5E-");
  QTest::keyClicks(&first(), QStringLiteral("4"));
  form.TabAway(&first());
  EXPECT_TRUE(prompts.shown.isEmpty());
  EXPECT_EQ(first().Number(), 12.5E-4L);
  EXPECT_EQ(first().count(), 0);  // a typed number adds no list entry
}

// A list entry stands for its value: choosing "Soft" gives 0.5, and reading
// the number puts the value into the text.
TEST_F(DataComboWidget, AListEntryStandsForItsValue) {
  first().addItems({QStringLiteral("Soft"), QStringLiteral("Firm")});
  first().SetValues({QStringLiteral("0.5"), QStringLiteral("1.5")});
  first().setCurrentIndex(0);
  EXPECT_EQ(first().currentText(), "Soft");
  EXPECT_EQ(first().Number(), 0.5L);
  EXPECT_EQ(first().currentText(), "0.5");

  first().setCurrentIndex(1);
  form.TabAway(&first());
  EXPECT_TRUE(prompts.shown.isEmpty());
  EXPECT_TRUE(first().IsValid());
  EXPECT_EQ(first().Number(), 1.5L);
}

// The combo field writes bounds and values with 8 significant digits and
// leaves a good entry as typed; a wrong one is reported like the edit
// field's, and the focus comes back.
TEST_F(DataComboWidget, LeavingAWrongEntryShowsItsMessageAndTakesTheFocusBack) {
  first().SetMinVal(0);
  first().SetMaxVal(1.0L / 3);
  first().setEditText(QStringLiteral("1"));
  form.TabAway(&first());
  EXPECT_EQ(prompts.shown, QStringList{QStringLiteral("Entry must be less than or equal to 0.33333333")});
  EXPECT_EQ(first().currentText(), "0.33333333");
  EXPECT_TRUE(first().hasFocus());

  first().SetIntegerOnly(true);
  first().SetMaxVal(10);
  first().setEditText(QStringLiteral("2.5"));
  form.TabAway(&first());
  EXPECT_EQ(prompts.shown.back(), "Entry must be an integer.");
  EXPECT_EQ(first().currentText(), "2.5");
  EXPECT_TRUE(first().hasFocus());
  first().setEditText(QString());
  EXPECT_FALSE(first().ValidateEntry());
  EXPECT_EQ(prompts.shown.back(), "Entry must be a valid integer.");

  first().setEditText(QStringLiteral("0.5E1"));
  form.TabAway(&first());
  EXPECT_EQ(prompts.shown.size(), 3);
  EXPECT_EQ(first().currentText(), "0.5E1");  // not rewritten
  EXPECT_TRUE(second().hasFocus());
  EXPECT_EQ(first().IntegerNumber(), 5);
}

// A wrong combo field and a wrong edit field in one window: the focus
// stays with the one that was left first.
TEST_F(DataComboWidget, AWrongComboAndAWrongEditNeverThrowTheFocusBackAndForth) {
  auto* edit = new TDataEdit(&form.window);
  form.window.layout()->addWidget(edit);
  QWidget::setTabOrder(&first(), edit);
  edit->show();
  edit->setText(QStringLiteral("x"));
  first().setEditText(QStringLiteral("-"));
  form.TabAway(&first());
  form.Settle();
  EXPECT_EQ(prompts.shown,
            QStringList{QStringLiteral("Entry could not be evaluated:\rinvalid character(s) in expression")});
  EXPECT_TRUE(first().hasFocus());
  EXPECT_EQ(edit->text(), "x");
}

// The combo field expands only "F" and "L", each at every occurrence.
TEST_F(DataComboWidget, LabelShowsCaptionWithItsUnitsAndFollowsTheEnabledState) {
  QLabel& label = *form.labels[0];
  first().SetCaption(QStringLiteral("Bitmap Width"));
  first().SetUnitsString(QStringLiteral("F/L^2"));
  EXPECT_EQ(label.text(), "Bitmap Width (lbs/in^2)");
  first().SetUnits(2);
  EXPECT_EQ(label.text(), "Bitmap Width (kN/m^2)");
  first().SetUnitsString(QString());
  EXPECT_EQ(label.text(), "Bitmap Width");
  first().setEnabled(false);
  EXPECT_FALSE(label.isEnabled());
  EXPECT_EQ(label.buddy(), &first());
}

}  // namespace
}  // namespace orvex::shell::gui
