/*
 * Turns a PlotRenderer's painting into saved files and printed pages. WritePlotPicture checks the
 * requested size, opens a QSaveFile on the target path and hands it to one writer per format.
 * Bitmaps are painted into a 32-bit image, converted to the chosen colour depth and encoded; SVG
 * and PDF send the same painting to a vector device. Each file path ends in Commit, so the target
 * is replaced only by a complete file. PrintPlot paints straight onto the printer with the Printer
 * layout rules, while the saved pictures use the Bitmap rules.
 */
#include "plot/plot_output.h"

#include <QImage>
#include <QImageWriter>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>
#include <QSvgGenerator>

#include "plot/plot_renderer.h"

namespace orvex::shell::gui {

namespace {

// Resolution of a saved PDF drawing: the picture's own pixels are scaled
// onto it, so that fine lines stay fine when the page is printed.
constexpr int kPdfResolution = 1200;
constexpr double kMetresPerInch = 0.0254;

// The sixteen colours of the "16 Colors" choice: the curve colour sequence
// and white, so that a plot loses none of its colours.
QList<QRgb> SixteenColours() {
  return {qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
          qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
          qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
          qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};
}

// Maps the dialog's colour depth to a QImage format. The mono and indexed cases use threshold
// dithering, so each pixel takes the nearest palette colour and flat plot colours are not broken
// into dot patterns. True colour falls through to the 24-bit conversion after the switch.
QImage InDepth(const QImage& image, ColourDepth depth) {
  switch (depth) {
    case ColourDepth::BlackAndWhite:
      return image.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither);
    case ColourDepth::Colours16:
      return image.convertToFormat(QImage::Format_Indexed8, SixteenColours(), Qt::ThresholdDither);
    case ColourDepth::Colours256:
      return image.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
    case ColourDepth::HighColour:
      return image.convertToFormat(QImage::Format_RGB16);
    case ColourDepth::TrueColour:
      break;
  }
  return image.convertToFormat(QImage::Format_RGB888);
}

// A failure that is not about memory, carrying the message to show.
OutputResult Failed(const QString& cause) { return {false, false, cause}; }

// QSaveFile writes into a temporary file and replaces the target only on commit. Any return before
// this point leaves the old file untouched.
OutputResult Commit(QSaveFile& file) {
  if (!file.commit()) return Failed(file.errorString());
  return {true, false, QString()};
}

OutputResult WriteBitmap(const PlotRenderer& renderer, QSaveFile& file, SavedFormat format,
                         const PictureSettings& settings, int ppi_x, int ppi_y, const LegendPlacement& legend) {
  // A null image means the allocation failed. It is reported as out of memory rather than with a
  // cause.
  QImage image(settings.size.width, settings.size.height, QImage::Format_RGB32);
  if (image.isNull()) return {false, true, QString()};
  // Images store their resolution in dots per metre. For example, 96 / 0.0254 + 0.5 = 3780.03,
  // which truncates to 3780.
  const int dots_per_metre = static_cast<int>(settings.pixels_per_inch / kMetresPerInch + 0.5);
  image.setDotsPerMeterX(dots_per_metre);
  image.setDotsPerMeterY(dots_per_metre);
  {
    QPainter painter(&image);
    renderer.render(painter, image.rect(), ppi_x, ppi_y, PlotOutput::Bitmap, legend);
  }
  // The resolution is set again on the converted image, so the written file carries it whatever
  // the conversion kept.
  QImage written = InDepth(image, settings.depth);
  if (written.isNull()) return {false, true, QString()};
  written.setDotsPerMeterX(dots_per_metre);
  written.setDotsPerMeterY(dots_per_metre);
  // Only Bmp and Png reach this writer, so any format other than PNG is written as BMP.
  QImageWriter writer(&file, format == SavedFormat::Png ? QByteArrayLiteral("png") : QByteArrayLiteral("bmp"));
  if (!writer.write(written)) return Failed(writer.errorString());
  return Commit(file);
}

OutputResult WriteSvg(const PlotRenderer& renderer, QSaveFile& file, const PictureSettings& settings, int ppi_x,
                      int ppi_y, const LegendPlacement& legend, const QString& title) {
  const QRect picture(0, 0, settings.size.width, settings.size.height);
  QSvgGenerator generator;
  generator.setOutputDevice(&file);
  // The size and the view box both equal the picture in pixels, so one painter unit is one SVG
  // user unit.
  generator.setSize(picture.size());
  generator.setViewBox(picture);
  generator.setResolution(settings.pixels_per_inch);
  generator.setTitle(title);
  QPainter painter;
  if (!painter.begin(&generator)) return Failed(file.errorString());
  renderer.render(painter, picture, ppi_x, ppi_y, PlotOutput::Bitmap, legend);
  painter.end();
  return Commit(file);
}

OutputResult WritePdf(const PlotRenderer& renderer, QSaveFile& file, const PictureSettings& settings, int ppi_x,
                      int ppi_y, const LegendPlacement& legend, const QString& title) {
  const QRect picture(0, 0, settings.size.width, settings.size.height);
  QPdfWriter writer(&file);
  writer.setResolution(kPdfResolution);
  writer.setTitle(title);
  // The page is the picture's size in inches, with no margins. For example, 1200 x 900 pixels at
  // 150 per inch gives an 8 x 6 inch page.
  const QSizeF inches(static_cast<double>(picture.width()) / settings.pixels_per_inch,
                      static_cast<double>(picture.height()) / settings.pixels_per_inch);
  writer.setPageLayout(QPageLayout(QPageSize(inches, QPageSize::Inch), QPageLayout::Portrait, QMarginsF()));
  QPainter painter;
  if (!painter.begin(&writer)) return Failed(file.errorString());
  // The writer paints at 1200 dots per inch, so the painter is scaled to let the renderer keep
  // drawing in picture pixels. At 150 pixels per inch the scale is 8.
  const double scale = static_cast<double>(kPdfResolution) / settings.pixels_per_inch;
  painter.scale(scale, scale);
  renderer.render(painter, picture, ppi_x, ppi_y, PlotOutput::Bitmap, legend);
  painter.end();
  return Commit(file);
}

}  // namespace

OutputResult WritePlotPicture(const PlotRenderer& renderer, const SaveTarget& target, const PictureSettings& settings,
                              int screen_ppi_x, int screen_ppi_y, const LegendPlacement& legend,
                              const QString& title) {
  // A zero or negative resolution would divide by zero in the page size, the PDF scale and the
  // dots-per-metre conversion. A zero or negative side gives an empty picture.
  if (settings.pixels_per_inch < 1 || settings.size.width < 1 || settings.size.height < 1) {
    return Failed(QStringLiteral("The picture has no pixels."));
  }
  // Refused before anything is allocated, whatever asked for it.
  if (settings.size.width > kMaxPictureSide || settings.size.height > kMaxPictureSide ||
      static_cast<long long>(settings.size.width) * settings.size.height > kMaxPicturePixels) {
    return {false, true, QString()};
  }
  // The file is opened only after the size checks, so a refused picture never opens the target.
  QSaveFile file(target.path);
  if (!file.open(QIODevice::WriteOnly)) return Failed(file.errorString());
  switch (target.format) {
    case SavedFormat::Bmp:
    case SavedFormat::Png:
      return WriteBitmap(renderer, file, target.format, settings, screen_ppi_x, screen_ppi_y, legend);
    case SavedFormat::Svg:
      return WriteSvg(renderer, file, settings, screen_ppi_x, screen_ppi_y, legend, title);
    case SavedFormat::Pdf:
      return WritePdf(renderer, file, settings, screen_ppi_x, screen_ppi_y, legend, title);
  }
  // Reached only for a format value outside the enumerators handled above.
  return Failed(QString());
}

OutputResult PrintPlot(const PlotRenderer& renderer, QPrinter& printer, const LegendPlacement& legend,
                       const QString& title) {
  printer.setDocName(title);
  QPainter painter;
  if (!painter.begin(&printer)) return Failed(QString());
  // The painter's origin is the top-left corner inside the margins, which
  // the page layout holds at least at the printer's unprintable edge.
  const QRect area(QPoint(0, 0), printer.pageLayout().paintRectPixels(printer.resolution()).size());
  renderer.render(painter, area, printer.resolution(), printer.resolution(), PlotOutput::Printer, legend);
  // A failed end or a printer left in its error state counts as a failure, without a message.
  if (!painter.end() || printer.printerState() == QPrinter::Error) return Failed(QString());
  return {true, false, QString()};
}

}  // namespace orvex::shell::gui
