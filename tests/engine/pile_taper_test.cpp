#include "common/pile_taper.h"

#include <gtest/gtest.h>

#include "hand_values.h"

namespace orvex {
namespace {

using test::agrees;

// The deepest node stands at the integer part of (L / dz + 1E-6) increments,
// never above L itself.
TEST(PileTaper, DeepestNodeDepth) {
  const struct {
    double length, increment, deepest;
  } cases[] = {
      {71.0, 1.0, 71.0},
      {70.5, 1.0, 70.5},         // the last node at 70 ft lies above the tip: the tip counts
      {9.9999995, 1.0, 10.0},    // 9.9999995 + 1E-6 = 10.0000005: a node at 10 ft
      {12.34567812, 0.5, 12.34567812},
  };
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(deepest_node_depth(c.length, c.increment), c.deepest) << c.length << " / " << c.increment;
  }
}

// D = 1.033333 ft (12.4 in) at 71 ft: the diameter reaches 0 at
// atan(1.033333 / 142) x 57.2958 = 0.41693 degrees.
TEST(PileTaper, AdmissibleAngles) {
  const double d = 12.4 / 12.0;
  const struct {
    double angle;
    bool admissible;
  } cases[] = {
      {0.0, true},      // no taper
      {-1.0, true},     // not a taper either
      {0.4169, true},   // diameter 0.000084 ft at 71 ft
      {0.417, false},   // diameter -0.000163 ft
      {45.0, false},
      {90.0, false},    // 90 / 57.2958 lies beyond a right angle: the tangent is negative
      {135.0, false},   // a negative tangent would widen the pile
  };
  for (const auto& c : cases) EXPECT_EQ(taper_admissible(d, 71.0, c.angle), c.admissible) << c.angle;
  EXPECT_TRUE(agrees(largest_admissible_taper_angle(d, 71.0), "0.416934"));
  // 12 in at 50 ft: atan(0.01) x 57.2958 = 0.0099996667 x 57.2958 = 0.572939.
  EXPECT_TRUE(agrees(largest_admissible_taper_angle(1.0, 50.0), "0.572939"));
}

}  // namespace
}  // namespace orvex
