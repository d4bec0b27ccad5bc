/*
 * Shared helpers of the cone-based methods: GuardNotes gathers each guard kind a stage applies and
 * later writes one warning per kind, only when the method's results are used. make_offshore_pile
 * converts the pile to in / mm with the reference pressures, guarded_stress zeroes negative
 * stresses and notes them, and unlimited_side_resistance and cut_to_max_bearing finish the
 * friction and bearing stages.
 */
#include "offshore_common.h"

#include <algorithm>
#include <cmath>

#include "../unit_labels.h"
#include "capacity_framework.h"

namespace orvex {

namespace {

// Guard::Count is not a real kind, so it falls through to the empty text.
const char* guard_text(Guard kind) {
  switch (kind) {
    case Guard::NegativeStress: return "NEGATIVE EFFECTIVE STRESS TAKEN AS 0.";
    case Guard::UndefinedSensitivity: return "CLAY SENSITIVITY UNDEFINED (SHEAR STRENGTH OF 0), TAKEN AS 1.";
    case Guard::NegativeYieldStressRatio: return "NEGATIVE YIELD STRESS RATIO TAKEN AS 0.";
    case Guard::StiffnessFloor:
      return "NORMALIZED CONE RESISTANCE ABOVE 1028: SHEAR MODULUS HELD AT QC/0.0203.";
    case Guard::WallWithoutArea: return "INSIDE DIAMETER NOT BELOW OUTSIDE DIAMETER: H/R TERMS TAKEN AS 0.";
    case Guard::Count: break;
  }
  return "";
}

}  // namespace

bool method_results_used(const ProjectInput& project, MethodCode method) {
  return project.method_selected(method) || project.load_transfer_method == method;
}

GuardNotes::GuardNotes(const MethodContext& ctx, MethodCode method, const char* stage)
    : ctx_(ctx), reported_(method_results_used(ctx.project, method)), stage_(stage) {}

void GuardNotes::note(Guard kind, int segment) {
  Entry& e = entries_[static_cast<int>(kind)];
  // Only the first note of a kind fixes the depth; a pile-level note (segment 0) records depth 0
  // and adds no segment.
  if (!e.noted) e.first_depth = segment > 0 ? ctx_.soil.segment(segment).top : 0.0;
  e.noted = true;
  // Both ends of a segment count as one segment.
  if (segment > 0 && segment != e.last_segment) {
    ++e.segments;
    e.last_segment = segment;
  }
}

void GuardNotes::write_to_report() const {
  if (!reported_) return;
  const UnitLabels& labels = unit_labels(ctx_.project.units);
  for (int i = 0; i < static_cast<int>(Guard::Count); ++i) {
    const Entry& e = entries_[i];
    if (!e.noted) continue;
    const char* text = guard_text(static_cast<Guard>(i));
    // No segment counted means every note of this kind came from a pile property, so the line
    // omits count and depth.
    if (e.segments == 0) {
      ctx_.report.write("1X,'WARNING - ',A,/,11X,'(',A,')'", {text, stage_});
    } else {
      ctx_.report.write("1X,'WARNING - ',A,/,11X,'(',A,':',I4,' SEGMENT(S), THE FIRST AT',F8.2,1X,A3,')'",
                        {text, stage_, e.segments, e.first_depth, labels.length});
    }
  }
}

double OffshorePile::height_above_tip(double z) const {
  // Length 100 ft and z = 40 ft give (100 - 40) * 12 = 720 in.
  const double h = (length - z) * (english ? 12.0 : 1000.0);
  return std::max(h, 0.00001);
}

OffshorePile make_offshore_pile(const MethodContext& ctx) {
  OffshorePile p;
  p.english = ctx.english();
  p.diameter = ctx.pile.diameter;
  p.inner_diameter = ctx.pile.end_inner_diameter;
  const double ring = p.diameter * p.diameter - p.inner_diameter * p.inner_diameter;
  // D = 36 and ID = 34 give ring 140 and R_eq = sqrt(35), about 5.92; ID not below D leaves R_eq
  // at 0.
  p.equivalent_radius = ring > 0.0 ? std::sqrt(ring / 4.0) : 0.0;
  p.length = ctx.pile.length;
  p.pa_friction = p.english ? kPaFrictionKsf : kPaKpa;
  p.pa_bearing = p.english ? kPaBearingKsf : kPaKpa;
  p.delta_r = p.english ? 0.0007874 : 0.02;
  return p;
}

double guarded_stress(double sigma, int j, GuardNotes& notes) {
  if (sigma < 0.0) {
    notes.note(Guard::NegativeStress, j);
    return 0.0;
  }
  return sigma;
}

void unlimited_side_resistance(const MethodContext& ctx, MethodWorkspace& ws) {
  compute_node_friction(ctx, ws);
  // With each node's limit equal to its own friction the trapezoid of the
  // limits never cuts the trapezoid of the friction.
  for (int k = 1; k <= ctx.soil.node_count; ++k) ws.friction_limit[k] = ws.unit_friction[k];
  accumulate_side_resistance(ctx, ws, false);
}

double cut_to_max_bearing(double q, double max_unit_bearing) {
  // q = 500 with qmax = 200 gives 200; a qmax of 0.001 or less leaves q uncut.
  if (max_unit_bearing != kNoLimit && max_unit_bearing > 0.001) return std::min(q, max_unit_bearing);
  return q;
}

}  // namespace orvex
