#pragma once

#include <string>
#include <vector>

namespace orvex::test {

// Soil values at the top or the bottom of a layer, in the units of the file
// (English: lb/ft2, lb/ft3; S.I.: kPa, kN/m3).
struct SoilValues {
  double ko = 0.0;
  double unit_weight = 0.0;
  double friction_angle = 0.0;
  double nq = 0.0;
  double su = 0.0;
  double su_remolded = 0.0;
  double blow_count = 0.0;
  double ysr = 0.0;
  double plasticity_index = 0.0;
  double qc = 0.0;
  double user_friction = 0.0;
  double user_end_bearing = 0.0;
};

// One soil layer as the shell's layer table holds it.
struct SampleLayer {
  int soil_type = 1;  // 1 sand, 2 clay, 3 silt
  double bottom = 0.0;
  SoilValues top;
  SoilValues bottom_values;
  double max_friction = 0.0;  // 0: no limit
  double max_bearing = 0.0;
  double friction_factor = 1.0;
  double bearing_factor = 1.0;

  // A layer with the same values at its top and bottom.
  static SampleLayer uniform(int soil_type, double bottom, const SoilValues& values) {
    SampleLayer layer;
    layer.soil_type = soil_type;
    layer.bottom = bottom;
    layer.top = values;
    layer.bottom_values = values;
    return layer;
  }
};

// A project as the shell would save it; the defaults are those of a new
// project (English units, API RP-2A, a 12 in closed steel pipe 40 ft long).
struct SampleProject {
  std::string title = "New Pile";
  std::string designer;
  std::string job_number;
  int units = 1;
  int print_interval = 1;
  double perimeter = 0.0;
  double tip_area = 0.0;
  double outer_diameter = 12.0;
  double inner_diameter = 0.0;
  double elastic_modulus = 29000000.0;
  double total_length = 40.0;
  double stickup_length = 0.0;
  double end_section_length = 0.0;
  double end_section_inner_diameter = 0.0;
  double zero_friction_length = 0.0;
  double increment = 1.0;
  int pile_type = 1;
  double taper_angle = 0.0;
  int load_transfer_method = 4;
  int tz_factor_option = 0;
  int methods[9] = {0, 0, 0, 1, 0, 0, 0, 0, 0};
  double section_area = 0.0;
  std::vector<SampleLayer> layers;
  std::vector<double> tz_depths;  // empty: TzPrintFlag 0
  int loading_type = 0;
  double tension_factor = 1.0;
  int clay_drained = 0;
  int plug_option = 0;
  int area_mode = 0;
  std::vector<std::pair<double, double>> area_rows;
  int critical_depth_option = 0;
  double critical_depth = 0.0;

  // Selects exactly the given method codes (1 FHWA ... 9 UWA).
  SampleProject& only(std::initializer_list<int> codes);
};

// The project input file text, laid out as the shell writes it.
std::string project_file_text(const SampleProject& project);

// A companion CPT file: flag 1 or 2 and the points (depth, qc), written
// with the digits the shell keeps (the engine reads the values free-form).
std::string cpt_file_text(int units, const std::vector<std::pair<double, double>>& points);

}  // namespace orvex::test
