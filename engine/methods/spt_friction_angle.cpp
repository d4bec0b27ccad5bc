#include "spt_friction_angle.h"

#include "../interpolation.h"

namespace orvex {

namespace {

// Reference curves of friction angle (degrees) against blow count N.
constexpr ChartCurve<7> kNoOverburden{{0, 2, 4, 6, 10, 15, 20}, {0, 32, 34, 36, 38, 42, 45}};
constexpr ChartCurve<11> kOverburden20psi{{6, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55},
                                          {30, 32, 34, 36, 37, 39, 40, 41, 42, 44, 45}};
constexpr ChartCurve<17> kOverburden40psi{
    {10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60, 65, 70, 75, 80, 85, 90},
    {31, 32, 34, 35, 36, 36, 37, 38, 39, 39, 40, 41, 42, 42, 43, 44, 44}};

// The band between 20 and 40 psi at its lower blow counts and beyond 90
// blows; the chart gives no angle there above 40 psi, where the band at
// 40 psi is carried on.
double middle_band_low_or_high(double n) {
  if (n <= 6.0) return 30.0;
  if (n <= 10.0) return 30.0 + 0.5 * (n - 6.0);
  return 50.0;  // 90 blows or more
}

}  // namespace

double friction_angle_from_spt(double n, double s) {
  const double z = kNoOverburden(n);
  const double b = kOverburden20psi(n);
  const double c = kOverburden40psi(n);
  if (s <= 20.0) {
    if (n < 6.0) return z - (s / 20.0) * (z - 30.0);
    if (n < 20.0) return z - (s / 20.0) * (z - b);
    if (n < 55.0) return b + (20.0 - s) * (45.0 - b) / 20.0;
    if (n == 55.0) return 45.0 + 0.3 * (20.0 - s);
    if (n < 90.0) return c + (40.0 - s) * (45.0 - c) / 20.0;
    return 50.0;
  }
  if (s < 40.0) {
    if (n <= 6.0) return 30.0;
    if (n < 10.0) return 30.0 + 0.5 * (n - 6.0);
    if (n <= 55.0) return b - (s - 20.0) * (b - c) / 20.0;
    if (n < 90.0) return c + (40.0 - s) * (45.0 - c) / 20.0;
    return 50.0;
  }
  if (n > 10.0 && n < 90.0) return c;
  return middle_band_low_or_high(n);
}

}  // namespace orvex
