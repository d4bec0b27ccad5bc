#pragma once

namespace orvex {

// The rounded constants with which the engine's results have always been
// computed. They are kept as written, not replaced by exact values, because
// every printed capacity depends on them: each is named once here.

// Pi to four decimals: the equivalent diameter of a noncircular section is
// its perimeter divided by this.
inline constexpr double kPiToFourDecimals = 3.1416;

// Degrees per radian as the capacity methods convert angles (not 180 / pi).
inline constexpr double kDegreesPerRadian = 57.2958;

}  // namespace orvex
