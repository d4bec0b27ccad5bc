/*
 * Computes plot geometry in integer device pixels. A plot's settings and a resolution become
 * LayoutOptions. ComputeLayout then carves the plot rectangle, an optional soil band, one or three
 * panels, and caption and label positions out of the output area. Margins are fractions of an inch
 * (px, py) and of the text height, so the layout scales with resolution. Legend helpers size and
 * clamp the screen legend and map its window position proportionally onto the paper plot.
 */
#include "plot/plot_layout.h"

#include <algorithm>

#include "components/number_text.h"
#include "plot/graph_plot.h"

namespace orvex::shell {

namespace {

// The window font: 14 pixels at 96 pixels per inch.
constexpr int kScreenFontPixels = 14;
constexpr int kScreenPpi = 96;

// The room a title takes from the plot at the top or the bottom edge.
int TitleRoom(const LayoutOptions& o, bool at_top) {
  // Example on a printer at 600 ppi with h 88: the top room is max(150, 11+88) = 150, and the
  // bottom room is max(300, 88) = 300.
  const int h = o.text_height;
  if (o.output == PlotOutput::Printer) {
    // A quarter inch at the top and half an inch at the bottom, and never
    // less than the title needs, so that a large font does not run the
    // title into the caption.
    return at_top ? std::max(o.ppi_y / 4, h / 8 + h) : std::max(o.ppi_y / 2, h);
  }
  // A saved picture gives the title the same room as the screen: without
  // it the lowered X caption would run into the axis labels.
  return at_top ? h / 8 + h : h;
}

// How far the X caption moves away from an edge it shares with the title.
int CaptionShift(const LayoutOptions& o, bool at_top) {
  const int h = o.text_height;
  // With three panels, a bottom caption moves by only one text height; otherwise it moves by one
  // and an eighth.
  if (o.show_three) return at_top ? h / 8 + h : h;
  return h / 8 + h;
}

}  // namespace

int SurfaceFontHeight(int ppi_y) {
  // Example: at 600 ppi, 600×14/96 = 87.5, which rounds half-even to 88.
  return static_cast<int>(RoundHalfEven(static_cast<long double>(ppi_y) * kScreenFontPixels / kScreenPpi));
}

// size_font counts tenths of the base height, so 12 with a base of 88 gives 105; the result is
// never below 1.
int TextHeight(int surface_font_height, int size_font) { return std::max(1, surface_font_height * size_font / 10); }

LayoutOptions LayoutOptionsOf(const TGraphPlot& plot, PlotOutput output, int ppi_x, int ppi_y) {
  LayoutOptions options;
  options.output = output;
  options.ppi_x = ppi_x;
  options.ppi_y = ppi_y;
  options.text_height = TextHeight(SurfaceFontHeight(ppi_y), plot.SizeFont());
  options.x_on_top = plot.XOnTop();
  options.has_title = !plot.Title().isEmpty();
  options.title_at_top = plot.TitleAtTop();
  options.show_layers = plot.ShowLayers();
  options.show_three = plot.ShowThree();
  return options;
}

PlotLayout ComputeLayout(const PlotRect& area, const LayoutOptions& o) {
  const int h = o.text_height;
  const int px = o.ppi_x;
  const int py = o.ppi_y;
  PlotLayout layout;
  layout.area = area;
  // A drawable area is at least one inch each way; the layout is computed either way.
  layout.drawable = area.right - area.left >= px && area.bottom - area.top >= py;

  PlotRect& plot = layout.plot;
  // The left margin holds the Y caption and labels. At 96 ppi with h 14, it is 28+12+1 = 41
  // pixels.
  plot.left = area.left + 2 * h + px / 8 + h / 8;
  plot.right = area.right - px / 4 - h / 2;
  if (o.x_on_top) {
    plot.top = area.top + 2 * h + py / 8 + h / 8;
    plot.bottom = area.bottom - py / 4 - h / 2;
  } else {
    plot.top = area.top + h / 2 + py / 4;
    plot.bottom = area.bottom - 2 * h - py / 8 - h / 8;
  }
  // On a printer, the plot runs to the area's right edge and to the edge away from the X axis.
  if (o.output == PlotOutput::Printer) {
    plot.right = area.right;
    if (o.x_on_top) {
      plot.bottom = area.bottom;
    } else {
      plot.top = area.top;
    }
  }
  if (o.has_title) {
    if (o.title_at_top) {
      plot.top += TitleRoom(o, true);
    } else {
      plot.bottom -= TitleRoom(o, false);
    }
  }

  if (o.show_layers) {
    layout.has_band = true;
    layout.band.right = plot.right;
    // The band takes one inch from the plot's right edge, or half an inch in a bitmap, and starts
    // a fifth of an inch right of the plot.
    plot.right -= o.output == PlotOutput::Bitmap ? px / 2 : px;
    layout.band.left = plot.right + px / 5;
    layout.band.top = plot.top;
    layout.band.bottom = plot.bottom;
  }

  if (o.show_three) {
    layout.panel_count = 3;
    // Two gaps take 4h + px/2, so the panels fill the plot up to rounding. Example: width 600, h
    // 14, px 96 gives panels 165 wide, gaps of 52, and a last right edge of 599.
    const int width = (plot.right - plot.left - 4 * h - px / 2) / 3;
    const int gap = 2 * h + px / 4;
    for (int i = 0; i < 3; ++i) {
      PlotRect& panel = layout.panels[static_cast<std::size_t>(i)];
      panel = plot;
      panel.left = plot.left + i * (width + gap);
      panel.right = panel.left + width;
    }
  } else {
    layout.panels[0] = plot;
  }

  const bool title_top = o.has_title && o.title_at_top;
  const bool title_bottom = o.has_title && !o.title_at_top;
  // title_top is set even when there is no title.
  layout.title_top = o.title_at_top ? area.top : area.bottom - h;
  // A three-panel plot keeps its captions a sixteenth of an inch off the edge.
  const int edge_gap = o.show_three ? py / 16 : 0;
  if (o.x_on_top) {
    layout.x_caption_top = area.top + edge_gap + (title_top ? CaptionShift(o, true) : 0);
    layout.x_labels_top = plot.top - py / 32 - h;
  } else {
    layout.x_caption_top = area.bottom - h - edge_gap - (title_bottom ? CaptionShift(o, false) : 0);
    layout.x_labels_top = plot.bottom + py / 16;
  }
  for (int i = 0; i < layout.panel_count; ++i) {
    const auto index = static_cast<std::size_t>(i);
    // Each Y caption keeps the offset the first panel has from area.left, so panel 0's caption
    // sits at area.left.
    layout.y_caption_left[index] = layout.panels[index].left - (plot.left - area.left);
    layout.y_labels_left[index] = layout.panels[index].left - px / 32 - h;
  }
  return layout;
}

int LegendFontSize(int size_font, int legend_font) { return std::max(1, size_font * legend_font / 10); }

int LegendRowHeight(int font_size, int font_line_height) {
  // Example: font size 9 gives 13.5, which rounds half-even to 14; a taller font line height wins.
  const int one_and_a_half = static_cast<int>(RoundHalfEven(1.5L * font_size));
  return std::max(one_and_a_half, font_line_height);
}

LegendSize ScreenLegendSize(int rows, int row_height, int widest_text, int star_width, int ppi_x) {
  return {widest_text + star_width + ppi_x / 4, rows * row_height + 3};
}

ScreenPoint LegendAtCorner(const PlotRect& plot, LegendSize size) {
  return {plot.right - size.width, plot.bottom - size.height};
}

ScreenPoint HoldLegendInside(ScreenPoint position, LegendSize size, int client_width, int client_height) {
  // A legend larger than the client area gets a negative limit, and max then pins it to 0.
  position.x = std::max(0, std::min(position.x, client_width - size.width));
  position.y = std::max(0, std::min(position.y, client_height - size.height));
  return position;
}

PaperLegend PaperLegendBox(ScreenPoint window_legend, const PlotRect& window_plot, const PlotRect& plot,
                           const PlotRect& area, int rows, int text_height, int widest_text, int ppi_x, int ppi_y) {
  PaperLegend legend;
  legend.row_step = text_height + ppi_y / 32;
  const int width = widest_text + 3 * ppi_x / 16;
  const int height = rows * legend.row_step + ppi_y / 32;
  const long long window_width = window_plot.right - window_plot.left;
  const long long window_height = window_plot.bottom - window_plot.top;
  int left = plot.left;
  int top = plot.top;
  // The legend's offset in the window plot is scaled to the paper plot. Example: window plot
  // 50..450, legend x 250, paper plot 1000..5000 gives 1000 + 200×4000/400 = 3000. Products use
  // long long, and zero sizes are skipped.
  if (window_width > 0) {
    left += static_cast<int>((window_legend.x - window_plot.left) * static_cast<long long>(plot.right - plot.left) /
                             window_width);
  }
  if (window_height > 0) {
    top += static_cast<int>((window_legend.y - window_plot.top) * static_cast<long long>(plot.bottom - plot.top) /
                            window_height);
  }
  const bool on_plot = window_legend.x >= window_plot.left && window_legend.x <= window_plot.right &&
                       window_legend.y >= window_plot.top && window_legend.y <= window_plot.bottom;
  // A legend on the window plot stays inside the paper plot; otherwise it stays inside the whole
  // area.
  const PlotRect& within = on_plot ? plot : area;
  left = std::max(within.left, std::min(left, within.right - width));
  top = std::max(within.top, std::min(top, within.bottom - height));
  legend.box = {left, top, left + width, top + height};
  legend.first_row_top = top + ppi_y / 32;
  legend.marker_x = left + ppi_x / 16;
  legend.text_x = legend.marker_x + ppi_x / 16;
  return legend;
}

}  // namespace orvex::shell
