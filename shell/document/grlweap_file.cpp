/*
 * Builds the GRLWeap input text line by line in a TextLines buffer from the project fields and its
 * kept results. The pile section values are derived first, in SI when UnitSystem is 2 and in US
 * units otherwise, and written with E3. Then come the fixed template lines, one line per kept
 * result row with E3/1 values and a suffix that depends on the unit system, and four lines at the
 * quarter points of the pile length.
 */
#include "document/grlweap_file.h"

#include <algorithm>

#include "document/number_format.h"
#include "document/text_lines.h"

namespace orvex::shell {

namespace {

// E3: three significant digits and an exponent of at least two digits
// ("4.20E+01"); E3/1 the same with at least one ("4.20E+1").
QString E3(long double value) { return FormatExponent(value, 2, 2); }
QString E31(long double value) { return FormatExponent(value, 2, 1); }

constexpr int kTitleWidth = 40;

// Unit weight of the pile material, lb/ft3 or kN/m3.
long double UnitWeight(const ProjectFields& f) {
  const bool si = f.UnitSystem == 2;
  if (f.PileType == 3) return si ? 23.56L : 150.0L;  // precast concrete
  if (f.PileType == 2) return si ? 7.9L : 50.0L;     // timber
  return si ? 77.28L : 492.0L;                       // steel
}

}  // namespace

QByteArray GrlweapFileText(const ProjectFields& f) {
  const bool si = f.UnitSystem == 2;
  // A negative DepthCount writes no rows and gives length 0; a count above kMaxResultRows is cut
  // to that limit.
  const int rows = std::clamp(f.DepthCount, 0, kMaxResultRows);

  // Annulus area is pi/4 times the difference of the squared diameters: outer 12 and inner 11 give
  // (144 - 121) * 0.7854 = 18.06. An SI area is then divided by 100.
  long double area = (f.OuterDiameter * f.OuterDiameter - f.InnerDiameter * f.InnerDiameter) * 0.7854L;  // in2, mm2
  if (si) area /= 100;
  const long double weight = UnitWeight(f);
  const long double perimeter = si ? f.Perimeter / 1000 : f.Perimeter / 12;  // m or ft
  const long double modulus = f.ElasticModulus / 1000;                        // ksi or MPa
  // ResultDepths is read from index 1, so the entry at `rows` is the deepest kept depth, which is
  // written as the pile length.
  const long double length = rows > 0 ? f.ResultDepths[static_cast<std::size_t>(rows)] : 0;

  TextLines out;
  // The title is cut or padded to exactly 40 characters, so the version text always starts in the
  // same column.
  out.Line(f.Title.left(kTitleWidth).leftJustified(kTitleWidth, u' ') + QStringLiteral("  VER. 2000") +
           (si ? QStringLiteral(" 0 0") : QStringLiteral(" 1 0")));
  out.Line(QStringLiteral("-100   0   1   0   1   0   0   0   0   3   0   0   0   0   0   0   0   0     0.000"));
  out.Line(si ? QStringLiteral("    9.8100    9.8100") : QStringLiteral("   32.1700   32.1700"));
  out.Line(QStringLiteral("      0.00      0.00      0.00    0.0000    0.0000    0.0100      0.00"));
  out.Line(QStringLiteral("   3600.00    207.00    0.0000    0.5000    3.0000         0"));
  out.Line(QStringLiteral("  ") + E3(length) + QStringLiteral("  ") + E3(area) + QStringLiteral("  ") + E3(modulus) +
           QStringLiteral("  ") + E3(weight) + QStringLiteral("  ") + E3(perimeter) +
           QStringLiteral("     4.000     1.000     0.010"));
  for (int i = 0; i < 2; ++i) {
    out.Line(QStringLiteral("     0.000     0.000       0.0    0.0000    0.0000     0.000     0.000     0.000"));
  }
  for (int i = 0; i < 2; ++i) out.Line(QStringLiteral("    0.0000    0.0000    0.0000    0.0000"));
  const QString row_suffix = si ? QStringLiteral("   2.540   5.000   0.160   0.500   1.000    1.50    1.00")
                                : QStringLiteral("   0.100   0.600   0.200   0.150   2.000    6.56    1.00");
  for (int j = 0; j < rows; ++j) {
    const auto index = static_cast<std::size_t>(j);
    // Depths sit one index ahead of skin friction and tip resistance: row 0 writes ResultDepths[1]
    // with ResultUnitSkin[0] and ResultTip[0].
    out.Line(u' ' + E31(f.ResultDepths[index + 1]) + u' ' + E31(f.ResultUnitSkin[index]) + u' ' +
             E31(f.ResultTip[index]) + row_suffix);
  }
  for (int i = 0; i < 2; ++i) {
    out.Line(QStringLiteral("  1.0000  1.0000  1.0000  1.0000  1.0000  0.0000  0.0000  0.0000  0.0000  0.0000"));
  }
  // With a length of 40, these four lines carry 10, 20, 30 and 40.
  for (const long double fraction : {0.25L, 0.5L, 0.75L, 1.0L}) {
    out.Line(QStringLiteral("  ") + E3(length * fraction) +
             QStringLiteral("      0.00      0.00     0.000      0.00    0.0000    0.0000    0.0000"));
  }
  out.Line(QStringLiteral("      0.00      0.00      0.00     0.000      0.00    0.0000    0.0000    0.0000"));
  return out.Bytes();
}

}  // namespace orvex::shell
