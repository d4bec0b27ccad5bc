#include "capacity_framework.h"

#include <algorithm>
#include <cmath>

#include "../interpolation.h"
#include "spt_friction_angle.h"

namespace orvex {

namespace {

// Unit weights of the pile material and of water (kcf / kN/m3).
double pile_unit_weight(PileType pile_type, bool english) {
  switch (pile_type) {
    case PileType::Timber: return english ? 0.05 : 7.854;
    case PileType::PrecastConcrete: return english ? 0.15 : 23.563;
    default: return english ? 0.49 : 76.97;  // steel
  }
}

double water_unit_weight(bool english) { return english ? 0.0624 : 9.8; }

// A cumulative integral held at the segment boundaries (value[j] at the top
// of segment j, value[N + 1] at the bottom of the last), read at any depth:
// zero above the ground, linear inside a segment, carried on below the last
// segment with the slope of the last segment's bottom value.
class BoundaryIntegral {
 public:
  BoundaryIntegral(const SoilProfile& soil, const double* value, double tail_rate)
      : soil_(soil), value_(value), tail_rate_(tail_rate) {}

  double at(double z) const {
    const int n = soil_.segment_count;
    const double dz = soil_.increment;
    if (n == 0 || z <= 0.0) return 0.0;
    const double bottom = soil_.segment(n).bottom;
    if (z >= bottom) return value_[n + 1] + tail_rate_ * (z - bottom);
    int j = static_cast<int>(z / dz) + 1;
    j = std::clamp(j, 1, n);
    while (j > 1 && soil_.segment(j).top > z) --j;
    while (j < n && soil_.segment(j).bottom < z) ++j;
    const double t = (z - soil_.segment(j).top) / dz;
    return value_[j] + t * (value_[j + 1] - value_[j]);
  }

 private:
  const SoilProfile& soil_;
  const double* value_;
  double tail_rate_;
};

}  // namespace

void prepare_segments(const ProjectInput& project, SoilProfile& soil) {
  const bool english = project.english();
  const double dz = soil.increment;
  double sigma = 0.0;
  for (int j = 1; j <= soil.segment_count; ++j) {
    SoilSegment& s = soil.segments[j];
    s.sigma_top = sigma;
    // English unit weights are in lb/ft3: the increment becomes ksf.
    s.sigma_bot = s.sigma_top + dz * s.unit_weight / (english ? 1000.0 : 1.0);
    sigma = s.sigma_bot;
    if (s.friction_angle < 1e-10 && s.blow_count() > 0.0) {
      const double overburden_psi = english ? s.sigma_bot * 1000.0 / 144.0 : s.sigma_bot / 6.8948;
      s.friction_angle = friction_angle_from_spt(s.blow_count(), overburden_psi);
    }
    if (s.su < 1e-10) s.su = s.qc / 15.0;
  }
}

double cpt_value_at(const CptData& cpt, double depth) {
  return interpolate(std::span<const double>(cpt.depth, static_cast<std::size_t>(cpt.count)),
                     std::span<const double>(cpt.qc, static_cast<std::size_t>(cpt.count)), depth);
}

double cone_resistance(const MethodContext& ctx, int j, double pa) {
  const SoilSegment& s = ctx.soil.segment(j);
  if (s.qc >= 0.00001) return s.qc;
  // A negative value among the CPT points is no cone resistance either.
  if (ctx.cpt.count > 0) return std::max(cpt_value_at(ctx.cpt, s.top), 0.0);
  return 2.8 * s.blow_count() * pa;
}

void compute_node_friction(const MethodContext& ctx, MethodWorkspace& ws) {
  const SoilProfile& soil = ctx.soil;
  const double zfl = ctx.project.zero_friction_length;
  const double dz = ctx.dz();
  for (int k = 1; k <= soil.node_count; ++k) {
    const double z = soil.nodes[k].depth;
    if (soil.segment_count == 0 || z - zfl <= -0.000001) {
      ws.unit_friction[k] = 0.0;
      continue;
    }
    const int j = soil.nodes[k].segment_above;
    const double top = soil.segment(j).top;
    ws.unit_friction[k] = ws.f_top[j] + (z - top) * (ws.f_bot[j] - ws.f_top[j]) / dz;
  }
}

void accumulate_side_resistance(const MethodContext& ctx, MethodWorkspace& ws, bool tapered_perimeter) {
  const SoilProfile& soil = ctx.soil;
  const int m = soil.node_count;
  const double dz = ctx.dz();
  const bool factored_transfer = ctx.project.tz_factor_option == 1;
  const double straight = ctx.pile.perimeter();
  const double taper = std::tan(ctx.pile.taper_angle / kDegreesPerRadian);
  const bool tapered = tapered_perimeter && ctx.pile.taper_angle > 0.0;

  // No unit friction below 0 reaches the sum (a method's formula can give
  // one, e.g. tan(phi - 5) of a sand with phi below 5 degrees).
  for (int k = 1; k <= m; ++k) {
    ws.unit_friction[k] = std::max(ws.unit_friction[k], 0.0);
    ws.friction_limit[k] = std::max(ws.friction_limit[k], 0.0);
  }
  ws.capped_friction[1] = std::min(ws.unit_friction[1], ws.friction_limit[1]);
  ws.side_resistance[1] = 0.0;
  ws.load_transfer[1] = 0.0;
  double q = 0.0;  // unfactored
  double r = 0.0;  // factored
  for (int k = 1; k < m; ++k) {
    const double perimeter =
        tapered ? kPiToFiveDecimals * (ctx.pile.diameter_length() - 2.0 * soil.nodes[k + 1].depth * taper) : straight;
    const double dq_friction = 0.5 * (ws.unit_friction[k] + ws.unit_friction[k + 1]) * perimeter * dz;
    const double dq_limit = 0.5 * (ws.friction_limit[k] + ws.friction_limit[k + 1]) * perimeter * dz;
    const double dq = dq_friction - dq_limit > 0.000001 ? dq_limit : dq_friction;
    ws.capped_friction[k + 1] = std::min(ws.unit_friction[k + 1], ws.friction_limit[k + 1]);
    q += dq;
    r += dq * soil.segment(soil.segment_at_node(k + 1)).friction_factor;
    ws.side_resistance[k + 1] = r;  // the tables carry the factored resistance
    ws.load_transfer[k + 1] = factored_transfer ? r : q;
  }
}

double pile_self_weight(const MethodContext& ctx, double z) {
  const PileGeometry& pile = ctx.pile;
  const bool english = pile.english;
  double area;
  if (pile.section_area > 0.000001) {
    area = english ? pile.section_area / 144.0 : pile.section_area;
  } else if (ctx.project.noncircular) {
    // The ring of the equivalent diameter is not the section of an H-pile.
    area = pile.tip_area;
  } else {
    const double d = pile.diameter / pile.per_length_unit();
    const double id = pile.inner_diameter / pile.per_length_unit();
    area = (d * d - id * id) * kQuarterPi;
  }
  const double gamma_p = pile_unit_weight(pile.pile_type, english);
  const double gamma_w = water_unit_weight(english);
  return area * gamma_p * std::min(z, 0.1) + area * (gamma_p - gamma_w) * std::max(z - 0.1, 0.0);
}

namespace {

// Unit end bearing per segment: 9 Su for clay and silt, then the method's
// own rule. No unit end bearing or inner friction below 0 reaches the sums
// that follow.
void unit_end_bearing(const MethodContext& ctx, const MethodDefinition& method, MethodWorkspace& ws) {
  const int n = ctx.soil.segment_count;
  for (int j = 1; j <= n; ++j) {
    const SoilSegment& s = ctx.soil.segment(j);
    if (s.is_cohesive()) {
      ws.q_top[j] = 9.0 * s.su;
      ws.q_bot[j] = 9.0 * s.su;
    }
  }
  if (method.unit_end_bearing != nullptr) method.unit_end_bearing(ctx, ws);
  for (int j = 1; j <= n; ++j) {
    double* const unit_values[] = {&ws.q_top[j], &ws.q_bot[j], &ws.fi_top[j], &ws.fi_bot[j]};
    for (double* value : unit_values) *value = std::max(*value, 0.0);
  }
}

// The tip resistance of an open pile that the soil plug does not follow:
// the end-bearing force on the pile wall plus the friction of the soil plug
// inside it, along the enhanced end section only.
class UnpluggedResistance {
 public:
  UnpluggedResistance(const MethodContext& ctx, const MethodDefinition& method, const MethodWorkspace& ws)
      : ctx_(ctx), with_inner_(!ctx.project.declared_unplugged()), cumulative_inner_(ctx.soil, inner_, 0.0) {
    const SoilProfile& soil = ctx.soil;
    const PileGeometry& pile = ctx.pile;
    const bool english = ctx.english();
    const double ring_area = (pile.diameter * pile.diameter - pile.end_inner_diameter * pile.end_inner_diameter) *
                             kQuarterPi / (english ? 144.0 : 1000000.0);
    const double wall_area = pile.has_tip_area() ? pile.tip_area : ring_area;
    // The wall of an open pile bears the cone resistance in the cone-based
    // methods, the method's unit end bearing in the others.
    const bool wall_bears_qc = method.index >= MethodIndex::Ngi && method.index <= MethodIndex::Uwa &&
                               pile.end_inner_diameter > 0.0001;
    const double pa = english ? kPaBearingKsf : kPaKpa;
    const double dz = ctx.dz();
    // inner_[j] is the inner friction from the head to the top of segment j.
    inner_[1] = 0.0;
    for (int j = 1; j <= soil.segment_count; ++j) {
      double wall_top;
      double wall_bottom;
      if (wall_bears_qc) {
        const double qc = cone_resistance(ctx, j, pa);
        wall_top = qc * wall_area;
        wall_bottom = qc * wall_area;
      } else {
        wall_top = ws.q_top[j] * wall_area;
        wall_bottom = ws.q_bot[j] * wall_area;
      }
      // Clay and silt take the top value of the inner friction at both ends.
      const double fi_bot = soil.segment(j).is_cohesive() ? ws.fi_top[j] : ws.fi_bot[j];
      inner_[j + 1] = inner_[j] + dz * (ws.fi_top[j] + fi_bot) * 0.5 * kPiToFiveDecimals * pile.end_inner_diameter /
                                      pile.per_length_unit();
      top_[j] = wall_top + (with_inner_ ? inner_[j] : 0.0);
      bottom_[j] = wall_bottom + (with_inner_ ? inner_[j + 1] : 0.0);
    }
  }

  // At node k: linear between the ends of its segment, less the inner
  // friction above the last L_enh of the pile.
  double at(int k) const {
    const SoilProfile& soil = ctx_.soil;
    if (soil.segment_count == 0) return 0.0;
    const double z = soil.nodes[k].depth;
    const int j = soil.nodes[k].segment_above;
    const double t = (z - soil.segment(j).top) / ctx_.dz();
    double unplugged = top_[j] + t * (bottom_[j] - top_[j]);
    const double end_section = ctx_.pile.end_section_length;
    if (with_inner_ && z - end_section > 0.0) unplugged -= cumulative_inner_.at(z - end_section);
    return unplugged;
  }

 private:
  const MethodContext& ctx_;
  bool with_inner_;
  double inner_[kMaxSegments + 2];
  double top_[kMaxSegments + 1];
  double bottom_[kMaxSegments + 1];
  BoundaryIntegral cumulative_inner_;  // read above the tip only
};

// The tip resistance of a plugged (or closed) pile: the full tip area over
// the mean unit end bearing from 1.5 D above to 1.5 D below the node, cut to
// the mean of the layers' maxima.
class PluggedResistance {
 public:
  PluggedResistance(const MethodContext& ctx, const MethodWorkspace& ws)
      : ctx_(ctx),
        cumulative_q_(ctx.soil, integral_q_, ctx.soil.segment_count > 0 ? ws.q_bot[ctx.soil.segment_count] : 0.0),
        cumulative_qmax_(ctx.soil, integral_qmax_,
                         ctx.soil.segment_count > 0 ? ctx.soil.segment(ctx.soil.segment_count).max_unit_bearing
                                                    : 0.0) {
    const SoilProfile& soil = ctx.soil;
    const double dz = ctx.dz();
    integral_q_[1] = 0.0;
    integral_qmax_[1] = 0.0;
    for (int j = 1; j <= soil.segment_count; ++j) {
      integral_q_[j + 1] = integral_q_[j] + 0.5 * (ws.q_top[j] + ws.q_bot[j]) * dz;
      integral_qmax_[j + 1] = integral_qmax_[j] + soil.segment(j).max_unit_bearing * dz;
    }
    const PileGeometry& pile = ctx.pile;
    taper_ = pile.taper_angle > 0.0 ? std::tan(pile.taper_angle * kRadiansPerDegree) : 0.0;
  }

  double at(int k) const {
    const PileGeometry& pile = ctx_.pile;
    const double d = pile.diameter_length();
    if (!(d > 0.0)) return 0.0;
    const double z = ctx_.soil.nodes[k].depth;
    const double tip_diameter = d - 2.0 * z * taper_;
    const double tip_area = pile.has_tip_area() ? pile.tip_area : kQuarterPi * tip_diameter * tip_diameter;
    const double upper = z - 1.5 * d;
    const double lower = z + 1.5 * d;
    const double plugged = tip_area * (cumulative_q_.at(lower) - cumulative_q_.at(upper)) / (3.0 * d);
    const double limit = tip_area * (cumulative_qmax_.at(lower) - cumulative_qmax_.at(upper)) / (3.0 * d);
    return plugged - limit > 0.000001 ? limit : plugged;
  }

 private:
  const MethodContext& ctx_;
  double integral_q_[kMaxSegments + 2];
  double integral_qmax_[kMaxSegments + 2];
  BoundaryIntegral cumulative_q_;
  BoundaryIntegral cumulative_qmax_;
  double taper_ = 0.0;
};

// The end bearing at a node and its plug status, from the unplugged and the
// plugged resistance: a closed section is plugged; an open one takes the
// smaller of the two unless the project declares the plug.
struct PlugDecision {
  double end_bearing;
  int status;
};

PlugDecision decide_plug(const MethodContext& ctx, double unplugged, double plugged) {
  const PileGeometry& pile = ctx.pile;
  const bool closed = pile.inner_diameter < 1e-10 || pile.end_inner_diameter < 1e-10;
  if (closed || !(unplugged - plugged <= 0.000001)) return {plugged, kPlugged};
  if (ctx.project.declared_plugged()) return {plugged, kPlugged};
  // An enhanced end section closed at its tip counts as plugged.
  const bool plugged_by_end_section = pile.end_inner_diameter < 0.0001 && pile.end_section_length > 0.0001;
  if (ctx.project.declared_unplugged()) return {unplugged, kUnplugged};
  return {unplugged, plugged_by_end_section ? kPlugged : kUnplugged};
}

}  // namespace

void assemble_capacity(const MethodContext& ctx, const MethodDefinition& method, MethodWorkspace& ws) {
  unit_end_bearing(ctx, method, ws);
  const UnpluggedResistance unplugged(ctx, method, ws);
  const PluggedResistance plugged(ctx, ws);
  for (int k = 1; k <= ctx.soil.node_count; ++k) {
    const PlugDecision tip = decide_plug(ctx, unplugged.at(k), plugged.at(k));
    // Under tension the self weight stands in the end-bearing column.
    ws.end_bearing[k] = ctx.tension() ? pile_self_weight(ctx, ctx.soil.nodes[k].depth) : tip.end_bearing;
    ws.plug_status[k] = tip.status;
  }
}

}  // namespace orvex
