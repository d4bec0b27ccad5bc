/*
 * Checks the FHWA chart lookups (Nordlund delta/phi, C_F and K_delta, Tomlinson adhesion, alpha_t,
 * N'q, qL and the displacement volume class) against hand-read chart values. Each test fills an
 * array of cases, where each case holds a label, a lookup with literal arguments wrapped in a
 * lambda, and the expected number. One loop then calls every lookup and compares it with agrees
 * from hand_values.h, naming the failing row by its label. The first test covers the tabulated
 * ends and readings past them, the second covers interior interpolation, and the third covers the
 * edges between volume classes.
 */
#include "methods/fhwa_charts.h"

#include <gtest/gtest.h>

#include <functional>

#include "hand_values.h"

namespace orvex {
namespace {

using test::agrees;

// Every chart read at its first and last tabulated points and beyond them,
// against the tabulated values: an end value comes back untouched, an
// interior one through one or two linear interpolations.
TEST(FhwaCharts, AtAndBeyondTheTabulatedEnds) {
  using TC = TomlinsonCase;
  // One row of the end-point table. All rows share this type, so a single loop can run lookups
  // that have different signatures.
  struct Case {
    // Label streamed into the failure message, because the loop gives no other clue to which row
    // failed.
    const char* what;
    // A lambda that takes no arguments and wraps one call with its own arguments, so the delta
    // ratio (type, V) and K_delta (phi, omega, class) fit the same field. The lookup runs only
    // when the loop calls it.
    std::function<double()> look_up;
    // The chart's end value. A reading past an end must equal it: the pipe delta/phi at V 25.0
    // gives 0.798, the same value as at 1.9.
    double chart_value;
  } cases[] = {
      // delta / phi: V from 0.08 to 1.9 ft3/ft.
      {"delta/phi pipe below 0.08", [] { return nordlund_delta_ratio(PileType::SteelPipe, 0.02); }, 0.342},
      {"delta/phi pipe at 0.08", [] { return nordlund_delta_ratio(PileType::SteelPipe, 0.08); }, 0.342},
      {"delta/phi pipe at 1.9", [] { return nordlund_delta_ratio(PileType::SteelPipe, 1.9); }, 0.798},
      {"delta/phi pipe beyond 1.9", [] { return nordlund_delta_ratio(PileType::SteelPipe, 25.0); }, 0.798},
      {"delta/phi H-pile below 0.08", [] { return nordlund_delta_ratio(PileType::HPile, 0.0); }, 0.727},
      {"delta/phi H-pile beyond 1.9", [] { return nordlund_delta_ratio(PileType::HPile, 3.0); }, 0.98},
      {"delta/phi monotube at 1.9", [] { return nordlund_delta_ratio(PileType::TaperedMonotube, 1.9); }, 1.062},
      {"delta/phi uniform taper at 0.08", [] { return nordlund_delta_ratio(PileType::RaymondUniformTaper, 0.08); }, 0.801},
      // C_F: curves 0.2 .. 1.4, phi 14 .. 45.
      {"C_F below both", [] { return nordlund_correction_factor(0.1, 10.0); }, 0.83},
      {"C_F first corner", [] { return nordlund_correction_factor(0.2, 14.0); }, 0.83},
      {"C_F last corner", [] { return nordlund_correction_factor(1.4, 45.0); }, 1.16},
      {"C_F beyond both", [] { return nordlund_correction_factor(1.6, 50.0); }, 1.16},
      {"C_F low ratio, high angle", [] { return nordlund_correction_factor(0.1, 50.0); }, 0.24},
      {"C_F high ratio, low angle", [] { return nordlund_correction_factor(1.6, 10.0); }, 1.02},
      // K_delta: a straight pile takes the first column of each table; phi
      // below 25 the 25 degree table, above 40 the 40 degree table.
      {"K_delta phi 20 class 1", [] { return nordlund_k_delta(20.0, 0.0, 1); }, 0.7},
      {"K_delta phi 25 class 2", [] { return nordlund_k_delta(25.0, 0.0, 2); }, 0.85},
      {"K_delta phi 25 class 3", [] { return nordlund_k_delta(25.0, 0.0, 3); }, 1.0},
      {"K_delta phi 40 class 1", [] { return nordlund_k_delta(40.0, 0.0, 1); }, 1.7},
      {"K_delta phi 40 class 2", [] { return nordlund_k_delta(40.0, 0.0, 2); }, 3.0},
      {"K_delta phi 45 class 3", [] { return nordlund_k_delta(45.0, 0.0, 3); }, 4.3},
      {"K_delta phi 25 at 1.8 deg", [] { return nordlund_k_delta(25.0, 1.8, 1); }, 3.986},
      {"K_delta phi 25 beyond 1.8 deg", [] { return nordlund_k_delta(25.0, 3.0, 2); }, 3.986},
      {"K_delta phi 35 beyond 2.0 deg", [] { return nordlund_k_delta(35.0, 4.0, 3); }, 10.34},
      {"K_delta phi 40 at 2.0 deg", [] { return nordlund_k_delta(40.0, 2.0, 1); }, 17.54},
      {"K_delta phi 30 below 0 deg", [] { return nordlund_k_delta(30.0, -0.5, 2); }, 1.15},
      // Tomlinson: Su 0 .. 4.5 ksf, D/b below the first and above the last curve.
      {"adhesion stiff clay Su 0", [] { return tomlinson_adhesion(TC::StiffClay, 0.0, 5.0); }, 1.0},
      {"adhesion stiff clay Su 4.5", [] { return tomlinson_adhesion(TC::StiffClay, 4.5, 5.0); }, 0.238},
      {"adhesion stiff clay beyond", [] { return tomlinson_adhesion(TC::StiffClay, 6.0, 60.0); }, 0.299},
      {"adhesion soft over stiff Su 0", [] { return tomlinson_adhesion(TC::SoftClayOverStiffClay, 0.0, 5.0); }, 0.7},
      {"adhesion soft over stiff beyond",
       [] { return tomlinson_adhesion(TC::SoftClayOverStiffClay, 6.0, 25.0); }, 0.54},
      {"adhesion sand over clay short", [] { return tomlinson_adhesion(TC::SandOverStiffClay, 4.5, 5.0); }, 1.0},
      {"adhesion sand over clay D/b 20", [] { return tomlinson_adhesion(TC::SandOverStiffClay, 4.5, 20.0); }, 0.75},
      {"adhesion sand over clay beyond",
       [] { return tomlinson_adhesion(TC::SandOverStiffClay, 6.0, 50.0); }, 0.4},
      // alpha_t: phi 20 .. 45, classes by D/b below 30, 30 to 45, 45 up.
      {"alpha_t below 20, class 1", [] { return tip_coefficient(15.0, 10.0); }, 0.365},
      {"alpha_t at 20, class 1", [] { return tip_coefficient(20.0, 29.9); }, 0.365},
      {"alpha_t below 20, D/b exactly 30", [] { return tip_coefficient(15.0, 30.0); }, 0.256},
      {"alpha_t below 20, D/b exactly 45", [] { return tip_coefficient(15.0, 45.0); }, 0.177},
      {"alpha_t at 45", [] { return tip_coefficient(45.0, 30.0); }, 0.8},
      {"alpha_t beyond 45", [] { return tip_coefficient(50.0, 60.0); }, 0.8},
      // N'q: phi 15 .. 45.
      {"N'q below 15", [] { return tip_bearing_factor(10.0); }, 4.8},
      {"N'q at 15", [] { return tip_bearing_factor(15.0); }, 4.8},
      {"N'q at 45", [] { return tip_bearing_factor(45.0); }, 475.0},
      {"N'q beyond 45", [] { return tip_bearing_factor(50.0); }, 475.0},
      // qL: phi 30 .. 43.75.
      {"qL below 30", [] { return limiting_tip_resistance_tsf(25.0); }, 6.66},
      {"qL at 30", [] { return limiting_tip_resistance_tsf(30.0); }, 6.66},
      {"qL at 43.75", [] { return limiting_tip_resistance_tsf(43.75); }, 368.8},
      {"qL beyond 43.75", [] { return limiting_tip_resistance_tsf(50.0); }, 368.8},
  };
  // agrees is given the raw lookup result and the chart number. The row label is appended, so each
  // failing row is reported without stopping the others.
  for (const Case& c : cases) EXPECT_TRUE(agrees(c.look_up(), c.chart_value)) << c.what;
}

// Readings between tabulated points, where the expected value is written out as the interpolation
// itself. For K_delta at phi 32, the 30 degree table at omega 0.5 gives 2.56 and the next table
// gives 5.42, so 2.56 + 0.4 * 2.86 = 3.704.
TEST(FhwaCharts, InteriorReadingsAreLinearInBothDirections) {
  // Same layout as the end-point rows, kept separate so a failure shows whether an end or an
  // interior reading broke.
  struct Case {
    // Label naming the chart and the position between curves or angles.
    const char* what;
    // Deferred call to the chart function, wrapped like the end-point rows.
    std::function<double()> look_up;
    // Hand-interpolated value. The timber row is 0.466 + 0.1 / 0.12 * 0.061 = 0.516833, linear
    // between V 0.4 and 0.52.
    double expected;
  } cases[] = {
      // V 0.5 between 0.4 (0.466) and 0.52 (0.527), timber:
      // 0.466 + 0.1 / 0.12 * 0.061 = 0.516833.
      {"delta/phi timber V 0.5", [] { return nordlund_delta_ratio(PileType::Timber, 0.5); }, 0.466 + 0.1 / 0.12 * 0.061},
      // delta/phi 0.5, phi 28: curve 0.4 at 28 = 0.715, curve 0.6 = 0.835;
      // halfway 0.775.
      {"C_F between curves and angles", [] { return nordlund_correction_factor(0.5, 28.0); }, 0.775},
      // phi 27.5, straight pile, class 2: halfway between 0.85 and 1.15 = 1.0.
      {"K_delta between the 25 and 30 tables", [] { return nordlund_k_delta(27.5, 0.0, 2); }, 1.0},
      // phi exactly 30 takes the 30 degree table: omega 0.45, class 1, halfway
      // between 2.017 and 2.56 = 2.2885.
      {"K_delta phi 30 between angles", [] { return nordlund_k_delta(30.0, 0.45, 1); }, 2.2885},
      // phi 32 at omega 0.5, class 1: 2.56 + 0.4 * (5.42 - 2.56) = 3.704.
      {"K_delta phi 32", [] { return nordlund_k_delta(32.0, 0.5, 1); }, 3.704},
      // Case 3, Su 1.5, D/b 25: 0.829 + (25 - 10) / 30 * (1.0 - 0.829) = 0.9145.
      {"adhesion stiff clay D/b 25", [] { return tomlinson_adhesion(TomlinsonCase::StiffClay, 1.5, 25.0); }, 0.9145},
      // Case 1, Su 1.25, D/b 30: B(1.25) = 1.0, C(1.25) = 0.8575,
      // 0.8575 + (40 - 30) / 20 * (1.0 - 0.8575) = 0.92875.
      {"adhesion sand over clay D/b 30",
       [] { return tomlinson_adhesion(TomlinsonCase::SandOverStiffClay, 1.25, 30.0); }, 0.92875},
      // Case 1, Su 2.5, D/b 15: B(2.5) = 0.875, A = 1.0:
      // 0.875 + (20 - 15) * (1.0 - 0.875) / 10 = 0.9375.
      {"adhesion sand over clay D/b 15",
       [] { return tomlinson_adhesion(TomlinsonCase::SandOverStiffClay, 2.5, 15.0); }, 0.9375},
      // alpha_t phi 32, class 2: 0.52 + 0.8 * (0.605 - 0.52) = 0.588.
      {"alpha_t phi 32 class 2", [] { return tip_coefficient(32.0, 30.0); }, 0.588},
      // N'q phi 32: 30 + 0.8 * 13 = 40.4; qL phi 32: 11.25 + 0.6 * 8.75 = 16.5.
      {"N'q phi 32", [] { return tip_bearing_factor(32.0); }, 40.4},
      {"qL phi 32", [] { return limiting_tip_resistance_tsf(32.0); }, 16.5},
  };
  // Compared with agrees, as in the end-point loop. Expected values built from arithmetic are not
  // rounded to a fixed number of digits.
  for (const Case& c : cases) EXPECT_TRUE(agrees(c.look_up(), c.expected)) << c.what;
}

TEST(FhwaCharts, VolumeClasses) {
  // A displacement volume and the class the chart lookups should pick for it.
  struct Case {
    // Volume in ft3/ft, the unit used by the delta/phi chart rows above.
    double volume;
    // Expected class, 1 to 3.
    int volume_class;
  } cases[] = {{0.05, 1}, {0.1, 1}, {0.999, 1}, {1.0, 2}, {9.99, 2}, {10.0, 3}, {40.0, 3}};
  // Exact comparison, since the class is an integer. The volume is streamed so the failing edge
  // can be seen.
  for (const Case& c : cases) EXPECT_EQ(displacement_volume_class(c.volume), c.volume_class) << c.volume;
}

}  // namespace
}  // namespace orvex
