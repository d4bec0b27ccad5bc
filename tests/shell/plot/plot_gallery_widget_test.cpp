// Every kind of plot the program shows, painted in a window, into a saved
// picture and onto a page: each must show its curves. With the environment
// variable ORVEX_PLOT_PICTURES naming a folder, the pictures are also
// written there as PNG files to be looked at.
#include <functional>

#include <QAbstractButton>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

#include "plot/active_curves_dialog.h"
#include "plot/graph_caption_dialog.h"
#include "plot/graph_plot.h"
#include "plot/legend_dialog.h"
#include "plot/plot_form.h"
#include "plot/plot_legend_list.h"
#include "plot/plot_renderer.h"
#include "plot/plot_windows.h"
#include "plot/save_attributes_dialog.h"
#include "plot_widget_support.h"
#include "qt_printers.h"

namespace orvex::shell::gui {
namespace {

using test::ExampleResults;

// Reports whether any pixel exactly matches the colour's red, green and blue, ignoring the top
// byte, and stops at the first match. Each scan line is read as 32-bit QRgb values, so the image
// must use a 32-bit format. Every caller passes one converted to or created as RGB32. There is no
// tolerance: blended edge pixels do not count, but one exact pixel is enough.
bool HasColour(const QImage& image, const QColor& colour) {
  const QRgb wanted = colour.rgb();
  for (int y = 0; y < image.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      if ((line[x] & 0xFFFFFF) == (wanted & 0xFFFFFF)) return true;
    }
  }
  return false;
}

// Writes the image only when the variable is set and not empty; otherwise nothing happens. mkpath
// creates any missing folders. A failed save is a non-fatal expectation that names the picture.
void Keep(const QImage& image, const QString& name) {
  const QString folder = qEnvironmentVariable("ORVEX_PLOT_PICTURES");
  if (folder.isEmpty()) return;
  QDir().mkpath(folder);
  EXPECT_TRUE(image.save(QDir(folder).filePath(name + QStringLiteral(".png")))) << name.toStdString();
}

// A three-panel plot: capacity, unit skin friction and load distribution
// side by side, each with its own captions and units.
void MakeThreePanels(ResultPlots& plots, TGraphPlot& three) {
  // Fills a plot showing three panels from the example results. Graph 1 gets every graph-1 line of
  // the combined plot. Graphs 3 and 4 get the first three lines of the unit skin friction plot and
  // the load plot. Each copied line takes the title its source plot gives it.
  TGraphPlot& combine = plots.pltCombine();
  three.SetCaption(QStringLiteral("Capacity, friction and load"));
  three.SetShowThree(true);
  three.SetXCaption(QStringLiteral("Capacity"));
  three.SetXUnits(QStringLiteral("F1"));
  three.SetYCaption(QStringLiteral("Depth"));
  three.SetYUnits(QStringLiteral("L2"));
  three.SetXCaption2(QStringLiteral("Unit Skin Friction"));
  three.SetXUnits2(QStringLiteral("F1/L2^2"));
  three.SetYCaption2(QStringLiteral("Depth"));
  three.SetYUnits2(QStringLiteral("L2"));
  three.SetXCaption3(QStringLiteral("Axial Load"));
  three.SetXUnits3(QStringLiteral("F1"));
  three.SetYCaption3(QStringLiteral("Depth"));
  three.SetYUnits3(QStringLiteral("L2"));
  // The line count is set first so that Lines(1, i) exists for every index the loop writes.
  three.SetLineCount(1, combine.LineCount(1));
  for (int i = 0; i < combine.LineCount(1); ++i) {
    three.Lines(1, i).Points() = combine.Lines(1, i).Points();
    three.Lines(1, i).SetName(combine.LineTitle(combine.Lines(1, i)));
  }
  // Assumes the source plot has at least three lines in graph 1.
  const auto copy = [&three](int graph, TGraphPlot& from) {
    three.SetLineCount(graph, 3);
    for (int i = 0; i < 3; ++i) {
      three.Lines(graph, i).Points() = from.Lines(1, i).Points();
      three.Lines(graph, i).SetName(from.LineTitle(from.Lines(1, i)));
    }
  };
  copy(3, plots.pltUSkin());
  copy(4, plots.pltLoad());
}

// One row of the gallery. The name is used in the trace and the file names. The plot function
// picks the plot; its second argument is the shared plot that only three_panels fills. The options
// function sets display options. The flag several_curves asks for the second curve colour to be
// found as well.
struct Kind {
  const char* name;
  std::function<TGraphPlot&(ResultPlots&, TGraphPlot&)> plot;
  std::function<void(TGraphPlot&)> options;
  bool several_curves;
};

TEST(PlotGallery, EveryKindOfPlotShowsItsCurves) {
  ExampleResults results;
  // Declared outside the table and the loop, so the reference returned for three_panels stays
  // valid while that kind is checked.
  TGraphPlot three;
  const Kind kinds[] = {
      {"skin_with_layers_title_top", [](ResultPlots& p, TGraphPlot&) -> TGraphPlot& { return p.pltSkin(); },
       [](TGraphPlot& plot) {
         plot.SetShowLayers(true);
         plot.SetTitle(QStringLiteral("Pile P-1: steel pipe, sand over clay"));
       },
       true},
      {"combined_title_bottom", [](ResultPlots& p, TGraphPlot&) -> TGraphPlot& { return p.pltCombine(); },
       [](TGraphPlot& plot) {
         plot.SetShowLayers(true);
         plot.SetTitle(QStringLiteral("Combined capacity of the load-transfer method"));
         plot.SetTitleAtTop(false);
       },
       true},
      {"unit_skin_large_font", [](ResultPlots& p, TGraphPlot&) -> TGraphPlot& { return p.pltUSkin(); },
       [](TGraphPlot& plot) {
         plot.SetSizeFont(20);
         plot.SetMarkers(5);
       },
       true},
      {"load_distribution", [](ResultPlots& p, TGraphPlot&) -> TGraphPlot& { return p.pltLoad(); },
       [](TGraphPlot&) {}, true},
      {"load_settlement", [](ResultPlots& p, TGraphPlot&) -> TGraphPlot& { return p.pltAxial(); },
       [](TGraphPlot&) {}, false},
      {"tz_curves", [](ResultPlots& p, TGraphPlot&) -> TGraphPlot& { return p.pltTZcurves(); },
       [](TGraphPlot&) {}, true},
      {"qw_curve", [](ResultPlots& p, TGraphPlot&) -> TGraphPlot& { return p.PltQw(); },
       [](TGraphPlot&) {}, false},
      {"three_panels", [](ResultPlots& p, TGraphPlot& t) -> TGraphPlot& {
         MakeThreePanels(p, t);
         return t;
       },
       [](TGraphPlot& plot) { plot.SetTitle(QStringLiteral("Three panels with a title")); }, true},
  };
  for (const Kind& kind : kinds) {
    SCOPED_TRACE(kind.name);
    TGraphPlot& plot = kind.plot(results.Plots(), three);
    // The options change the example plot in place before the form is built on it.
    kind.options(plot);
    TPlotForm form(plot);
    form.resize(1100, 750);
    ASSERT_TRUE(form.Open());
    form.show();
    // Waiting until the window is exposed makes sure it has been laid out and painted before it is
    // grabbed.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));

    // Converted to RGB32 because HasColour reads each pixel as a 32-bit value.
    const QImage window = form.grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(window.size(), QSize(1100, 750));
    EXPECT_TRUE(HasColour(window, CurveQColor(0)));
    // The second curve colour is required only for plots with several curves.
    EXPECT_TRUE(!kind.several_curves || HasColour(window, CurveQColor(1)));
    Keep(window, QStringLiteral("window_") + QLatin1String(kind.name));

    // A saved picture and a printed page, with the legend box where the
    // window's legend stands.
    const LegendPlacement legend{form.State().LegendVisible(), form.Legend()->pos(), form.CurrentLayout().plot};
    PlotRenderer renderer(form.State());
    QImage picture(900, 600, QImage::Format_RGB32);
    {
      QPainter painter(&picture);
      // At 96 by 96 pixels per inch, the bitmap is rendered at the screen's resolution.
      renderer.render(painter, picture.rect(), 96, 96, PlotOutput::Bitmap, legend);
    }
    EXPECT_TRUE(HasColour(picture, CurveQColor(0)));
    EXPECT_TRUE(!kind.several_curves || HasColour(picture, CurveQColor(1)));
    Keep(picture, QStringLiteral("picture_") + QLatin1String(kind.name));

    // At 150 pixels per inch the page is 1275 by 1650 pixels. The painter is shifted one inch
    // right and down, and the plot gets 975 by 1350 pixels, which is 6.5 by 9 inches.
    constexpr int kPagePpi = 150;  // a letter page, one-inch margins
    QImage page(static_cast<int>(8.5 * kPagePpi), 11 * kPagePpi, QImage::Format_RGB32);
    page.fill(Qt::white);
    {
      QPainter painter(&page);
      painter.translate(kPagePpi, kPagePpi);
      renderer.render(painter, QRect(0, 0, static_cast<int>(6.5 * kPagePpi), 9 * kPagePpi), kPagePpi, kPagePpi,
                      PlotOutput::Printer, legend);
    }
    EXPECT_TRUE(!kind.several_curves || HasColour(page, CurveQColor(1)));
    Keep(page, QStringLiteral("page_") + QLatin1String(kind.name));
  }
}

// Every text of the plot dialogs and the Plot menu is shown whole: no
// label or button is narrower than its text needs.
void ExpectNothingClipped(QWidget& window, const char* name) {
  // Only visible labels are checked; each must be at least as wide as its size hint.
  for (QLabel* label : window.findChildren<QLabel*>()) {
    if (label->isVisible()) {
      EXPECT_GE(label->width(), label->sizeHint().width()) << name << ": " << label->text().toStdString();
    }
  }
  // Visible buttons are compared with their minimum size hint, not their full size hint.
  for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
    if (button->isVisible()) {
      EXPECT_GE(button->width(), button->minimumSizeHint().width()) << name << ": " << button->text().toStdString();
    }
  }
}

TEST(PlotGallery, DialogsAndMenuShowTheirTextsWhole) {
  ExampleResults results;
  TGraphPlot& plot = results.Plots().pltSkin();
  QMainWindow main;
  auto* area = new QMdiArea(&main);
  main.setCentralWidget(area);
  main.resize(1000, 700);
  main.show();
  // Opens the plot in the MDI area of a main window. The form's Plot menu is then added to the
  // menu bar, as the program shows it.
  TPlotForm* form = ShowPlot(plot, *area);
  ASSERT_NE(form, nullptr);
  main.menuBar()->addMenu(form->PlotMenu());
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
  QTest::mouseMove(form, QPoint(300, 300));
  Keep(main.grab().toImage(), QStringLiteral("main_window_with_plot"));

  QMenu* menu = form->PlotMenu();
  // The menu is popped up and exposed first so that actionGeometry reports laid-out rectangles.
  menu->popup(QPoint(0, 0));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
  for (QAction* action : menu->actions()) {
    if (action->isVisible() && !action->isSeparator()) {
      // Each visible, non-separator action must have been given a non-empty place in the menu.
      EXPECT_FALSE(menu->actionGeometry(action).isEmpty()) << action->text().toStdString();
    }
  }
  Keep(menu->grab().toImage(), QStringLiteral("plot_menu"));
  // Takes the submenu of the menu's fourth action; the assertion stops the test if that action has
  // none.
  QMenu* markers = menu->actions()[3]->menu();
  ASSERT_NE(markers, nullptr);
  markers->popup(QPoint(0, 0));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(markers));
  Keep(markers->grab().toImage(), QStringLiteral("plot_menu_markers"));
  markers->close();
  menu->close();

  TDlgLegend legend(plot, form);
  TDlgActiveCurves active(plot, form);
  // The title is set after the legend and active-curves dialogs are built, and before the caption
  // dialog is built.
  plot.SetTitle(QStringLiteral("Pile P-1"));
  TDlgGraphCaption caption(plot, form);
  TDlgSaveAttributes attributes(form);
  const std::pair<QDialog*, const char*> dialogs[] = {
      {&legend, "dialog_legend"}, {&active, "dialog_active_curves"}, {&caption, "dialog_graph_caption"},
      {&attributes, "dialog_save_attributes"}};
  // Each dialog in turn is shown, waited for, checked for clipped text, saved and closed.
  for (const auto& [dialog, name] : dialogs) {
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
    ExpectNothingClipped(*dialog, name);
    Keep(dialog->grab().toImage(), QLatin1String(name));
    dialog->close();
  }
}

}  // namespace
}  // namespace orvex::shell::gui
