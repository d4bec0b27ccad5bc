#include "dialogs/elevation_painter.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPolygonF>

#include "dialogs/elevation_geometry.h"

namespace orvex::shell::gui {

namespace {

// The hatching of the ground surface: 20 short strokes, 20 screen pixels
// apart, starting 120 pixels from the left, each 15 across and 5 down.
constexpr int kGroundStrokes = 20;
constexpr double kFirstStroke = 100;
constexpr double kStrokeSpacing = 20;
constexpr double kStrokeWidth = 15;
constexpr double kStrokeDepth = 5;

}  // namespace

void PaintElevation(QPainter& painter, const QRect& area, ElevationGeometry geometry, const ElevationStyle& style) {
  painter.save();
  painter.fillRect(area, style.background);
  geometry.FitTo(area.size());
  if (!geometry.Usable()) {
    painter.restore();
    return;
  }
  painter.setClipRect(area);
  painter.translate(area.topLeft());
  painter.setPen(QPen(style.ink, style.pixel));
  painter.setFont(style.label_font);
  const QFontMetrics metrics(style.label_font, painter.device());
  const double right = area.width();

  bool ground_drawn = false;
  for (const ElevationLayer& layer : geometry.Layers()) {
    if (!ground_drawn) {
      const double ground = geometry.ToScreen(QPointF(0, 0)).y();
      painter.drawLine(QPointF(0, ground), QPointF(right, ground));
      for (int stroke = 1; stroke <= kGroundStrokes; ++stroke) {
        const double x = (kFirstStroke + kStrokeSpacing * stroke) * style.pixel;
        painter.drawLine(QPointF(x, ground), QPointF(x + kStrokeWidth * style.pixel, ground + kStrokeDepth * style.pixel));
      }
      ground_drawn = true;
    }
    const double bottom = geometry.ToScreen(QPointF(0, layer.bottom)).y();
    painter.drawLine(QPointF(0, bottom), QPointF(right, bottom));
  }

  QPolygonF outline;
  for (const QPointF& corner : geometry.Outline()) outline << geometry.ToScreen(corner);
  painter.setBrush(style.ink);
  painter.drawPolygon(outline);

  // The labels last, each on its own patch of paper, so that a long label
  // stays readable where it crosses the pile.
  for (const ElevationLayer& layer : geometry.Layers()) {
    const double top = geometry.ToScreen(QPointF(0, layer.top)).y();
    const QPointF baseline(2 * style.pixel, top + metrics.height());
    QRectF box = metrics.boundingRect(layer.label);
    box.translate(baseline);
    painter.fillRect(box, style.background);
    painter.drawText(baseline, layer.label);
  }
  painter.restore();
}

}  // namespace orvex::shell::gui
