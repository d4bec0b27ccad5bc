#pragma once

#include <array>
#include <vector>

#include <QString>

namespace orvex::shell {

class PlotWindowState;

// One choice of a Plot submenu: its caption and the value it sets.
struct PlotMenuChoice {
  const char* caption;
  int value;
};

// "Show Markers" (Markers), "Font Size" (SizeFont) and "Line Width"
// (WidthLine), in menu order.
inline constexpr std::array<PlotMenuChoice, 6> kMarkerChoices = {{{"&Never", 0},
                                                                  {"Every &Increment", 1},
                                                                  {"Every &2 Increments", 2},
                                                                  {"Every &3 Incrments", 3},
                                                                  {"Every &5 Increments", 5},
                                                                  {"Every &10 Incements", 10}}};
inline constexpr std::array<PlotMenuChoice, 6> kFontSizeChoices = {{{"&Default", 10},
                                                                    {"1.5 * Default", 15},
                                                                    {"2 * Default", 20},
                                                                    {"2.5 * Default", 25},
                                                                    {"3 * Default", 30},
                                                                    {"4 * Default", 40}}};
inline constexpr std::array<PlotMenuChoice, 5> kLineWidthChoices = {
    {{"&Default", 1}, {"2 * Default", 2}, {"4 * Default", 4}, {"6 * Default", 6}, {"10 * Default", 10}}};

// A curve's item at the end of the Plot menu.
struct CurveMenuItem {
  int curve = 0;   // index in graph 1
  QString text;    // its legend text
  bool checked = false;  // the curve is shown
};

// What the Plot menu offers, enables and checks, read from the plot as the
// menu opens. Items not offered are hidden.
struct PlotMenuState {
  bool legend_offered = false;  // the legend was visible when the window opened
  bool legend_checked = false;
  bool soil_layer_offered = false;  // graph 2 has lines
  bool soil_layer_checked = false;
  bool wall_offered = false;  // WallLineCount > 0
  bool wall_enabled = false;  // only with the layer band shown
  bool wall_checked = false;
  bool font_size_offered = false;  // ShowFontWidth
  bool line_width_offered = false;
  int markers = 0;     // the value whose choice is checked
  int size_font = 0;
  int width_line = 0;
  bool print_enabled = false;
  bool page_setup_enabled = false;
  std::vector<CurveMenuItem> curves;  // one per legend row
};

// The menu's state. `printing_available`: whether printing can be offered;
// on Linux the print dialog always offers printing to a PDF file, so the
// window passes true even without an installed printer.
PlotMenuState ReadPlotMenuState(const PlotWindowState& state, bool printing_available);

}  // namespace orvex::shell
