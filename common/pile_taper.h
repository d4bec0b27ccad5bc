#pragma once

#include <cmath>

#include "common/legacy_constants.h"

namespace orvex {

// The rule that a tapered pile keeps a section down to its tip. The engine
// narrows the pile from its diameter at the ground by 2 z tan(angle) at
// depth z, with the angle converted by kDegreesPerRadian, and evaluates
// perimeters and tip areas down to the deepest pile node. A taper that
// leaves no positive diameter there is refused by the engine and by the
// shell's run check alike, so both use these functions.

// Depth (ft / m) of the deepest pile node for an embedded length and an
// increment: the nodes stand every increment and the last one may lie a
// hair below the length (the node count is taken with a margin of 1e-6
// increment). Never less than the length itself.
inline double deepest_node_depth(double length, double increment) {
  const double steps = length / increment + 0.000001;
  if (!(steps > 0.0 && steps < 1e15)) return length;
  const double deepest = std::floor(steps) * increment;
  return deepest > length ? deepest : length;
}

// Diameter of the pile at a depth below the ground, in the unit of
// `diameter`, for a taper angle in degrees.
inline double tapered_diameter(double diameter, double depth, double taper_angle) {
  return diameter - 2.0 * depth * std::tan(taper_angle / kDegreesPerRadian);
}

// True when the pile keeps a positive diameter down to `depth` (diameter and
// depth in the same unit); a taper angle of 0 or less means no taper.
inline bool taper_admissible(double diameter, double depth, double taper_angle) {
  if (!(taper_angle > 0.0)) return true;
  // Beyond a right angle the tangent changes sign and would widen the pile.
  constexpr double kHalfPi = 1.5707963267948966;
  return taper_angle / kDegreesPerRadian < kHalfPi && tapered_diameter(diameter, depth, taper_angle) > 0.0;
}

// The taper angle (degrees) at which the diameter at `depth` reaches 0:
// every admissible angle is smaller than this one.
inline double largest_admissible_taper_angle(double diameter, double depth) {
  return std::atan(diameter / 2.0 / depth) * kDegreesPerRadian;
}

}  // namespace orvex
