#pragma once

#include "method_context.h"
#include "method_workspace.h"

namespace orvex {

// Replacements the cone-based methods (NGI, ICP/MTD, Fugro, UWA) make where
// a published formula has no value for what a project file may hold: a
// fractional power of a negative stress, the logarithm of a zero strength
// ratio, a stiffness denominator that changes sign.
enum class Guard {
  NegativeStress,          // effective stress below 0 under a root or a power: taken as 0
  UndefinedSensitivity,    // Su or Su_r not above 0: Su / Su_r taken as 1
  NegativeYieldStressRatio,  // YSR below 0 under the power 0.42: taken as 0
  StiffnessFloor,          // ICP/MTD shear modulus beyond the fitted range of eta
  WallWithoutArea,         // ID_enh not below D: the pile wall has no radius
  Count,
};

// Collects the guards one stage of a method applied and writes them to the
// report as warning lines, one per kind, before the method's table: what was
// replaced, in how many segments, and the top depth of the first of them.
// Lines are written only for a method whose results are used (its table is
// printed or it drives the load-transfer curves); the computation is the
// same either way.
class GuardNotes {
 public:
  // `stage` names the method and its stage, e.g. "ICP/MTD SIDE FRICTION".
  GuardNotes(const MethodContext& ctx, MethodCode method, const char* stage);

  // A guard applied in segment j (1-based); j = 0 for a pile property.
  void note(Guard kind, int segment);
  int count(Guard kind) const { return entries_[static_cast<int>(kind)].segments; }
  bool noted(Guard kind) const { return entries_[static_cast<int>(kind)].noted; }

  void write_to_report() const;

 private:
  struct Entry {
    bool noted = false;
    int segments = 0;
    int last_segment = 0;
    double first_depth = 0.0;
  };
  const MethodContext& ctx_;
  bool reported_;
  const char* stage_;
  Entry entries_[static_cast<int>(Guard::Count)];
};

// True when the method of this code has its table printed or drives the
// load-transfer curves, so that its messages belong in the report.
bool method_results_used(const ProjectInput& project, MethodCode method);

// The pile as the cone-based rules see it, in inches (English) or
// millimetres (S.I.), with the reference pressures of the rules.
struct OffshorePile {
  bool english = true;
  double diameter = 0.0;           // D
  double inner_diameter = 0.0;     // ID of the enhanced end section
  double equivalent_radius = 0.0;  // R_eq = sqrt((D^2 - ID^2) / 4); 0 when ID is not below D
  double length = 0.0;             // embedded length L, ft / m
  double pa_friction = 0.0;        // 2.08855 ksf or 100 kPa
  double pa_bearing = 0.0;         // 2.1168 ksf or 100 kPa
  double delta_r = 0.0;            // radial dilation of the shaft: 0.0007874 in or 0.02 mm

  bool wall_has_area() const { return equivalent_radius > 0.0; }
  // Height of a depth z (ft / m) above the pile tip, in in / mm, not below
  // 0.00001 (at and below the tip).
  double height_above_tip(double z) const;
};

OffshorePile make_offshore_pile(const MethodContext& ctx);

// An effective stress that goes under a root or a fractional power: a
// negative value (from a negative unit weight) is taken as 0.
double guarded_stress(double sigma, int j, GuardNotes& notes);

// Node stage of the cone-based methods: unit friction at the nodes from the
// segment pairs, then the trapezoidal side resistance with no limiting
// friction and no tension factor (their tension rules are in the unit
// friction itself).
void unlimited_side_resistance(const MethodContext& ctx, MethodWorkspace& ws);

// A unit end bearing cut to the segment's maximum unit bearing when one was
// given (qmax neither "no limit" nor 0.001 or less).
double cut_to_max_bearing(double q, double max_unit_bearing);

}  // namespace orvex
