/*
 * Shows the elevation picture in a widget and prints it. The dialog's Load builds an
 * ElevationGeometry from the document and hands a copy to the canvas. The canvas refits that copy
 * to its own size on every resize and paints it through PaintElevation in the palette's colours.
 * Mouse moves become a depth caption, which the dialog sets as its window title. Printing reuses
 * the canvas's geometry, fitted afresh to the middle of a landscape page with a fixed font and
 * pixel scale.
 */
#include "dialogs/elevation_view.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

#include "components/user_prompts.h"
#include "dialogs/dialog_host.h"
#include "dialogs/dialog_texts.h"
#include "dialogs/elevation_painter.h"

namespace orvex::shell::gui {

namespace {

namespace texts = dialog_texts;

// The printed labels.
const QString kPrintFont = QStringLiteral("Arial");
constexpr int kPrintPointSize = 11;
// The picture takes the page from 10 % to 90 % of its width and height.
constexpr double kPageMargin = 0.10;
// Pixels per inch of the screen the drawing's fixed sizes are given for.
constexpr double kScreenDotsPerInch = 96;

}  // namespace

ElevationCanvas::ElevationCanvas(QWidget* parent) : QWidget(parent) {
  setMouseTracking(true);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  setMinimumSize(160, 160);
}

void ElevationCanvas::SetGeometry(const ElevationGeometry& geometry) {
  geometry_ = geometry;
  // A freshly built geometry has no size yet and stays unusable until fitted, so it is fitted here
  // at once rather than at the next resize.
  geometry_.FitTo(size());
  update();
}

void ElevationCanvas::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  geometry_.FitTo(size());
}

void ElevationCanvas::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  ElevationStyle style;
  style.background = palette().color(QPalette::Base);
  style.ink = palette().color(QPalette::Text);
  style.label_font = font();
  PaintElevation(painter, rect(), geometry_, style);
}

void ElevationCanvas::mouseMoveEvent(QMouseEvent* event) {
  QWidget::mouseMoveEvent(event);
  // While the view is unusable no signal is sent, so the caption keeps the last depth it showed.
  if (const std::optional<QString> readout = geometry_.Readout(event->position())) emit DepthReadout(*readout);
}

ElevationView::ElevationView(DialogHost& host, QWidget* parent)
    : InputDialog(host, texts::ElevationCaption(), parent) {
  auto* layout = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  top->addWidget(new QLabel(texts::PileGeometry(), this));
  top->addStretch();
  print_ = new QPushButton(texts::Print(), this);
  top->addWidget(print_);
  layout->addLayout(top);
  canvas_ = new ElevationCanvas(this);
  layout->addWidget(canvas_, 1);
  connect(print_, &QPushButton::clicked, this, &ElevationView::Print);
  connect(canvas_, &ElevationCanvas::DepthReadout, this, &QWidget::setWindowTitle);
}

void ElevationView::Load() {
  ElevationGeometry geometry;
  geometry.Build(Document());
  canvas_->SetGeometry(geometry);
}

void ElevationView::Print() {
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageOrientation(QPageLayout::Landscape);
  // When ConfirmPrint returns false, nothing is printed.
  if (!Prompts().ConfirmPrint(this, printer)) return;
  PrintOn(printer);
}

bool ElevationView::PrintOn(QPrinter& printer) {
  // The orientation is set again so that a direct call also prints in landscape.
  printer.setPageOrientation(QPageLayout::Landscape);
  printer.setDocName(texts::PrintJob());
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
  // For a 1000 × 800 pixel page, the area starts at (100, 80) and is 800 × 640.
  const QRect area(static_cast<int>(page.width() * kPageMargin), static_cast<int>(page.height() * kPageMargin),
                   static_cast<int>(page.width() * (1 - 2 * kPageMargin)),
                   static_cast<int>(page.height() * (1 - 2 * kPageMargin)));
  ElevationStyle style;
  style.label_font = QFont(kPrintFont, kPrintPointSize);
  // On a 600 dpi printer this gives 6.25, so the pen width and the ground strokes keep their
  // on-screen size on paper.
  style.pixel = printer.resolution() / kScreenDotsPerInch;
  // PaintElevation takes the geometry by value, so fitting it to the page leaves the canvas's own
  // fit unchanged.
  PaintElevation(painter, area, canvas_->Geometry(), style);
  // Returns what end() reports, so a print that fails to finish also gives false.
  return painter.end();
}

}  // namespace orvex::shell::gui
