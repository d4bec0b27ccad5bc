#pragma once

#include <cstdint>
#include <vector>

#include "plot/plot_view.h"

namespace orvex::shell {

class TGraphPlot;

// A colour as red, green and blue intensities (0 to 255); the widgets turn
// it into the toolkit's colour type.
struct PlotColour {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;

  friend bool operator==(const PlotColour&, const PlotColour&) = default;
};

// Curves take the colours of a fixed sequence of 17 in turn (black, blue,
// red, green, purple, maroon, navy, fuchsia, olive, teal, grey, lime, grey,
// silver, silver, yellow, aqua); `index` counts from 0, modulo 17.
inline constexpr int kCurveColourCount = 17;
PlotColour CurveColour(int index);

// The position of curve `line` of graph 1 in the colour sequence: the
// sequence advances for every available curve, shown or not, so it is the
// number of available curves before it. Legend row i, which lists the i-th
// available curve, has colour i.
int CurveColourIndex(const TGraphPlot& plot, int line);

// The marker kind of line i: (i mod 10) + 1. Kind 1 is a triangle pointing
// down, 2 a square, 3 to 10 the regular polygon with that many vertices,
// the first straight up (3 a triangle, 4 a diamond, 10 nearly a circle).
int MarkerKind(int line);

// The outline of a marker around its point, as offsets in pixels: vertex j
// at angle theta lies at (round(sin theta * ppi_x / 32),
// -round(cos theta * ppi_y / 32)), rounding halves to even.
std::vector<ScreenPoint> MarkerVertices(int kind, int ppi_x, int ppi_y);

// Whether point `index` of a curve carries a marker: point 0 and every
// point whose index is a multiple of `markers`, none when `markers` is 0.
bool HasMarker(int index, int markers);

// Width of the curves' pen in pixels: (round(ppi_x / 300) + 1) x the plot's
// WidthLine, so 3 x WidthLine on a 600 pixels-per-inch printer.
int PenWidth(int ppi_x, int width_line);

}  // namespace orvex::shell
