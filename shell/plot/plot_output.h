#pragma once

#include <QString>

#include "plot/plot_saving.h"

class QPrinter;

namespace orvex::shell::gui {

class PlotRenderer;
struct LegendPlacement;

// What the save-attributes dialog decided for a saved picture.
struct PictureSettings {
  BitmapSize size;                 // in pixels
  int pixels_per_inch = kDefaultPixelsPerInch;
  ColourDepth depth = ColourDepth::Colours16;
};

// The outcome of writing a picture or printing.
struct OutputResult {
  bool ok = false;
  bool out_of_memory = false;  // the picture could not be allocated
  QString cause;               // why it failed otherwise
};

// Writes the plot to `target` in its format, painted by the renderer at the
// screen's resolution over the whole picture, the legend box placed as the
// window's legend. A bitmap (BMP, PNG) is `settings.size` pixels in the
// colours chosen; an SVG or PDF drawing is the same picture as vectors, its
// page `size / pixels_per_inch` inches. The file is replaced only when it
// was written completely.
OutputResult WritePlotPicture(const PlotRenderer& renderer, const SaveTarget& target, const PictureSettings& settings,
                              int screen_ppi_x, int screen_ppi_y, const LegendPlacement& legend,
                              const QString& title);

// Prints the plot on one page of `printer`, inside its margins, at the
// printer's resolution; the job is titled `title`.
OutputResult PrintPlot(const PlotRenderer& renderer, QPrinter& printer, const LegendPlacement& legend,
                       const QString& title);

}  // namespace orvex::shell::gui
