/*
 * Turns parsed AnalysisResults into named export tables and writes them as CSV files, one per
 * table, or as one JSON document. export_tables builds the list, and both table_csv and
 * results_json build on it, so a table's name is both its CSV file suffix and its JSON key. A cell
 * is either a number or a text; numbers go through data_number for CSV and become JSON numbers.
 * The JSON title is read from the first line of the project file and converted to UTF-8 when
 * needed.
 */
#include "results_export.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>

#include <nlohmann/json.hpp>

#include "command_line.h"
#include "text_output.h"

namespace orvex::cli {

namespace {

// Characters of the title the engine reads (a fixed field of 72).
constexpr std::size_t kTitleLength = 72;

// A number cell leaves its text empty and a text cell leaves number 0; writers test only is_text.
ExportTable::Cell number(double value) { return {value, {}, false}; }
ExportTable::Cell text(std::string value) { return {0, std::move(value), true}; }

std::string with_unit(const char* name, const char* unit) { return std::string(name) + " (" + unit + ")"; }

// "API RP-2A" -> "api-rp-2a", "ICP/MTD" -> "icp-mtd": a file-name part.
std::string file_part(const std::string& name) {
  // Each run of non-alphanumeric characters becomes one hyphen, never a leading one, and trailing
  // hyphens are trimmed afterwards, so "Method (1)" gives "method-1".
  std::string part;
  for (const char c : name) {
    if (std::isalnum(static_cast<unsigned char>(c))) {
      part += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    } else if (!part.empty() && part.back() != '-') {
      part += '-';
    }
  }
  while (!part.empty() && part.back() == '-') part.pop_back();
  return part;
}

// One row per point, with the curve's 1-based number and its depth repeated on each of its rows,
// so every point of the second curve carries curve 2.
ExportTable tz_table(const std::string& name, const std::vector<TzCurve>& curves, const AnalysisResults& results) {
  ExportTable table{name,
                    {"curve", with_unit("depth", results.length_unit()),
                     with_unit("load transfer t", results.load_transfer_unit()),
                     with_unit("movement z", results.movement_unit())},
                    {}};
  for (std::size_t c = 0; c < curves.size(); ++c) {
    for (const TzCurve::Point& point : curves[c].points) {
      table.rows.push_back({number(static_cast<double>(c + 1)), number(curves[c].depth), number(point.load_transfer),
                            number(point.movement)});
    }
  }
  return table;
}

bool valid_utf8(const std::string& bytes) {
  for (std::size_t i = 0; i < bytes.size();) {
    const unsigned char c = static_cast<unsigned char>(bytes[i]);
    // The lead byte's high bits give the sequence length: 0xxxxxxx 1, 110xxxxx 2, 1110xxxx 3,
    // 11110xxx 4; any other lead byte, a continuation byte included, gives 0.
    const std::size_t length = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    // A sequence cut off by the end of the text fails as well.
    if (length == 0 || i + length > bytes.size()) return false;
    for (std::size_t k = 1; k < length; ++k) {
      // Every byte after the lead must be 10xxxxxx.
      if ((static_cast<unsigned char>(bytes[i + k]) >> 6) != 0x2) return false;
    }
    i += length;
  }
  return true;
}

// Each Latin-1 byte is the code point of the same value, so bytes from 0x80 become two bytes: 0xE9
// gives 0xC3 0xA9.
std::string latin1_to_utf8(const std::string& bytes) {
  std::string text;
  for (const char byte : bytes) {
    const unsigned char c = static_cast<unsigned char>(byte);
    if (c < 0x80) {
      text += byte;
    } else {
      text += static_cast<char>(0xC0 | (c >> 6));
      text += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return text;
}

nlohmann::ordered_json table_json(const ExportTable& table) {
  nlohmann::ordered_json rows = nlohmann::ordered_json::array();
  for (const auto& row : table.rows) {
    nlohmann::ordered_json cells = nlohmann::ordered_json::array();
    for (const ExportTable::Cell& cell : row) {
      // A value the engine could not print (NaN) becomes null.
      cells.push_back(cell.is_text ? nlohmann::ordered_json(cell.text) : nlohmann::ordered_json(cell.number));
    }
    rows.push_back(std::move(cells));
  }
  // ordered_json keeps insertion order, so "columns" comes before "rows".
  return {{"columns", table.columns}, {"rows", std::move(rows)}};
}

}  // namespace

std::vector<ExportTable> export_tables(const AnalysisResults& results) {
  std::vector<ExportTable> tables;
  const char* force = results.force_unit();
  for (const CapacityTable& capacity : results.capacity) {
    // Tables for method code 5 get an empty plug-state cell.
    const bool general = capacity.method_code == 5;
    ExportTable table{"capacity-" + file_part(method_name(capacity.method_code)),
                      {with_unit("penetration", results.length_unit()),
                       with_unit("unit skin friction", results.stress_unit()), with_unit("total skin friction", force),
                       with_unit(results.tension ? "self weight" : "end bearing", force),
                       with_unit("ultimate capacity", force), "plug state"},
                      {}};
    for (const CapacityRow& row : capacity.rows) {
      // The report marks a tip whose resistance is the plug's inside
      // friction; the general method has no plug state.
      table.rows.push_back({number(row.depth), number(row.unit_skin_friction), number(row.skin_friction),
                            number(row.end_bearing), number(row.ultimate),
                            text(general ? "" : row.unplugged ? "unplugged" : "plugged")});
    }
    tables.push_back(std::move(table));
  }
  tables.push_back(tz_table("tz-curves", results.tz_curves, results));

  ExportTable qw{"qw-curve", {with_unit("tip load", force), with_unit("tip movement", results.movement_unit())}, {}};
  for (const QwPoint& point : results.qw_curve) qw.rows.push_back({number(point.load), number(point.movement)});
  tables.push_back(std::move(qw));

  ExportTable distribution{"load-distribution",
                           {with_unit("assumed tip movement", results.movement_unit()),
                            with_unit("depth below pile head", results.length_unit()),
                            with_unit("average axial load", force), with_unit("movement", results.movement_unit())},
                           {}};
  for (std::size_t step = 0; step < results.load_distribution.size(); ++step) {
    // Distribution step i is labelled with the tip movement of load-settlement point i; a step
    // without a matching point gets NaN.
    const double tip_movement =
        step < results.load_settlement.size() ? results.load_settlement[step].tip_movement : std::nan("");
    for (const LoadDistributionRow& line : results.load_distribution[step]) {
      distribution.rows.push_back({number(tip_movement), number(line.depth), number(line.load), number(line.movement)});
    }
  }
  tables.push_back(std::move(distribution));

  ExportTable settlement{"load-settlement",
                         {with_unit("top load", force), with_unit("top movement", results.movement_unit()),
                          with_unit("tip load", force), with_unit("tip movement", results.movement_unit())},
                         {}};
  for (const LoadSettlementPoint& point : results.load_settlement) {
    settlement.rows.push_back(
        {number(point.top_load), number(point.top_movement), number(point.tip_load), number(point.tip_movement)});
  }
  tables.push_back(std::move(settlement));

  // The listed t-z table is added only when there are listed curves, so the number of tables
  // varies.
  if (!results.listed_tz_curves.empty()) tables.push_back(tz_table("tz-curves-listed", results.listed_tz_curves, results));
  return tables;
}

// An unreadable or empty file gives an empty title, because `line` stays empty.
std::string project_title(const std::string& project_path) {
  std::ifstream in(project_path, std::ios::binary);
  std::string line;
  std::getline(in, line);
  // The CR is dropped before the 72-character cut, so a CRLF file gives the same title as an LF
  // one.
  if (!line.empty() && line.back() == '\r') line.pop_back();
  if (line.size() > kTitleLength) line.resize(kTitleLength);
  while (!line.empty() && (line.back() == ' ' || line.back() == '\t')) line.pop_back();
  return valid_utf8(line) ? line : latin1_to_utf8(line);
}

std::string table_csv(const ExportTable& table) {
  std::string text;
  // Column names and text cells go through csv_field for quoting, numbers through data_number;
  // every line, the last included, ends with CRLF.
  for (std::size_t c = 0; c < table.columns.size(); ++c) text += (c > 0 ? "," : "") + csv_field(table.columns[c]);
  text += "\r\n";
  for (const auto& row : table.rows) {
    for (std::size_t c = 0; c < row.size(); ++c) {
      if (c > 0) text += ',';
      text += row[c].is_text ? csv_field(row[c].text) : data_number(row[c].number);
    }
    text += "\r\n";
  }
  return text;
}

std::string results_json(const AnalysisResults& results, const std::string& title) {
  nlohmann::ordered_json document;
  document["title"] = title;
  // Units code 2 is shown as S.I., any other value as English.
  document["units"] = {{"system", results.units == 2 ? "S.I." : "English"},
                       {"length", results.length_unit()},
                       {"force", results.force_unit()},
                       {"stress", results.stress_unit()},
                       {"load transfer", results.load_transfer_unit()},
                       {"movement", results.movement_unit()}};
  document["loading"] = results.tension ? "tension" : "compression";
  document["load-transfer method"] = method_name(results.load_transfer_method);
  nlohmann::ordered_json tables = nlohmann::ordered_json::object();
  for (const ExportTable& table : export_tables(results)) tables[table.name] = table_json(table);
  document["tables"] = std::move(tables);
  // Indent -1 writes one compact line, ensure_ascii false keeps UTF-8 as it is, and the replace
  // handler substitutes invalid UTF-8 in strings instead of throwing.
  return document.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

std::vector<std::string> write_exports(const AnalysisResults& results, const std::string& project_path,
                                       const std::string& report_path, bool csv, bool json, std::string& error) {
  // Report "p1.or6o" gives files "p1-<table>.csv" and "p1.json".
  const std::string base = replace_extension(report_path, "");
  std::vector<std::string> written;
  if (csv) {
    for (const ExportTable& table : export_tables(results)) {
      const std::string path = base + "-" + table.name + ".csv";
      // The first failing write stops the export: files already written stay and are returned, and
      // the JSON file is not attempted.
      if (!write_text_file(path, table_csv(table), error)) return written;
      written.push_back(path);
    }
  }
  if (json) {
    const std::string path = base + ".json";
    // The project file is read for its title only when JSON is asked for.
    if (!write_text_file(path, results_json(results, project_title(project_path)), error)) return written;
    written.push_back(path);
  }
  return written;
}

}  // namespace orvex::cli
