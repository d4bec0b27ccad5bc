/*
 * Reads the project file record by record into ProjectInput, checking each value as it is read and
 * throwing InputError, tagged with the file name and a line, at the first bad one; the project is
 * then left partly filled. ProjectReader walks the records in the file's fixed order. The units
 * flag comes first because later records convert English values by it: tip area to square feet,
 * stresses from psf to ksf. read_cpt_data reads the separate cone file and sorts its points by
 * depth.
 */
#include "project_input.h"

#include <algorithm>
#include <cmath>

#include "common/pile_taper.h"
#include "free_format_reader.h"
#include "input_error.h"

namespace orvex {

namespace {

// A perimeter above this marks a noncircular section, whose diameter is then derived from the
// perimeter.
constexpr double kNoncircularPerimeter = 1e-10;
// An enhanced end section shorter than this counts as absent.
constexpr double kNoEnhancedEnd = 1e-5;
constexpr double kInchesPerFoot2 = 144.0;
constexpr double kPsfPerKsf = 1000.0;

// Raises a validation failure for the value just read.
[[noreturn]] void invalid(std::string_view file_name, int line, const char* text) {
  // The name's length is passed with it because a string_view need not end in a null character.
  throw InputError("FILE %.*s, LINE %d: %s", static_cast<int>(file_name.size()), file_name.data(), line,
                   text);
}

class ProjectReader {
 public:
  ProjectReader(std::FILE* file, std::string_view file_name, ProjectInput& project)
      : in_(file, file_name), name_(file_name), p_(project) {}

  // The order here is the order of the records in the file and must not change. The point count
  // read in control_record sizes the soil loop, and check_profile needs both the profile record
  // and every point.
  void read() {
    in_.read_text_record(p_.title, 72, "TITLE");
    in_.read_text_record(p_.designer, 72, "DESIGNER");
    in_.read_text_record(p_.job_number, 72, "JOB NUMBER");
    control_record();
    pile_section_record();
    enhanced_end_record();
    pile_options_record();
    method_flags_record();
    profile_record();
    for (int i = 0; i < p_.soil_point_count; ++i) soil_point_record(i, p_.points[i]);
    check_profile();
    tz_print_record();
    loading_record();
    plug_record();
    section_table_record();
    critical_depth_record();
  }

 private:
  // Reports at the line the reader is on now, that is the record holding the value just read.
  void fail(const char* text) { invalid(name_, in_.line(), text); }

  void control_record() {
    in_.begin_record();
    const int units = in_.read_integer("UNITS FLAG");
    if (units != 1 && units != 2) fail("THE UNITS FLAG MUST BE 1 (ENGLISH) OR 2 (S.I.).");
    p_.units = units == 1 ? Units::English : Units::SI;
    p_.print_interval = in_.read_integer("PRINT INTERVAL");
    if (p_.print_interval < 1) fail("THE PRINT INTERVAL MUST BE AT LEAST 1.");
    p_.soil_point_count = in_.read_integer("NUMBER OF SOIL POINTS");
    // Each layer is given by a top and a bottom point, so 2, 4, 6 ... are accepted and 0, 1 or 3
    // are not.
    if (p_.soil_point_count < 2 || p_.soil_point_count % 2 != 0) {
      fail("THE NUMBER OF SOIL POINTS MUST BE EVEN AND AT LEAST 2 (TWO PER LAYER).");
    }
    if (p_.soil_point_count > kMaxSoilPoints) {
      fail("THE NUMBER OF SOIL POINTS EXCEEDS THE LIMIT OF 80 (40 LAYERS).");
    }
  }

  void pile_section_record() {
    in_.begin_record();
    p_.perimeter = in_.read_real("PERIMETER");
    p_.tip_area = in_.read_real("TIP AREA");
    p_.outer_diameter = in_.read_real("OUTSIDE DIAMETER");
    p_.inner_diameter = in_.read_real("INSIDE DIAMETER");
    p_.elastic_modulus = in_.read_real("MODULUS OF ELASTICITY");
    if (p_.elastic_modulus <= 0.0) fail("THE MODULUS OF ELASTICITY MUST BE GREATER THAN 0.");
    p_.total_length = in_.read_real("TOTAL PILE LENGTH");
    p_.stickup_length = in_.read_real("PILE STICKUP LENGTH");
    if (p_.stickup_length < 0.0) fail("THE PILE STICKUP LENGTH MUST NOT BE NEGATIVE.");
    // Needs the total and stickup lengths, so it runs after both are read.
    if (p_.embedded_length() <= 0.0) {
      fail("THE EMBEDDED LENGTH (TOTAL LENGTH LESS STICKUP) MUST BE GREATER THAN 0.");
    }
    // The values as written are kept before any conversion; in English units the tip area goes
    // from square inches to square feet (144 in2 become 1 ft2).
    p_.outer_diameter_as_read = p_.outer_diameter;
    p_.tip_area_as_read = p_.tip_area;
    if (p_.english()) p_.tip_area /= kInchesPerFoot2;
    // For a noncircular section the inside diameter is dropped and the outside diameter becomes
    // perimeter over pi, so the diameter checks below apply only to circular sections.
    p_.noncircular = p_.perimeter > kNoncircularPerimeter;
    if (p_.noncircular) {
      p_.inner_diameter = 0.0;
      p_.outer_diameter = p_.perimeter * 1.0 / kPiToFourDecimals;  // equivalent diameter
    } else if (p_.outer_diameter <= 0.0) {
      fail("THE OUTSIDE DIAMETER (OR THE PERIMETER OF A NONCIRCULAR SECTION) MUST BE GREATER THAN 0.");
    } else if (p_.inner_diameter < 0.0 || p_.inner_diameter >= p_.outer_diameter) {
      // A pipe without a wall has neither an end area nor a stiffness.
      fail("THE INSIDE DIAMETER MUST BE AT LEAST 0 AND SMALLER THAN THE OUTSIDE DIAMETER.");
    }
  }

  void enhanced_end_record() {
    in_.begin_record();
    p_.end_section_length = in_.read_real("LENGTH OF ENHANCED END SECTION");
    p_.end_section_inner_diameter = in_.read_real("INSIDE DIAMETER OF ENHANCED END SECTION");
    // The end section's inside diameter is checked only when such a section exists and the pile is
    // circular.
    if (p_.end_section_length >= kNoEnhancedEnd && !p_.noncircular &&
        (p_.end_section_inner_diameter < 0.0 || p_.end_section_inner_diameter >= p_.outer_diameter)) {
      fail("THE INSIDE DIAMETER OF THE ENHANCED END SECTION MUST BE AT LEAST 0 AND SMALLER THAN THE OUTSIDE "
           "DIAMETER.");
    }
    if (p_.end_section_length < kNoEnhancedEnd) {
      // No enhanced end: the whole pile is one section.
      p_.end_section_inner_diameter = p_.inner_diameter;
      // The whole pile then counts as one section, its length kept just short of the total length.
      p_.end_section_length = p_.total_length - 1e-7;
    }
  }

  void pile_options_record() {
    in_.begin_record();
    p_.zero_friction_length = in_.read_real("ZERO FRICTION LENGTH");
    p_.increment = in_.read_real("INCREMENT OF PILE LENGTH");
    if (p_.increment <= 0.0) fail("THE INCREMENT OF PILE LENGTH MUST BE GREATER THAN 0.");
    const int pile_type = in_.read_integer("PILE TYPE");
    // The range is that of the PileType enum, so the cast below always yields one of its members.
    if (pile_type < 1 || pile_type > 7) fail("THE PILE TYPE MUST BE AN INTEGER FROM 1 TO 7.");
    p_.pile_type = static_cast<PileType>(pile_type);
    p_.taper_angle = in_.read_real("ANGLE OF TAPER");
    taper_check();
    const int method = in_.read_integer("METHOD FOR UNIT LOAD TRANSFERS");
    // Also limited to the MethodCode range before the cast.
    if (method < 1 || method > kMethodCount) fail("THE METHOD FOR UNIT LOAD TRANSFERS MUST BE AN INTEGER FROM 1 TO 9.");
    p_.load_transfer_method = static_cast<MethodCode>(method);
    p_.reserved = in_.read_integer("RESERVED VALUE");
    // The reserved value and the t-z factor option are stored without checks.
    p_.tz_factor_option = in_.read_integer("T-Z FACTOR OPTION");
  }

  // A taper that closes the pile above its deepest node would give a
  // perimeter or a tip area of 0 or less, which the sums cannot use.
  void taper_check() {
    // The taper is judged at the deepest node, which depends on the increment read just before in
    // this record and already checked to be positive.
    const double depth = deepest_node_depth(p_.embedded_length(), p_.increment);
    const double diameter = p_.diameter_in_length_unit();
    if (taper_admissible(diameter, depth, p_.taper_angle)) return;
    // Shown rounded down, so that any angle below the figure shown runs.
    const double largest = std::floor(largest_admissible_taper_angle(diameter, depth) * 1e4) / 1e4;
    char text[200];
    std::snprintf(text, sizeof text,
                  "THE ANGLE OF TAPER IS SO LARGE THAT THE PILE DIAMETER AT THE TIP WOULD NOT BE POSITIVE; "
                  "IT MUST BE SMALLER THAN %.4f DEGREES.",
                  largest);
    fail(text);
  }

  void method_flags_record() {
    in_.begin_record();
    // One integer per entry of capacity_methods, taken as written.
    for (int& flag : p_.capacity_methods) flag = in_.read_integer("COMPUTATION METHOD FLAG");
  }

  void profile_record() {
    in_.begin_record();
    p_.profile_bottom_depth = in_.read_real("DEPTH OF THE BOTTOM OF THE PROFILE");
    // Saved because check_profile runs only after the soil points are read, when the reader has
    // moved on; the error is then reported at this record's line.
    profile_line_ = in_.line();
    p_.section_area = in_.read_real("CROSS SECTION AREA");
  }

  // Each point spans two records: six values, then eleven. label reuses one buffer and numbers the
  // points from 1.
  void soil_point_record(int index, SoilPointRecord& point) {
    char what[64];
    const auto label = [&](const char* field) {
      std::snprintf(what, sizeof what, "%s OF SOIL POINT %d", field, index + 1);
      return what;
    };
    in_.begin_record();
    point.depth = in_.read_real(label("DEPTH"));
    // Read as a real but accepted only as exactly 1, 2 or 3, so 2.5 fails here rather than being
    // truncated by the cast.
    const double type = in_.read_real(label("SOIL TYPE"));
    if (type != 1.0 && type != 2.0 && type != 3.0) {
      std::snprintf(what, sizeof what, "THE SOIL TYPE OF SOIL POINT %d MUST BE 1, 2 OR 3.", index + 1);
      fail(what);
    }
    point.soil_type = static_cast<SoilType>(static_cast<int>(type));
    point.ko = in_.read_real(label("LATERAL EARTH PRESSURE COEFFICIENT"));
    point.unit_weight = in_.read_real(label("EFFECTIVE UNIT WEIGHT"));
    point.friction_angle = in_.read_real(label("FRICTION ANGLE"));
    point.nq = in_.read_real(label("BEARING CAPACITY FACTOR"));

    in_.begin_record();
    point.max_unit_friction = in_.read_real(label("MAXIMUM UNIT FRICTION"));
    point.max_unit_bearing = in_.read_real(label("MAXIMUM UNIT BEARING"));
    point.undrained_strength = in_.read_real(label("UNDRAINED SHEAR STRENGTH"));
    point.remolded_strength = in_.read_real(label("REMOLDED SHEAR STRENGTH OR BLOW COUNT"));
    point.b5 = in_.read_real(label("YIELD STRESS RATIO OR BLOW COUNT"));
    point.plasticity_index = in_.read_real(label("PLASTICITY INDEX"));
    point.cone_resistance = in_.read_real(label("CONE RESISTANCE"));
    point.user_unit_friction = in_.read_real(label("USER UNIT SKIN FRICTION"));
    point.user_end_bearing = in_.read_real(label("USER UNIT END BEARING"));
    point.friction_factor = in_.read_real(label("REDUCTION FACTOR ON SIDE FRICTION"));
    point.bearing_factor = in_.read_real(label("REDUCTION FACTOR ON END BEARING"));

    // Sand and silt carry the SPT blow count in B4; it belongs in B5.
    if (point.soil_type == SoilType::Sand || point.soil_type == SoilType::Silt) {
      point.b5 = point.remolded_strength;
      point.remolded_strength = 0.0;
    }
    // The maximum friction is kept in the unit as written before the English conversion.
    point.max_unit_friction_as_written = point.max_unit_friction;
    // English stresses go from psf to ksf: 2000 psf becomes 2.0 ksf. This also applies to the blow
    // count left in B4 for clay.
    if (p_.english()) {
      point.max_unit_friction /= kPsfPerKsf;
      point.max_unit_bearing /= kPsfPerKsf;
      point.undrained_strength /= kPsfPerKsf;
      point.remolded_strength /= kPsfPerKsf;
    }
    // A zero or negative maximum means no limit: the value becomes kNoLimit and a flag records
    // that it was absent.
    if (point.max_unit_friction < 1e-10) {
      point.max_unit_friction = kNoLimit;
      point.no_friction_limit = true;
    }
    if (point.max_unit_bearing < 1e-10) {
      point.max_unit_bearing = kNoLimit;
      point.no_bearing_limit = true;
    }
  }

  void check_profile() {
    // The count is even and at least 2, so this index is valid.
    const double last = p_.points[p_.soil_point_count - 1].depth;
    const double bottom = p_.profile_bottom_depth;
    // The shell writes the two with different numbers of digits.
    if (std::fabs(bottom - last) > kDepthRelativeTolerance * std::max(1.0, std::fabs(last))) {
      invalid(name_, profile_line_,
              "THE DEPTH OF THE BOTTOM OF THE PROFILE MUST BE THE DEPTH OF THE LAST SOIL POINT.");
    }
  }

  void tz_print_record() {
    in_.begin_record();
    p_.tz_print_flag = in_.read_integer("T-Z PRINT FLAG");
    // Only a flag of 1 is followed by the depth count and one record per depth.
    if (p_.tz_print_flag != 1) return;
    in_.begin_record();
    p_.tz_depth_count = in_.read_integer("NUMBER OF T-Z PRINT DEPTHS");
    // Checked before the loop, so tz_depths is never written past its capacity.
    if (p_.tz_depth_count < 0 || p_.tz_depth_count > kMaxTzDepths) {
      fail("THE NUMBER OF T-Z PRINT DEPTHS MUST BE FROM 0 TO 100.");
    }
    for (int i = 0; i < p_.tz_depth_count; ++i) {
      in_.begin_record();
      p_.tz_depths[i] = in_.read_real("T-Z PRINT DEPTH");
    }
  }

  void loading_record() {
    in_.begin_record();
    // A value of 1 means tension; 0, 2 or any other value means compression.
    p_.loading = in_.read_integer("TYPE OF LOADING") == 1 ? Loading::Tension : Loading::Compression;
    p_.tension_factor = in_.read_real("REDUCTION FACTOR FOR TENSION LOADING");
  }

  void plug_record() {
    in_.begin_record();
    // Both plug values are stored without checks.
    p_.clay_drained = in_.read_integer("DRAINED CONDITION FLAG FOR CLAY");
    p_.plug_option = in_.read_integer("PLUG OPTION");
  }

  void section_table_record() {
    in_.begin_record();
    p_.area_row_count = in_.read_integer("NUMBER OF ROWS OF THE CROSS SECTION AREA TABLE");
    if (p_.area_row_count < 0 || p_.area_row_count > kMaxAreaRows) {
      fail("THE NUMBER OF ROWS OF THE CROSS SECTION AREA TABLE MUST BE FROM 0 TO 100.");
    }
    p_.area_mode = in_.read_integer("CROSS SECTION AREA MODE");
    if (p_.area_mode < 0 || p_.area_mode > 2) fail("THE CROSS SECTION AREA MODE MUST BE 0, 1 OR 2.");
    // A depth-varying area needs at least two rows to interpolate between.
    if (p_.area_mode == 2 && p_.area_row_count < 2) {
      fail("A CROSS SECTION AREA VARYING WITH DEPTH NEEDS A TABLE OF AT LEAST 2 ROWS.");
    }
    // With 0 or 1 rows no row records are read at all.
    if (p_.area_row_count > 1) {
      for (int i = 0; i < p_.area_row_count; ++i) {
        in_.begin_record();
        p_.area_distance[i] = in_.read_real("DISTANCE FROM PILE HEAD");
        p_.area_value[i] = in_.read_real("CROSS SECTION AREA");
      }
    }
  }

  void critical_depth_record() {
    in_.begin_record();
    p_.critical_depth_option = in_.read_integer("CRITICAL DEPTH OPTION");
    p_.critical_depth = in_.read_real("CRITICAL DEPTH");
  }

  FreeFormatReader in_;
  std::string_view name_;
  ProjectInput& p_;
  int profile_line_ = 0;
};

}  // namespace

// The reader lives only for this call; InputError passes through to the caller.
void read_project_input(std::FILE* file, std::string_view file_name, ProjectInput& project) {
  ProjectReader(file, file_name, project).read();
}

void read_cpt_data(std::FILE* file, std::string_view file_name, CptData& cpt) {
  FreeFormatReader in(file, file_name);
  in.begin_record();
  // The value is read so the record's fields stay in step, then dropped.
  in.read_integer("CPT UNITS FLAG");  // the project's units flag decides
  const int count = in.read_integer("NUMBER OF CPT POINTS");
  // Checked before the loop, so the depth and qc arrays are never written past their capacity.
  if (count < 0 || count > kMaxCptPoints) {
    invalid(file_name, in.line(), "THE NUMBER OF CPT POINTS MUST BE FROM 0 TO 1000.");
  }
  for (int i = 0; i < count; ++i) {
    in.begin_record();
    cpt.depth[i] = in.read_real("CPT DEPTH");
    cpt.qc[i] = in.read_real("CONE RESISTANCE");
  }
  // Set only after every point is read, so an error partway through leaves the previous count.
  cpt.count = count;
  // Field files are not always in depth order; interpolation needs it.
  // Insertion sort: stable, in place, and the point count is small.
  for (int i = 1; i < count; ++i) {
    const double d = cpt.depth[i];
    const double q = cpt.qc[i];
    int j = i - 1;
    // The strict comparison leaves points of equal depth in file order.
    while (j >= 0 && cpt.depth[j] > d) {
      cpt.depth[j + 1] = cpt.depth[j];
      cpt.qc[j + 1] = cpt.qc[j];
      --j;
    }
    cpt.depth[j + 1] = d;
    cpt.qc[j + 1] = q;
  }
}

}  // namespace orvex
