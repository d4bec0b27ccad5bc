#pragma once

#include <array>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include <QString>
#include <QStringList>

#include "plot/plot_line.h"

namespace orvex::shell {

// A plot asked for a graph, line or point it does not have, or for more
// curves or points than a plot may hold.
class PlotError : public std::runtime_error {
 public:
  explicit PlotError(const QString& message)
      : std::runtime_error(message.toStdString()), message_(message) {}
  const QString& Message() const { return message_; }

 private:
  QString message_;
};

// One result graph of the shell: captions, axis unit codes and display
// options, and four graphs of curves. Graph 1 holds the curves of an
// ordinary plot; graph 2 the soil layers of the layer band (one line per
// layer, one point: X the soil pattern code, Y the depth of the layer
// bottom); graphs 2 to 4 are also the three panels of a three-panel plot.
// The plot window is a separate widget that draws it.
class TGraphPlot {
 public:
  static constexpr int kGraphCount = 4;
  // Bounds on what a plot holds, far beyond any result file; reading a
  // file that asks for more fails instead of exhausting memory.
  static constexpr int kMaxLines = 10000;
  static constexpr int kMaxPoints = 1000000;
  static constexpr long long kMaxPointsPerGraph = 4000000;

  TGraphPlot() = default;
  TGraphPlot(const TGraphPlot&) = delete;
  TGraphPlot& operator=(const TGraphPlot&) = delete;

  // Graph k is 1 to 4; other values, and lines or points out of range,
  // raise PlotError.
  int LineCount(int graph) const;
  TLine& Lines(int graph, int index);
  const TLine& Lines(int graph, int index) const;
  // The number of points of the first line of the graph; 0 without lines.
  int PointCount(int graph) const;
  TFloatPoint& Points(int graph, int line, int point);
  // Frees lines from the end or appends new ones (counts below 0 are 0).
  // A new line has as many zero points as the first line of graph 1.
  void SetLineCount(int graph, int count);
  // Trims or extends (with zero points) every line of the graph.
  void SetPointCount(int graph, int count);

  // The legend text of a line: its Name, else its entry in LineNames (by
  // its index in graph 1), else CurveName followed by its number.
  QString LineTitle(const TLine& line) const;
  // The text of curve `index` of graph 1 in the legend and the Plot menu:
  // its LineTitle, passed through onGetCaption when that is set.
  QString LegendText(int index) const;
  // As a plot window opens: the first kMaxAvailableCurves curves of graph 1
  // become available, any further ones unavailable.
  void MakeCurvesAvailable();
  static constexpr int kMaxAvailableCurves = 20;

  const QString& CurveName() const { return curve_name_; }
  void SetCurveName(const QString& text) { curve_name_ = text; }
  const QString& Caption() const { return caption_; }
  void SetCaption(const QString& text) { caption_ = text; }
  bool ShowLegend() const { return show_legend_; }
  void SetShowLegend(bool on) { show_legend_ = on; }
  bool ShowLayers() const { return show_layers_; }
  void SetShowLayers(bool on) { show_layers_ = on; }
  bool ShowWall() const { return show_wall_; }
  void SetShowWall(bool on) { show_wall_ = on; }
  bool ShowThree() const { return show_three_; }
  void SetShowThree(bool on) { show_three_ = on; }
  bool ShowFontWidth() const { return show_font_width_; }
  void SetShowFontWidth(bool on) { show_font_width_ = on; }
  // Graph-2 lines that are wall lines rather than layers.
  int WallLineCount() const { return wall_line_count_; }
  void SetWallLineCount(int count) { wall_line_count_ = count < 0 ? 0 : count; }
  // A marker on every n-th point; 0 none.
  int Markers() const { return markers_; }
  void SetMarkers(int every) { markers_ = every < 0 ? 0 : every; }
  // Text size in tenths of the window font's size.
  int SizeFont() const { return size_font_; }
  void SetSizeFont(int tenths) { size_font_ = tenths < 1 ? 1 : tenths; }
  // Legend font size at size factor 10.
  int LegendFont() const { return legend_font_; }
  void SetLegendFont(int size) { legend_font_ = size < 1 ? 1 : size; }
  // Curve width multiplier.
  int WidthLine() const { return width_line_; }
  void SetWidthLine(int factor) { width_line_ = factor < 1 ? 1 : factor; }
  // 1 English, 2 S.I., 3 unit codes unexpanded; other values are clamped.
  int Units() const { return units_; }
  void SetUnits(int units);

  const QString& XCaption() const { return x_caption_[0]; }
  void SetXCaption(const QString& text) { x_caption_[0] = text; }
  const QString& XUnits() const { return x_units_[0]; }
  void SetXUnits(const QString& codes) { x_units_[0] = codes; }
  // X labels at the top and Y growing downward (depth plots).
  bool XOnTop() const { return x_on_top_; }
  void SetXOnTop(bool on) { x_on_top_ = on; }
  const QString& YCaption() const { return y_caption_[0]; }
  void SetYCaption(const QString& text) { y_caption_[0] = text; }
  const QString& YUnits() const { return y_units_[0]; }
  void SetYUnits(const QString& codes) { y_units_[0] = codes; }
  const QString& XCaption2() const { return x_caption_[1]; }
  void SetXCaption2(const QString& text) { x_caption_[1] = text; }
  const QString& XUnits2() const { return x_units_[1]; }
  void SetXUnits2(const QString& codes) { x_units_[1] = codes; }
  const QString& YCaption2() const { return y_caption_[1]; }
  void SetYCaption2(const QString& text) { y_caption_[1] = text; }
  const QString& YUnits2() const { return y_units_[1]; }
  void SetYUnits2(const QString& codes) { y_units_[1] = codes; }
  const QString& XCaption3() const { return x_caption_[2]; }
  void SetXCaption3(const QString& text) { x_caption_[2] = text; }
  const QString& XUnits3() const { return x_units_[2]; }
  void SetXUnits3(const QString& codes) { x_units_[2] = codes; }
  const QString& YCaption3() const { return y_caption_[2]; }
  void SetYCaption3(const QString& text) { y_caption_[2] = text; }
  const QString& YUnits3() const { return y_units_[2]; }
  void SetYUnits3(const QString& codes) { y_units_[2] = codes; }

  // Names for lines of graph 1 without a Name, by line index.
  QStringList& LineNames() { return line_names_; }
  const QStringList& LineNames() const { return line_names_; }
  // The graph title (none when empty) and whether it stands at the top.
  const QString& Title() const { return title_; }
  void SetTitle(const QString& text) { title_ = text; }
  bool TitleAtTop() const { return title_at_top_; }
  void SetTitleAtTop(bool on) { title_at_top_ = on; }

  // Lets the owner rewrite a curve's legend text when a window opens.
  std::function<void(int index, QString& value)> onGetCaption;

 private:
  using Graph = std::vector<std::unique_ptr<TLine>>;
  Graph& GraphAt(int graph);
  const Graph& GraphAt(int graph) const;

  std::array<Graph, kGraphCount> graphs_;
  QString curve_name_ = QStringLiteral("Curve #");
  QString caption_;
  bool show_legend_ = true;
  bool show_layers_ = false;
  bool show_wall_ = false;
  bool show_three_ = false;
  bool show_font_width_ = true;
  int wall_line_count_ = 0;
  int markers_ = 1;
  int size_font_ = 10;
  int legend_font_ = 11;
  int width_line_ = 1;
  int units_ = 1;
  std::array<QString, 3> x_caption_;
  std::array<QString, 3> x_units_;
  std::array<QString, 3> y_caption_;
  std::array<QString, 3> y_units_;
  bool x_on_top_ = true;
  QStringList line_names_;
  QString title_;
  bool title_at_top_ = true;
};

}  // namespace orvex::shell
