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

void assemble_capacity(const MethodContext& ctx, const MethodDefinition& method, MethodWorkspace& ws) {
  const SoilProfile& soil = ctx.soil;
  const PileGeometry& pile = ctx.pile;
  const int n = soil.segment_count;
  const int m = soil.node_count;
  const double dz = ctx.dz();
  const double unit = pile.per_length_unit();
  const bool english = ctx.english();

  // Unit end bearing: 9 Su for clay and silt, then the method's own rule.
  for (int j = 1; j <= n; ++j) {
    const SoilSegment& s = soil.segment(j);
    if (s.is_cohesive()) {
      ws.q_top[j] = 9.0 * s.su;
      ws.q_bot[j] = 9.0 * s.su;
    }
  }
  if (method.unit_end_bearing != nullptr) method.unit_end_bearing(ctx, ws);
  // No unit end bearing or inner friction below 0 reaches the sums below.
  for (int j = 1; j <= n; ++j) {
    double* const unit_values[] = {&ws.q_top[j], &ws.q_bot[j], &ws.fi_top[j], &ws.fi_bot[j]};
    for (double* value : unit_values) *value = std::max(*value, 0.0);
  }

  // Wall force, inner plug friction and unplugged resistance at segment ends.
  // Fi[j] is the inner friction from the head to the top of segment j.
  double wall_force_top[kMaxSegments + 1];
  double wall_force_bot[kMaxSegments + 1];
  double inner[kMaxSegments + 2];
  const double ring_area = (pile.diameter * pile.diameter - pile.end_inner_diameter * pile.end_inner_diameter) *
                           kQuarterPi / (english ? 144.0 : 1000000.0);
  const double wall_area = pile.has_tip_area() ? pile.tip_area : ring_area;
  const bool wall_bears_qc = method.index >= MethodIndex::Ngi && method.index <= MethodIndex::Uwa &&
                             pile.end_inner_diameter > 0.0001;
  const double pa = english ? kPaBearingKsf : kPaKpa;
  inner[1] = 0.0;
  for (int j = 1; j <= n; ++j) {
    const bool cohesive = soil.segment(j).is_cohesive();
    if (wall_bears_qc) {
      const double qc = cone_resistance(ctx, j, pa);
      wall_force_top[j] = qc * wall_area;
      wall_force_bot[j] = qc * wall_area;
    } else {
      wall_force_top[j] = ws.q_top[j] * wall_area;
      wall_force_bot[j] = ws.q_bot[j] * wall_area;
    }
    // Clay and silt take the top value of the inner friction at both ends.
    const double fi_bot = cohesive ? ws.fi_top[j] : ws.fi_bot[j];
    inner[j + 1] = inner[j] + dz * (ws.fi_top[j] + fi_bot) * 0.5 * kPiToFiveDecimals * pile.end_inner_diameter / unit;
  }
  const bool with_inner = !ctx.project.declared_unplugged();
  double unplugged_top[kMaxSegments + 1];
  double unplugged_bot[kMaxSegments + 1];
  for (int j = 1; j <= n; ++j) {
    unplugged_top[j] = wall_force_top[j] + (with_inner ? inner[j] : 0.0);
    unplugged_bot[j] = wall_force_bot[j] + (with_inner ? inner[j + 1] : 0.0);
  }

  // Cumulative integrals of q and qmax over the depth, for the averages of
  // the plugged resistance.
  double integral_q[kMaxSegments + 2];
  double integral_qmax[kMaxSegments + 2];
  integral_q[1] = 0.0;
  integral_qmax[1] = 0.0;
  for (int j = 1; j <= n; ++j) {
    const SoilSegment& s = soil.segment(j);
    integral_q[j + 1] = integral_q[j] + 0.5 * (ws.q_top[j] + ws.q_bot[j]) * dz;
    integral_qmax[j + 1] = integral_qmax[j] + s.max_unit_bearing * dz;
  }
  const BoundaryIntegral cumulative_inner(soil, inner, 0.0);  // read above the tip only
  const BoundaryIntegral cumulative_q(soil, integral_q, n > 0 ? ws.q_bot[n] : 0.0);
  const BoundaryIntegral cumulative_qmax(soil, integral_qmax, n > 0 ? soil.segment(n).max_unit_bearing : 0.0);

  const double d = pile.diameter_length();
  const double taper = pile.taper_angle > 0.0 ? std::tan(pile.taper_angle * kRadiansPerDegree) : 0.0;
  const bool closed = pile.inner_diameter < 1e-10 || pile.end_inner_diameter < 1e-10;
  const bool plugged_by_end_section = pile.end_inner_diameter < 0.0001 && pile.end_section_length > 0.0001;

  for (int k = 1; k <= m; ++k) {
    const double z = soil.nodes[k].depth;
    // Unplugged: wall plus the inner friction along the last L_enh.
    double unplugged = 0.0;
    if (n > 0) {
      const int j = soil.nodes[k].segment_above;
      const double t = (z - soil.segment(j).top) / dz;
      unplugged = unplugged_top[j] + t * (unplugged_bot[j] - unplugged_top[j]);
      if (with_inner && z - pile.end_section_length > 0.0) {
        unplugged -= cumulative_inner.at(z - pile.end_section_length);
      }
    }
    // Plugged: the full tip area over the mean end bearing of +-1.5 D.
    const double tip_diameter = d - 2.0 * z * taper;
    const double tip_area = pile.has_tip_area() ? pile.tip_area : kQuarterPi * tip_diameter * tip_diameter;
    double plugged = 0.0;
    if (d > 0.0) {
      const double upper = z - 1.5 * d;
      const double lower = z + 1.5 * d;
      plugged = tip_area * (cumulative_q.at(lower) - cumulative_q.at(upper)) / (3.0 * d);
      const double limit = tip_area * (cumulative_qmax.at(lower) - cumulative_qmax.at(upper)) / (3.0 * d);
      if (plugged - limit > 0.000001) plugged = limit;
    }

    double end_bearing;
    int status;
    if (closed) {
      end_bearing = plugged;
      status = kPlugged;
    } else if (unplugged - plugged <= 0.000001) {
      end_bearing = unplugged;
      status = plugged_by_end_section ? kPlugged : kUnplugged;
      if (ctx.project.declared_plugged()) {
        end_bearing = plugged;
        status = kPlugged;
      } else if (ctx.project.declared_unplugged()) {
        status = kUnplugged;
      }
    } else {
      end_bearing = plugged;
      status = kPlugged;
    }
    if (ctx.tension()) end_bearing = pile_self_weight(ctx, z);
    ws.end_bearing[k] = end_bearing;
    ws.plug_status[k] = status;
  }
}

}  // namespace orvex
