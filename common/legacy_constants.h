#pragma once

namespace orvex {

// The rounded constants with which the engine's results have always been
// computed. They are kept as written, not replaced by exact values, because
// every printed capacity depends on them to the last digit; each is named
// once here, with what it serves.

// Pi to five decimals: perimeters, ring areas and displacement volumes of
// the capacity methods, the inner friction of the soil plug.
inline constexpr double kPiToFiveDecimals = 3.14159;

// Pi to four decimals: the equivalent diameter of a noncircular section,
// the section area of the report echo, the settlement analysis.
inline constexpr double kPiToFourDecimals = 3.1416;

// A quarter of 3.14159: full tip areas (plugged tip, general method, self
// weight) and the end area of the pile wall.
inline constexpr double kQuarterPi = 0.7853975;

// Degrees per radian with which the capacity methods convert angles.
inline constexpr double kDegreesPerRadian = 57.2958;

// Radians per degree with which the plugged tip area of a tapered pile
// converts the taper angle.
inline constexpr double kRadiansPerDegree = 0.01745;

}  // namespace orvex
