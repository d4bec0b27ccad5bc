/*
 * Turns a SampleProject into the text of a project input file, and a list of (depth, qc) pairs
 * into the text of a CPT file, with CRLF line ends. project_file_text writes the header and pile
 * lines, the nine method flags, two soil points per layer through soil_point, then the t-z,
 * loading, area and critical-depth lines, in that fixed order. soil_point writes "0.0" into the
 * fields the layer's soil type does not use, so the text depends on soil_type as well as on the
 * values.
 */
#include "project_builder.h"

#include <cstdio>

namespace orvex::test {

namespace {

// Keeps up to 10 significant digits and drops trailing zeros: 0.5 gives "0.5" and 29000000 gives
// "29000000". %g uses exponent form only for exponents below -4 or of 10 and above.
std::string g(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.10g", value);
  return text;
}

void values(std::string& out, std::initializer_list<std::string> items) {
  for (const std::string& item : items) out += item + " ";
}

void soil_point(std::string& out, const SampleLayer& layer, double depth, bool first_top, const SoilValues& v) {
  const bool sand = layer.soil_type == 1;
  const bool clay = layer.soil_type == 2;
  const bool silt = layer.soil_type == 3;
  // The first layer's top point is always written as "0.0", whatever depth is passed in.
  out += first_top ? "0.0 " : g(depth) + " ";
  values(out, {std::to_string(layer.soil_type), clay ? "0.0" : g(v.ko), g(v.unit_weight),
               clay ? "0.0" : g(v.friction_angle), sand ? g(v.nq) : "0.0"});
  out += "\r\n";
  values(out, {g(layer.max_friction), g(layer.max_bearing), sand ? "0.0" : g(v.su),
               clay ? g(v.su_remolded) : std::to_string(static_cast<long long>(v.blow_count)),
               clay ? g(v.ysr) : "0.0", clay ? g(v.plasticity_index) : "0.0", silt ? "0.0" : g(v.qc),
               silt ? "0.0" : g(v.user_friction), silt ? "0.0" : g(v.user_end_bearing), g(layer.friction_factor),
               g(layer.bearing_factor)});
  out += "\r\n";
}

}  // namespace

SampleProject& SampleProject::only(std::initializer_list<int> codes) {
  for (int& m : methods) m = 0;
  // Codes are 1-based, so code 4 sets methods[3]. Each code must be in 1..9, and every method not
  // listed is cleared first.
  for (int code : codes) methods[code - 1] = 1;
  return *this;
}

std::string project_file_text(const SampleProject& p) {
  std::string out;
  const auto line = [&](const std::string& text) { out += text + "\r\n"; };
  line(p.title);
  line(p.designer);
  line(p.job_number);
  // The third number is the count of soil points, two per layer.
  line(std::to_string(p.units) + " " + std::to_string(p.print_interval) + " " +
       std::to_string(2 * p.layers.size()));
  line((p.perimeter == 0.0 ? std::string("0") : g(p.perimeter)) + " " + g(p.tip_area) + " " + g(p.outer_diameter) +
       " " + g(p.inner_diameter) + " " + g(p.elastic_modulus) + " " + g(p.total_length) + " " +
       g(p.stickup_length));
  line(g(p.end_section_length) + " " + g(p.end_section_inner_diameter));
  line(g(p.zero_friction_length) + " " + g(p.increment) + " " + std::to_string(p.pile_type) + " " +
       g(p.taper_angle) + " " + std::to_string(p.load_transfer_method) + " 1 " + std::to_string(p.tz_factor_option));
  std::string flags;
  for (int m : p.methods) flags += std::to_string(m) + " ";
  line(flags);
  // The bottom of the last layer, or 0 when there are no layers.
  line(g(p.layers.empty() ? 0.0 : p.layers.back().bottom) + " " + g(p.section_area));
  double top = 0.0;
  for (std::size_t i = 0; i < p.layers.size(); ++i) {
    const SampleLayer& layer = p.layers[i];
    // Each layer writes a top point and a bottom point. The top depth is the previous layer's
    // bottom, so the layers must be in order of increasing depth.
    soil_point(out, layer, top, i == 0, layer.top);
    soil_point(out, layer, layer.bottom, false, layer.bottom_values);
    top = layer.bottom;
  }
  if (p.tz_depths.empty()) {
    line("0");
  } else {
    line("1");
    line(std::to_string(p.tz_depths.size()));
    for (double d : p.tz_depths) line(g(d) + " ");
  }
  line(std::to_string(p.loading_type) + " " + g(p.tension_factor));
  line(std::to_string(p.clay_drained) + " " + std::to_string(p.plug_option));
  line(std::to_string(p.area_rows.size()) + " " + std::to_string(p.area_mode));
  // The rows are written only when there are two or more. A single row is counted on the line
  // above, but its values are left out.
  if (p.area_rows.size() > 1) {
    for (const auto& row : p.area_rows) line(g(row.first) + " " + g(row.second));
  }
  line(std::to_string(p.critical_depth_option) + " " + g(p.critical_depth));
  return out;
}

std::string cpt_file_text(int units, const std::vector<std::pair<double, double>>& points) {
  std::string out = " " + std::to_string(units) + " " + std::to_string(points.size()) + "\r\n";
  char line[96];
  for (const auto& point : points) {
    // %.8E writes nine significant digits in exponent form, so 12.5 becomes 1.25000000E+01.
    std::snprintf(line, sizeof line, "  %.8E  %.8E\r\n", point.first, point.second);
    out += line;
  }
  return out;
}

}  // namespace orvex::test
