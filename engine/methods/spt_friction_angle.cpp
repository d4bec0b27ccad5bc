#include "spt_friction_angle.h"

#include <limits>

#include "../interpolation.h"

namespace orvex {

namespace {

// The chart with which the engine completes a sand layer given with an SPT
// blow count N but no friction angle, as the program has always held it
// (its published origin is not recorded with it): three reference curves
// of the angle (degrees) against N, at no overburden (Z), at 20 psi (B) and
// at 40 psi (C), and a rule for reading them in each band of overburden S
// (psi) and blow count.
constexpr ChartCurve<7> kNoOverburden{{0, 2, 4, 6, 10, 15, 20}, {0, 32, 34, 36, 38, 42, 45}};
constexpr ChartCurve<11> kOverburden20psi{{6, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55},
                                          {30, 32, 34, 36, 37, 39, 40, 41, 42, 44, 45}};
constexpr ChartCurve<17> kOverburden40psi{
    {10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60, 65, 70, 75, 80, 85, 90},
    {31, 32, 34, 35, 36, 36, 37, 38, 39, 39, 40, 41, 42, 42, 43, 44, 44}};

// How a band reads the curves at its S and N.
enum class Reading {
  ZTowards30,      // Z - (S / 20) (Z - 30)
  ZTowardsB,       // Z - (S / 20) (Z - B)
  BTowards45,      // B + (20 - S) (45 - B) / 20
  FortyFivePlus,   // 45 + 0.3 (20 - S), at exactly 55 blows
  CTowards45,      // C + (40 - S) (45 - C) / 20
  BTowardsC,       // B - (S - 20) (B - C) / 20
  C,               // C
  Thirty,          // 30
  ThirtyRising,    // 30 + 0.5 (N - 6)
  Fifty,           // 50
};

// One band: S below (or up to) its overburden bound and N below (or up to)
// its blow-count bound, read in order so that each band begins where the
// one before it ends.
struct Band {
  double overburden;
  bool overburden_included;
  double blows;
  bool blows_included;
  Reading reading;
};

constexpr double kAny = std::numeric_limits<double>::infinity();

// Above 40 psi the chart gives an angle only between 10 and 90 blows; there
// the band at 40 psi is carried on (30 degrees up to 6 blows, 30 + 0.5 (N -
// 6) up to 10, 50 from 90 on).
constexpr Band kBands[] = {
    {20, true, 6, false, Reading::ZTowards30},
    {20, true, 20, false, Reading::ZTowardsB},
    {20, true, 55, false, Reading::BTowards45},
    {20, true, 55, true, Reading::FortyFivePlus},
    {20, true, 90, false, Reading::CTowards45},
    {20, true, kAny, true, Reading::Fifty},
    {40, false, 6, true, Reading::Thirty},
    {40, false, 10, false, Reading::ThirtyRising},
    {40, false, 55, true, Reading::BTowardsC},
    {40, false, 90, false, Reading::CTowards45},
    {40, false, kAny, true, Reading::Fifty},
    {kAny, true, 6, true, Reading::Thirty},
    {kAny, true, 10, true, Reading::ThirtyRising},
    {kAny, true, 90, false, Reading::C},
    {kAny, true, kAny, true, Reading::Fifty},
};

bool within(double value, double bound, bool included) { return included ? value <= bound : value < bound; }

double read(Reading reading, double n, double s) {
  const double z = kNoOverburden(n);
  const double b = kOverburden20psi(n);
  const double c = kOverburden40psi(n);
  switch (reading) {
    case Reading::ZTowards30: return z - (s / 20.0) * (z - 30.0);
    case Reading::ZTowardsB: return z - (s / 20.0) * (z - b);
    case Reading::BTowards45: return b + (20.0 - s) * (45.0 - b) / 20.0;
    case Reading::FortyFivePlus: return 45.0 + 0.3 * (20.0 - s);
    case Reading::CTowards45: return c + (40.0 - s) * (45.0 - c) / 20.0;
    case Reading::BTowardsC: return b - (s - 20.0) * (b - c) / 20.0;
    case Reading::C: return c;
    case Reading::Thirty: return 30.0;
    case Reading::ThirtyRising: return 30.0 + 0.5 * (n - 6.0);
    case Reading::Fifty: break;
  }
  return 50.0;
}

}  // namespace

double friction_angle_from_spt(double n, double s) {
  for (const Band& band : kBands) {
    if (within(s, band.overburden, band.overburden_included) && within(n, band.blows, band.blows_included)) {
      return read(band.reading, n, s);
    }
  }
  return 50.0;  // not reached: the last band takes every S and N
}

}  // namespace orvex
