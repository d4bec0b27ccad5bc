/*
 * Converts unit code strings such as "F/L2^2" into readable unit labels and computes the numeric
 * factors between English and S.I. units. The three expansion functions use separate tables and
 * orders: ExpandUnitCodes replaces only the first force and first length code found,
 * ExpandComboUnits replaces bare letters, and ExpandGridUnits replaces every code in kGridOrder.
 * UnitFactor parses each side of the slash into terms, looks up their English-per-S.I. sizes in
 * kGridCodes and multiplies them. UnitConversion picks that factor or its inverse.
 */
#include "components/unit_codes.h"

#include <cmath>
#include <span>

namespace orvex::shell {

namespace {

// A code and its texts in English and S.I. units.
struct CodeText {
  const char* code;
  const char* english;
  const char* si;
};

// Replaces every occurrence of the first code of `order` that occurs in the
// text, and leaves the others.
void ReplaceFirstFound(QString& text, std::span<const CodeText> order, int units) {
  for (const CodeText& entry : order) {
    const QString code = QString::fromLatin1(entry.code);
    if (text.contains(code)) {
      text.replace(code, QString::fromLatin1(units == kSIUnits ? entry.si : entry.english));
      return;
    }
  }
}

// Values below kEnglishUnits become English and values above kUnitCodes become kUnitCodes; for
// example 0 gives 1 and 5 gives 3.
int ClampUnits(int units) { return units < kEnglishUnits ? kEnglishUnits : (units > kUnitCodes ? kUnitCodes : units); }

// One code of the grid table, with its dimension and its size in English
// units per S.I. unit.
struct GridCode {
  const char* code;
  const char* english;
  const char* si;
  const char* dimension;
  long double english_per_si;
};

// F and F0, L and L0 are the same units.
constexpr GridCode kGridCodes[] = {
    {"F0", "lbs", "kN", "F", 224.8089237L},
    {"F1", "kips", "kN", "F", 0.2248089237L},
    {"F2", "tons", "kN", "F", 0.1124044745L},
    {"F4", "lb-sec2/in", "Mg", "M", 5.7101483L},
    {"F5", "sec", "sec", "T", 1.0L},
    {"F6", "slug", "Mg", "F", 68.364249L},
    {"L0", "in", "m", "L", 39.37007874L},
    {"L1", "in", "mm", "L", 0.03937007874L},
    {"L2", "ft", "m", "L", 3.280839895L},
    {"L3", "rad", "rad", "L", 1.0L},
};

const GridCode* FindGridCode(char letter, char digit) {
  for (const GridCode& entry : kGridCodes) {
    if (entry.code[0] == letter && entry.code[1] == digit) return &entry;
  }
  return nullptr;
}

// The order in which grid headers replace codes; the bare letters come
// last so that they do not eat the letter of a longer code.
constexpr const char* kGridOrder[] = {"F2", "F1", "F4", "F5", "F6", "F0", "F",
                                      "L3", "L2", "L1", "L0", "L"};

// Walks the part one character at a time. A term starts at F or L, takes a following digit only
// when that letter-digit code exists, and takes an optional "^" with one or two ASCII digits.
// "L2^2" gives 3.280839895 squared; in "F3" no F3 code exists, so F is taken as F0 and the 3 is
// skipped.
long double PartFactor(QStringView part) {
  long double factor = 1;
  qsizetype i = 0;
  while (i < part.size()) {
    const QChar letter = part[i];
    if (letter != u'F' && letter != u'L') {
      ++i;  // not part of a term
      continue;
    }
    ++i;
    char digit = '0';
    if (i < part.size() && FindGridCode(letter.toLatin1(), part[i].toLatin1()) != nullptr) {
      digit = part[i].toLatin1();
      ++i;
    }
    int exponent = 1;
    if (i + 1 < part.size() && part[i] == u'^' && part[i + 1].isDigit() && part[i + 1].unicode() < 128) {
      exponent = part[i + 1].unicode() - u'0';
      i += 2;
      if (i < part.size() && part[i].isDigit() && part[i].unicode() < 128) {
        exponent = exponent * 10 + (part[i].unicode() - u'0');
        ++i;
      }
    }
    // A term without a code digit keeps '0', and F0 and L0 are both in the table, so the lookup
    // always finds an entry.
    factor *= std::pow(FindGridCode(letter.toLatin1(), digit)->english_per_si, exponent);
  }
  return factor;
}

}  // namespace

// Forces are replaced before lengths; for example "F1/L2^2" in S.I. units gives "kN/m^2".
QString ExpandUnitCodes(const QString& codes, int units) {
  units = ClampUnits(units);
  if (units == kUnitCodes) return codes;
  static constexpr CodeText kForces[] = {
      {"F6", "slug", "Mg"}, {"F5", "sec", "sec"}, {"F4", "lb-sec2/in", "Mg"},
      {"F2", "tons", "kN"}, {"F1", "kips", "kN"}, {"F", "lbs", "kN"},
  };
  static constexpr CodeText kLengths[] = {
      {"L2", "ft", "m"}, {"L1", "in", "mm"}, {"L3", "rad", "rad"}, {"L", "in", "m"},
  };
  QString text = codes;
  ReplaceFirstFound(text, kForces, units);
  ReplaceFirstFound(text, kLengths, units);
  return text;
}

QString ExpandComboUnits(const QString& codes, int units) {
  units = ClampUnits(units);
  if (units == kUnitCodes) return codes;
  QString text = codes;
  // Replaces every F character, wherever it occurs in the string.
  text.replace(u'F', units == kSIUnits ? QStringLiteral("kN") : QStringLiteral("lbs"));
  text.replace(u'L', units == kSIUnits ? QStringLiteral("m") : QStringLiteral("in"));
  return text;
}

// Each code found in kGridOrder has every occurrence replaced. A bare letter has no second
// character and looks up its "0" entry. Under kUnitCodes it is replaced by the dimension, so "F4"
// becomes "M".
QString ExpandGridUnits(const QString& codes, int units) {
  units = ClampUnits(units);
  QString text = codes;
  for (const char* code : kGridOrder) {
    const QString key = QString::fromLatin1(code);
    if (!text.contains(key)) continue;
    const GridCode* entry = FindGridCode(code[0], code[1] == '\0' ? '0' : code[1]);
    const char* replacement = units == kEnglishUnits ? entry->english
                              : units == kSIUnits    ? entry->si
                                                     : entry->dimension;
    text.replace(key, QString::fromLatin1(replacement));
  }
  return text;
}

// Only the first slash splits the string; everything after it, further slashes included, is the
// denominator, where the slashes carry no factor.
long double UnitFactor(const QString& codes) {
  const qsizetype slash = codes.indexOf(u'/');
  if (slash < 0) return PartFactor(codes);
  return PartFactor(QStringView(codes).left(slash)) / PartFactor(QStringView(codes).mid(slash + 1));
}

long double UnitConversion(const QString& codes, int from_units, int to_units) {
  if (from_units == to_units) return 1;
  // For "L", a value of 39.37007874 in English units times 1/UnitFactor gives 1 in S.I. units.
  if (from_units == kEnglishUnits && to_units == kSIUnits) return 1 / UnitFactor(codes);
  if (from_units == kSIUnits && to_units == kEnglishUnits) return UnitFactor(codes);
  return 1;
}

}  // namespace orvex::shell
