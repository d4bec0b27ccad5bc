#include "capacity_driver.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <new>

#include "methods/capacity_framework.h"
#include "methods/method_registry.h"
#include "unit_labels.h"

namespace orvex {

namespace {

// Properties of a soil point that vary linearly within a layer.
struct PointValue {
  double SoilPointRecord::*point;
  double SoilSegment::*segment;
};

constexpr PointValue kInterpolated[] = {
    {&SoilPointRecord::ko, &SoilSegment::ko},
    {&SoilPointRecord::unit_weight, &SoilSegment::unit_weight},
    {&SoilPointRecord::friction_angle, &SoilSegment::friction_angle},
    {&SoilPointRecord::nq, &SoilSegment::nq},
    {&SoilPointRecord::max_unit_friction, &SoilSegment::max_unit_friction},
    {&SoilPointRecord::max_unit_bearing, &SoilSegment::max_unit_bearing},
    {&SoilPointRecord::undrained_strength, &SoilSegment::su},
    {&SoilPointRecord::remolded_strength, &SoilSegment::su_remolded},
    {&SoilPointRecord::b5, &SoilSegment::b5},
    {&SoilPointRecord::plasticity_index, &SoilSegment::plasticity_index},
    {&SoilPointRecord::cone_resistance, &SoilSegment::qc},
    {&SoilPointRecord::user_unit_friction, &SoilSegment::user_unit_friction},
    {&SoilPointRecord::user_end_bearing, &SoilSegment::user_end_bearing},
    {&SoilPointRecord::friction_factor, &SoilSegment::friction_factor},
    {&SoilPointRecord::bearing_factor, &SoilSegment::bearing_factor},
    {&SoilPointRecord::max_unit_friction_as_written, &SoilSegment::max_unit_friction_as_written},
};

// A layer's line extended below its lower point (a segment whose mid-depth
// lies beyond the points that define it) can fall below 0. Strengths, cone
// resistance, blow count, plasticity index, the layer's maxima and the
// user's unit values cannot be negative: they are held at 0 here, where the
// segment is built, so that no method ever sees a negative one. The yield
// stress ratio of clay is left as it comes: the cone-based methods warn of
// a negative one.
void hold_at_zero(SoilSegment& s) {
  double* const kept[] = {&s.su, &s.su_remolded, &s.qc, &s.plasticity_index, &s.max_unit_friction,
                          &s.max_unit_bearing, &s.user_unit_friction, &s.user_end_bearing};
  for (double* value : kept) *value = std::max(*value, 0.0);
  if (s.soil_type != SoilType::Clay) s.b5 = std::max(s.b5, 0.0);  // the blow count of sand and silt
}

void reset(MethodWorkspace& ws) {
  ws.~MethodWorkspace();
  new (&ws) MethodWorkspace();
}

bool has_user_values(const SoilProfile& soil) {
  for (int j = 1; j <= soil.segment_count; ++j) {
    if (soil.segment(j).user_unit_friction != 0.0 || soil.segment(j).user_end_bearing != 0.0) return true;
  }
  return false;
}

class Driver {
 public:
  Driver(CapacityRun& run, int segment_count, ReportWriter& report, ReportWriter& plot)
      : run_(run),
        p_(run.project),
        soil_(run.soil),
        pile_(make_pile_geometry(run.project)),
        ctx_{run.project, run.cpt, run.soil, pile_, report},
        report_(report),
        plot_(plot),
        segment_count_(segment_count) {}

  // The profile is built once: the methods read it and never write it, so
  // both passes see the same segments.
  void run() {
    build_soil_profile(p_, segment_count_, soil_);
    prepare_segments(p_, soil_);
    rows_ = printed_rows(soil_.node_count, p_.print_interval);
    write_plot_header();
    run_pass_one();
    run_pass_two();
    hand_over();
  }

 private:
  MethodWorkspace& workspace(MethodIndex index) { return run_.workspaces[static_cast<int>(index)]; }

  void write_plot_header() {
    long long selected = 0;
    for (const MethodDefinition& m : methods_in_report_order()) {
      if (p_.method_selected(m.code)) ++selected;
    }
    plot_.write_free_integers({selected, rows_.count, static_cast<long long>(p_.units),
                               static_cast<long long>(p_.load_transfer_method)});
  }

  void run_pass_one() {
    const MethodDefinition& general = method_by_index(MethodIndex::General);
    MethodWorkspace& general_ws = workspace(MethodIndex::General);
    reset(general_ws);
    if (has_user_values(soil_)) {
      general.side_friction(ctx_, general_ws);
      if (p_.tension()) assemble_capacity(ctx_, general, general_ws);
      for (int k = 1; k <= soil_.node_count; ++k) {
        // The user's values carry no reduction factor on end bearing.
        general_ws.end_bearing_reduced[k] = general_ws.end_bearing[k];
        general_ws.capacity[k] = general_ws.side_resistance[k] + general_ws.end_bearing[k];
      }
      general_ws.computed = true;
    }
    // A selected general method without user values prints zeros, so that
    // the plot file holds as many blocks as its header counts.
    if (p_.method_selected(general.code)) print(general, general_ws);

    constexpr MethodIndex kPassOne[] = {MethodIndex::Fhwa, MethodIndex::Usace, MethodIndex::RevisedLambda};
    for (MethodIndex index : kPassOne) compute(method_by_index(index));
    for (MethodIndex index : kPassOne) {
      const MethodDefinition& m = method_by_index(index);
      if (p_.method_selected(m.code)) print(m, workspace(index));
    }
  }

  void run_pass_two() {
    constexpr MethodIndex kPassTwo[] = {MethodIndex::Api, MethodIndex::Ngi, MethodIndex::Icp, MethodIndex::Fugro,
                                        MethodIndex::Uwa};
    for (MethodIndex index : kPassTwo) {
      const MethodDefinition& m = method_by_index(index);
      compute(m);
      if (p_.method_selected(m.code)) print(m, workspace(index));
    }
  }

  // A method's own stage, the capacity assembly, and the reduction factor on
  // end bearing of the segment at each node.
  void compute(const MethodDefinition& m) {
    MethodWorkspace& ws = workspace(m.index);
    reset(ws);
    if (soil_.segment_count > 0) {
      m.side_friction(ctx_, ws);
      assemble_capacity(ctx_, m, ws);
    }
    const bool reduced_transfer = p_.tz_factor_option == 1;
    for (int k = 1; k <= soil_.node_count; ++k) {
      const double factor =
          soil_.segment_count > 0 ? soil_.segment(soil_.segment_at_node(k)).bearing_factor : 1.0;
      ws.end_bearing_reduced[k] = ws.end_bearing[k] * factor;
      ws.capacity[k] = ws.side_resistance[k] + ws.end_bearing_reduced[k];
      ws.transfer_end_bearing[k] = reduced_transfer ? ws.end_bearing_reduced[k] : ws.end_bearing[k];
    }
    ws.computed = true;
  }

  void print(const MethodDefinition& m, const MethodWorkspace& ws) {
    const UnitLabels& u = unit_labels(p_.units);
    char layout[512];
    std::snprintf(layout, sizeof layout, "/,/,/,%dX,%d('*'),/,%dX,A,/,%dX,%d('*'),/,/,%s", m.heading_indent,
                  m.heading_stars, m.heading_indent, m.heading_indent, m.heading_stars,
                  p_.tension() ? "10X,'   PILE       TOTAL SKIN       SELF      ULTIMATE',/,"
                                 "10X,'PENETRATION   FRICTION        WEIGHT     CAPACITY',/,"
                               : "10X,'   PILE       TOTAL SKIN       END       ULTIMATE',/,"
                                 "10X,'PENETRATION   FRICTION       BEARING     CAPACITY',/,");
    std::snprintf(layout + std::strlen(layout), sizeof layout - std::strlen(layout), "10X,4X,A3,10X,A3,11X,A3,10X,A3");
    report_.write(layout, {m.heading, u.length, u.force, u.force, u.force});

    // The rows of the table, "*" after the end bearing where the friction of
    // the soil plug governs the tip, and of the plot block.
    static constexpr Layout kRow("11X,F7.2,6X,F8.1,6X,F8.1,4X,F9.1");
    static constexpr Layout kPlugRow("11X,F7.2,6X,F8.1,6X,F8.1,'*',3X,F9.1");
    static constexpr Layout kPlotRow("2X,F7.2,2X,F8.1,2X,F8.1,2X,F9.1,2X,F9.3");
    const bool general = m.index == MethodIndex::General;
    for (int r = 0; r < rows_.count; ++r) {
      const int k = rows_.node[r];
      const bool plug_governs = !general && ws.plug_status[k] == kUnplugged;
      report_.write(plug_governs ? kPlugRow : kRow,
                    {soil_.nodes[k].depth, ws.side_resistance[k], ws.end_bearing_reduced[k], ws.capacity[k]});
    }
    for (int r = 0; r < rows_.count; ++r) {
      const int k = rows_.node[r];
      plot_.write(kPlotRow, {soil_.nodes[k].depth, ws.side_resistance[k], ws.end_bearing_reduced[k], ws.capacity[k],
                             ws.capped_friction[k]});
    }
  }

  void hand_over() {
    const MethodDefinition& m = method_by_code(p_.load_transfer_method);
    const MethodWorkspace& ws = workspace(m.index);
    SettlementInput& out = run_.settlement;
    out.node_count = soil_.node_count;
    out.increment = soil_.increment;
    out.printed_row_count = rows_.count;
    for (int k = 1; k <= soil_.node_count; ++k) out.cumulative_side_resistance[k] = ws.load_transfer[k];
    out.tip_end_bearing = soil_.node_count > 0 ? ws.transfer_end_bearing[soil_.node_count] : 0.0;
  }

  CapacityRun& run_;
  ProjectInput& p_;
  SoilProfile& soil_;
  PileGeometry pile_;
  MethodContext ctx_;
  ReportWriter& report_;
  ReportWriter& plot_;
  int segment_count_;
  PrintedRows rows_;
};

}  // namespace

PrintedRows printed_rows(int node_count, int print_interval) {
  PrintedRows rows;
  const long long m = node_count;
  const long long p = print_interval < 1 ? 1 : print_interval;
  const long long c = (m + p - 1) / p;
  for (long long i = 0; i < c && rows.count < kMaxNodes; ++i) rows.node[rows.count++] = static_cast<int>(1 + i * p);
  if (c > 0 && 1 + (c - 1) * p < m && rows.count <= kMaxNodes) rows.node[rows.count++] = node_count;
  return rows;
}

void snap_layers(ProjectInput& project) {
  const double dz = project.increment;
  for (int k = 0; k + 1 < project.soil_point_count; ++k) {
    double& next = project.points[k + 1].depth;
    const double here = project.points[k].depth;
    const double diff = next - here;
    if (diff < 0.5 * dz) {
      next = here;
    } else if (diff < dz) {
      next = here + dz;
    }
  }
}

long long segment_count(const ProjectInput& project) {
  const double q = project.profile_bottom_depth / project.increment + 0.000001;
  if (!(q < 1e15)) return 1000000000000000LL;  // far beyond any table; also infinity
  if (q < 0.0) return 0;
  return static_cast<long long>(q);
}

void build_soil_profile(const ProjectInput& project, int segment_count, SoilProfile& soil) {
  const double dz = project.increment;
  const bool english = project.english();
  const int points = project.soil_point_count;
  soil.increment = dz;
  soil.segment_count = segment_count;
  double z = 0.0;
  int i = 0;  // upper point of the pair in use (0-based), never moves back
  for (int j = 1; j <= segment_count; ++j) {
    while (i < points - 2 && project.points[i + 1].depth - z <= 0.000001) ++i;
    const SoilPointRecord& a = project.points[i];
    const SoilPointRecord& b = project.points[i + 1];
    const double mid = z + 0.5 * dz;
    const double span = b.depth - a.depth;
    SoilSegment& s = soil.segments[j];
    s = SoilSegment{};
    s.top = z;
    s.bottom = z + dz;
    s.soil_type = a.soil_type;
    for (const PointValue& v : kInterpolated) {
      const double va = a.*v.point;
      const double vb = b.*v.point;
      // The mid-depth may lie below the lower point: the line is extended.
      s.*v.segment = span != 0.0 ? va + (vb - va) / span * (mid - a.depth) : va;
    }
    if (english) {
      // Cone resistance and user values are read in lb/ft2.
      s.qc /= 1000.0;
      s.user_unit_friction /= 1000.0;
      s.user_end_bearing /= 1000.0;
    }
    hold_at_zero(s);
    z += dz;
  }

  const double length = project.embedded_length();
  const double q = length / dz + 0.000001;
  long long m = q > 0.0 && q < 1e15 ? static_cast<long long>(q) + 1 : 1;
  if (m > segment_count + 1) m = segment_count + 1;
  if (m > kMaxNodes) m = kMaxNodes;
  if (m < 1) m = 1;
  soil.node_count = static_cast<int>(m);
  for (int k = 1; k <= soil.node_count; ++k) {
    PileNode& node = soil.nodes[k];
    node.depth = (k - 1) * dz;
    node.segment_above = soil.segment_above(node.depth);
    node.soil_type = segment_count > 0 ? soil.segment(node.segment_above).soil_type : SoilType::Sand;
  }
}

void write_results_heading(ReportWriter& report) {
  report.write("/,/,/,'1',/,10X,22('*'),/,10X,'* COMPUTATION RESULT *',/,10X,22('*')");
}

void run_capacity_driver(CapacityRun& run, int segment_count, ReportWriter& report, ReportWriter& plot) {
  Driver(run, segment_count, report, plot).run();
}

}  // namespace orvex
