#pragma once

class QMdiArea;

namespace orvex::shell {
class TGraphPlot;
}

namespace orvex::shell::gui {

class TPlotForm;

// The open plot window of `plot` in `area`, or nullptr.
TPlotForm* FindPlotWindow(const TGraphPlot& plot, const QMdiArea& area);

// Shows the plot window of `plot` in `area`: the window that is open, or a
// new one built from the plot's current curves (one window per plot). It
// is shown maximised and made the active child; closing it frees it. A plot
// whose view cannot be computed gets no window: nullptr.
TPlotForm* ShowPlot(TGraphPlot& plot, QMdiArea& area);

// After new results were loaded into the plots: every open plot window is
// rebuilt from its plot's current curves (its zoom reset), or closed when
// its view can no longer be computed.
void RefreshPlotWindows(QMdiArea& area);

}  // namespace orvex::shell::gui
