#pragma once

#include <QChar>
#include <QString>

#include "components/numeric_entry.h"

namespace orvex::shell {

// The numeric edit field of the input dialogs, without its widget: a
// one-line entry that accepts an expression, checks it when it is left and
// then shows the value with 18 significant digits (or in hexadecimal).
class TDataEdit : public NumericEntry {
 public:
  TDataEdit() = default;

  // Numbers are shown as "$" followed by at least four hexadecimal digits.
  bool Hex() const { return hex_; }
  void SetHex(bool hex) { hex_ = hex; }

  // The value as the field shows it: with Hex, "$" and the value rounded to
  // the nearest integer (halves to even) in upper-case hexadecimal, at least
  // four digits, negative values as their 32-bit pattern; values outside the
  // 32-bit range, which "$" cannot read back, in the general format. Without
  // Hex, the general format with 18 significant digits.
  QString FormatNumber(long double value) const;

  // Whether a key typed while the whole text is selected is an operator
  // that is appended to the shown value (the selection collapses to the
  // end), so that "*2" typed after Enter on "3" gives "3*2".
  static bool AppendsToValue(QChar key);

 protected:
  QString FormatValue(long double value) const override { return FormatNumber(value); }
  QString FormatBound(long double bound) const override { return FormatNumber(bound); }
  QString ExpandUnits(const QString& codes, int units) const override;
  bool RewritesTextAfterCheck() const override { return true; }

 private:
  bool hex_ = false;
};

}  // namespace orvex::shell
