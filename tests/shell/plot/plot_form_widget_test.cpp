/*
 * Tests TPlotForm, the window that draws a TGraphPlot inside a QMdiArea, through ShowPlot, mouse
 * events and Plot menu actions. ShowPlot opens one maximised subwindow per plot, or returns null
 * when no view can be formed. form->State() exposes the legend rows and the current and full
 * views, and CurrentLayout gives the pixel rectangles of the drawing. The tests turn fractions of
 * the plot rectangle into mouse positions with At. Each test builds fresh example results and a
 * visible MDI area.
 */
#include "plot/plot_form.h"

#include <limits>

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include "components/number_text.h"
#include "plot/graph_plot.h"
#include "plot/plot_legend_list.h"
#include "plot/plot_windows.h"
#include "plot_widget_support.h"
#include "qt_printers.h"

namespace orvex::shell::gui {
namespace {

using test::ExampleResults;

// Turns fractions of the plot rectangle into a pixel, truncating toward zero: on a rectangle from
// 100 to 500 across, a fraction of 0.5 gives x = 100 + 200 = 300.
QPoint At(const PlotRect& plot, double across, double down) {
  return QPoint(plot.left + static_cast<int>(across * (plot.right - plot.left)),
                plot.top + static_cast<int>(down * (plot.bottom - plot.top)));
}

// The curve items of the Plot menu: the actions after its last separator.
QList<QAction*> CurveItems(QMenu* menu) {
  // aboutToShow lets the menu rebuild its curve items before they are collected.
  emit menu->aboutToShow();
  QList<QAction*> items;
  for (QAction* action : menu->actions()) {
    if (action->isSeparator()) {
      items.clear();
    } else {
      items.append(action);
    }
  }
  return items;
}

// Returns the action with exactly this text, & included, or null; unlike Button, a miss does not
// fail the test.
QAction* Item(QMenu* menu, const QString& text) {
  for (QAction* action : menu->actions()) {
    if (action->text() == text) return action;
  }
  return nullptr;
}

class PlotFormTest : public testing::Test {
 protected:
  PlotFormTest() {
    area.resize(1000, 700);
    area.show();
  }
  ExampleResults results;
  QMdiArea area;
  ScriptedPrompts prompts;
};

TEST_F(PlotFormTest, ShowPlotKeepsOneMaximisedWindowPerPlot) {
  TGraphPlot& plot = results.Plots().pltTotal();
  TPlotForm* form = ShowPlot(plot, area);
  ASSERT_NE(form, nullptr);
  // The form is the child of the QMdiSubWindow that ShowPlot created.
  auto* window = qobject_cast<QMdiSubWindow*>(form->parentWidget());
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->isMaximized());
  EXPECT_EQ(area.activeSubWindow(), window);
  EXPECT_EQ(form->windowTitle(), QStringLiteral("PlotForm"));
  // A second ShowPlot for the same plot returns the same form and adds no window.
  EXPECT_EQ(ShowPlot(plot, area), form);
  EXPECT_EQ(area.subWindowList().size(), 1);
  TPlotForm* other = ShowPlot(results.Plots().pltAxial(), area);
  ASSERT_NE(other, nullptr);
  EXPECT_EQ(area.subWindowList().size(), 2);
  // Showing the first plot again makes its window active once more.
  EXPECT_EQ(ShowPlot(plot, area), form);
  EXPECT_EQ(area.activeSubWindow(), window);

  // Closing frees the window; the next ShowPlot builds a new one from the
  // current curves, with the zoom reset.
  window->close();
  // The test polls until FindPlotWindow no longer finds the window, and only then reopens it.
  EXPECT_TRUE(QTest::qWaitFor([&] { return FindPlotWindow(plot, area) == nullptr; }));
  TPlotForm* again = ShowPlot(plot, area);
  ASSERT_NE(again, nullptr);
  // The new window's view 0 equals its full view, so the earlier zoom is not carried over.
  EXPECT_EQ(again->State().View(0), again->State().FullView(0));
}

TEST_F(PlotFormTest, APlotWithoutAViewGetsNoWindow) {
  TGraphPlot plot;
  plot.SetLineCount(1, 1);
  constexpr long double kHuge = std::numeric_limits<long double>::max();
  // x runs from the lowest to the highest long double, and their difference overflows; ShowPlot is
  // expected to refuse this plot.
  plot.Lines(1, 0).Points() = {{-kHuge, 0}, {kHuge, 1}};
  EXPECT_EQ(ShowPlot(plot, area), nullptr);
  EXPECT_TRUE(area.subWindowList().isEmpty());
}

TEST_F(PlotFormTest, PointerReadOutInTheCaption) {
  TPlotForm* form = ShowPlot(results.Plots().pltTotal(), area);
  ASSERT_NE(form, nullptr);
  const PlotLayout layout = form->CurrentLayout();
  QTest::mouseMove(form, At(layout.plot, 0, 0));
  // The top-left corner of a depth plot is zero depth and zero capacity.
  EXPECT_EQ(form->windowTitle(), QStringLiteral("Total Capacity vs Depth X: 0 Y: 0"));
  // A pointer past the bottom-right corner reads out the full view's maximum x and y, formatted by
  // FormatGeneral to five significant digits.
  QTest::mouseMove(form, QPoint(layout.plot.right + 30, layout.plot.bottom + 30));
  const PlotView full = form->State().FullView(0);
  EXPECT_EQ(form->windowTitle(), QStringLiteral("Total Capacity vs Depth X: ") + FormatGeneral(full.x_max, 5) +
                                     QStringLiteral(" Y: ") + FormatGeneral(full.y_max, 5));
}

// Dragging from a quarter to a half of the plot shows that part of the full
// view; each right click doubles the span until the full view.
TEST_F(PlotFormTest, ZoomInWithTheRubberBandAndOutWithRightClicks) {
  TPlotForm* form = ShowPlot(results.Plots().pltTotal(), area);
  ASSERT_NE(form, nullptr);
  const PlotLayout layout = form->CurrentLayout();
  const PlotRect& r = layout.plot;
  const PlotView full = form->State().FullView(0);
  const QPoint from = At(r, 0.25, 0.25);
  const QPoint to = At(r, 0.5, 0.5);
  QTest::mousePress(form, Qt::LeftButton, {}, from);
  QTest::mouseMove(form, to);
  QTest::mouseRelease(form, Qt::LeftButton, {}, to);
  const PlotView zoomed = form->State().View(0);
  // data_x and data_y map a pixel back through the full view linearly; for example, a quarter of
  // the way across gives x_min + 0.25 × (x_max − x_min).
  const auto data_x = [&](int x) {
    return static_cast<double>(full.x_min + (full.x_max - full.x_min) * (x - r.left) / (r.right - r.left));
  };
  const auto data_y = [&](int y) {  // depth grows downward
    return static_cast<double>(full.y_min + (full.y_max - full.y_min) * (y - r.top) / (r.bottom - r.top));
  };
  // The tolerance scales with the data range, so rounding on large values does not fail the
  // comparison.
  const double tolerance = 1e-9 * static_cast<double>(full.x_max - full.x_min + full.y_max - full.y_min);
  EXPECT_NEAR(static_cast<double>(zoomed.x_min), data_x(from.x()), tolerance);
  EXPECT_NEAR(static_cast<double>(zoomed.x_max), data_x(to.x()), tolerance);
  EXPECT_NEAR(static_cast<double>(zoomed.y_min), data_y(from.y()), tolerance);
  EXPECT_NEAR(static_cast<double>(zoomed.y_max), data_y(to.y()), tolerance);

  // Each right click should double the width, capped at the full width. The zoomed width starts at
  // a quarter of the full width, so span goes 0.5, 1, 1, 1 of it over the four clicks.
  long double span = zoomed.x_max - zoomed.x_min;
  for (int click = 0; click < 4; ++click) {
    QTest::mouseClick(form, Qt::RightButton, {}, At(r, 0.5, 0.5));
    const PlotView view = form->State().View(0);
    span = std::min(2 * span, full.x_max - full.x_min);
    EXPECT_NEAR(static_cast<double>(view.x_max - view.x_min), static_cast<double>(span), tolerance) << click;
    // The widened view always stays inside the full view.
    EXPECT_GE(view.x_min, full.x_min);
    EXPECT_LE(view.x_max, full.x_max);
  }
  EXPECT_EQ(form->State().View(0), full);

  // A click without a drag zooms nothing.
  QTest::mouseClick(form, Qt::LeftButton, {}, At(r, 0.3, 0.3));
  EXPECT_EQ(form->State().View(0), full);
}

TEST_F(PlotFormTest, CurvesSwitchedFromTheMenuAndTheLegend) {
  TGraphPlot& plot = results.Plots().pltSkin();
  TPlotForm* form = ShowPlot(plot, area);
  ASSERT_NE(form, nullptr);
  QList<QAction*> items = CurveItems(form->PlotMenu());
  // The menu has one curve item per line, checked while the curve is shown.
  ASSERT_EQ(items.size(), plot.LineCount(1));
  for (int i = 0; i < items.size(); ++i) {
    EXPECT_EQ(items[i]->text(), plot.LineTitle(plot.Lines(1, i)));
    EXPECT_TRUE(items[i]->isChecked());
  }
  // Triggering a checked item hides its curve and unchecks the item.
  items[1]->trigger();
  EXPECT_FALSE(plot.Lines(1, 1).Shown());
  EXPECT_FALSE(items[1]->isChecked());

  PlotLegendList* legend = form->Legend();
  ASSERT_TRUE(legend->isVisible());
  // A double-click on a legend row toggles that curve's shown flag. Row 1 was hidden from the
  // menu, so it shows again, and the menu item follows the legend.
  test::DoubleClick(legend, legend->RowRect(1).center());
  EXPECT_TRUE(plot.Lines(1, 1).Shown());
  test::DoubleClick(legend, legend->RowRect(0).center());
  EXPECT_FALSE(plot.Lines(1, 0).Shown());
  EXPECT_FALSE(CurveItems(form->PlotMenu())[0]->isChecked());
}

TEST_F(PlotFormTest, LegendDragsAndStaysInside) {
  TPlotForm* form = ShowPlot(results.Plots().pltSkin(), area);
  ASSERT_NE(form, nullptr);
  PlotLegendList* legend = form->Legend();
  const PlotLayout layout = form->CurrentLayout();
  // It opens in the bottom-right corner of the plot.
  EXPECT_EQ(legend->x() + legend->width(), layout.plot.right);
  EXPECT_EQ(legend->y() + legend->height(), layout.plot.bottom);
  const QPoint start = legend->pos();
  // The legend is grabbed five pixels inside its top-left corner.
  const QPoint grab(5, 5);
  QTest::mousePress(legend, Qt::LeftButton, {}, grab);
  QTest::mouseMove(legend, grab + QPoint(-300, -200));
  QTest::mouseRelease(legend, Qt::LeftButton, {}, grab + QPoint(-300, -200));
  // The legend moves by the same offset as the pointer.
  EXPECT_EQ(legend->pos(), start + QPoint(-300, -200));
  QTest::mousePress(legend, Qt::LeftButton, {}, grab);
  // A drag far past the top-left corner stops the legend at the window's origin.
  QTest::mouseMove(legend, grab + QPoint(-5000, -5000));
  QTest::mouseRelease(legend, Qt::LeftButton, {}, grab);
  EXPECT_EQ(legend->pos(), QPoint(0, 0));
  // A resized window keeps a dragged legend where it is, inside the window.
  auto* window = qobject_cast<QMdiSubWindow*>(form->parentWidget());
  window->showNormal();
  window->resize(400, 300);
  EXPECT_EQ(legend->pos(), QPoint(0, 0));

  QAction* show_legend = Item(form->PlotMenu(), QStringLiteral("Show &Legend"));
  ASSERT_NE(show_legend, nullptr);
  // Show Legend hides the legend widget and clears the plot's ShowLegend flag.
  show_legend->trigger();
  EXPECT_FALSE(legend->isVisible());
  EXPECT_FALSE(results.Plots().pltSkin().ShowLegend());
}

TEST_F(PlotFormTest, MenuCommandsChangeThePlot) {
  TGraphPlot& plot = results.Plots().pltSkin();
  TPlotForm* form = ShowPlot(plot, area);
  ASSERT_NE(form, nullptr);
  QMenu* menu = form->PlotMenu();
  emit menu->aboutToShow();
  QAction* soil = Item(menu, QStringLiteral("Show &Soil Layer"));
  ASSERT_NE(soil, nullptr);
  EXPECT_TRUE(soil->isVisible());  // the example has three layers
  // The wall-geometry item is hidden for this plot.
  EXPECT_FALSE(Item(menu, QStringLiteral("Show &Wall Geometry"))->isVisible());
  EXPECT_TRUE(Item(menu, QStringLiteral("&Print..."))->isEnabled());
  EXPECT_TRUE(Item(menu, QStringLiteral("P&age Setup"))->isEnabled());
  soil->trigger();
  EXPECT_TRUE(plot.ShowLayers());
  // Showing soil layers adds a band to the layout.
  EXPECT_TRUE(form->CurrentLayout().has_band);
  EXPECT_TRUE(soil->isChecked());

  QAction* fonts = Item(menu, QStringLiteral("&Font Size"));
  ASSERT_NE(fonts, nullptr);
  const int legend_height = form->Legend()->height();
  // 2 * Default sets twice the default font size of 10, giving 20, and the legend grows to fit the
  // larger font.
  Item(fonts->menu(), QStringLiteral("2 * Default"))->trigger();
  EXPECT_EQ(plot.SizeFont(), 20);
  EXPECT_GT(form->Legend()->height(), legend_height);
  EXPECT_TRUE(Item(fonts->menu(), QStringLiteral("2 * Default"))->isChecked());

  QAction* markers = Item(menu, QStringLiteral("Show &Markers"));
  // The markers submenu sets Markers to 3, and the width submenu sets a line width of 6.
  Item(markers->menu(), QStringLiteral("Every &3 Incrments"))->trigger();
  EXPECT_EQ(plot.Markers(), 3);
  QAction* widths = Item(menu, QStringLiteral("&Line Width"));
  Item(widths->menu(), QStringLiteral("6 * Default"))->trigger();
  EXPECT_EQ(plot.WidthLine(), 6);

  plot.SetShowFontWidth(false);
  // With ShowFontWidth off, rebuilding the menu hides the font-size and line-width submenus.
  emit menu->aboutToShow();
  EXPECT_FALSE(fonts->isVisible());
  EXPECT_FALSE(widths->isVisible());
}

// New results of another shape under an open window: it is rebuilt.
TEST_F(PlotFormTest, RefreshedAfterNewResults) {
  TGraphPlot& plot = results.Plots().pltTotal();
  TPlotForm* form = ShowPlot(plot, area);
  ASSERT_NE(form, nullptr);
  plot.SetLineCount(1, 2);
  // The plot gains a second line whose point 5 lies at x = 1e6, beyond the old range.
  plot.Points(1, 1, 5) = {1e6L, 5};
  // RefreshPlotWindows rebuilds the open form from the changed plot: two legend rows, a full view
  // widened to 1e6 and two curve items.
  RefreshPlotWindows(area);
  EXPECT_EQ(form->State().RowCount(), 2);
  EXPECT_EQ(form->State().FullView(0).x_max, 1e6L);
  EXPECT_EQ(CurveItems(form->PlotMenu()).size(), 2);
}

}  // namespace
}  // namespace orvex::shell::gui
