#pragma once

#include <array>

#include "plot/plot_view.h"

namespace orvex::shell {

class TGraphPlot;

// The surface a plot is painted on. The layout differs a little between
// them: paper has page margins and no need of room for the last labels,
// a saved picture gives the layer band only half an inch.
enum class PlotOutput { Screen, Printer, Bitmap };

// The height in pixels of the font on which every plot text is sized: the
// window's font, 14 pixels at 96 pixels per inch, and the same physical
// size (10.5 points) on paper and in saved pictures.
int SurfaceFontHeight(int ppi_y);
// The text unit H: the surface font's height scaled by SizeFont / 10.
int TextHeight(int surface_font_height, int size_font);

// What the layout of a plot depends on.
struct LayoutOptions {
  PlotOutput output = PlotOutput::Screen;
  int ppi_x = 96;
  int ppi_y = 96;
  int text_height = 14;  // H
  bool x_on_top = true;
  bool has_title = false;
  bool title_at_top = true;
  bool show_layers = false;
  bool show_three = false;
};

// The options of a plot on a surface of the given resolution.
LayoutOptions LayoutOptionsOf(const TGraphPlot& plot, PlotOutput output, int ppi_x, int ppi_y);

// Where everything of a plot goes inside its layout rectangle. Text lines
// are H high and given by their top; rotated texts are H wide and given by
// their left edge.
struct PlotLayout {
  PlotRect area;                   // the layout rectangle
  bool drawable = false;           // at least one inch wide and high
  PlotRect plot;                   // the plot rectangle (all three panels)
  int panel_count = 1;             // 1, or 3 side by side
  std::array<PlotRect, 3> panels{};  // panel 0 is the plot rectangle of a one-panel plot
  bool has_band = false;           // the soil layer band
  PlotRect band;
  int title_top = 0;
  int x_caption_top = 0;           // the X caption (each panel's, in a three-panel plot)
  int x_labels_top = 0;            // the X axis labels
  std::array<int, 3> y_caption_left{};  // each panel's rotated Y caption
  std::array<int, 3> y_labels_left{};   // each panel's rotated Y axis labels
};

// Lays out a plot in `area`. Screen: the plot leaves room on the left for
// the Y caption and labels (2H + ppi_x/8 + H/8), on the labelled edge for
// the X caption and labels (2H + ppi_y/8 + H/8) and on the other edges for
// the end labels (ppi_x/4 + H/2, ppi_y/4 + H/2). Paper: the plot reaches the
// right edge and the edge opposite the X labels, since the page margins are
// outside the area. A title takes H/8 + H at the top or H at the bottom (on
// paper at least a quarter and a half inch). The layer band takes an inch
// (half an inch in a saved picture) on the right, starting a fifth of an
// inch right of the plot. Three panels share the plot's width, 2H +
// ppi_x/4 apart.
PlotLayout ComputeLayout(const PlotRect& area, const LayoutOptions& options);

// The size of a legend, in pixels.
struct LegendSize {
  int width = 0;
  int height = 0;
};

// The legend in the window: its font size is SizeFont x LegendFont / 10
// (points); rows are 1.5 times that size high in pixels, and never lower
// than the font's own line height, so that no text is clipped.
int LegendFontSize(int size_font, int legend_font);
int LegendRowHeight(int font_size, int font_line_height);
// As high as its rows plus 3 pixels, as wide as the widest row's text plus
// " *" plus a quarter inch.
LegendSize ScreenLegendSize(int rows, int row_height, int widest_text, int star_width, int ppi_x);
// The legend's place when the window opens or is laid out again: the
// bottom-right corner of the plot rectangle.
ScreenPoint LegendAtCorner(const PlotRect& plot, LegendSize size);
// A legend position held inside a client area of the given size (the top
// left corner wins when the legend is larger than the area).
ScreenPoint HoldLegendInside(ScreenPoint position, LegendSize size, int client_width, int client_height);

// The legend box painted on paper and in saved pictures.
struct PaperLegend {
  PlotRect box;
  int first_row_top = 0;  // top of the first row of text
  int row_step = 0;       // text height + ppi_y/32
  int marker_x = 0;       // centre of the markers, ppi_x/16 inside the box
  int text_x = 0;         // left of the texts, ppi_x/16 further right
};

// Places the box where the window's legend stands relative to the window's
// plot rectangle, proportionally within the plot rectangle of the surface
// (so a legend in the plot's corner stays in its corner, never on the layer
// band or the captions): left = plot left + (legend left - window plot
// left) x plot width / window plot width; likewise top. A legend inside the
// window's plot is held inside the plot, any other inside the area. `rows`
// shown curves, each `text_height` high, the widest `widest_text` wide; the
// box is the widest text + 3/16 inch wide and the rows + ppi_y/32 high.
PaperLegend PaperLegendBox(ScreenPoint window_legend, const PlotRect& window_plot, const PlotRect& plot,
                           const PlotRect& area, int rows, int text_height, int widest_text, int ppi_x, int ppi_y);

}  // namespace orvex::shell
