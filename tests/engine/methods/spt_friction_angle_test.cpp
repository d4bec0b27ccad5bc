#include "methods/spt_friction_angle.h"

#include <gtest/gtest.h>

#include "hand_values.h"

namespace orvex {
namespace {

using test::agrees;

// Friction angle from blow count N and overburden S (psi), worked out from
// the three reference curves: Z (no overburden), B (20 psi), C (40 psi).
TEST(SptFrictionAngle, ChartBands) {
  struct Case {
    double n, s, phi;
    const char* why;
  } cases[] = {
      {4.0, 10.0, 32.0, "S<=20, N<6: Z(4)=34, 34 - 0.5 * (34 - 30)"},
      {0.0, 0.0, 0.0, "no overburden, no blows: Z(0)"},
      {10.0, 10.0, 35.0, "S<=20, 6<=N<20: Z(10)=38, B(10)=32, 38 - 0.5 * 6"},
      {6.0, 20.0, 30.0, "S=20, N=6: B(6)=30"},
      {30.0, 10.0, 42.0, "S<=20, 20<=N<55: B(30)=39, 39 + 10 * 6 / 20"},
      {55.0, 10.0, 48.0, "S<=20, N=55: 45 + 0.3 * 10"},
      {60.0, 10.0, 47.5, "S<=20, 55<N<90: C(60)=40, 40 + 30 * 5 / 20"},
      {95.0, 5.0, 50.0, "S<40, N>=90"},
      {5.0, 30.0, 30.0, "20<S<40, N<=6"},
      {8.0, 30.0, 31.0, "20<S<40, 6<N<10: 30 + 0.5 * 2"},
      {20.0, 30.0, 35.0, "20<S<40, 10<=N<=55: B(20)=36, C(20)=34, 36 - 10 * 2 / 20"},
      {70.0, 30.0, 43.5, "20<S<40, 55<N<90: C(70)=42, 42 + 10 * 3 / 20"},
      {35.0, 50.0, 36.0, "S>=40, 10<N<90: C(35)"},
      {12.5, 40.0, 31.5, "S=40, 10<N<90: C(12.5), between 31 and 32"},
      // Beyond the chart (S of 40 or more with N of 10 or less, or of 90 or
      // more): the band at 40 psi is carried on.
      {5.0, 60.0, 30.0, "S>=40, N<=6"},
      {10.0, 60.0, 32.0, "S>=40, N=10: 30 + 0.5 * 4"},
      {90.0, 60.0, 50.0, "S>=40, N>=90"},
  };
  for (const Case& c : cases) EXPECT_TRUE(agrees(friction_angle_from_spt(c.n, c.s), c.phi)) << c.why;
}

TEST(SptFrictionAngle, AnglesAboveFortyFiveForShallowDenseSand) {
  EXPECT_GT(friction_angle_from_spt(80.0, 1.0), 45.0);
  EXPECT_LE(friction_angle_from_spt(80.0, 1.0), 50.0);
}

}  // namespace
}  // namespace orvex
