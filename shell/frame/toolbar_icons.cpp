/*
 * Paints the tool bar pictures with QPainter instead of loading image files. Each picture is
 * described once in 32-unit grid coordinates; Picture scales the painter so the same strokes fill
 * a pixmap of any size, and ToolBarIcon gathers several sizes into one QIcon. The shared palette
 * and the Page and Axes helpers keep related pictures alike.
 */
#include "frame/toolbar_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace orvex::shell::gui {

namespace {

// Every picture is drawn on a 32 x 32 grid and scaled to the sizes asked.
constexpr int kGrid = 32;

// Palette shared by several pictures; the sand, clay and steel colours stand for soil layers and
// the pile.
const QColor kInk(40, 40, 40);
const QColor kPaper(255, 255, 255);
const QColor kSand(222, 190, 120);
const QColor kClay(150, 110, 80);
const QColor kSteel(110, 120, 135);

// A sheet with its top-right corner folded: the outline cuts the corner from (20,3) to (26,9), and
// the two extra lines draw the fold's edges.
void Page(QPainter& p) {
  QPainterPath page;
  page.moveTo(7, 3);
  page.lineTo(20, 3);
  page.lineTo(26, 9);
  page.lineTo(26, 29);
  page.lineTo(7, 29);
  page.closeSubpath();
  p.setPen(QPen(kInk, 1.5));
  p.setBrush(kPaper);
  p.drawPath(page);
  p.drawLine(QPointF(20, 3), QPointF(20, 9));
  p.drawLine(QPointF(20, 9), QPointF(26, 9));
}

// A vertical axis on the left and a horizontal one along the bottom, meeting at (5,28).
void Axes(QPainter& p) {
  p.setPen(QPen(kInk, 1.5));
  p.drawLine(QPointF(5, 4), QPointF(5, 28));
  p.drawLine(QPointF(5, 28), QPointF(29, 28));
}

// Each case sets its own pen and brush, as the painter keeps whatever the previous call left.
void Draw(QPainter& p, ToolIcon icon) {
  switch (icon) {
    case ToolIcon::NewFile: {
      Page(p);
      p.setPen(QPen(QColor(230, 170, 0), 2));
      p.drawLine(QPointF(22, 18), QPointF(22, 28));
      p.drawLine(QPointF(17, 23), QPointF(27, 23));
      break;
    }
    case ToolIcon::OpenFile: {
      p.setPen(QPen(kInk, 1.5));
      p.setBrush(QColor(240, 200, 90));
      p.drawRect(QRectF(3, 8, 22, 18));
      p.setBrush(QColor(250, 220, 130));
      QPolygonF front;
      front << QPointF(7, 13) << QPointF(30, 13) << QPointF(25, 26) << QPointF(3, 26);
      p.drawPolygon(front);
      break;
    }
    case ToolIcon::SaveFile: {
      p.setPen(QPen(kInk, 1.5));
      p.setBrush(QColor(60, 90, 160));
      p.drawRoundedRect(QRectF(4, 4, 24, 24), 2, 2);
      p.setBrush(kPaper);
      p.drawRect(QRectF(9, 5, 14, 9));
      p.setBrush(QColor(200, 200, 200));
      p.drawRect(QRectF(9, 18, 14, 10));
      break;
    }
    case ToolIcon::RunAnalysis: {
      QPolygonF triangle;
      triangle << QPointF(8, 4) << QPointF(28, 16) << QPointF(8, 28);
      p.setPen(QPen(QColor(20, 100, 30), 1.5));
      p.setBrush(QColor(40, 170, 60));
      p.drawPolygon(triangle);
      break;
    }
    case ToolIcon::SoilLayers: {
      // Four bands of 6 units from y 4 to 28; the heavier outline drawn after them encloses all
      // four at once.
      const QColor colours[] = {kSand, kClay, QColor(190, 170, 120), kSand};
      for (int i = 0; i < 4; ++i) {
        p.setPen(QPen(kInk, 1));
        p.setBrush(colours[i]);
        p.drawRect(QRectF(3, 4 + i * 6, 26, 6));
      }
      p.setPen(QPen(kInk, 1.5));
      p.setBrush(Qt::NoBrush);
      p.drawRect(QRectF(3, 4, 26, 24));
      break;
    }
    case ToolIcon::ViewOutput: {
      Page(p);
      p.setPen(QPen(kInk, 1));
      // Text lines at y 12, 15, 18, 21 and 24; only the first (y below 14) stops short at x 18,
      // like a heading.
      for (int y = 12; y <= 26; y += 3) p.drawLine(QPointF(10, y), QPointF(y < 14 ? 18 : 23, y));
      break;
    }
    case ToolIcon::SoilProfile: {
      p.setPen(Qt::NoPen);
      p.setBrush(kSand);
      p.drawRect(QRectF(2, 10, 28, 9));
      p.setBrush(kClay);
      p.drawRect(QRectF(2, 19, 28, 11));
      p.setPen(QPen(kInk, 1));
      p.drawLine(QPointF(2, 10), QPointF(30, 10));
      p.setBrush(kSteel);
      p.drawRect(QRectF(14, 2, 5, 24));
      break;
    }
    case ToolIcon::CombinedPlot: {
      Axes(p);
      p.setBrush(Qt::NoBrush);
      // Depth grows downward: capacity curves fan out with depth.
      const QColor colours[] = {QColor(0, 0, 200), QColor(200, 0, 0), kInk};
      for (int c = 0; c < 3; ++c) {
        QPainterPath path;
        path.moveTo(6, 5);
        // The control points and end move right with c: curve 0 ends at (14,27), curve 2 at
        // (28,27), so the three spread apart lower down.
        path.cubicTo(10 + c * 5, 10, 12 + c * 6, 18, 14 + c * 7, 27);
        p.setPen(QPen(colours[c], 1.8));
        p.drawPath(path);
      }
      break;
    }
    case ToolIcon::TzCurves: {
      Axes(p);
      p.setBrush(Qt::NoBrush);
      for (int c = 0; c < 3; ++c) {
        QPainterPath path;
        path.moveTo(5, 28);
        // Each curve climbs steeply from the origin and levels off at height 8 + 5c, that is 8, 13
        // and 18, running flat to the right edge.
        path.cubicTo(8, 12 + c * 4, 12, 8 + c * 5, 29, 8 + c * 5);
        p.setPen(QPen(c == 0 ? QColor(0, 0, 200) : c == 1 ? QColor(200, 0, 0) : QColor(0, 128, 0), 1.8));
        p.drawPath(path);
      }
      break;
    }
    case ToolIcon::LoadSettlement: {
      p.setPen(QPen(kInk, 1.5));
      // Here the horizontal axis runs along the top, and the curve starts at the corner and bends
      // downward.
      p.drawLine(QPointF(5, 4), QPointF(29, 4));
      p.drawLine(QPointF(5, 4), QPointF(5, 28));
      QPainterPath path;
      path.moveTo(5, 4);
      path.cubicTo(20, 6, 24, 12, 26, 27);
      p.setPen(QPen(QColor(0, 0, 200), 2));
      p.setBrush(Qt::NoBrush);
      p.drawPath(path);
      break;
    }
    case ToolIcon::Program: {
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(120, 170, 220));
      // Three full-width bands, light blue, sand and clay, fill the whole grid before the pile is
      // drawn over them.
      p.drawRect(QRectF(0, 0, 32, 10));
      p.setBrush(kSand);
      p.drawRect(QRectF(0, 10, 32, 10));
      p.setBrush(kClay);
      p.drawRect(QRectF(0, 20, 32, 12));
      p.setBrush(kSteel);
      p.setPen(QPen(kInk, 1));
      QPolygonF pile;
      // The pile's outline narrows to a point at (16,30).
      pile << QPointF(13, 3) << QPointF(19, 3) << QPointF(19, 27) << QPointF(16, 30) << QPointF(13, 27);
      p.drawPolygon(pile);
      p.setPen(QPen(QColor(200, 0, 0), 2));
      p.drawLine(QPointF(16, 0), QPointF(16, 4));
      break;
    }
  }
}

// The pixmap is filled transparent first so only the drawn shapes show; the scale of size / 32
// maps the grid onto it, e.g. 0.5 for 16 pixels and 2 for 64.
QPixmap Picture(ToolIcon icon, int size) {
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.scale(static_cast<qreal>(size) / kGrid, static_cast<qreal>(size) / kGrid);
  Draw(painter, icon);
  return pixmap;
}

}  // namespace

QIcon ToolBarIcon(ToolIcon icon) {
  QIcon result;
  // One pixmap per common size, so QIcon can take the one closest to what a button asks for rather
  // than scaling a single image.
  for (const int size : {16, 24, 32, 48, 64}) result.addPixmap(Picture(icon, size));
  return result;
}

}  // namespace orvex::shell::gui
