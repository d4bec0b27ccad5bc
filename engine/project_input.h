#pragma once

#include <cstdio>
#include <string_view>

#include "engine_limits.h"
#include "project_codes.h"

namespace orvex {

// One soil point (top or bottom of a layer), after the read-time conversions:
// English stresses in kip/ft2, S.I. in kPa.
struct SoilPointRecord {
  double depth = 0.0;              // A1, ft / m
  SoilType soil_type = SoilType::Sand;  // A2
  double ko = 0.0;                 // A3
  double unit_weight = 0.0;        // A4, lb/ft3 / kN/m3 (effective)
  double friction_angle = 0.0;     // A5, degrees
  double nq = 0.0;                 // A6
  double max_unit_friction = 0.0;  // B1; kNoLimit when the file gave 0
  double max_unit_bearing = 0.0;   // B2; kNoLimit when the file gave 0
  double undrained_strength = 0.0; // B3
  double remolded_strength = 0.0;  // B4; 0 for sand and silt (blow count moved to B5)
  double b5 = 0.0;                 // B5: SPT blow count (sand, silt) or yield stress ratio (clay)
  double plasticity_index = 0.0;   // B6, %
  double cone_resistance = 0.0;    // B7 as read: lb/ft2 / kPa
  double user_unit_friction = 0.0; // B8 as read: lb/ft2 / kPa
  double user_end_bearing = 0.0;   // B9 as read: lb/ft2 / kPa
  double friction_factor = 1.0;    // B10, LRFD factor on side friction
  double bearing_factor = 1.0;     // B11, LRFD factor on end bearing
  double max_unit_friction_as_written = 0.0;  // B1 in file units (9999 asks for the API table)
  bool no_friction_limit = false;
  bool no_bearing_limit = false;
};

// The project input file as the engine reads it. Field names follow the
// records of the file; values are those after the read-time conversions.
struct ProjectInput {
  char title[73] = {};       // 72 characters, blank padded
  char designer[73] = {};
  char job_number[73] = {};

  // ControlRecord
  Units units = Units::English;
  int print_interval = 1;
  int soil_point_count = 0;

  // PileSectionRecord
  double perimeter = 0.0;            // in / mm; > 1E-10 makes the section noncircular
  double tip_area = 0.0;             // ft2 / m2 (English input in2 divided by 144)
  double outer_diameter = 0.0;       // in / mm; equivalent diameter of a noncircular section
  double inner_diameter = 0.0;       // in / mm; 0 for a noncircular section
  double elastic_modulus = 0.0;      // lb/in2 / kPa
  double total_length = 0.0;         // ft / m
  double stickup_length = 0.0;       // ft / m
  double outer_diameter_as_read = 0.0;  // for the echo
  double tip_area_as_read = 0.0;        // in2 / m2, for the echo
  bool noncircular = false;

  // EnhancedEndRecord (whole pile when there is no enhanced end section)
  double end_section_length = 0.0;          // ft / m
  double end_section_inner_diameter = 0.0;  // in / mm

  // PileOptionsRecord
  double zero_friction_length = 0.0;  // ft / m
  double increment = 1.0;             // ft / m
  PileType pile_type = PileType::SteelPipe;
  double taper_angle = 0.0;           // degrees
  MethodCode load_transfer_method = MethodCode::Api;
  int reserved = 1;
  int tz_factor_option = 0;

  // MethodFlagsRecord, in file order: FHWA, USACE, Lambda, API, user, NGI, ICP, Fugro, UWA
  int capacity_methods[kMethodCount] = {};

  // ProfileRecord
  double profile_bottom_depth = 0.0;  // ft / m
  double section_area = 0.0;          // in2 / m2 as read

  SoilPointRecord points[kMaxSoilPoints];

  // TzPrintRecord
  int tz_print_flag = 0;
  int tz_depth_count = 0;
  double tz_depths[kMaxTzDepths] = {};

  // LoadingRecord
  Loading loading = Loading::Compression;
  double tension_factor = 1.0;

  // PlugRecord
  int clay_drained = 0;
  int plug_option = 0;         // 0 computed, 1 plugged, 2 unplugged

  // SectionTableRecord
  int area_row_count = 0;
  int area_mode = 0;           // 0 from section, 1 constant SectionArea, 2 table
  double area_distance[kMaxAreaRows] = {};  // ft / m from the pile head
  double area_value[kMaxAreaRows] = {};     // in2 / m2

  // CriticalDepthRecord
  int critical_depth_option = 0;
  double critical_depth = 0.0;

  bool english() const { return units == Units::English; }
  bool tension() const { return loading == Loading::Tension; }
  // PlugOption 1 declares every open pile plugged, 2 unplugged; any other
  // value leaves the plug to the computation.
  bool declared_plugged() const { return plug_option == 1; }
  bool declared_unplugged() const { return plug_option == 2; }
  bool drained_clay() const { return clay_drained == 1; }
  bool method_selected(MethodCode code) const { return capacity_methods[static_cast<int>(code) - 1] == 1; }
  double embedded_length() const { return total_length - stickup_length; }
  // Outside diameter in the length unit (ft or m).
  double diameter_in_length_unit() const {
    return english() ? outer_diameter / 12.0 : outer_diameter / 1000.0;
  }
  // Embedded length plus two pile diameters.
  double required_soil_depth() const { return embedded_length() + 2.0 * diameter_in_length_unit(); }
};

// Points of the companion CPT file: depth (ft / m) and cone resistance
// (ksf / kPa), ordered by depth.
struct CptData {
  int count = 0;
  double depth[kMaxCptPoints] = {};
  double qc[kMaxCptPoints] = {};
};

// Reads the project input file; raises InputError on a file it cannot use.
void read_project_input(std::FILE* file, std::string_view file_name, ProjectInput& project);

// Reads the companion CPT file; raises InputError on a file it cannot use.
void read_cpt_data(std::FILE* file, std::string_view file_name, CptData& cpt);

}  // namespace orvex
