/*
 * Replaces unit codes in an axis label with English or S.I. unit names. ExpandPlotUnits applies
 * ReplaceFirstFound once to the force table and once to the length table.
 */
#include "plot/plot_units.h"

namespace orvex::shell {

namespace {

// A code and its axis texts in English and S.I. units.
struct PlotCode {
  const char* code;
  const char* english;
  const char* si;
};

// Two-character codes come before their one-letter prefix, so "F2" is replaced as a whole rather
// than as "F" followed by "2".
constexpr PlotCode kForces[] = {{"F2", "tons", "kN"}, {"F1", "kips", "kN"}, {"F", "lbs", "kN"}};
constexpr PlotCode kLengths[] = {{"L2", "ft", "m"}, {"L1", "in", "mm"}, {"L", "in", "m"}};

template <std::size_t N>
void ReplaceFirstFound(QString& text, const PlotCode (&codes)[N], bool si) {
  for (const PlotCode& entry : codes) {
    const QString code = QString::fromLatin1(entry.code);
    if (text.contains(code)) {
      // Replaces every occurrence of this one code, then stops; a second, different code of the
      // same table is left as it is.
      text.replace(code, QString::fromLatin1(si ? entry.si : entry.english));
      return;
    }
  }
}

}  // namespace

QString ExpandPlotUnits(const QString& codes, int units) {
  // Units 2 gives S.I.; any other value below 3 gives English. Example: "F1/L2" in English becomes
  // "kips/ft".
  if (units >= 3) return codes;
  const bool si = units == 2;
  QString text = codes;
  ReplaceFirstFound(text, kForces, si);
  ReplaceFirstFound(text, kLengths, si);
  return text;
}

}  // namespace orvex::shell
