#pragma once

#include "../engine_limits.h"
#include "../project_input.h"
#include "settlement_input.h"

namespace orvex {

// Every t-z and Q-w curve has ten points, the first at (0, 0).
inline constexpr int kCurvePoints = 10;
// Three curves for the stick-up zone and three per layer; with hand-written
// files every pair of consecutive soil points may form a layer.
inline constexpr int kMaxTzCurves = 3 + 3 * (kMaxSoilPoints - 1);

enum class CurveKind { Sand = 1, Clay = 2 };

// The two shape families of the load-transfer curves: the API RP-2A shapes,
// and the normalized shapes that go with the USACE load-transfer method
// (hyperbolic sand curve, power-law tip curve).
enum class CurveFamily { Api, Normalized };

// The settlement analysis works in inches and pounds (stresses in psi) in
// English runs and in metres and kN (stresses in kPa) in S.I. runs. This
// holds the pile in those units and the conversions from the project's.
struct SettlementFrame {
  bool english = true;
  CurveFamily family = CurveFamily::Api;
  double diameter = 0.0;         // outside (or equivalent) diameter D, in / m
  double inner_diameter = 0.0;   // in / m
  double stickup = 0.0;          // PSL, in / m
  double embedded_length = 0.0;  // L below the ground, in / m

  // Inches per foot in English runs, 1 in S.I. runs (depths in ft / m).
  double per_depth_unit() const { return english ? 12.0 : 1.0; }
  // A movement given in inches, in the settlement length unit.
  double movement(double inches) const { return english ? inches : inches / 39.37; }
  // Pile head to tip, in / m.
  double total_length() const { return embedded_length + stickup; }
  // Depth below the ground (ft / m) of a depth below the pile head (in / m).
  double depth_below_ground(double depth_below_head) const {
    return (depth_below_head - stickup) / per_depth_unit();
  }
};

SettlementFrame make_settlement_frame(const ProjectInput& project);

// Load-transfer method code 2 (USACE) selects the normalized family, every
// other code the API RP-2A family.
CurveFamily curve_family(MethodCode load_transfer_method);

// One t-z curve: unit load transfer t against pile movement z.
struct TzCurve {
  int number = 0;               // position in the list, from the pile head down
  CurveKind kind = CurveKind::Clay;
  double depth = 0.0;           // below the pile head, stick-up included, in / m
  double phi = 0.0;             // friction angle carried by the curve, degrees
  double tmax = 0.0;            // maximum unit load transfer, psi / kPa
  bool above_ground = false;    // a stick-up curve: no load transfer, never printed
  int points = kCurvePoints;
  double t[kCurvePoints] = {};  // psi / kPa
  double z[kCurvePoints] = {};  // in / m

  // t at a pile movement: linear between points, zero below the first,
  // the last point's value beyond the last.
  double at(double movement) const;
};

// The tip curve: tip load Q against tip movement w.
struct QwCurve {
  double w[kCurvePoints] = {};  // in / m
  double q[kCurvePoints] = {};  // lb / kN

  // Q at a tip movement, linear between points, the last point's load beyond.
  double at(double movement) const;
};

// The generated curves of one settlement run.
struct LoadTransferCurves {
  int count = 0;
  TzCurve curve[kMaxTzCurves];
  QwCurve tip;
  int stickup_count() const;  // leading curves above the ground (0 or 3)
};

// Maximum unit load transfer (psi / kPa) at a depth below the ground (ft /
// m) from the cumulative side resistance at the pile nodes: a central
// difference of the node values, a forward one while the resistance above
// is still zero, a backward one at the last node.
double maximum_unit_load_transfer(const SettlementInput& input, const SettlementFrame& frame,
                                  double depth_below_ground);

// Initial stiffness K of the hyperbolic sand curve (lb/ft2 per inch of
// movement) by friction angle.
double hyperbolic_sand_stiffness(double phi);

// Fills the ten points of a curve from its kind, tmax and phi with the
// shapes of the frame's family.
void shape_tz_curve(const SettlementFrame& frame, TzCurve& curve);

// Places the t-z curves along the pile (stick-up curves, then top, middle
// and bottom of every layer at least 0.11 thick), with their tmax and
// shapes, and the Q-w curve at the tip. The soil points are the snapped
// ones the capacity driver worked with.
void generate_load_transfer_curves(const ProjectInput& project, const SettlementInput& input,
                                   const SettlementFrame& frame, LoadTransferCurves& curves);

// The Q-w curve from the end bearing at the tip (lb / kN), the tip soil
// type and the friction angle of the deepest t-z curve.
void shape_qw_curve(const SettlementFrame& frame, double tip_end_bearing, SoilType tip_soil_type,
                    double deepest_phi, QwCurve& curve);

// A curve generated at a depth listed for verification (ft / m below the
// ground): false when the depth lies outside the soil range (negative, below
// the last soil point, or in no layer), and nothing is generated then.
bool generate_verification_curve(const ProjectInput& project, const SettlementInput& input,
                                 const SettlementFrame& frame, double depth_below_ground, TzCurve& curve);

// The curves at the depths the project lists for verification, in the
// order of the list.
struct VerificationCurves {
  int depth_count = 0;
  int printed_count = 0;                     // depths inside the soil range
  double depth[kMaxTzDepths] = {};           // as listed, ft / m below the ground
  bool inside_soil_range[kMaxTzDepths] = {};
  TzCurve curve[kMaxTzDepths];               // valid where inside_soil_range
};

void generate_verification_curves(const ProjectInput& project, const SettlementInput& input,
                                  const SettlementFrame& frame, VerificationCurves& curves);

}  // namespace orvex
