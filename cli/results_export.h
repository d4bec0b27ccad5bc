#pragma once

#include <string>
#include <vector>

#include "analysis_results.h"

namespace orvex::cli {

// One result table for export: column names with their units, and rows of
// numbers or texts.
struct ExportTable {
  std::string name;  // also the CSV file's suffix: "capacity-fhwa", "tz-curves", ...
  std::vector<std::string> columns;
  struct Cell {
    double number = 0;
    std::string text;  // used when not empty
    bool is_text = false;
  };
  std::vector<std::vector<Cell>> rows;
};

// Every table of a completed analysis: one capacity table per selected
// method (penetration, unit skin friction, total skin friction, end bearing
// or self weight, ultimate capacity, plug state), the generated t-z curves,
// the Q-w curve, the load distribution, the load-settlement curve and the
// t-z curves at the listed depths when there are any.
std::vector<ExportTable> export_tables(const AnalysisResults& results);

// The project's title: the first line of the project file as the engine
// reads it (72 characters, trailing blanks dropped), in UTF-8 (a file that
// is not valid UTF-8 is taken as Latin-1, as the desktop program takes it).
std::string project_title(const std::string& project_path);

// The table as CSV (RFC 4180: CRLF line ends, fields quoted when needed).
std::string table_csv(const ExportTable& table);

// The whole export as one JSON document: title, units, loading, the
// load-transfer method and every table by name.
std::string results_json(const AnalysisResults& results, const std::string& title);

// Writes the CSV files (BASE-<table>.csv) and/or the JSON file (BASE.json),
// where BASE is the report's path without its extension, each through a
// temporary file. Returns the paths written; on failure stops, puts the
// reason in `error` and returns what was written before.
std::vector<std::string> write_exports(const AnalysisResults& results, const std::string& project_path,
                                       const std::string& report_path, bool csv, bool json, std::string& error);

}  // namespace orvex::cli
