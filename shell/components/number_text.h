#pragma once

#include <string>
#include <string_view>

#include <QString>

namespace orvex::shell {

// Significant digits with which the shell writes numbers: intermediate values
// of the evaluator and the numeric edit field (18), grid cells and the combo
// field (8).
inline constexpr int kEntryDigits = 18;
inline constexpr int kGridDigits = 8;

// The general floating format of the shell, independent of the locale: at
// most `digits` significant digits, "." as the decimal separator, no trailing
// zeros; fixed notation when the value is 0 or at least 0.00001 in magnitude
// and has no more than `digits` integer digits, otherwise scientific notation
// with "E", a "-" only for negative exponents and no leading zeros in the
// exponent ("1.5E-7", "2E25"), so that the text reads back through the
// evaluator. `digits` is held in 1..21.
std::string FormatGeneralText(long double value, int digits);
QString FormatGeneral(long double value, int digits);

// Outcome of reading a decimal number.
enum class NumberParse {
  Ok,           // the value is exact to the nearest representable number
  Underflow,    // a non-zero number too small to represent; the value is 0
  OutOfRange,   // too large in magnitude to represent
  Invalid,      // not a decimal number
};

// Reads a whole text as a decimal number: an optional sign, digits with an
// optional "." and fraction (at least one digit in all), an optional
// exponent of "E" or "e", an optional sign and digits. Nothing else is
// accepted: no blanks, no "inf" or "nan", no hexadecimal forms, no locale
// separators.
NumberParse ParseDecimal(std::string_view text, long double& value);

// The value rounded to the nearest whole number, halves to even, whatever
// the floating-point rounding mode. Finite values only.
long double RoundHalfEven(long double value);

// Whether a finite value lies in the range of a 32-bit signed integer.
bool FitsInt32(long double value);

}  // namespace orvex::shell
