#pragma once

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QRect>

#include "plot/plot_layout.h"

class QPainter;

namespace orvex::shell {
class PlotWindowState;
}

namespace orvex::shell::gui {

// Where the window's legend stands, so that the legend box on paper and in
// a saved picture takes the same place relative to the plot.
struct LegendPlacement {
  bool visible = false;
  QPoint position;     // the legend's top-left corner in the window
  PlotRect window_plot;  // the plot rectangle in the window
};

// The family every plot text asks for; fontconfig maps it to Liberation
// Serif, which has the same metrics.
QFont PlotFont(int pixel_height, bool bold);
QColor ToColor(int red, int green, int blue);
// Colour `index` of the curve colour sequence.
QColor CurveQColor(int index);

// Paints a plot window's plot: the one drawing routine for the screen, the
// printer, PDF, SVG and bitmap pictures. Only the surface (the painter's
// device), its resolution and the layout rectangle change.
class PlotRenderer {
 public:
  explicit PlotRenderer(const PlotWindowState& state) : state_(state) {}

  // The layout of the plot in `area` on a surface of this resolution.
  PlotLayout Layout(const QRect& area, int ppi_x, int ppi_y, PlotOutput output) const;

  // Paints, in this order: the white background; the captions and the
  // title; the grid, ticks and axis labels; the curves with their markers;
  // the legend box (paper and pictures only, the screen has its legend
  // widget); the soil layer band; the frame of each panel.
  void render(QPainter& painter, const QRect& area, int ppi_x, int ppi_y, PlotOutput output,
              const LegendPlacement& legend) const;

 private:
  const PlotWindowState& state_;
};

// A rectangle of the plot layout as a Qt rectangle (right and bottom are
// edges there, not the last pixel inside).
QRect ToQRect(const PlotRect& rect);

}  // namespace orvex::shell::gui
