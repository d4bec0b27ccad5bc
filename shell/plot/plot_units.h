#pragma once

#include <QString>

namespace orvex::shell {

// Unit text of a plot axis: the first force code found in the order F2, F1,
// F has every occurrence replaced (tons, kips, lbs / kN), then the first
// length code found in the order L2, L1, L (ft, in, in / m, mm, m); other
// text ("SPT-N") is left as it is. With units 3 the codes are unchanged.
QString ExpandPlotUnits(const QString& codes, int units);

}  // namespace orvex::shell
