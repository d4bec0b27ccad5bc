#pragma once

// Shared helpers of the settlement tests: the plot data file read as the
// shell reads it, and the settlement analysis run in-process after the
// capacity driver.

#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine_harness.h"
#include "project_builder.h"
#include "report_writer.h"
#include "settlement/settlement_analysis.h"

namespace orvex::test {

// The counts of a plot data file read as a stream of blank-separated
// tokens, with the counts taken from the header and from C and D.
struct PlotCounts {
  bool complete = false;  // every block present and nothing left over
  std::string problem;
  long methods = 0, rows = 0, units = 0, transfer_method = 0;
  long curves = 0;  // C
  long listed = 0;  // D
  std::vector<std::string> tokens;
};

inline PlotCounts read_plot_counts(const std::string& text, bool listed_depths) {
  PlotCounts out;
  std::istringstream in(text);
  for (std::string token; in >> token;) out.tokens.push_back(token);
  std::size_t at = 0;
  const auto count = [&](long& value) {
    if (at >= out.tokens.size()) return false;
    char* end = nullptr;
    value = std::strtol(out.tokens[at].c_str(), &end, 10);
    return *end == '\0' && value >= 0 && ++at;
  };
  const auto skip = [&](long n) {
    if (at + static_cast<std::size_t>(n) > out.tokens.size()) return false;
    at += static_cast<std::size_t>(n);
    return true;
  };
  if (!count(out.methods) || !count(out.rows) || !count(out.units) || !count(out.transfer_method)) {
    out.problem = "header";
    return out;
  }
  if (!skip(out.methods * out.rows * 5)) { out.problem = "capacity curves"; return out; }
  if (!count(out.curves) || !skip(out.curves * 23)) { out.problem = "t-z curves"; return out; }
  if (!skip(9 * out.rows * 3)) { out.problem = "load distribution"; return out; }
  if (!skip(9 * 4)) { out.problem = "load versus settlement"; return out; }
  if (listed_depths && (!count(out.listed) || !skip(out.listed * 23))) {
    out.problem = "verification curves";
    return out;
  }
  if (at != out.tokens.size()) {
    out.problem = "tokens left over";
    return out;
  }
  out.complete = true;
  return out;
}

// The capacity driver and then the settlement analysis, in-process.
class SettlementHarness {
 public:
  explicit SettlementHarness(const SampleProject& project)
      : capacity_(project), state_(std::make_unique<LoadSettlementState>()) {
    ReportWriter report(report_);
    ReportWriter plot(plot_);
    run_load_settlement(capacity_.project(), capacity_.settlement(), *state_, report, plot);
  }

  const EngineHarness& capacity() const { return capacity_; }
  const LoadSettlementState& state() const { return *state_; }
  const std::string& report() const { return report_.text(); }
  const std::string& plot() const { return plot_.text(); }

 private:
  EngineHarness capacity_;
  std::unique_ptr<LoadSettlementState> state_;
  StringSink report_;
  StringSink plot_;
};

// Index of the first line equal to `text`, or -1.
inline int find_line(const std::vector<std::string>& lines, const std::string& text, int from = 0) {
  for (int i = from; i < static_cast<int>(lines.size()); ++i) {
    if (lines[i] == text) return i;
  }
  return -1;
}

}  // namespace orvex::test
