#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace orvex::cli {

// A report or plot data file that cannot be read back as the engine writes it.
class ResultsError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One printed row of a method's capacity table. A value the engine could
// not fit in its field (shown as asterisks) is NaN.
struct CapacityRow {
  double depth = 0;                // pile penetration, ft / m
  double skin_friction = 0;        // total skin friction, kips / kN
  double end_bearing = 0;          // end bearing, or self weight in tension, kips / kN
  double ultimate = 0;             // ultimate capacity, kips / kN
  double unit_skin_friction = 0;   // at the node, ksf / kPa
  bool unplugged = false;          // the report's "*": tip resistance limited by the plug's friction
};

// The capacity table of one selected method, from the shallowest row down.
struct CapacityTable {
  int method_code = 0;  // 1 FHWA ... 9 UWA, as in the project file
  std::vector<CapacityRow> rows;
};

// A generated t-z curve: its depth below the ground and its points.
struct TzCurve {
  double depth = 0;  // ft / m
  struct Point {
    double load_transfer;  // t, psi / kPa
    double movement;       // z, in / m
  };
  std::vector<Point> points;
};

// A point of the tip's Q-w curve.
struct QwPoint {
  double load;      // kips / kN
  double movement;  // in / m
};

// A line of the load distribution for one assumed tip movement.
struct LoadDistributionRow {
  double depth;     // middle of the element below the pile head, ft / m
  double load;      // average axial load, kips / kN
  double movement;  // movement of the element's middle, in / m
};

// A point of the load-settlement curve.
struct LoadSettlementPoint {
  double top_load;      // kips / kN
  double top_movement;  // in / m
  double tip_load;      // kips / kN
  double tip_movement;  // in / m
};

// Everything a completed analysis wrote, read back from its report and its
// plot data file: the plot data file gives the numbers, the report which
// method each capacity block belongs to, the plug marks and the Q-w curve.
struct AnalysisResults {
  int units = 1;                 // 1 English, 2 S.I.
  int load_transfer_method = 0;  // method code whose results drive the t-z and Q-w curves
  bool tension = false;          // the end-bearing column holds the self weight
  std::vector<CapacityTable> capacity;  // in report order
  std::vector<TzCurve> tz_curves;
  std::vector<QwPoint> qw_curve;
  std::vector<std::vector<LoadDistributionRow>> load_distribution;  // one list per assumed tip movement
  std::vector<LoadSettlementPoint> load_settlement;
  std::vector<TzCurve> listed_tz_curves;  // at the depths the project lists for printing

  // The unit names of the project's unit system.
  const char* length_unit() const { return units == 2 ? "m" : "ft"; }
  const char* force_unit() const { return units == 2 ? "kN" : "kips"; }
  const char* stress_unit() const { return units == 2 ? "kPa" : "ksf"; }
  const char* load_transfer_unit() const { return units == 2 ? "kPa" : "psi"; }
  const char* movement_unit() const { return units == 2 ? "m" : "in"; }
};

// Reads the results of a completed run. ResultsError names the file and
// what was wrong when either file is missing, ends early, holds a value
// that is not a number where one belongs, or when the two disagree.
AnalysisResults read_analysis_results(const std::string& report_path, const std::string& plot_path);

// The name of a method by its code ("FHWA", "API RP-2A", ...).
const char* method_name(int method_code);

// The method codes in the order the report and the plot data file list them.
inline constexpr int kReportMethodOrder[] = {5, 1, 2, 3, 4, 6, 7, 8, 9};

// Why a run that did not complete stopped, in the report's words; empty
// when the report says nothing about it or cannot be read.
std::string failure_reason(const std::string& report_path);

}  // namespace orvex::cli
