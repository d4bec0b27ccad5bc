/*
 * Turns the results of an analysis into summary rows and renders them for people and for data
 * files. take_glance_figures fills one SummaryRow from AnalysisResults. glance_text shows that row
 * as a short two-column table, and summary_table_text shows a whole batch as an aligned table
 * followed by notes on each project that did not complete. summary_csv writes the same rows as CSV
 * with a column for every method of kReportMethodOrder. The two text renderers share the local
 * helpers for numbers and column layout, while the CSV relies on csv_field and data_number.
 */
#include "run_summary.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "text_output.h"

namespace orvex::cli {

namespace {

// Units code 2 gets the metric labels; any other code, including the default 1, gets the English
// ones.
const char* units_text(int units) { return units == 2 ? "m, kN, m" : "ft, kips, in"; }

std::string fixed(double value, int decimals) {
  // A non-finite value, such as the NaN settlement of a run without a curve, prints as "*" rather
  // than as the C library's text for NaN.
  if (!std::isfinite(value)) return "*";
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
  return buffer;
}

// Four significant digits in fixed notation, as the engine prints
// movements (E-format with four digits), without an exponent to decode.
std::string movement_text(double value) {
  if (!std::isfinite(value)) return "*";
  // Zero is caught before log10, which would return minus infinity and leave the integer cast
  // without a meaning.
  if (value == 0) return "0";
  // For 0.01234, log10 is about -1.91, the magnitude is -2 and 5 decimals give "0.01234"; 123.4
  // gets 1 decimal, "123.4"; from 10000 up the clamp leaves 0 decimals.
  const int magnitude = static_cast<int>(std::floor(std::log10(std::fabs(value))));
  return fixed(value, std::clamp(3 - magnitude, 0, 9));
}

// Lays out rows of cells in columns: the first two left-aligned, the rest
// right-aligned, two blanks apart.
std::string columns(const std::vector<std::vector<std::string>>& cells) {
  std::vector<std::size_t> widths;
  for (const auto& row : cells) {
    // Rows may have different lengths (a row without results has two cells), so widths grow to the
    // longest row and shorter rows simply end early.
    if (widths.size() < row.size()) widths.resize(row.size(), 0);
    for (std::size_t c = 0; c < row.size(); ++c) widths[c] = std::max(widths[c], row[c].size());
  }
  std::string text;
  for (const auto& row : cells) {
    std::string line;
    for (std::size_t c = 0; c < row.size(); ++c) {
      if (c > 0) line += "  ";
      const std::string pad(widths[c] - row[c].size(), ' ');
      // Each width is the maximum of its column, so the pad length never wraps; padding left at
      // the end of a line, as after an empty last cell, is trimmed below.
      line += c < 2 ? row[c] + pad : pad + row[c];
    }
    while (!line.empty() && line.back() == ' ') line.pop_back();
    text += line + "\n";
  }
  return text;
}

}  // namespace

void take_glance_figures(const AnalysisResults& results, SummaryRow& row) {
  row.has_results = true;
  row.units = results.units;
  row.tension = results.tension;
  // Cleared so that a reused row keeps no capacity from another project; each table then sets only
  // its own method's slot, index 0 staying unused.
  row.ultimate = {};
  for (const CapacityTable& table : results.capacity) {
    if (table.rows.empty()) continue;
    // Each non-empty table overwrites the depth, so it ends as the last row of the last non-empty
    // table.
    row.tip_depth = table.rows.back().depth;
    row.ultimate[static_cast<std::size_t>(table.method_code)] = table.rows.back().ultimate;
  }
  // The largest load of the curve is at its last point for any pile that
  // keeps some resistance, but the curve need not rise everywhere.
  const LoadSettlementPoint* largest = nullptr;
  for (const LoadSettlementPoint& point : results.load_settlement) {
    // The strict comparison keeps the first point when two points carry the same load.
    if (largest == nullptr || point.top_load > largest->top_load) largest = &point;
  }
  // NaN when the curve has no point; the text shows it as "*" and the CSV as an empty field.
  row.head_settlement = largest != nullptr ? largest->top_movement : std::nan("");
}

std::string glance_text(const SummaryRow& row) {
  const char* force = row.units == 2 ? "kN" : "kips";
  const char* length = row.units == 2 ? "m" : "ft";
  const char* movement = row.units == 2 ? "m" : "in";
  std::vector<std::vector<std::string>> cells;
  // The heading gets an empty second cell so that it lines up as a two-cell row with the method
  // lines.
  cells.push_back({std::string("Ultimate ") + (row.tension ? "tension" : "compression") + " capacity at the tip (" +
                       fixed(row.tip_depth, 2) + " " + length + ")",
                   ""});
  for (const int code : kReportMethodOrder) {
    const auto& value = row.ultimate[static_cast<std::size_t>(code)];
    if (value) cells.push_back({std::string("  ") + method_name(code), fixed(*value, 1) + " " + force});
  }
  cells.push_back({std::string("Pile-head ") + (row.tension ? "uplift" : "settlement") + " at the largest load",
                   movement_text(row.head_settlement) + " " + movement});
  return columns(cells);
}

std::string summary_table_text(const std::vector<SummaryRow>& rows) {
  std::vector<int> methods;
  // A method gets a column once at least one row has a value for it; the break keeps each code to
  // one column, in report order.
  for (const int code : kReportMethodOrder) {
    for (const SummaryRow& row : rows) {
      if (row.ultimate[static_cast<std::size_t>(code)]) {
        methods.push_back(code);
        break;
      }
    }
  }
  std::vector<std::vector<std::string>> cells;
  std::vector<std::string> heading = {"Project", "Status", "Units", "Loading", "Tip depth"};
  for (const int code : methods) heading.push_back(method_name(code));
  heading.push_back("Head settlement");
  cells.push_back(heading);
  for (const SummaryRow& row : rows) {
    std::vector<std::string> line = {row.project, row.status};
    // Rows without results stop after project and status, and columns() accepts the shorter row.
    if (row.has_results) {
      line.push_back(units_text(row.units));
      line.push_back(row.tension ? "tension" : "compression");
      line.push_back(fixed(row.tip_depth, 2));
      for (const int code : methods) {
        const auto& value = row.ultimate[static_cast<std::size_t>(code)];
        // "-" marks a method that has a column for the batch but no value in this row.
        line.push_back(value ? fixed(*value, 1) : "-");
      }
      line.push_back(movement_text(row.head_settlement));
    }
    cells.push_back(line);
  }
  std::string text = columns(cells);
  std::string notes;
  for (const SummaryRow& row : rows) {
    // Every project whose status is not "completed" gets a note, with its reason after a comma
    // when one is given.
    if (row.status != "completed") notes += row.project + ": " + row.status + (row.reason.empty() ? "" : ", " + row.reason) + "\n";
  }
  const std::size_t completed = static_cast<std::size_t>(
      std::count_if(rows.begin(), rows.end(), [](const SummaryRow& row) { return row.status == "completed"; }));
  // With five rows of which three completed, this reads "3 of 5 projects completed."
  text += std::to_string(completed) + " of " + std::to_string(rows.size()) + " projects completed.\n";
  text += notes;
  return text;
}

std::string summary_csv(const std::vector<SummaryRow>& rows) {
  std::string text = "project,status,units,loading,tip depth";
  // Every method of kReportMethodOrder gets a column whether any row has a value or not, so files
  // from different batches share one layout.
  for (const int code : kReportMethodOrder) text += "," + csv_field(std::string("ultimate capacity ") + method_name(code));
  text += ",head settlement at largest load,reason\r\n";
  for (const SummaryRow& row : rows) {
    text += csv_field(row.project) + "," + row.status;
    if (row.has_results) {
      text += "," + csv_field(units_text(row.units)) + "," + (row.tension ? "tension" : "compression") + "," +
              data_number(row.tip_depth);
      for (const int code : kReportMethodOrder) {
        const auto& value = row.ultimate[static_cast<std::size_t>(code)];
        text += "," + (value ? data_number(*value) : std::string());
      }
      // A NaN settlement becomes an empty field through data_number.
      text += "," + data_number(row.head_settlement);
    } else {
      // Thirteen empty fields stand for units, loading, tip depth, nine method columns and the
      // settlement, so the reason stays under its heading.
      text += std::string(3 + 9 + 1, ',');
    }
    text += "," + csv_field(row.reason) + "\r\n";
  }
  return text;
}

}  // namespace orvex::cli
