/*
 * Exercises the numeric entry fields. TDataEdit evaluates a typed expression on exit, checks it
 * against whole-number mode and its bounds, rewrites its text and reports the outcome as an
 * EntryCheck. TDataCombo maps list entries to value texts and writes eight digits. The bound
 * setters clamp the shown value and refuse a bound that crosses the other one, except while
 * loading, when everything is stored as given. Hexadecimal display, unit labels and the static key
 * helpers are covered too.
 */
#include <gtest/gtest.h>

#include "../support/qt_printers.h"
#include "components/assign_error.h"
#include "components/data_combo_model.h"
#include "components/data_edit_model.h"

namespace orvex::shell {
namespace {

// One exit check: the field's settings, the text typed, and the expected validity, message and
// resulting text.
struct ExitCase {
  const char* name;
  bool integer_only;
  long double min;
  long double max;
  const char* typed;
  bool valid;
  const char* message;
  const char* shown;  // the text after the check
};

// The four failures of the exit check, and what the field shows afterwards.
TEST(DataEdit, ExitProcessing) {
  // On a failed bound the text becomes the nearest bound (1 becomes "2", 0.1 becomes "0.125"),
  // while unevaluable text stays as typed. "5/2*2" passes whole-number mode because it evaluates
  // to 5 with no integer division. The two message lines are separated by "\r".
  const ExitCase cases[] = {
      {"expression shown as its value", false, -kNoLimit, kNoLimit, "2*3", true, "", "6"},
      {"blank", false, -kNoLimit, kNoLimit, "", false, "Entry could not be evaluated:\rentry cannot be blank", ""},
      {"blank, whole numbers", true, -kNoLimit, kNoLimit, "", false, "Entry must be a valid integer.", ""},
      {"not evaluable", false, -kNoLimit, kNoLimit, "2(3)", false, "Entry could not be evaluated:\rinvalid expression", "2(3)"},
      {"division by zero", false, -kNoLimit, kNoLimit, "1/0", false, "Entry could not be evaluated:\rdivision by zero", "1/0"},
      {"not whole", true, -kNoLimit, kNoLimit, "2.5", false, "Entry must be an integer.", "2.5"},
      {"whole after evaluation", true, -kNoLimit, kNoLimit, "5/2*2", true, "", "5"},
      {"below the minimum", false, 2, 10, "1", false, "Entry must be greater than or equal to 2", "2"},
      {"above the maximum", false, 2, 10, "10.5", false, "Entry must be less than or equal to 10", "10"},
      {"on the bounds", false, 2, 10, "10", true, "", "10"},
      {"fractional bound", false, 0.125L, 1, "0.1", false, "Entry must be greater than or equal to 0.125", "0.125"},
      {"beyond the whole-number range", true, -kNoLimit, kNoLimit, "3E9", false,
       "Entry must be less than or equal to 2147483647", "2147483647"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh field per case, so no bounds or text carry over.
    TDataEdit field;
    field.SetIntegerOnly(c.integer_only);
    // With whole-number mode set first, SetMaxVal(kNoLimit) is held to 2147483647, the bound the
    // 3E9 case reports.
    field.SetMaxVal(c.max);
    field.SetMinVal(c.min);
    // Set after the bounds because SetMinVal(2) lifts the initial "0" to "2", which would
    // otherwise replace the typed text.
    field.SetText(QString::fromLatin1(c.typed));
    const EntryCheck check = field.ProcessExit();
    EXPECT_EQ(check.valid, c.valid);
    // IsValid follows the result of the last ProcessExit.
    EXPECT_EQ(field.IsValid(), c.valid);
    EXPECT_EQ(check.message, QString::fromLatin1(c.message));
    EXPECT_EQ(field.Text(), QString::fromLatin1(c.shown));
  }
}

// The 1E4900 entry passes, so the open bounds reach at least that far.
TEST(DataEdit, NewFieldShowsZeroWithoutLimits) {
  TDataEdit field;
  EXPECT_EQ(field.Text(), "0");
  EXPECT_EQ(field.Number(), 0);
  EXPECT_EQ(field.MaxVal(), kNoLimit);
  EXPECT_EQ(field.MinVal(), -kNoLimit);
  EXPECT_FALSE(field.IsValid());  // not checked yet
  field.SetText(QStringLiteral("1E4900"));
  EXPECT_TRUE(field.ProcessExit().valid);
}

// Number throws EAssignError for text that does not evaluate. SetNumber clamps (7 becomes "5") and
// writes 18 digits. IntegerNumber rounds 2.5 half to even, giving 2.
TEST(DataEdit, NumberReadsTheTextAndWritesWithinTheBounds) {
  TDataEdit field;
  field.SetText(QStringLiteral("abc"));
  EXPECT_THROW(field.Number(), EAssignError);
  field.SetMinVal(-5);
  field.SetMaxVal(5);
  field.SetNumber(7);
  EXPECT_EQ(field.Text(), "5");
  field.SetNumber(-1.0L / 3);
  EXPECT_EQ(field.Text(), "-0.333333333333333333");
  field.SetText(QStringLiteral("2.5"));
  EXPECT_EQ(field.IntegerNumber(), 2);  // halves to even
}

// Trace: 50 with max 20 shows "20". A min of 30 above the max stores 20, and a max of 10 below the
// min stores 20. Later a min of 3 above the shown 0 lifts it to "3".
TEST(DataEdit, BoundSetters) {
  TDataEdit field;
  field.SetNumber(50);
  field.SetMaxVal(20);  // below the value: the value follows
  EXPECT_EQ(field.MaxVal(), 20);
  EXPECT_EQ(field.Text(), "20");
  field.SetMinVal(30);  // above the maximum: the maximum is stored
  EXPECT_EQ(field.MinVal(), 20);
  field.SetMaxVal(10);  // below the minimum: the minimum is stored
  EXPECT_EQ(field.MaxVal(), 20);
  field.SetMinVal(-5);
  field.SetNumber(0);
  field.SetMinVal(3);  // above the value: the value follows
  EXPECT_EQ(field.Text(), "3");
}

// Whole-number mode narrows the open bounds to the 32-bit signed range and keeps later bounds
// inside it.
TEST(DataEdit, WholeNumbersHoldTheBoundsInThe32BitRange) {
  TDataEdit field;
  field.SetIntegerOnly(true);
  EXPECT_EQ(field.MinVal(), -2147483648.0L);
  EXPECT_EQ(field.MaxVal(), 2147483647.0L);
  field.SetMaxVal(1e12L);
  EXPECT_EQ(field.MaxVal(), 2147483647.0L);
}

// A mistyped entry stays for the user to correct when a bound is set.
TEST(DataEdit, BoundSetOnAMistypedEntryLeavesIt) {
  // The bound is stored, but the unevaluable text is not clamped or replaced.
  TDataEdit field;
  field.SetText(QStringLiteral("2+"));
  field.SetMinVal(5);
  EXPECT_EQ(field.Text(), "2+");
  EXPECT_EQ(field.MinVal(), 5);
}

// While loading, bounds that cross, an out-of-range value and the mode change are all kept as set,
// and the text is not reformatted.
TEST(DataEdit, LoadingStoresWithoutClampingOrReformatting) {
  TDataEdit field;
  field.SetLoading(true);
  field.SetMaxVal(5);
  field.SetMinVal(10);
  field.SetNumber(100);
  field.SetIntegerOnly(true);
  field.SetLoading(false);
  EXPECT_EQ(field.MinVal(), 10);
  EXPECT_EQ(field.MaxVal(), 5);
  EXPECT_EQ(field.Text(), "100");
  field.SetNumber(7);  // bounds the wrong way round do no harm
  // With min 10 and max 5, no value can pass, so 7 fails the check rather than breaking it.
  EXPECT_FALSE(field.ProcessExit().valid);
}

// Hex text is "$" and at least four upper-case digits, and -1 shows as its 32-bit pattern. 3e9,
// outside the 32-bit signed range, falls back to decimal. Bound messages use the hex form too.
TEST(DataEdit, Hexadecimal) {
  TDataEdit field;
  field.SetHex(true);
  // Every shown text reads back as the whole number it shows.
  const struct {
    long double value;
    const char* text;
    long double read_back;
  } cases[] = {{255, "$00FF", 255},          {0, "$0000", 0},           {2.5L, "$0002", 2},
               {65536, "$10000", 65536},     {-1, "$FFFFFFFF", -1},     {2147483647, "$7FFFFFFF", 2147483647},
               {3e9L, "3000000000", 3e9L}};
  for (const auto& c : cases) {
    field.SetNumber(c.value);
    EXPECT_EQ(field.Text(), c.text);
    // Number reads the shown text, so the fraction of 2.5 is gone on the way back.
    EXPECT_EQ(field.Number(), c.read_back);
  }
  field.SetMinVal(16);
  field.SetText(QStringLiteral("1"));
  EXPECT_EQ(field.ProcessExit().message, "Entry must be greater than or equal to $0010");
}

// The label appends the units string with its tokens replaced per unit system (1 gives kips and
// ft, 2 gives kN and m). SetUnits holds the index to 1..3, and at 3 the raw string is shown. In
// "F/F1" only F1 is replaced.
TEST(DataEdit, UnitsAndLabel) {
  TDataEdit field;
  field.SetCaption(QStringLiteral("Unit Weight"));
  EXPECT_EQ(field.LabelText(), "Unit Weight");
  field.SetUnitsString(QStringLiteral("F1/L2^2"));
  EXPECT_EQ(field.LabelText(), "Unit Weight (kips/ft^2)");
  field.SetUnits(2);
  EXPECT_EQ(field.LabelText(), "Unit Weight (kN/m^2)");
  field.SetUnits(0);
  EXPECT_EQ(field.Units(), 1);
  field.SetUnits(7);
  EXPECT_EQ(field.Units(), 3);
  EXPECT_EQ(field.LabelText(), "Unit Weight (F1/L2^2)");
  field.SetUnits(1);
  field.SetUnitsString(QStringLiteral("F/F1"));
  EXPECT_EQ(field.LabelText(), "Unit Weight (F/kips)");
}

// Operator keys return true, while digits, the point, e, parentheses and space return false.
TEST(DataEdit, OperatorKeysAppendToTheShownValue) {
  for (char key : {'+', '-', '/', '*', '^', '=', '%', '!'}) EXPECT_TRUE(TDataEdit::AppendsToValue(QChar(key))) << key;
  for (char key : {'1', '.', 'e', '(', ' '}) EXPECT_FALSE(TDataEdit::AppendsToValue(QChar(key))) << key;
}

// An entry matching a list item stands for the value text at the same index. Text that matches no
// item is read as a number.
TEST(DataCombo, ListEntriesStandForTheirValues) {
  TDataCombo field;
  field.SetItems({QStringLiteral("Soft"), QStringLiteral("Stiff")});
  field.SetValues({QStringLiteral("0.5"), QStringLiteral("2*3")});
  field.SetText(QStringLiteral("Soft"));
  EXPECT_EQ(field.Number(), 0.5L);
  EXPECT_EQ(field.Text(), "0.5");
  field.SetText(QStringLiteral("Stiff"));
  EXPECT_TRUE(field.ProcessExit().valid);
  EXPECT_EQ(field.Text(), "2*3");  // the combo field does not rewrite its text
  field.SetText(QStringLiteral("1.25"));
  EXPECT_EQ(field.Number(), 1.25L);
}

// Eight significant digits, also in bound messages. In whole-number mode 7.9 is written as 7, not
// rounded up.
TEST(DataCombo, WritesWithEightDigitsOrAsAWholeNumber) {
  TDataCombo field;
  field.SetNumber(1.0L / 3);
  EXPECT_EQ(field.Text(), "0.33333333");
  field.SetMinVal(1.0L / 3);
  field.SetText(QStringLiteral("0"));
  EXPECT_EQ(field.ProcessExit().message, "Entry must be greater than or equal to 0.33333333");
  field.SetIntegerOnly(true);
  field.SetMinVal(0);
  field.SetNumber(7.9L);
  EXPECT_EQ(field.Text(), "7");
  field.SetText(QStringLiteral("x"));
  EXPECT_EQ(field.ProcessExit().message, "Entry must be a valid integer.");
}

// The same units string maps to different names here than in TDataEdit (lbs and in for units 1).
TEST(DataCombo, UnitsUseTheShortTable) {
  TDataCombo field;
  field.SetCaption(QStringLiteral("Modulus"));
  field.SetUnitsString(QStringLiteral("F/L^2"));
  EXPECT_EQ(field.LabelText(), "Modulus (lbs/in^2)");
  field.SetUnits(2);
  EXPECT_EQ(field.LabelText(), "Modulus (kN/m^2)");
}

// Digits, minus, point and backspace pass, and e is passed as E. Anything else, including plus and
// space, returns no value.
TEST(DataCombo, KeyFilter) {
  const struct {
    char16_t key;
    char16_t passed;  // 0: swallowed
  } cases[] = {{u'5', u'5'}, {u'-', u'-'}, {u'.', u'.'}, {u'e', u'E'}, {u'E', u'E'}, {u'\b', u'\b'},
               {u'a', 0},    {u'+', 0},    {u'*', 0},    {u' ', 0},    {u',', 0}};
  for (const auto& c : cases) {
    const std::optional<QChar> passed = TDataCombo::FilterKey(QChar(c.key));
    // The key is printed as its code because a char16_t does not print readably.
    EXPECT_EQ(passed.has_value(), c.passed != 0) << static_cast<int>(c.key);
    if (passed) {
      EXPECT_EQ(*passed, QChar(c.passed));
    }
  }
}

}  // namespace
}  // namespace orvex::shell
