#pragma once

#include "../engine_limits.h"
#include "../project_input.h"
#include "load_transfer_curves.h"
#include "settlement_input.h"

namespace orvex {

// The assumed tip movements of the load-settlement analysis, in inches.
inline constexpr int kTipMovementCount = 9;
inline constexpr double kTipMovementsIn[kTipMovementCount] = {0.0001, 0.001, 0.005, 0.01, 0.05,
                                                              0.1,    0.5,   1.0,   2.0};

// The element iteration stops after this many rounds; the element then
// keeps its last iterate and the report says so.
inline constexpr int kMaxElementIterations = 1000;
// An element has converged when its mid movement changes by no more than
// this fraction of the movement (or of the tip movement, if larger).
inline constexpr double kRelativeTolerance = 1e-6;

// Axial stiffness A E of the pile against depth below the pile head (in / m;
// lb / kN): two rows of one value for a constant section, or one row per
// row of the cross-section area table.
struct AxialStiffness {
  int rows = 0;
  double depth[kMaxAreaRows] = {};
  double stiffness[kMaxAreaRows] = {};

  // Linear between rows, the end values beyond them.
  double at(double depth_below_head) const;
};

AxialStiffness make_axial_stiffness(const ProjectInput& project, const SettlementFrame& frame);

// What the shaft offers to one element: its t-z curves, outside diameter and
// axial stiffness.
struct Shaft {
  const TzCurve* curves = nullptr;
  int curve_count = 0;
  double diameter = 0.0;  // in / m
  const AxialStiffness* stiffness = nullptr;
};

// The two curves around a depth and the weight of the lower one: the curve
// above is an all-zero curve at the pile head when the depth lies above the
// first curve; a depth on a curve or below the deepest uses one curve alone.
struct CurveBracket {
  const TzCurve* upper = nullptr;  // nullptr: the all-zero curve
  const TzCurve* lower = nullptr;  // nullptr: no curve at all
  double weight = 0.0;             // 0 takes the upper curve, 1 the lower

  double unit_load_transfer(double movement) const;  // psi / kPa
};

CurveBracket bracket_curves(const Shaft& shaft, double depth_below_head);

enum class ElementStatus {
  Converged,
  IterationLimit,  // kept its last iterate after kMaxElementIterations rounds
  NotFinite,       // a value overflowed or was not a number: the tip movement stops
  NoStiffness,     // A E not positive at the element: the tip movement stops
};

// One element at the start of its iteration.
struct ElementStart {
  double mid_depth = 0.0;        // below the pile head, in / m
  double length = 0.0;           // h, in / m
  double bottom_load = 0.0;      // lb / kN
  double bottom_movement = 0.0;  // in / m
  double first_guess = 0.0;      // mid movement to start from, in / m
  double tip_movement = 0.0;     // the assumed tip movement (scale of the tolerance)
};

// The element after its iteration.
struct ElementSolution {
  ElementStatus status = ElementStatus::Converged;
  int iterations = 0;
  double top_load = 0.0;       // lb / kN
  double top_movement = 0.0;   // in / m
  double average_load = 0.0;   // lb / kN
  double mid_movement = 0.0;   // in / m
  double shortening = 0.0;     // in / m
};

// Finds the mid movement at which the load shed by the t-z curves over the
// element and the elastic shortening under the average load agree.
ElementSolution solve_element(const Shaft& shaft, const ElementStart& start);

// One element's line of the load distribution.
struct ElementResult {
  double mid_depth = 0.0;     // below the pile head, in / m
  double average_load = 0.0;  // lb / kN
  double mid_movement = 0.0;  // in / m
};

// One assumed tip movement: the point of the load versus settlement curve
// and the load distribution, elements from the tip up.
struct TipMovementResult {
  double tip_movement = 0.0;  // in / m
  double tip_load = 0.0;      // lb / kN
  double top_load = 0.0;
  double top_movement = 0.0;
  int solved_elements = 0;    // all of them unless the movement stopped
  bool stopped = false;
  ElementResult element[kMaxNodes + 1];  // 1-based from the tip
};

// An element that did not converge, for the report.
struct ElementWarning {
  int movement = 0;  // 1..9
  int element = 0;   // from the tip
  ElementStatus status = ElementStatus::IterationLimit;
};

struct LoadSettlementResults {
  int element_count = 0;
  double element_length = 0.0;  // in / m
  TipMovementResult movement[kTipMovementCount];
  int warning_count = 0;
  ElementWarning warning[kTipMovementCount * kMaxNodes];
};

// Walks up the pile from the tip for each assumed tip movement, element by
// element, and collects the load distribution and the top load and
// movement. `element_count` is the number of rows of the capacity tables.
void solve_load_settlement(const LoadTransferCurves& curves, const AxialStiffness& stiffness,
                           const SettlementFrame& frame, int element_count, LoadSettlementResults& results);

}  // namespace orvex
