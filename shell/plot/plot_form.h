#pragma once

#include <memory>
#include <vector>

#include <QWidget>

#include "plot/plot_renderer.h"
#include "plot/plot_window_state.h"

class QAction;
class QActionGroup;
class QMenu;
class QPrinter;

namespace orvex::shell {
class TGraphPlot;
}

namespace orvex::shell::gui {

class PlotLegendList;

// The plot window: paints one plot (axes, grid, captions with units,
// curves, title, soil layer band) through the plot renderer, carries the
// draggable legend, zooms with the mouse, reads the pointer position into
// its caption, and offers the Plot menu, which the main window shows in its
// menu bar while this window is the active child. It edits no document
// data. Made by ShowPlot (plot_windows.h).
class TPlotForm : public QWidget {
  Q_OBJECT

 public:
  explicit TPlotForm(TGraphPlot& plot, QWidget* parent = nullptr);
  ~TPlotForm() override;

  // Builds the window from the plot's current curves: availability, legend,
  // full views, Plot menu. False when a view cannot be computed; the window
  // must then be closed at once.
  bool Open();

  TGraphPlot& Plot() { return state_.Plot(); }
  const PlotWindowState& State() const { return state_; }
  // The Plot menu, owned by this window.
  QMenu* PlotMenu() const { return menu_; }
  PlotLegendList* Legend() const { return legend_; }
  // The layout of the plot in the window as it is now.
  PlotLayout CurrentLayout() const;
  // The printer of the print and page-setup commands: margins of one inch
  // on each side when the window opens.
  QPrinter& Printer();

  // The Plot menu's commands.
  void EditTitle();
  void EditLegend();
  void ChooseActiveCurves();
  void Print();
  void PageSetup();
  void SaveToDisk();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void BuildMenu();
  // Reads the menu's state from the plot; `rebuild_curves` also replaces
  // the curve items (never from a curve item's own click).
  void RefreshMenu(bool rebuild_curves);
  // Lays the window out again; the legend goes back to the plot's corner
  // when `legend_to_corner`, otherwise it keeps its place inside the window.
  void Relayout(bool legend_to_corner);
  void ToggleCurve(int curve);
  LegendPlacement Placement() const;

  PlotWindowState state_;
  PlotRenderer renderer_;
  RubberBand band_;
  PlotLegendList* legend_;
  // The legend follows the plot's bottom-right corner until it is dragged.
  bool legend_at_corner_ = true;
  QMenu* menu_;
  QAction* legend_action_ = nullptr;
  QAction* soil_action_ = nullptr;
  QAction* wall_action_ = nullptr;
  QMenu* markers_menu_ = nullptr;
  QMenu* font_menu_ = nullptr;
  QMenu* width_menu_ = nullptr;
  QAction* print_action_ = nullptr;
  QAction* page_action_ = nullptr;
  std::vector<QAction*> curve_actions_;
  std::unique_ptr<QPrinter> printer_;
};

}  // namespace orvex::shell::gui
