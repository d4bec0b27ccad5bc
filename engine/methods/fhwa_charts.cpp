#include "fhwa_charts.h"

#include <algorithm>
#include <cstddef>

#include "../interpolation.h"

namespace orvex {

namespace {

// A chart drawn as a family of curves y(x), one curve per value of a
// parameter: each curve is read at x, then the family linearly in the
// parameter between the two curves around it (the outer curve beyond).
template <std::size_t Curves, std::size_t Points>
struct ChartFamily {
  double parameter[Curves];
  double x[Points];
  double y[Curves][Points];

  double operator()(double at_parameter, double at_x) const {
    double on_curve[Curves];
    for (std::size_t c = 0; c < Curves; ++c) on_curve[c] = interpolate(x, y[c], at_x);
    return interpolate(parameter, on_curve, at_parameter);
  }
};

// Nordlund (1979): delta / phi against the displacement volume V (ft3/ft),
// one column per pile type.
constexpr double kVolume[] = {0.08, 0.1, 0.2, 0.3, 0.4, 0.52, 0.6, 0.8, 1.0, 1.2, 1.4, 1.6, 1.9};
constexpr double kDeltaRatio[7][13] = {
    // 1 steel pipe (and the straight part of a monotube)
    {0.342, 0.342, 0.342, 0.342, 0.41, 0.476, 0.516, 0.593, 0.652, 0.697, 0.733, 0.763, 0.798},
    // 2 timber
    {0.404, 0.404, 0.404, 0.404, 0.466, 0.527, 0.562, 0.637, 0.693, 0.734, 0.766, 0.793, 0.825},
    // 3 precast concrete
    {0.466, 0.466, 0.466, 0.466, 0.525, 0.59, 0.63, 0.708, 0.767, 0.813, 0.848, 0.877, 0.914},
    // 4 Raymond step-taper
    {0.571, 0.571, 0.571, 0.571, 0.637, 0.699, 0.736, 0.814, 0.873, 0.917, 0.953, 0.985, 1.024},
    // 5 Raymond uniform taper
    {0.801, 0.801, 0.801, 0.801, 0.845, 0.895, 0.925, 0.994, 1.053, 1.11, 1.159, 1.207, 1.27},
    // 6 H-pile
    {0.727, 0.747, 0.827, 0.8875, 0.933, 0.972, 0.98, 0.98, 0.98, 0.98, 0.98, 0.98, 0.98},
    // 7 tapered part of a monotube
    {0.643, 0.643, 0.643, 0.643, 0.696, 0.757, 0.792, 0.86, 0.916, 0.958, 0.994, 1.024, 1.062},
};

// Nordlund (1963): correction factor C_F against phi, one curve per
// delta / phi.
constexpr ChartFamily<7, 9> kCorrectionFactor{
    {0.2, 0.4, 0.6, 0.8, 1.0, 1.2, 1.4},
    {14, 18, 22, 26, 30, 34, 38, 42, 45},
    {
        {0.83, 0.77, 0.71, 0.64, 0.58, 0.50, 0.42, 0.32, 0.24},
        {0.90, 0.85, 0.80, 0.74, 0.69, 0.63, 0.56, 0.49, 0.43},
        {0.95, 0.92, 0.89, 0.85, 0.82, 0.77, 0.72, 0.66, 0.62},
        {0.99, 0.98, 0.97, 0.95, 0.94, 0.92, 0.90, 0.87, 0.84},
        {1.00, 1.00, 1.00, 1.00, 1.00, 1.00, 1.00, 1.00, 1.00},
        {1.01, 1.02, 1.02, 1.02, 1.03, 1.05, 1.07, 1.09, 1.12},
        {1.02, 1.03, 1.03, 1.04, 1.06, 1.08, 1.10, 1.13, 1.16},
    }};

// Nordlund (1963): K_delta against the taper angle omega (degrees) at one
// friction angle, one row per displacement volume class (V of 0.1, 1.0 and
// 10 ft3/ft).
template <std::size_t Points>
struct KDeltaChart {
  double omega[Points];
  double k[3][Points];

  double at(double taper_angle, int volume_class) const {
    const int row = std::clamp(volume_class, 1, 3) - 1;
    return interpolate(omega, k[row], taper_angle);
  }
};

constexpr KDeltaChart<13> kKDelta25{
    {0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.8, 1.0, 1.2, 1.4, 1.6, 1.8},
    {{0.7, 0.739, 0.817, 0.922, 1.042, 1.194, 1.4, 1.808, 2.322, 2.917, 3.383, 3.733, 3.986},
     {0.85, 0.902, 0.992, 1.085, 1.206, 1.353, 1.536, 1.886, 2.337, 2.917, 3.383, 3.733, 3.986},
     {1.0, 1.05, 1.136, 1.237, 1.349, 1.478, 1.646, 1.944, 2.316, 2.917, 3.383, 3.733, 3.986}}};

constexpr KDeltaChart<13> kKDelta30{
    {0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.8, 1.0, 1.2, 1.4, 1.6, 1.8},
    {{0.85, 1.043, 1.26, 1.551, 2.017, 2.56, 3.18, 4.332, 5.36, 5.934, 6.244, 6.399, 6.487},
     {1.15, 1.408, 1.629, 1.958, 2.435, 2.928, 3.444, 4.421, 5.36, 5.934, 6.244, 6.399, 6.487},
     {1.45, 1.745, 1.978, 2.339, 2.746, 3.18, 3.638, 4.499, 5.36, 5.934, 6.244, 6.399, 6.487}}};

constexpr KDeltaChart<13> kKDelta35{
    {0, 0.1, 0.2, 0.25, 0.3, 0.4, 0.5, 0.6, 0.75, 0.88, 1.0, 1.11, 2.0},
    {{1.15, 1.47, 2.0, 2.32, 2.9, 4.18, 5.42, 6.81, 8.55, 9.75, 10.18, 10.34, 10.34},
     {1.75, 2.01, 2.59, 2.98, 3.56, 4.66, 5.65, 6.85, 8.55, 9.75, 10.18, 10.34, 10.34},
     {2.35, 2.76, 3.37, 3.72, 4.26, 5.19, 6.08, 7.12, 8.55, 9.75, 10.18, 10.34, 10.34}}};

constexpr KDeltaChart<10> kKDelta40{
    {0, 0.1, 0.15, 0.22, 0.3, 0.4, 0.43, 0.5, 0.56, 2.0},
    {{1.7, 5.12, 7.36, 10.56, 13.6, 15.84, 16.64, 17.28, 17.54, 17.54},
     {3.0, 6.352, 8.0, 10.56, 13.6, 15.84, 16.64, 17.28, 17.54, 17.54},
     {4.3, 7.04, 8.48, 10.56, 13.6, 15.84, 16.64, 17.28, 17.54, 17.54}}};

constexpr double kKDeltaAngles[] = {25, 30, 35, 40};

// Tomlinson (1979): adhesion factor against Su (ksf), one curve per
// embedment ratio D/b; between the ratios of two curves the factor is
// linear in D/b.
constexpr ChartFamily<3, 10> kAdhesionSandOverStiffClay{
    {10, 20, 40},
    {0, 0.5, 1.0, 1.5, 2.0, 2.5, 3.0, 3.5, 4.0, 4.5},
    {{1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0},
     {1.0, 1.0, 1.0, 1.0, 0.95, 0.875, 0.75, 0.75, 0.75, 0.75},
     {1.0, 1.0, 0.9, 0.815, 0.68, 0.5, 0.44, 0.4, 0.4, 0.4}}};

constexpr ChartFamily<2, 10> kAdhesionSoftOverStiffClay{
    {10, 20},
    {0, 0.5, 1.0, 1.5, 2.0, 2.5, 3.0, 3.5, 4.0, 4.5},
    {{0.7, 0.519, 0.398, 0.334, 0.298, 0.272, 0.246, 0.226, 0.206, 0.186},
     {0.97, 0.84, 0.746, 0.694, 0.675, 0.656, 0.626, 0.599, 0.568, 0.54}}};

constexpr ChartFamily<2, 10> kAdhesionStiffClay{
    {10, 40},
    {0, 0.5, 1.0, 1.5, 2.0, 2.5, 3.0, 3.5, 4.0, 4.5},
    {{1.0, 0.984, 0.923, 0.829, 0.688, 0.443, 0.303, 0.245, 0.238, 0.238},
     {1.0, 1.0, 1.0, 1.0, 0.9, 0.701, 0.502, 0.388, 0.315, 0.299}}};

// Bowles (1977): tip coefficient alpha_t against phi for D/b below 30,
// 30 to below 45, and 45 and above (one curve per class, no interpolation
// between them).
constexpr double kTipAngles[] = {20, 20.5, 22.5, 25, 27.5, 30, 32.5, 35, 36.5, 37.5, 40, 42.5, 45};
constexpr double kTipCoefficient[3][13] = {
    {0.365, 0.375, 0.416, 0.47, 0.525, 0.58, 0.637, 0.68, 0.7, 0.715, 0.75, 0.78, 0.8},
    {0.256, 0.267, 0.319, 0.389, 0.4, 0.52, 0.605, 0.67, 0.7, 0.715, 0.75, 0.78, 0.8},
    {0.177, 0.19, 0.242, 0.318, 0.4, 0.49, 0.578, 0.66, 0.7, 0.715, 0.75, 0.78, 0.8},
};

// Bowles (1977): bearing capacity factor N'q against phi.
constexpr ChartCurve<13> kTipBearingFactor{
    {15, 17.5, 20, 22.5, 25, 27.5, 30, 32.5, 35, 37.5, 40, 42.5, 45},
    {4.8, 6.2, 8.2, 12.0, 15.0, 21.0, 30.0, 43.0, 64.0, 98.0, 160.0, 265.0, 475.0}};

// Meyerhof (1976): limiting unit tip resistance qL (tsf) against phi.
constexpr ChartCurve<12> kLimitingTipResistance{
    {30, 31.25, 32.5, 33.75, 35, 36.25, 37.5, 38.75, 40, 41.25, 42.5, 43.75},
    {6.66, 11.25, 20.0, 32.5, 53.8, 81.3, 117.5, 159.5, 208.8, 262.5, 318.8, 368.8}};

}  // namespace

int displacement_volume_class(double volume_ft3_per_ft) {
  if (volume_ft3_per_ft < 1.0) return 1;
  if (volume_ft3_per_ft < 10.0) return 2;
  return 3;
}

double nordlund_delta_ratio(PileType pile_type, double volume_ft3_per_ft) {
  const int column = static_cast<int>(pile_type) - 1;  // the chart's columns by pile type
  return interpolate(kVolume, kDeltaRatio[column], volume_ft3_per_ft);
}

double nordlund_correction_factor(double delta_ratio, double friction_angle) {
  return kCorrectionFactor(delta_ratio, friction_angle);
}

double nordlund_k_delta(double friction_angle, double taper_angle, int volume_class) {
  const double k[] = {kKDelta25.at(taper_angle, volume_class), kKDelta30.at(taper_angle, volume_class),
                      kKDelta35.at(taper_angle, volume_class), kKDelta40.at(taper_angle, volume_class)};
  return interpolate(kKDeltaAngles, k, friction_angle);
}

double tomlinson_adhesion(TomlinsonCase profile, double su_ksf, double embedment_ratio) {
  switch (profile) {
    case TomlinsonCase::SandOverStiffClay: return kAdhesionSandOverStiffClay(embedment_ratio, su_ksf);
    case TomlinsonCase::SoftClayOverStiffClay: return kAdhesionSoftOverStiffClay(embedment_ratio, su_ksf);
    case TomlinsonCase::StiffClay: break;
  }
  return kAdhesionStiffClay(embedment_ratio, su_ksf);
}

double tip_coefficient(double friction_angle, double embedment_ratio) {
  const int row = embedment_ratio < 30.0 ? 0 : embedment_ratio < 45.0 ? 1 : 2;
  return interpolate(kTipAngles, kTipCoefficient[row], friction_angle);
}

double tip_bearing_factor(double friction_angle) { return kTipBearingFactor(friction_angle); }

double limiting_tip_resistance_tsf(double friction_angle) { return kLimitingTipResistance(friction_angle); }

}  // namespace orvex
