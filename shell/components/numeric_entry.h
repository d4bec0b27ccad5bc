#pragma once

#include <limits>

#include <QString>

namespace orvex::shell {

// The default bounds of a numeric field, which act as no limit: the largest
// magnitude the field's type holds, just below its maximum.
inline constexpr long double kNoLimit =
    std::numeric_limits<long double>::max_exponent10 >= 4932 ? 1.18973149535723176E+4932L
                                                              : std::numeric_limits<long double>::max();

// Outcome of checking a numeric field when it is left: whether the entry was
// accepted and, when it was not, the message for the information box.
struct EntryCheck {
  bool valid = false;
  QString message;
};

// What the numeric edit field and the numeric combo field have in common:
// the entry text, which may be an expression, the range and whole-number
// checks with their messages, and the caption and unit text of the label.
// The widgets show the text, call ProcessExit when the field is left (and
// from their ValidateEntry), show the message of a failed check and put the
// focus back on the field.
class NumericEntry {
 public:
  NumericEntry(const NumericEntry&) = delete;
  NumericEntry& operator=(const NumericEntry&) = delete;
  virtual ~NumericEntry() = default;

  const QString& Text() const { return text_; }
  void SetText(const QString& text) { text_ = text; }

  // Only whole numbers are accepted; the bounds are then held inside the
  // 32-bit signed range.
  bool IntegerOnly() const { return integer_only_; }
  void SetIntegerOnly(bool integer_only);

  // Inclusive bounds. Setting one beyond the other stores the other; a bound
  // that excludes the current value moves the value onto it.
  long double MinVal() const { return min_; }
  void SetMinVal(long double bound);
  long double MaxVal() const { return max_; }
  void SetMaxVal(long double bound);

  // Reading evaluates the text and raises EAssignError when it cannot be
  // evaluated; writing clamps the value to the bounds and writes it as text.
  // A NaN written from program code is ignored.
  long double Number();
  void SetNumber(long double value);
  // The value rounded to the nearest whole number (halves to even) and held
  // in the 32-bit range, for fields whose value the program keeps as int;
  // raises EAssignError as Number does.
  int IntegerNumber();

  const QString& Caption() const { return caption_; }
  void SetCaption(const QString& caption) { caption_ = caption; }
  const QString& UnitsString() const { return units_string_; }
  void SetUnitsString(const QString& units_string) { units_string_ = units_string; }
  // 1 English, 2 S.I., 3 unit codes unexpanded; other values are clamped.
  int Units() const { return units_; }
  void SetUnits(int units);

  // The text of the field's label: the caption, followed by " (" units ")"
  // when there is a unit code string.
  QString LabelText() const;

  // While a window definition is being restored the setters store their
  // values without clamping or reformatting.
  bool Loading() const { return loading_; }
  void SetLoading(bool loading) { loading_ = loading; }

  // The checks run when the field is left: evaluate, whole number, lower
  // bound, upper bound. A value beyond a bound is replaced by the bound; an
  // entry that cannot be evaluated or is not whole is left as typed.
  EntryCheck ProcessExit();
  // The result of the last ProcessExit (false before the first one).
  bool IsValid() const { return valid_; }

 protected:
  NumericEntry() = default;

  // How each field writes its value, writes a bound in a message, expands
  // its unit codes, and whether it rewrites its text after a good check.
  virtual QString FormatValue(long double value) const = 0;
  virtual QString FormatBound(long double bound) const = 0;
  virtual QString ExpandUnits(const QString& codes, int units) const = 0;
  virtual bool RewritesTextAfterCheck() const = 0;
  // The text that stands for the field's number; the combo field replaces a
  // list entry by its numeric text here (and in the field when `replace`).
  virtual QString NumericText(bool replace) { (void)replace; return text_; }

 private:
  bool CurrentValue(long double& value);

  QString text_ = QStringLiteral("0");
  bool integer_only_ = false;
  long double min_ = -kNoLimit;
  long double max_ = kNoLimit;
  QString caption_;
  QString units_string_;
  int units_ = 1;
  bool loading_ = false;
  bool valid_ = false;
};

}  // namespace orvex::shell
