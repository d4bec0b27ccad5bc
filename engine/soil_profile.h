#pragma once

#include "engine_limits.h"
#include "project_codes.h"

namespace orvex {

// One increment of the soil column. Properties are interpolated at the
// segment's mid-depth from the soil points; stresses and strengths are in the
// run's stress unit (ksf or kPa), lengths in ft or m.
struct SoilSegment {
  double top = 0.0;     // depth of the top, ft / m
  double bottom = 0.0;  // depth of the bottom
  SoilType soil_type = SoilType::Sand;  // of the upper soil point
  double ko = 0.0;
  double unit_weight = 0.0;      // effective, lb/ft3 / kN/m3
  double friction_angle = 0.0;   // degrees
  double nq = 0.0;
  double max_unit_friction = 0.0;  // kNoLimit when unlimited
  double max_unit_bearing = 0.0;   // kNoLimit when unlimited
  double su = 0.0;                 // undrained shear strength
  double su_remolded = 0.0;
  double b5 = 0.0;                 // SPT blow count (sand, silt) or yield stress ratio (clay)
  double plasticity_index = 0.0;   // %
  double qc = 0.0;                 // cone resistance, ksf / kPa
  double user_unit_friction = 0.0; // ksf / kPa
  double user_end_bearing = 0.0;   // ksf / kPa
  double friction_factor = 1.0;    // LRFD factor on side friction
  double bearing_factor = 1.0;     // LRFD factor on end bearing
  double max_unit_friction_as_written = 0.0;  // file value (9999 asks for the API table)
  double sigma_top = 0.0;          // effective vertical stress at the top
  double sigma_bot = 0.0;          // effective vertical stress at the bottom

  bool is_sand() const { return soil_type == SoilType::Sand; }
  // Clay and silt alike: every rule for cohesive soil applies to both.
  bool is_cohesive() const { return soil_type != SoilType::Sand; }
  // SPT blow count; clay points hold the yield stress ratio in its place.
  double blow_count() const { return soil_type == SoilType::Clay ? 0.0 : b5; }
  double yield_stress_ratio() const { return b5; }
};

// A node of the embedded pile, every increment from the ground surface down.
struct PileNode {
  double depth = 0.0;  // ft / m
  SoilType soil_type = SoilType::Sand;
  // The segment that holds the node, a node on a boundary belonging to the
  // segment above it (segment_above of its depth), found once when the
  // profile is built.
  int segment_above = 1;
};

// The soil column and the pile nodes of one run, built once by the capacity
// driver and read by every method. Indices are 1-based as in the
// engineering formulas: segment j holds the soil from top(j) to top(j) + dz,
// node k stands at (k - 1) * dz.
struct SoilProfile {
  int segment_count = 0;
  int node_count = 0;
  double increment = 1.0;
  SoilSegment segments[kMaxSegments + 1];  // [0] unused
  PileNode nodes[kMaxNodes + 1];           // [0] unused

  const SoilSegment& segment(int j) const { return segments[j]; }

  // The segment whose top is node k; a node below the last built segment
  // (the tip when the profile ends less than one increment below it) uses
  // the last segment.
  int segment_at_node(int k) const { return k < segment_count ? k : segment_count; }

  // The segment that holds depth z, a depth on a boundary belonging to the
  // segment above it: the first segment whose bottom is not more than
  // 0.000001 above z (segment 1 near the surface, the last one below it).
  // Logarithmic in the segment count; for a node, PileNode::segment_above
  // holds the answer.
  int segment_above(double z) const;
};

}  // namespace orvex
