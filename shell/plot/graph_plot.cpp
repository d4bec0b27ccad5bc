/*
 * Implements the bounded storage of the plot's four graphs and the legend text of its curves.
 * Every access goes through GraphAt and index checks that throw PlotError, and resizing checks the
 * limits before allocating anything. Line titles fall back from a line's own name to the LineNames
 * list to a numbered default.
 */
#include "plot/graph_plot.h"

#include <algorithm>

#include "components/number_text.h"

namespace orvex::shell {

namespace {

[[noreturn]] void OutOfBounds() { throw PlotError(QStringLiteral("Index out of bounds")); }

// Digits of a line's default number in its title ('Curve #2').
constexpr int kNumberDigits = 15;

}  // namespace

// Graphs are numbered from 1, so graph k lives at graphs_[k - 1].
TGraphPlot::Graph& TGraphPlot::GraphAt(int graph) {
  if (graph < 1 || graph > kGraphCount) OutOfBounds();
  return graphs_[static_cast<std::size_t>(graph - 1)];
}

const TGraphPlot::Graph& TGraphPlot::GraphAt(int graph) const {
  if (graph < 1 || graph > kGraphCount) OutOfBounds();
  return graphs_[static_cast<std::size_t>(graph - 1)];
}

int TGraphPlot::LineCount(int graph) const { return static_cast<int>(GraphAt(graph).size()); }

TLine& TGraphPlot::Lines(int graph, int index) {
  Graph& lines = GraphAt(graph);
  if (index < 0 || index >= static_cast<int>(lines.size())) OutOfBounds();
  return *lines[static_cast<std::size_t>(index)];
}

const TLine& TGraphPlot::Lines(int graph, int index) const {
  const Graph& lines = GraphAt(graph);
  if (index < 0 || index >= static_cast<int>(lines.size())) OutOfBounds();
  return *lines[static_cast<std::size_t>(index)];
}

int TGraphPlot::PointCount(int graph) const {
  const Graph& lines = GraphAt(graph);
  // Only the first line is measured; SetPointCount keeps all lines of a graph the same length.
  return lines.empty() ? 0 : static_cast<int>(lines.front()->Points().size());
}

TFloatPoint& TGraphPlot::Points(int graph, int line, int point) {
  std::vector<TFloatPoint>& points = Lines(graph, line).Points();
  if (point < 0 || point >= static_cast<int>(points.size())) OutOfBounds();
  return points[static_cast<std::size_t>(point)];
}

void TGraphPlot::SetLineCount(int graph, int count) {
  Graph& lines = GraphAt(graph);
  count = std::max(count, 0);
  if (count > kMaxLines) throw PlotError(QStringLiteral("A plot cannot hold %1 curves").arg(count));
  // Shrinking drops lines from the end; their unique_ptrs free them.
  if (count <= static_cast<int>(lines.size())) {
    lines.resize(static_cast<std::size_t>(count));
    return;
  }
  // New lines take the length of graph 1's first line, whichever graph grows.
  const std::size_t new_points = static_cast<std::size_t>(PointCount(1));
  long long total = 0;
  for (const auto& line : lines) total += static_cast<long long>(line->Points().size());
  // Counted in 64 bits. Example: 2 lines of 100 points grown to 5 lines with 1000 points in graph
  // 1 gives 200 + 3 * 1000 = 3200.
  total += static_cast<long long>(count - static_cast<int>(lines.size())) * static_cast<long long>(new_points);
  if (total > kMaxPointsPerGraph) throw PlotError(QStringLiteral("A plot cannot hold %1 points").arg(total));
  while (static_cast<int>(lines.size()) < count) {
    // Numbered after graph 1's line count: growing graph 1 gives each new line the next number,
    // while growing another graph gives all its new lines the same number.
    auto line = std::make_unique<TLine>(static_cast<long double>(LineCount(1)) + 1);
    line->Points().resize(new_points);
    lines.push_back(std::move(line));
  }
}

void TGraphPlot::SetPointCount(int graph, int count) {
  Graph& lines = GraphAt(graph);
  count = std::max(count, 0);
  // The product is formed in 64 bits so a large count times many lines cannot overflow before the
  // comparison.
  if (count > kMaxPoints ||
      static_cast<long long>(count) * static_cast<long long>(lines.size()) > kMaxPointsPerGraph) {
    throw PlotError(QStringLiteral("A plot cannot hold %1 points per curve").arg(count));
  }
  for (auto& line : lines) line->Points().resize(static_cast<std::size_t>(count));
}

QString TGraphPlot::LineTitle(const TLine& line) const {
  if (!line.Name().isEmpty()) return line.Name();
  // The line's index is found by its address in graph 1; a line of another graph is never matched
  // and goes straight to the numbered default.
  const Graph& first = graphs_[0];
  for (std::size_t i = 0; i < first.size(); ++i) {
    if (first[i].get() == &line) {
      if (i < static_cast<std::size_t>(line_names_.size())) return line_names_[static_cast<qsizetype>(i)];
      break;
    }
  }
  // With the default curve name this is "Curve #" followed by the line's number in general format.
  return curve_name_ + FormatGeneral(line.Number(), kNumberDigits);
}

QString TGraphPlot::LegendText(int index) const {
  QString text = LineTitle(Lines(1, index));
  if (onGetCaption) onGetCaption(index, text);
  return text;
}

void TGraphPlot::MakeCurvesAvailable() {
  Graph& lines = graphs_[0];
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // Indices 0 to 19 become available and index 20 onward unavailable.
    lines[i]->SetAvailable(i < static_cast<std::size_t>(kMaxAvailableCurves));
  }
}

// Example: 0 becomes 1 and 7 becomes 3.
void TGraphPlot::SetUnits(int units) { units_ = std::clamp(units, 1, 3); }

}  // namespace orvex::shell
