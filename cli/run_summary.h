#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "analysis_results.h"

namespace orvex::cli {

// The outcome of one project in a batch, as the summary table shows it.
struct SummaryRow {
  std::string project;
  std::string status;  // "completed", "refused" or "failed"
  std::string reason;  // why a project did not complete, in the report's words when it gives them
  bool has_results = false;
  int units = 1;
  bool tension = false;
  double tip_depth = 0;                                // ft / m
  std::array<std::optional<double>, 10> ultimate{};    // at the tip, by method code 1 to 9; kips / kN
  double head_settlement = 0;                          // at the largest load, in / m
};

// The figures an engineer reads at a glance from a completed analysis: the
// tip depth, the ultimate capacity at the tip by each selected method and
// the pile-head settlement (uplift in tension) at the largest load of the
// load-settlement curve.
void take_glance_figures(const AnalysisResults& results, SummaryRow& row);

// The short table `orvex run` shows after a completed analysis.
std::string glance_text(const SummaryRow& row);

// The summary of a batch as a table for the screen, followed by the reason
// of every project that did not complete.
std::string summary_table_text(const std::vector<SummaryRow>& rows);

// The summary as CSV (RFC 4180, CRLF line ends): one column per method
// whether selected or not, so that the summaries of shards join up.
std::string summary_csv(const std::vector<SummaryRow>& rows);

}  // namespace orvex::cli
