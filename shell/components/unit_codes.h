#pragma once

#include <QString>

namespace orvex::shell {

// Unit systems of the shell's components. A project is in English or S.I.
// units; kUnitCodes shows unit code strings as they are written.
inline constexpr int kEnglishUnits = 1;
inline constexpr int kSIUnits = 2;
inline constexpr int kUnitCodes = 3;

// Unit code strings are built from force codes (F, F1, F2, F4, F5, F6),
// length codes (L, L1, L2, L3), "/" and "^n", for example "F/L2^2". Each
// family of components expands them with its own table.

// The numeric edit field's labels: the first force code found in the order
// F6, F5, F4, F2, F1, F has every occurrence replaced, then the first length
// code found in the order L2, L1, L3, L; everything else stays. "F/F1" gives
// "F/kips" in English units. With kUnitCodes the string is unchanged.
QString ExpandUnitCodes(const QString& codes, int units);

// The combo field's labels: every "F" becomes "lbs" or "kN", then every "L"
// becomes "in" or "m". With kUnitCodes the string is unchanged.
QString ExpandComboUnits(const QString& codes, int units);

// Grid headers: every code is replaced, in the order F2, F1, F4, F5, F6, F,
// L3, L2, L1, L; with kUnitCodes by its dimension (F, L, M, T).
QString ExpandGridUnits(const QString& codes, int units);

// English units per S.I. unit of a unit code string: the numerator (before
// the first "/") over the denominator. Each part is a product of terms: "F"
// or "L", an optional code digit, an optional "^" with one or two exponent
// digits (so "L^2" is in² per m² and "F1/L2^2" kips/ft² per kN/m²).
// Characters that are not part of a term carry no factor.
long double UnitFactor(const QString& codes);

// The multiplier that converts a value of the unit code string from one unit
// system to another: 1/UnitFactor from English to S.I., UnitFactor from S.I.
// to English, 1 between equal systems or with kUnitCodes.
long double UnitConversion(const QString& codes, int from_units, int to_units);

}  // namespace orvex::shell
