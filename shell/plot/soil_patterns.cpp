/*
 * Paints a soil pattern into a rectangle. Hatch codes become sets of parallel lines; picture codes
 * repeat a small symbol over a staggered grid; any other code paints nothing. Spacings and pen
 * width scale with ppi, so symbols keep their physical size at any output resolution. fine halves
 * the spacing and turns on antialiasing. Painter state is saved and restored around all drawing,
 * with clipping to the rectangle.
 */
#include "plot/soil_patterns.h"

#include <algorithm>

#include <QLineF>
#include <QPainter>
#include <QPen>

namespace orvex::shell::gui {

namespace {

// The grid of symbols: rows one cell apart, every other row shifted by
// half a cell, as soil symbols are drawn on borehole logs.
template <typename DrawSymbol>
void ForEachCell(const QRect& rect, qreal cell, DrawSymbol draw) {
  // The grid starts half a cell below the top and one cell left of the left edge, and runs a cell
  // past the right and bottom, so edge symbols are cut by the clip rather than missing. With top 0
  // and cell 8, rows sit at y = 4, 12, 20 and so on.
  int row = 0;
  for (qreal y = rect.top() + cell / 2; y < rect.bottom() + cell; y += cell, ++row) {
    const qreal shift = (row % 2 == 1) ? cell / 2 : 0;
    for (qreal x = rect.left() - cell + shift; x < rect.right() + cell; x += cell) draw(x, y, row);
  }
}

// QRect right() and bottom() are the last pixels inside, hence the +1. Diagonals run at 45 degrees
// with offset d starting at -height, so lines that begin left of the rectangle still cross its
// lower-left part. A 100×50 rectangle gives d from -50 up to 100.
void Hatch(QPainter& painter, const QRect& rect, qreal spacing, int kind) {
  const qreal left = rect.left();
  const qreal top = rect.top();
  const qreal right = rect.right() + 1;
  const qreal bottom = rect.bottom() + 1;
  const qreal height = bottom - top;
  const bool forward = kind == kForwardDiagonalPattern || kind == kDiagonalCrossPattern;
  const bool backward = kind == kDiagonalCrossPattern;
  const bool horizontal = kind == kCrossPattern || kind == kHorizontalPattern;
  const bool vertical = kind == kCrossPattern || kind == kVerticalPattern;
  for (qreal d = -height; d < right - left; d += spacing) {
    if (forward) painter.drawLine(QLineF(left + d, bottom, left + d + height, top));
    if (backward) painter.drawLine(QLineF(left + d, top, left + d + height, bottom));
  }
  if (horizontal) {
    for (qreal y = top + spacing / 2; y < bottom; y += spacing) painter.drawLine(QLineF(left, y, right, y));
  }
  if (vertical) {
    for (qreal x = left + spacing / 2; x < right; x += spacing) painter.drawLine(QLineF(x, top, x, bottom));
  }
}

}  // namespace

void PaintSoilPattern(QPainter& painter, const QRect& rect, int code, int ppi, bool fine) {
  const bool hatching = code >= kForwardDiagonalPattern && code <= kVerticalPattern;
  const bool picture = code == kClayPattern || (code >= kSandPattern && code <= kFillPattern);
  if (rect.isEmpty() || (!hatching && !picture)) return;

  painter.save();
  // IntersectClip keeps any clip already set on the painter.
  painter.setClipRect(rect, Qt::IntersectClip);
  painter.setRenderHint(QPainter::Antialiasing, fine);
  QPen pen(Qt::black);
  // The pen is 1 pixel up to 150 ppi; at 300 ppi it is 2.
  pen.setWidthF(std::max(1.0, ppi / 150.0));
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);

  if (hatching) {
    // At 96 ppi the line spacing is 8 coarse and 4 fine. The restore comes before the early return
    // to balance the save.
    Hatch(painter, rect, std::max(4.0, ppi / (fine ? 24.0 : 12.0)), code);
    painter.restore();
    return;
  }

  // At 96 ppi a cell is 12 pixels coarse and 6 fine. Dots have a radius of a tenth of a cell, at
  // least 1.
  const qreal cell = std::max(6.0, ppi / (fine ? 16.0 : 8.0));
  const qreal dot = std::max(1.0, cell / 10);
  const auto dash = [&](qreal x, qreal y) { painter.drawLine(QLineF(x + 0.2 * cell, y, x + 0.7 * cell, y)); };
  const auto point = [&](qreal x, qreal y) {
    // The dot swaps pen and brush only for itself, so the outline pen used by dashes and other
    // strokes is unchanged.
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawEllipse(QPointF(x + cell / 2, y), dot, dot);
    painter.restore();
  };
  switch (code) {
    case kClayPattern:
      ForEachCell(rect, cell, [&](qreal x, qreal y, int) { dash(x, y); });
      break;
    case kSandPattern:
      ForEachCell(rect, cell, [&](qreal x, qreal y, int) { point(x, y); });
      break;
    case kSiltPattern:
      // Silt alternates rows: dots on even rows, dashes on odd ones.
      ForEachCell(rect, cell, [&](qreal x, qreal y, int row) { row % 2 == 0 ? point(x, y) : dash(x, y); });
      break;
    case kGravelPattern:
      ForEachCell(rect, cell, [&](qreal x, qreal y, int) {
        painter.drawEllipse(QPointF(x + cell / 2, y), cell / 4, cell / 5);
      });
      break;
    case kRockPattern: {
      // Courses one cell high, blocks two cells long, joints staggered.
      int course = 0;
      // Courses start at the top edge rather than half a cell down. Joints are two cells apart,
      // and odd courses shift by one cell so joints sit midway between those above.
      for (qreal y = rect.top(); y < rect.bottom() + 1; y += cell, ++course) {
        painter.drawLine(QLineF(rect.left(), y, rect.right() + 1, y));
        const qreal shift = (course % 2 == 1) ? cell : 0;
        for (qreal x = rect.left() - 2 * cell + shift; x < rect.right() + 1; x += 2 * cell) {
          painter.drawLine(QLineF(x, y, x, y + cell));
        }
      }
      break;
    }
    case kOrganicPattern:
      ForEachCell(rect, cell, [&](qreal x, qreal y, int) {
        // Three strokes fan upward from a base a quarter cell below the row line.
        const QPointF base(x + cell / 2, y + cell / 4);
        painter.drawLine(QLineF(base, QPointF(base.x(), y - cell / 4)));
        painter.drawLine(QLineF(base, QPointF(x + cell / 4, y - cell / 8)));
        painter.drawLine(QLineF(base, QPointF(x + 3 * cell / 4, y - cell / 8)));
      });
      break;
    case kFillPattern:
      ForEachCell(rect, cell, [&](qreal x, qreal y, int) {
        // Each symbol is a small X with arms a sixth of a cell.
        const qreal arm = cell / 6;
        const QPointF centre(x + cell / 2, y);
        painter.drawLine(QLineF(centre.x() - arm, y - arm, centre.x() + arm, y + arm));
        painter.drawLine(QLineF(centre.x() - arm, y + arm, centre.x() + arm, y - arm));
      });
      break;
    default:
      break;
  }
  // Undoes the clip, pen, brush and antialiasing set above.
  painter.restore();
}

}  // namespace orvex::shell::gui
