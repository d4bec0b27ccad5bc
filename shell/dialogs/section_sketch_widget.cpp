/*
 * Paints a fixed section sketch, scaled with its proportions kept and centred in the widget, and
 * maps mouse presses back into sketch coordinates to report which dimension was hit. Scale and
 * Offset are worked out afresh from the sketch bounds and the widget size on each call, so
 * painting, ToWidget and the click mapping match after a resize. paintEvent draws the hatched
 * section first, then the lines, then the dimensions with their labels.
 */
#include "dialogs/section_sketch_widget.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace orvex::shell::gui {

namespace {

// Sketch texts are set in the program's drawing font.
const QString kSketchFont = QStringLiteral("Times New Roman");
constexpr int kLabelPointSize = 10;
constexpr double kArrowHead = 5;  // sketch units
constexpr double kArrowAngle = 0.45;  // radians either side of the shaft
constexpr double kHatchSpacing = 6;

void DrawArrowHead(QPainter& painter, QPointF tip, QPointF from) {
  // The shaft runs from `from` to `tip`, and the two barbs run back from the tip at kArrowAngle
  // either side of it. From (0,0) to a tip at (10,0) the angle is 0, and the barbs end near (5.50,
  // 2.17) and (5.50, -2.17).
  const double angle = std::atan2(tip.y() - from.y(), tip.x() - from.x());
  QPolygonF head;
  head << tip << QPointF(tip.x() - kArrowHead * std::cos(angle - kArrowAngle), tip.y() - kArrowHead * std::sin(angle - kArrowAngle))
       << QPointF(tip.x() - kArrowHead * std::cos(angle + kArrowAngle), tip.y() - kArrowHead * std::sin(angle + kArrowAngle));
  painter.drawPolygon(head);
}

}  // namespace

SectionSketchWidget::SectionSketchWidget(SectionSketch sketch, QWidget* parent)
    : QWidget(parent), sketch_(std::move(sketch)) {
  // Expanding lets the sketch take any spare room; the hand cursor shows that dimensions can be
  // clicked.
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  setCursor(Qt::PointingHandCursor);
}

void SectionSketchWidget::SetSteelPipe(bool steel_pipe) {
  steel_pipe_ = steel_pipe;
  update();
}

// This is the sketch at one pixel per sketch unit; the minimum lets it shrink to three quarters of
// that.
QSize SectionSketchWidget::sizeHint() const { return sketch_.Bounds().size().toSize(); }

QSize SectionSketchWidget::minimumSizeHint() const { return (sketch_.Bounds().size() * 0.75).toSize(); }

double SectionSketchWidget::Scale() const {
  const QRectF bounds = sketch_.Bounds();
  // Taking the smaller ratio keeps the proportions: bounds 200 by 100 in a 400 by 400 widget give
  // min(2, 4) = 2.
  return std::min(width() / bounds.width(), height() / bounds.height());
}

QPointF SectionSketchWidget::Offset() const {
  const QRectF bounds = sketch_.Bounds();
  const double scale = Scale();
  // Centres the scaled bounds. In the example above, y is (400 - 200) / 2 - top * 2.
  return QPointF((width() - bounds.width() * scale) / 2 - bounds.left() * scale,
                 (height() - bounds.height() * scale) / 2 - bounds.top() * scale);
}

QPointF SectionSketchWidget::ToWidget(QPointF sketch_point) const { return sketch_point * Scale() + Offset(); }

void SectionSketchWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.fillRect(rect(), palette().base());
  painter.translate(Offset());
  const double scale = Scale();
  painter.scale(scale, scale);

  const QColor ink = palette().color(QPalette::Active, QPalette::Text);
  const QColor faint = palette().color(QPalette::Disabled, QPalette::Text);
  // Widths are divided by the scale so that strokes stay 1.5 pixels wide after painter.scale.
  QPen pen(ink, 1.5 / scale);

  if (!sketch_.Section().empty()) {
    QPainterPath section;
    section.addPolygon(QPolygonF(QList<QPointF>(sketch_.Section().begin(), sketch_.Section().end())));
    section.closeSubpath();
    // The clip only bounds the hatching; restoring it before the outline keeps the outer half of
    // the outline's stroke from being cut off.
    painter.save();
    painter.setClipPath(section);
    painter.setPen(QPen(faint, 1 / scale));
    const QRectF box = section.boundingRect();
    // The lines rise at 45 degrees across the box's full height, and starting one box height to
    // the left covers the lower-left corner. A box 100 wide and 30 high gets lines at x = -30, -24
    // and so on up to 96.
    for (double x = box.left() - box.height(); x < box.right(); x += kHatchSpacing) {
      painter.drawLine(QPointF(x, box.bottom()), QPointF(x + box.height(), box.top()));
    }
    painter.restore();
    painter.setPen(pen);
    painter.drawPath(section);
  }

  for (const SketchLine& line : sketch_.Lines()) {
    QPen line_pen = pen;
    // Pipe-only lines are greyed for other piles, and ground lines are dashed; a line can be both.
    if (line.pipe_only && !steel_pipe_) line_pen.setColor(faint);
    if (line.ground) line_pen.setStyle(Qt::DashLine);
    painter.setPen(line_pen);
    painter.drawLine(line.line);
  }

  // Labels grow and shrink with the drawing.
  QFont font(kSketchFont);
  font.setPointSizeF(kLabelPointSize);
  painter.setFont(font);
  for (const SketchDimension& dimension : sketch_.Dimensions()) {
    const QColor color = dimension.pipe_only && !steel_pipe_ ? faint : ink;
    painter.setPen(QPen(color, 1 / scale));
    painter.setBrush(color);
    painter.drawLine(dimension.arrow);
    // Draws one head at each end, each pointing away from the other end.
    DrawArrowHead(painter, dimension.arrow.p1(), dimension.arrow.p2());
    DrawArrowHead(painter, dimension.arrow.p2(), dimension.arrow.p1());
    // The label box is 40 by 18 sketch units, centred on the label position, so it scales with the
    // drawing.
    const QRectF label(dimension.label_position - QPointF(20, 9), QSizeF(40, 18));
    painter.drawText(label, Qt::AlignCenter, dimension.label);
  }
}

void SectionSketchWidget::mousePressEvent(QMouseEvent* event) {
  // This is the inverse of ToWidget; steel_pipe_ is passed so that the hit test can take pipe-only
  // dimensions into account.
  const QPointF sketch_point = (event->position() - Offset()) / Scale();
  if (const std::optional<int> entry = sketch_.DimensionAt(sketch_point, steel_pipe_)) {
    emit DimensionClicked(*entry);
    event->accept();
    return;
  }
  QWidget::mousePressEvent(event);
}

}  // namespace orvex::shell::gui
