#pragma once

#include <vector>

#include <QString>

namespace orvex::shell {

// One point of a curve. In depth plots the depth is Y and the plotted
// quantity X.
struct TFloatPoint {
  long double X = 0;
  long double Y = 0;

  friend bool operator==(const TFloatPoint&, const TFloatPoint&) = default;
};

// One curve of a plot: its points, its name for the legend, and whether it
// is shown and available. Owned by its plot.
class TLine {
 public:
  explicit TLine(long double number) : number_(number) {}

  // Legend name; empty lets the plot title the line (TGraphPlot::LineTitle).
  const QString& Name() const { return name_; }
  void SetName(const QString& name) { name_ = name; }
  std::vector<TFloatPoint>& Points() { return points_; }
  const std::vector<TFloatPoint>& Points() const { return points_; }
  // The default number of the line: the number of lines of graph 1 when it
  // was made, plus 1.
  long double Number() const { return number_; }
  // Drawn only when shown.
  bool Shown() const { return shown_; }
  void SetShown(bool shown) { shown_ = shown; }
  // Listed in the legend and the Plot menu, and drawn, only when available.
  bool Available() const { return available_; }
  void SetAvailable(bool available) { available_ = available; }

 private:
  QString name_;
  std::vector<TFloatPoint> points_;
  long double number_;
  bool shown_ = true;
  bool available_ = true;
};

}  // namespace orvex::shell
