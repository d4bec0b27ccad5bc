#include "offshore_family.h"

#include <algorithm>
#include <cmath>

#include "../interpolation.h"
#include "capacity_framework.h"
#include "ngi_method.h"

namespace orvex {

namespace {


// Interface friction angle of clay against steel by plasticity index
// (Jardine et al. 2005, ICP design method, ring shear data).
constexpr ChartCurve<17> kInterfaceFrictionAngle{
    {0, 5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60, 65, 70, 75, 80},
    {34.0, 32.0, 29.0, 27.0, 24.5, 22.5, 20.0, 18.5, 17.0, 15.2, 14.7, 13.0, 12.3, 11.5, 10.0, 9.2, 8.5}};

// Below this height ratio the radial stress of clay is taken as at h / R = 8.
constexpr double kMinClayHeightRatio = 8.0;

// Clay and silt: tau_f = 0.8 sigma' Kc tan(delta) with
// Kc = (2 - 0.625 log10(St)) YSR^0.42 (h / R_eq)^-0.2 (ICP/MTD clay rule).
void clay_friction(const MethodContext& ctx, MethodWorkspace& ws, const OffshorePile& pile, int j, GuardNotes& notes) {
  const SoilSegment& s = ctx.soil.segment(j);
  // The plasticity index is never below 0 here (held where the segment is
  // built); a missing one (0) takes the table's first angle, 34 degrees.
  const double delta = clay_interface_friction_angle(s.plasticity_index);

  // A remolded strength of 0 was not given (the shell writes 0 for every
  // pile but a pipe, and silt carries none): the sensitivity is 1. Only a
  // clay with a remolded strength but no undrained strength is suspicious:
  // its sensitivity is taken as 1 with a warning.
  double sensitivity_term = 0.0;
  if (s.su > 0.0 && s.su_remolded > 0.0) {
    sensitivity_term = std::log10(s.su / s.su_remolded);
  } else if (s.soil_type == SoilType::Clay && s.su_remolded > 0.0) {
    notes.note(Guard::UndefinedSensitivity, j);
  }
  double ysr = s.yield_stress_ratio();
  if (ysr < 0.0) {
    notes.note(Guard::NegativeYieldStressRatio, j);
    ysr = 0.0;
  }
  // A wall without area makes h / R_eq infinite and its power 0.
  double height_term = 0.0;
  if (pile.wall_has_area()) {
    const double ratio = std::max(pile.height_above_tip(s.top) / pile.equivalent_radius, kMinClayHeightRatio);
    height_term = std::pow(ratio, -0.2);
  }
  const double kc = (2.0 - 0.625 * sensitivity_term) * std::pow(ysr, 0.42) * height_term;
  const double t = std::tan(delta / kDegreesPerRadian);
  const SegmentStresses stresses = stresses_after_ngi(s, ctx.english());
  ws.f_top[j] = 0.8 * stresses.top * kc * t;
  ws.f_bot[j] = 0.8 * stresses.bottom * kc * t;
  ws.fi_top[j] = ws.f_top[j];
  ws.fi_bot[j] = ws.f_bot[j];
}

}  // namespace

double clay_interface_friction_angle(double plasticity_index) { return kInterfaceFrictionAngle(plasticity_index); }

void offshore_side_friction(const MethodContext& ctx, MethodWorkspace& ws, MethodCode method, const char* stage,
                            SandFrictionRule sand_rule) {
  GuardNotes notes(ctx, method, stage);
  const OffshorePile pile = make_offshore_pile(ctx);
  if (!pile.wall_has_area()) notes.note(Guard::WallWithoutArea, 0);
  for (int j = 1; j <= ctx.soil.segment_count; ++j) {
    const SoilSegment& s = ctx.soil.segment(j);
    if (!s.is_sand()) {
      clay_friction(ctx, ws, pile, j, notes);
      continue;
    }
    const SegmentStresses stresses = stresses_after_ngi(s, ctx.english());
    SandEnd end;
    end.segment = j;
    end.qc = cone_resistance(ctx, j, pile.pa_friction);
    end.sigma_bot = guarded_stress(stresses.bottom, j, notes);
    end.height = pile.height_above_tip(s.top);
    end.tan_delta = std::tan((s.friction_angle - 5.0) / kDegreesPerRadian);
    end.sigma = end.sigma_bot;
    ws.f_bot[j] = sand_rule(ctx, pile, end, notes);
    end.sigma = guarded_stress(stresses.top, j, notes);
    ws.f_top[j] = sand_rule(ctx, pile, end, notes);
    ws.fi_top[j] = ws.f_top[j];
    ws.fi_bot[j] = ws.f_bot[j];
  }
  unlimited_side_resistance(ctx, ws);
  notes.write_to_report();
}

void offshore_clay_end_bearing(const MethodContext& ctx, MethodWorkspace& ws) {
  const OffshorePile pile = make_offshore_pile(ctx);
  const bool plugged = ctx.project.declared_plugged();
  const bool drained = ctx.project.drained_clay();
  const bool closed = pile.inner_diameter < 0.000001;
  // Unit end bearing as a multiple of qc; 0 keeps the 9 Su of the assembly.
  double factor = 0.0;
  if (closed || plugged) {
    if (plugged) {
      factor = drained ? 0.65 : 0.4;
    } else {
      factor = drained ? 1.3 : 0.8;
    }
  } else if (ctx.project.declared_unplugged()) {
    factor = drained ? 1.6 : 1.0;
  }
  if (factor == 0.0) return;
  for (int j = 1; j <= ctx.soil.segment_count; ++j) {
    if (ctx.soil.segment(j).is_sand()) continue;
    const double q = factor * cone_resistance(ctx, j, pile.pa_bearing);
    ws.q_top[j] = q;
    ws.q_bot[j] = q;
  }
}

namespace {

double diameter_mm(const OffshorePile& pile) { return pile.english ? pile.diameter * 25.4 : pile.diameter; }

// log10(D / 36 mm); D > 0, the reader refuses other piles.
double diameter_log_ratio(const OffshorePile& pile) { return std::log10(diameter_mm(pile) / 36.0); }

double with_wide_pile_floor(const OffshorePile& pile, double q, double floor) {
  return diameter_mm(pile) > 900.0 ? std::max(q, floor) : q;
}

}  // namespace

double closed_end_sand_bearing(const OffshorePile& pile, double qc) {
  return with_wide_pile_floor(pile, (1.0 - 0.5 * diameter_log_ratio(pile)) * qc, 0.3 * qc);
}

double open_end_sand_bearing(const OffshorePile& pile, double qc) {
  return with_wide_pile_floor(pile, (0.5 - 0.25 * diameter_log_ratio(pile)) * qc, 0.15 * qc);
}

}  // namespace orvex
