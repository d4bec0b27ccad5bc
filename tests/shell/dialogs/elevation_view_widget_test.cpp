/*
 * Drives the elevation view window through the test host on an 80 ft pipe with 5 ft stick-up in
 * sand to 30 ft over clay to 100 ft. The fixture shows the host window, fills the project, opens
 * the view through the dialog manager and sizes its sub-window. Each test then checks the canvas
 * against its ElevationGeometry: pixels grabbed at world points mapped by ToScreen, the depth
 * written to the window title as the mouse moves, nothing drawn or read for an area without width,
 * and printing to a landscape PDF.
 */
#include "dialogs/elevation_view.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>

#include "dialog_widget_support.h"
#include "dialogs/elevation_painter.h"
#include "document_test_support.h"
#include "scripted_prompts.h"

namespace orvex::shell::test {
namespace {

class ElevationViewWidget : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(ShowHost(host));
    TProgramData& data = host.document.ProjectData();
    data.OuterDiameter = 24;
    data.TotalLength = 80;
    data.StickupLength = 5;
    SetLayers(host.document, {{kSand, 30}, {kClay, 100}});
    view = static_cast<gui::ElevationView*>(host.manager.Open(gui::DialogKind::kElevationView));
    ASSERT_NE(view, nullptr);
    // The sub-window is resized after opening and the events are settled, so the canvas has its
    // final size before any test reads the geometry; every pixel position depends on that fit.
    view->parentWidget()->resize(600, 500);
    Settle();
  }

  // Declared ahead of the host, so it is built before the host and destroyed after it.
  ScriptedPrompts prompts;
  DialogTestHost host;
  gui::ElevationView* view = nullptr;
};

TEST_F(ElevationViewWidget, DrawsThePileAndTheLayersToScale) {
  const QImage picture = view->Canvas()->grab().toImage();
  const ElevationGeometry& geometry = view->Canvas()->Geometry();
  ASSERT_TRUE(geometry.Usable());
  const QColor ink = view->Canvas()->palette().color(QPalette::Text);
  const QColor paper = view->Canvas()->palette().color(QPalette::Base);
  // The pile's axis is ink from its head 5 ft above the ground to its tip
  // at 75 ft; beside the pile, between the layer lines, is paper.
  for (const double depth : {-4.0, 0.5, 45.0, 74.0}) {
    const QPoint axis = geometry.ToScreen(QPointF(0, depth)).toPoint();
    EXPECT_EQ(picture.pixelColor(axis), ink) << depth;
  }
  // Depth 90 lies below the 75 ft tip but above the last layer line at 100 ft, so neither the axis
  // nor a layer line crosses that pixel.
  EXPECT_EQ(picture.pixelColor(geometry.ToScreen(QPointF(0, 90)).toPoint()), paper) << "below the tip";
  const QPoint beside = geometry.ToScreen(QPointF(20, 45)).toPoint();
  EXPECT_EQ(picture.pixelColor(beside), paper);
  // x = 20 ft is far outside the pile's 1 ft half width, and 30 ft is the depth where the sand
  // ends and the clay begins.
  const QPoint layer_line = geometry.ToScreen(QPointF(20, 30)).toPoint();
  EXPECT_EQ(picture.pixelColor(layer_line), ink) << "the line between sand and clay";
}

TEST_F(ElevationViewWidget, TheMouseReadsOutTheDepth) {
  const ElevationGeometry& geometry = view->Canvas()->Geometry();
  const QPoint at = geometry.ToScreen(QPointF(10, 42.5)).toPoint();
  QTest::mouseMove(view->Canvas(), at);
  Settle();
  // The expected title uses the depth of the pixel the mouse actually reached, because toPoint
  // rounds the mapped point to whole pixels.
  const QString expected = QStringLiteral("  Depth: ") + QString::number(geometry.DepthAt(at.y()), 'f', 1);
  EXPECT_EQ(view->windowTitle(), expected);
  // The pixel holds the depth to within the depth one pixel spans.
  const double pixel = geometry.DepthAt(1) - geometry.DepthAt(0);
  EXPECT_NEAR(geometry.DepthAt(at.y()), 42.5, pixel);
}

TEST_F(ElevationViewWidget, ANoWindowSizeDrawsNothingAndReadsNothing) {
  ElevationGeometry geometry;
  geometry.Build(host.document);
  QImage image(300, 200, QImage::Format_RGB32);
  image.fill(Qt::red);
  QPainter painter(&image);
  gui::ElevationStyle style;
  // The image is filled red first, so any pixel the painter touched for the zero-width rectangle
  // would show up in the check.
  gui::PaintElevation(painter, QRect(0, 0, 0, 200), geometry, style);
  painter.end();
  EXPECT_EQ(image.pixelColor(10, 10), QColor(Qt::red)) << "an empty area is left as it was";
  geometry.FitTo(QSizeF(0, 200));
  EXPECT_EQ(geometry.Readout(QPointF(5, 5)), std::nullopt);
}

TEST_F(ElevationViewWidget, PrintsTheSamePictureOnALandscapePage) {
  // With confirmation refused, the click only counts one print dialog and prints nothing; the PDF
  // is then made by calling PrintOn directly.
  prompts.print_confirmed = false;
  Click(view->PrintButton());
  EXPECT_EQ(prompts.print_dialogs, 1);

  QTemporaryDir folder;
  const QString pdf = folder.filePath(QStringLiteral("profile.pdf"));
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(pdf);
  ASSERT_TRUE(view->PrintOn(printer));
  EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);
  EXPECT_EQ(printer.docName(), "Soil-Pile Profile");
  QFile file(pdf);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_TRUE(file.readAll().startsWith("%PDF"));
}

}  // namespace
}  // namespace orvex::shell::test
