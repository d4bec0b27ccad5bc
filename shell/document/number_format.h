#pragma once

#include <QString>

namespace orvex::shell {

// A number in exponent form, independent of the locale: one digit, "." and
// `decimals` digits, "E", the sign of the exponent and at least
// `exponent_digits` digits of it. FormatExponent(42, 2, 2) is "4.20E+01",
// FormatExponent(42, 2, 1) is "4.20E+1". Finite values only; others come out
// as "NAN" or "INF".
QString FormatExponent(long double value, int decimals, int exponent_digits);

}  // namespace orvex::shell
