/*
 * Writes the opening of a report through ReportWriter layouts: a banner, the file locations, the
 * date and time line, and an echo of the ProjectInput. write_input_echo drives the echo in a fixed
 * order: the methods and loading, then pile type, stiffness and geometry, then four soil tables.
 * Each helper reads only the already-converted project fields and takes its unit texts from
 * unit_labels(p.units). method_text indexes its table by MethodCode minus one, the same offset
 * ProjectInput::method_selected uses on capacity_methods.
 */
#include "report_header.h"

#include "common/legacy_constants.h"
#include "path_parts.h"
#include "unit_labels.h"

namespace orvex {

namespace {

// Indexed by the zero-based std::tm month; write_date_line checks the range before indexing.
constexpr const char* kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                   "July",    "August",   "September", "October", "November", "December"};

// Nine texts in the order of the MethodFlagsRecord (FHWA first, UWA last), so MethodCode value n
// picks entry n - 1.
constexpr const char* kMethodTexts[] = {
    "- FHWA (Federal Highway Administration)",
    "- USACE (U.S. Army Corps of Engineers)",
    "- Revised Lambda",
    "- API RP 2A (American Petroleum Institute)",
    "- Load-transfer Units specified by User",
    "- NGI (Norwegian Geotechnical Institute)",
    "- ICP/MTD (Imperial College of London)",
    "- FUGRO (Offshore Driven Piles in Sand)",
    "- UWA (University of Western Australia)",
};

// write_soil_tables indexes this with the SoilType value minus one, so the order must follow the
// SoilType numbering.
constexpr const char* kSoilNames[] = {"SAND", "CLAY", "SILT"};

// The pile is echoed as noncircular for an H-pile and a square precast pile.
bool echoed_noncircular(const ProjectInput& p) {
  // An H-pile counts whatever the noncircular flag says; a precast pile counts only when its
  // section was read as noncircular.
  return p.pile_type == PileType::HPile || (p.pile_type == PileType::PrecastConcrete && p.noncircular);
}

// Only these types get the taper angle line in write_pile.
bool is_taper_type(PileType type) {
  return type == PileType::Timber || type == PileType::RaymondStepTaper || type == PileType::RaymondUniformTaper ||
         type == PileType::TaperedMonotube;
}

// Prints the load-transfer method, then every selected capacity method in flag order with its own
// note, then the loading type.
void write_methods(ReportWriter& out, const ProjectInput& p) {
  const UnitLabels& u = unit_labels(p.units);
  out.write("/,/,10X,'METHOD FOR UNIT LOAD TRANSFERS : ',/");
  out.write("10X,A", {method_text(p.load_transfer_method)});
  // Only option 1 means reduced values; any other value prints the unfactored line.
  if (p.tz_factor_option == 1) {
    out.write("10X,'  Reduced Unit Side Friction and Unit Side Resistance are used.'");
  } else {
    out.write("10X,'  Unfactored Unit Side Friction and Unit Side Resistance are used.'");
  }

  out.write("/,/,/,10X,'COMPUTATION METHOD(S) FOR PILE CAPACITY : ',/");
  // Flags run 1 to kMethodCount and become MethodCode values directly; method_selected needs
  // capacity_methods[flag - 1] to equal 1, so any other flag value hides the method.
  for (int flag = 1; flag <= kMethodCount; ++flag) {
    const MethodCode code = static_cast<MethodCode>(flag);
    if (!p.method_selected(code)) continue;
    out.write("10X,A", {method_text(code)});
    if (code == MethodCode::Usace) {
      // A critical depth option outside 0 to 2 prints no note under USACE.
      switch (p.critical_depth_option) {
        case 0:
          out.write("10X,'  # Critical Depth Method for Sand:',/,10X,'    10 to 20 Pile Diameter based on the Density'");
          break;
        case 1:
          out.write(
              "10X,'  # Critical Depth Method for Sand:',/,10X,'    At Effective Stress Reaching 3,500 psf (185 kPa)'");
          break;
        case 2:
          out.write("10X,'  # Critical Depth Method for Sand:',/,10X,'    At User-Specified Critical Depth =',F10.2,1X,A3",
                    {p.critical_depth, u.length});
          break;
        default:
          break;
      }
    } else if (code == MethodCode::Icp) {
      if (p.drained_clay()) {
        out.write("10X,'  # Use Drained Condition for Clay'");
      } else {
        out.write("10X,'  # Use Undrained Condition for Clay'");
      }
    }
  }

  // The tension reduction factor is echoed only when API is also a capacity method.
  if (p.tension()) {
    out.write("/,/,10X,'TYPE OF LOADING : ',/,10X,'- TENSION  '");
    if (p.method_selected(MethodCode::Api)) {
      out.write("10X,'  REDUCTION FACTOR FOR TENSION LOADING =',F10.2", {p.tension_factor});
    }
  } else {
    out.write("/,/,10X,'TYPE OF LOADING : ',/,10X,'- COMPRESSION  '");
  }
}

// TaperedMonotube breaks out of the switch to the final return, which also answers any value the
// switch does not list.
const char* pile_type_text(const ProjectInput& p) {
  switch (p.pile_type) {
    case PileType::SteelPipe: return "Steel pipe pile or non-tapered portion of monotube pile";
    case PileType::Timber: return "Timber pile";
    case PileType::PrecastConcrete:
      return p.noncircular ? "Precast concrete pile (Square/Rectangular/Orthogonal)"
                           : "Precast concrete pile (Circular/Tubular)";
    case PileType::RaymondStepTaper: return "Raymond step-taper pile";
    case PileType::RaymondUniformTaper: return "Raymond Uniform taper pile";
    case PileType::HPile: return "H-Pile/Steel Pile";
    case PileType::TaperedMonotube: break;
  }
  return "Tapered portion of Monotube pile";
}

void write_pile(ReportWriter& out, const ProjectInput& p) {
  const UnitLabels& u = unit_labels(p.units);
  out.write("/,/,10X,'PILE TYPE : ',/");
  out.write("10X,A", {pile_type_text(p)});
  // The taper angle is shown only when API is selected, the type tapers and the angle is positive.
  if (p.method_selected(MethodCode::Api) && is_taper_type(p.pile_type) && p.taper_angle > 0.0) {
    out.write("10X,'Angle of taper for a tapered pile  (degrees) =',F10.2", {p.taper_angle});
  }

  out.write("/,/,10X,'DATA FOR AXIAL STIFFNESS : ',/");
  out.write("10X,'- MODULUS OF ELASTICITY     =',E10.3,1X,A3", {p.elastic_modulus, u.modulus});
  // Mode 2 prints the table rows as read: distance from the head in ft or m, area in in2 or m2.
  if (p.area_mode == 2) {
    out.write("10X,'- CROSS SECTION AREA ALONG DEPTH',/,10X,' DEPTH,',A3,10X,' AREA,',A3", {u.length, u.area});
    for (int i = 0; i < p.area_row_count; ++i) {
      out.write("10X,F10.2,10X,F10.2", {p.area_distance[i], p.area_value[i]});
    }
  } else {
    double area;
    if (p.area_mode == 1) {
      area = p.section_area;
    } else if (echoed_noncircular(p)) {
      // Uses the tip area as read (in2 or m2), not the stored tip_area, which for English input
      // was divided by 144.
      area = p.tip_area_as_read;
    } else {
      const double od = p.outer_diameter_as_read;
      // Only a steel pipe subtracts its bore; every other circular type is echoed as solid.
      const double id = p.pile_type == PileType::SteelPipe ? p.inner_diameter : 0.0;
      // English example: OD 12 in and ID 11 in give (144 - 121) x kPiToFourDecimals x 0.25, about
      // 18.06 in2.
      area = (od * od - id * id) * kPiToFourDecimals * 0.25;
      // S.I. diameters are in mm, so mm2 is divided by 10^6: a solid 300 mm pile gives about 70686
      // mm2, shown as 0.07 m2.
      if (!p.english()) area = area / 1000.0 / 1000.0;
    }
    out.write("10X,'- CROSS SECTION AREA        =',F10.2,1X,A3", {area, u.area});
  }

  const double embedded = p.embedded_length();
  // Noncircular piles return after this block, so they print neither the circular block nor the
  // plug conditions.
  if (echoed_noncircular(p)) {
    out.write("/,/,10X,'NONCIRCULAR PILE PROPERTIES : ',/");
    out.write(
        "10X,'- TOTAL PILE LENGTH, TL     =',F10.2,1X,A3,/,"
        "10X,'- PILE STICKUP LENGTH, PSL  =',F10.2,1X,A3,/,"
        "10X,'- ZERO FRICTION LENGTH, ZFL =',F10.2,1X,A3,/,"
        "10X,'- PERIMETER OF PILE         =',F10.2,1X,A3,/,"
        "10X,'- TIP AREA OF PILE          =',F10.2,1X,A3,/,"
        "10X,'- INCREMENT OF PILE LENGTH',/,"
        "10X,'  USED IN COMPUTATION       =',F10.2,1X,A3",
        {p.total_length, u.length, p.stickup_length, u.length, p.zero_friction_length, u.length, p.perimeter,
         u.diameter, p.tip_area_as_read, u.area, p.increment, u.length});
    return;
  }

  out.write("/,/,10X,'CIRCULAR PILE PROPERTIES : ',/");
  if (p.pile_type == PileType::SteelPipe) {
    out.write(
        "10X,'- OUTSIDE DIAMETER, OD      =',F10.2,1X,A3,/,"
        "10X,'- INTERNAL DIAMETER, ID     =',F10.2,1X,A3,/,"
        "10X,'- TOTAL PILE LENGTH, TL     =',F10.2,1X,A3,/,"
        "10X,'- PILE STICKUP LENGTH, PSL  =',F10.2,1X,A3,/,"
        "10X,'- ZERO FRICTION LENGTH, ZFL =',F10.2,1X,A3,/,"
        "10X,'- INCREMENT OF PILE LENGTH',/,"
        "10X,'  USED IN COMPUTATION       =',F10.2,1X,A3",
        {p.outer_diameter_as_read, u.diameter, p.inner_diameter, u.diameter, p.total_length, u.length,
         p.stickup_length, u.length, p.zero_friction_length, u.length, p.increment, u.length});
    // The end-section record holds the whole pile when there is no enhanced end, so the lines
    // appear only when its length differs from the embedded length; the comparison is exact.
    if (embedded != p.end_section_length) {
      out.write(
          "10X,'- LENGTH OF ENHANCED ',/,"
          "10X,'  END SECTION               =',F10.2,1X,A3,/,"
          "10X,'- INTERNAL DIAMETER OF ',/,"
          "10X,'  ENHANCED END SECTION      =',F10.2,1X,A3",
          {p.end_section_length, u.length, p.end_section_inner_diameter, u.diameter});
    }
    // plug_option 1 or 2 gives the declared condition; any other value says the program computes
    // the plug.
    const char* plug = p.declared_plugged()     ? "Plugged for open-ended pile"
                       : p.declared_unplugged() ? "Unplugged for open-ended pile"
                                                : "Internal Pile Plug Calculated by Program";
    out.write("/,/,10X,'PLUGGED/UNPLUGGED CONDITIONS : ',/,10X,A", {plug});
  } else {
    out.write(
        "10X,'- OUTSIDE DIAMETER, OD      =',F10.2,1X,A3,/,"
        "10X,'- TOTAL PILE LENGTH, TL     =',F10.2,1X,A3,/,"
        "10X,'- PILE STICKUP LENGTH, PSL  =',F10.2,1X,A3,/,"
        "10X,'- ZERO FRICTION LENGTH, ZFL =',F10.2,1X,A3,/,"
        "10X,'- INCREMENT OF PILE LENGTH',/,"
        "10X,'  USED IN COMPUTATION       =',F10.2,1X,A3",
        {p.outer_diameter_as_read, u.diameter, p.total_length, u.length, p.stickup_length, u.length,
         p.zero_friction_length, u.length, p.increment, u.length});
  }
}

void write_soil_tables(ReportWriter& out, const ProjectInput& p) {
  const UnitLabels& u = unit_labels(p.units);
  // B7 to B9 are kept as read in lb/ft2, so English values are divided by 1000 for the table: 2500
  // lb/ft2 prints as 2.50.
  const double stress_scale = p.english() ? 1000.0 : 1.0;  // psf shown as ksf

  out.write(
      "/,/,/,10X,'SOIL INFORMATIONS :',/,/,10X,53X,/,/,"
      "10X,'                  LATERAL    EFFECTIVE    FRICTION   BEARING',/,"
      "10X,'          SOIL    EARTH      UNIT         ANGLE      CAPACITY',/,"
      "10X,' DEPTH    TYPE    PRESSURE   WEIGHT       DEGREES    FACTOR',/,"
      "10X,2X,A3,24X,A5",
      {u.length, u.unit_weight});
  for (int i = 0; i < p.soil_point_count; ++i) {
    const SoilPointRecord& s = p.points[i];
    out.write("10X,F7.2,3X,A4,F10.2,F13.2,F13.2,F10.2",
              {s.depth, kSoilNames[static_cast<int>(s.soil_type) - 1], s.ko, s.unit_weight, s.friction_angle, s.nq});
  }

  out.write(
      "/,/,/,10X,'MAXIMUM   MAXIMUM   UNDISTURB  REMOLDED ',/,"
      "10X,'UNIT      UNIT      SHEAR      SHEAR     BLOW   UNIT SKIN  UNIT END',/,"
      "10X,'FRICTION  BEARING   STRENGTH   STRENGTH  COUNT  FRICTION   BEARING',/,"
      "10X,2X,A3,7X,A3,8X,A3,7X,A3,15X,A3,7X,A3",
      {u.stress, u.stress, u.stress, u.stress, u.stress, u.stress});
  // Set once any point had a limit replaced because the file gave 0; the footnote then appears
  // once after the whole table.
  bool marked = false;
  for (int i = 0; i < p.soil_point_count; ++i) {
    const SoilPointRecord& s = p.points[i];
    marked = marked || s.no_friction_limit || s.no_bearing_limit;
    // The user-specified unit skin friction and end bearing stand in the
    // columns of the plasticity index and the cone resistance here.
    out.write("10X,E8.2,A1,E9.2,A1,F11.2,F10.2,F7.2,F11.2,F10.2",
              {s.max_unit_friction, s.no_friction_limit ? "*" : " ", s.max_unit_bearing,
               s.no_bearing_limit ? "*" : " ", s.undrained_strength, s.remolded_strength, s.b5,
               s.user_unit_friction / stress_scale, s.user_end_bearing / stress_scale});
  }
  if (marked) {
    out.write(
        "/,10X,'* MAXIMUM UNIT FRICTION AND/OR MAXIMUM UNIT BEARING ',/,"
        "10X,'  WERE SET TO BE 0.10E+08 BECAUSE THE USER DOES NOT ',/,"
        "10X,'  PLAN TO LIMIT THE COMPUTED DATA.'");
  }

  out.write(
      "/,/,/,10X,'         LRFD FACTOR  LRFD FACTOR    ',/,"
      "10X,'          ON UNIT      ON UNIT       ',/,"
      "10X,' DEPTH    FRICTION     BEARING   ',/,"
      "10X,2X,A3",
      {u.length});
  for (int i = 0; i < p.soil_point_count; ++i) {
    const SoilPointRecord& s = p.points[i];
    // One row per soil point with the LRFD factors on friction and bearing, in three decimals.
    out.write("10X,F7.2,1X,F8.3,4X,F8.3", {s.depth, s.friction_factor, s.bearing_factor});
  }

  out.write(
      "/,/,10X,53X,/,/,"
      "10X,'        PLASTIC    YIELD      Qc                             ',/,"
      "10X,'         INDEX    STRESS     FROM                            ',/,"
      "10X,' DEPTH     PI      RATIO     CPT                             ',/,"
      "10X,2X,A3,6X,'%',17X,A3",
      {u.length, u.stress});
  for (int i = 0; i < p.soil_point_count; ++i) {
    const SoilPointRecord& s = p.points[i];
    // B5 fills the yield stress ratio column for every soil type, so sand and silt rows show their
    // blow count here.
    out.write("10X,F7.2,1X,F6.2,3X,F6.2,3X,E10.3",
              {s.depth, s.plasticity_index, s.b5, s.cone_resistance / stress_scale});
  }
}

}  // namespace

// MethodCode value 1 maps to the first text; the same table serves load-transfer and capacity
// methods.
const char* method_text(MethodCode code) { return kMethodTexts[static_cast<int>(code) - 1]; }

void write_banner(ReportWriter& out, std::string_view version) {
  // format_text writes 12 characters plus a terminating zero, truncating or blank padding the
  // version so the A12 field always gets exactly 12.
  char padded[13];
  format_text(padded, 12, version);
  out.write(
      "5X,73('='),/,/,20X,'  ORVEX for Windows, Version ',A12,/,/,"
      "20X,'   A Program for Analyzing the Axial Capacity ',/,"
      "20X,'   and Short-term Settlement of Driven Piles ',/,"
      "20X,'             under Axial Loading. ',/,/,5X,73('='),/,/",
      {std::string_view(padded, 12)});
}

void write_file_locations(ReportWriter& out, std::string_view project_path, std::string_view report_path,
                          std::string_view plot_path) {
  // Each path is split into drive, folder, name and extension; trim_right drops their padding.
  // Only the input line shows drive and folder; the report and plot lines show name and extension
  // only.
  const PathParts input = split_path(project_path);
  const PathParts report = split_path(report_path);
  const PathParts plot = split_path(plot_path);
  out.write("5X,'Path to file locations      : ',A,A,/,5X,'Name of input data file     : ',A,A",
            {trim_right(input.drive), trim_right(input.folder), trim_right(input.name),
             trim_right(input.extension)});
  out.write("5X,'Name of output file         : ',A,A", {trim_right(report.name), trim_right(report.extension)});
  out.write("5X,'Name of plot output file    : ',A,A", {trim_right(plot.name), trim_right(plot.extension)});
  // Writes the empty line that ends this block.
  out.write("");
}

void write_date_line(ReportWriter& out, const std::tm& t) {
  out.write("5X,73('-'),/,26X,'Time and Date of Analysis',/,5X,73('-'),/");
  // std::tm months run 0 to 11; the heading above is written even when the month is out of range
  // and the date line is skipped.
  const int month = t.tm_mon + 1;
  if (month < 1 || month > 12) return;
  // tm_year counts years from 1900, hence the offset for the I4 field.
  out.write("15X,'Date:  ',A,' ',I2.2,', ',I4,5X,'Time:  ',I2.2,':',I2.2,':',I2.2",
            {kMonths[month - 1], t.tm_mday, t.tm_year + 1900, t.tm_hour, t.tm_min, t.tm_sec});
}

void write_input_echo(ReportWriter& out, const ProjectInput& p) {
  out.write("/,/,/,'1',/,10X,21('*'),/,10X,'* INPUT INFORMATION *',/,10X,21('*')");
  // Each text passes all 72 blank-padded characters; the A70 and A60 fields cut them to 70 and 60.
  out.write("/,/,/,10X,A70,/,/,10X,'DESIGNER   : ',A60,/,/,10X,'JOB NUMBER : ',A60",
            {std::string_view(p.title, 72), std::string_view(p.designer, 72), std::string_view(p.job_number, 72)});
  // The echo order is fixed: methods and loading, pile data, then the soil tables.
  write_methods(out, p);
  write_pile(out, p);
  write_soil_tables(out, p);
}

}  // namespace orvex
