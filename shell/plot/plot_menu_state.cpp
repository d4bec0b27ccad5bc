/*
 * Builds the Plot menu's state as a snapshot, read from the plot and the window state when the
 * menu opens. Each flag is copied from a plot setting. One curve item is made per legend row,
 * checked when graph 1's line for that row is shown.
 */
#include "plot/plot_menu_state.h"

#include "plot/graph_plot.h"
#include "plot/plot_window_state.h"

namespace orvex::shell {

PlotMenuState ReadPlotMenuState(const PlotWindowState& state, bool printing_available) {
  const TGraphPlot& plot = state.Plot();
  PlotMenuState menu;
  menu.legend_offered = state.LegendOfferedAtOpen();
  menu.legend_checked = plot.ShowLegend();
  menu.soil_layer_offered = plot.LineCount(2) > 0;
  menu.soil_layer_checked = plot.ShowLayers();
  menu.wall_offered = plot.WallLineCount() > 0;
  menu.wall_enabled = plot.ShowLayers();
  menu.wall_checked = plot.ShowWall();
  menu.font_size_offered = plot.ShowFontWidth();
  menu.line_width_offered = plot.ShowFontWidth();
  menu.markers = plot.Markers();
  menu.size_font = plot.SizeFont();
  menu.width_line = plot.WidthLine();
  menu.print_enabled = printing_available;
  menu.page_setup_enabled = printing_available;
  for (int row = 0; row < state.RowCount(); ++row) {
    const int curve = state.RowCurve(row);
    // A row whose curve index reaches past graph 1's lines is listed unchecked, and no line is
    // read for it.
    const bool shown = curve < plot.LineCount(1) && plot.Lines(1, curve).Shown();
    menu.curves.push_back({curve, state.RowText(row), shown});
  }
  return menu;
}

}  // namespace orvex::shell
