#include "analysis_results.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <sstream>
#include <string_view>

namespace orvex::cli {

namespace {

// Bounds of the engine's tables: a count beyond them means the file is not
// one the engine wrote, and reading it would only waste memory.
constexpr int kMaxMethods = 9;
constexpr int kMaxRows = 501;
constexpr int kMaxCurves = 1000;
constexpr int kMaxCurvePoints = 100;
constexpr int kTipMovements = 9;
constexpr int kQwPoints = 10;

// The heading text of each method's capacity table, by method code.
struct MethodHeading {
  int code;
  const char* name;
  std::string_view heading;
};
constexpr MethodHeading kMethods[] = {
    {5, "User-specified", "* GENERAL METHOD *"},
    {1, "FHWA", "*  FED. HWY. METHOD  *"},
    {2, "USACE", "* ARMY CORPS METHOD  *"},
    {3, "Revised Lambda", "*  LAMBDA 2 METHOD   *"},
    {4, "API RP-2A", "*  API RP-2A (1994)  *"},
    {6, "NGI", "*  NORWEIGIAN GEOTECHNICAL INSTITUTE (NGI) METHOD  *"},
    {7, "ICP/MTD", "*  IMPERIAL COLLEGE (MTD) METHOD  *"},
    {8, "Fugro", "*    FUGRO 2004 (FUGRO) METHOD    *"},
    {9, "UWA", "*  UNIV. OF WESTERN AUSTRALIA (UWA) METHOD  *"},
};

// Columns of a capacity table row (11X,F7.2,6X,F8.1,6X,F8.1,4X,F9.1, or
// "*",3X in place of the 4X for an unplugged tip).
constexpr std::size_t kDepthColumn = 11, kDepthWidth = 7;
constexpr std::size_t kSkinColumn = 24, kSkinWidth = 8;
constexpr std::size_t kEndColumn = 38, kEndWidth = 8;
constexpr std::size_t kMarkColumn = 46;
constexpr std::size_t kUltimateColumn = 50, kUltimateWidth = 9;

// Read in blocks into a string sized for the file where its size is
// known, so that the text of a large analysis is copied once.
std::string read_whole_file(const std::string& path, const char* what) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) throw ResultsError("the " + std::string(what) + " " + path + " cannot be read");
  std::string text;
  const std::streamoff size = in.tellg();
  if (size > 0) text.reserve(static_cast<std::size_t>(size));
  in.seekg(0);
  char block[64 * 1024];
  while (in.read(block, sizeof block) || in.gcount() > 0) text.append(block, static_cast<std::size_t>(in.gcount()));
  if (in.bad()) throw ResultsError("the " + std::string(what) + " " + path + " cannot be read");
  return text;
}

// Blanks, tabs and carriage returns at both ends go: a loop over the
// characters, where find_first_not_of searched the three for each one.
std::string_view trim(std::string_view text) {
  const auto trimmed = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && trimmed(text[begin])) ++begin;
  while (end > begin && trimmed(text[end - 1])) --end;
  return text.substr(begin, end - begin);
}

// A field of the engine's: a number, or NaN for a field of asterisks.
// std::from_chars reads the numbers the engine writes in place, rounding
// as strtod does; what it does not take whole (a leading '+', a
// hexadecimal form, a magnitude beyond a double's range) goes to strtod,
// so that a field reads as it always has.
bool parse_field(std::string_view field, double& value) {
  field = trim(field);
  if (field.empty()) return false;
  if (field.find_first_not_of('*') == std::string_view::npos) {
    value = std::numeric_limits<double>::quiet_NaN();
    return true;
  }
  const char* const last = field.data() + field.size();
  const std::from_chars_result read = std::from_chars(field.data(), last, value);
  if (read.ec == std::errc() && read.ptr == last) return std::isfinite(value);
  const std::string text(field);
  char* end = nullptr;
  value = std::strtod(text.c_str(), &end);
  return end == text.c_str() + text.size() && std::isfinite(value);
}

std::vector<std::string_view> split_lines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t begin = 0;
  while (begin < text.size()) {
    std::size_t end = text.find('\n', begin);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(begin, end - begin);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    begin = end + 1;
  }
  return lines;
}

// The plot data file as a stream of blank-separated values, read in place.
class PlotTokens {
 public:
  PlotTokens(std::string_view text, const std::string& path) : rest_(text), path_(path) {}

  double number(const char* what) {
    const std::string_view token = next_token();
    if (token.empty()) throw ResultsError("the plot data file " + path_ + " ends before " + what);
    double value = 0;
    if (!parse_field(token, value)) {
      throw ResultsError("the plot data file " + path_ + " holds '" + std::string(token) + "' where " + what +
                         " belongs");
    }
    return value;
  }

  int count(const char* what, int low, int high) {
    const double value = number(what);
    if (!(value >= low && value <= high) || value != std::floor(value)) {
      throw ResultsError("the plot data file " + path_ + " gives " + what + " outside " + std::to_string(low) +
                         " to " + std::to_string(high));
    }
    return static_cast<int>(value);
  }

  bool has_more() {
    skip_blanks();
    return !rest_.empty();
  }

 private:
  // The characters that separate values: the white space of the C locale.
  static bool is_blank(char c) { return c == ' ' || c == '\n' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

  void skip_blanks() {
    std::size_t n = 0;
    while (n < rest_.size() && is_blank(rest_[n])) ++n;
    rest_.remove_prefix(n);
  }

  // The next value's text, empty at the end of the file.
  std::string_view next_token() {
    skip_blanks();
    std::size_t n = 0;
    while (n < rest_.size() && !is_blank(rest_[n])) ++n;
    const std::string_view token = rest_.substr(0, n);
    rest_.remove_prefix(n);
    return token;
  }

  std::string_view rest_;
  const std::string& path_;
};

std::vector<TzCurve> read_tz_curves(PlotTokens& plot) {
  const int count = plot.count("the number of t-z curves", 0, kMaxCurves);
  std::vector<TzCurve> curves(static_cast<std::size_t>(count));
  for (TzCurve& curve : curves) {
    plot.number("the number of a t-z curve");
    const int points = plot.count("the number of points of a t-z curve", 0, kMaxCurvePoints);
    curve.depth = plot.number("the depth of a t-z curve");
    curve.points.resize(static_cast<std::size_t>(points));
    for (TzCurve::Point& point : curve.points) {
      point.load_transfer = plot.number("a load transfer of a t-z curve");
      point.movement = plot.number("a movement of a t-z curve");
    }
  }
  return curves;
}

// The report's capacity tables, in order: method code, rows with the
// depth and the plug mark; and whether the columns name the self weight.
struct ReportTables {
  std::vector<CapacityTable> tables;
  bool tension = false;
  std::vector<QwPoint> qw_curve;
};

ReportTables read_report_tables(const std::string& text, const std::string& path) {
  ReportTables report;
  const std::vector<std::string_view> lines = split_lines(text);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string_view line = trim(lines[i]);
    for (const MethodHeading& method : kMethods) {
      if (line != method.heading) continue;
      CapacityTable table;
      table.method_code = method.code;
      // Stars, a blank line, the three column-title lines, then the rows.
      std::size_t row = i + 2;
      while (row < lines.size() && trim(lines[row]).empty()) ++row;
      if (row + 2 >= lines.size()) throw ResultsError("the report " + path + " ends inside a capacity table");
      if (lines[row + 1].find("WEIGHT") != std::string_view::npos) report.tension = true;
      for (row += 3; row < lines.size(); ++row) {
        const std::string_view cells = lines[row];
        if (cells.size() < kUltimateColumn + kUltimateWidth) break;
        CapacityRow values;
        double ignored = 0;
        if (!parse_field(cells.substr(kDepthColumn, kDepthWidth), values.depth) ||
            !parse_field(cells.substr(kSkinColumn, kSkinWidth), ignored) ||
            !parse_field(cells.substr(kEndColumn, kEndWidth), ignored) ||
            !parse_field(cells.substr(kUltimateColumn, kUltimateWidth), ignored)) {
          break;
        }
        values.unplugged = cells[kMarkColumn] == '*';
        table.rows.push_back(values);
      }
      report.tables.push_back(std::move(table));
      i = row - 1;
      break;
    }
    if (line.rfind("TIP   LOAD", 0) == 0 && line.find("TIP MOVEMENT") != std::string_view::npos) {
      // The unit labels and a blank line, then the points.
      std::size_t row = i + 2;
      while (row < lines.size() && trim(lines[row]).empty()) ++row;
      for (int k = 0; k < kQwPoints; ++k, ++row) {
        std::istringstream cells{std::string(row < lines.size() ? lines[row] : std::string_view())};
        std::string load;
        std::string movement;
        QwPoint point{};
        if (!(cells >> load >> movement) || !parse_field(load, point.load) || !parse_field(movement, point.movement)) {
          throw ResultsError("the report " + path + " holds an incomplete Q-w curve");
        }
        report.qw_curve.push_back(point);
      }
      i = row - 1;
    }
  }
  return report;
}

}  // namespace

const char* method_name(int method_code) {
  for (const MethodHeading& method : kMethods) {
    if (method.code == method_code) return method.name;
  }
  return "unknown method";
}

AnalysisResults read_analysis_results(const std::string& report_path, const std::string& plot_path) {
  const std::string plot_text = read_whole_file(plot_path, "plot data file");
  ReportTables report = read_report_tables(read_whole_file(report_path, "report"), report_path);

  AnalysisResults results;
  PlotTokens plot(plot_text, plot_path);
  const int methods = plot.count("the number of capacity curves", 0, kMaxMethods);
  const int rows = plot.count("the number of rows", 1, kMaxRows);
  results.units = plot.count("the units flag", 1, 2);
  results.load_transfer_method = plot.count("the load-transfer method", 1, kMaxMethods);
  results.tension = report.tension;

  if (static_cast<int>(report.tables.size()) != methods) {
    throw ResultsError("the report " + report_path + " holds " + std::to_string(report.tables.size()) +
                       " capacity tables and the plot data file " + plot_path + " " + std::to_string(methods) +
                       " capacity curves");
  }
  for (CapacityTable& table : report.tables) {
    if (static_cast<int>(table.rows.size()) != rows) {
      throw ResultsError("the " + std::string(method_name(table.method_code)) + " table of the report " +
                         report_path + " has " + std::to_string(table.rows.size()) + " rows, the plot data file " +
                         std::to_string(rows));
    }
    for (CapacityRow& row : table.rows) {
      const double report_depth = row.depth;
      row.depth = plot.number("a penetration");
      row.skin_friction = plot.number("a total skin friction");
      row.end_bearing = plot.number("an end bearing");
      row.ultimate = plot.number("an ultimate capacity");
      row.unit_skin_friction = plot.number("a unit skin friction");
      // Both files print the depth with two decimals.
      if (!(std::fabs(row.depth - report_depth) < 0.006)) {
        throw ResultsError("the report " + report_path + " and the plot data file " + plot_path +
                           " give different penetrations");
      }
    }
  }
  results.capacity = std::move(report.tables);
  results.qw_curve = std::move(report.qw_curve);

  results.tz_curves = read_tz_curves(plot);
  results.load_distribution.resize(kTipMovements);
  for (std::vector<LoadDistributionRow>& lines : results.load_distribution) {
    lines.resize(static_cast<std::size_t>(rows));
    for (LoadDistributionRow& line : lines) {
      line.depth = plot.number("a depth of the load distribution");
      line.load = plot.number("a load of the load distribution");
      line.movement = plot.number("a movement of the load distribution");
    }
  }
  results.load_settlement.resize(kTipMovements);
  for (LoadSettlementPoint& point : results.load_settlement) {
    point.top_load = plot.number("a top load");
    point.top_movement = plot.number("a top movement");
    point.tip_load = plot.number("a tip load");
    point.tip_movement = plot.number("a tip movement");
  }
  // The curves at the listed depths are there only when the project lists
  // depths for printing.
  if (plot.has_more()) results.listed_tz_curves = read_tz_curves(plot);
  if (plot.has_more()) throw ResultsError("the plot data file " + plot_path + " holds more than its counts say");
  return results;
}

std::string failure_reason(const std::string& report_path) {
  std::string text;
  try {
    text = read_whole_file(report_path, "report");
  } catch (const ResultsError&) {
    return {};
  }
  const std::vector<std::string_view> lines = split_lines(text);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string_view line = trim(lines[i]);
    if (line == "*** ERROR - THE ANALYSIS CANNOT PROCEED." && i + 1 < lines.size()) return std::string(trim(lines[i + 1]));
    if (line.rfind("COMPUTATION DOES NOT PROCEED BECAUSE THE DEEPEST SOIL PROFILE", 0) == 0) {
      return "the soil profile is not deep enough";
    }
    if (line.rfind("YOUR NUMBERS OF SEGMENT", 0) == 0) return "the increment gives more than 500 segments";
  }
  return {};
}

}  // namespace orvex::cli
