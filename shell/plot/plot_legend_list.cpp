/*
 * Paints and drives the window's legend. UpdateSize sets the frame's font and size from the plot's
 * SizeFont and LegendFont. paintEvent draws each row of the shared PlotWindowState in its curve
 * colour, and the mouse handlers move the frame inside its parent or report a double-clicked row.
 * UpdateSize should run before RowAt or RowRect are relied on, because both step by row_height_,
 * which only UpdateSize sets (it is 16 until then).
 */
#include "plot/plot_legend_list.h"

#include <algorithm>

#include <QMouseEvent>
#include <QPainter>

#include "plot/graph_plot.h"
#include "plot/plot_layout.h"
#include "plot/plot_renderer.h"
#include "plot/plot_window_state.h"

namespace orvex::shell::gui {

namespace {

// Shown after the text of a row whose curve is shown.
const QString kShownMark = QStringLiteral(" *");

}  // namespace

PlotLegendList::PlotLegendList(const PlotWindowState& state, QWidget* parent) : QFrame(parent), state_(state) {
  setFrameStyle(QFrame::Box | QFrame::Plain);
  setLineWidth(1);
  setAutoFillBackground(true);
  QPalette colours = palette();
  colours.setColor(QPalette::Window, Qt::white);
  setPalette(colours);
  setCursor(Qt::SizeAllCursor);
}

// A row is marked as shown only when its curve index lies inside graph 1's lines. A row with a
// negative or too large index gets its plain text.
QString PlotLegendList::RowLabel(int row) const {
  const TGraphPlot& plot = state_.Plot();
  const int curve = state_.RowCurve(row);
  const bool shown = curve >= 0 && curve < plot.LineCount(1) && plot.Lines(1, curve).Shown();
  return state_.RowText(row) + (shown ? kShownMark : QString());
}

void PlotLegendList::UpdateSize() {
  const TGraphPlot& plot = state_.Plot();
  // The 14-pixel font is only a base, and its point size is replaced at once. For example,
  // SizeFont 10 and LegendFont 10 give 10 points, so rows are 15 pixels high unless the font's
  // line height is larger.
  QFont legend_font = PlotFont(14, false);
  legend_font.setPointSize(LegendFontSize(plot.SizeFont(), plot.LegendFont()));
  setFont(legend_font);
  const QFontMetrics metrics(legend_font);
  row_height_ = LegendRowHeight(legend_font.pointSize(), metrics.height());
  int widest = 0;
  // Widths are measured on the bare row text. The width of the " *" mark is passed separately, so
  // the box has room for it on any row and keeps its width when a curve is hidden.
  for (int row = 0; row < state_.RowCount(); ++row) {
    widest = std::max(widest, metrics.horizontalAdvance(state_.RowText(row)));
  }
  const LegendSize size =
      ScreenLegendSize(state_.RowCount(), row_height_, widest, metrics.horizontalAdvance(kShownMark), logicalDpiX());
  // The frame line lies on both sides, so its width is added twice to the content size.
  const int frame = 2 * frameWidth();
  setFixedSize(size.width + frame, size.height + frame);
  update();
}

int PlotLegendList::RowAt(int y) const {
  // Integer division truncates toward zero, so a y just above the contents would also give row 0;
  // the second test rejects that case. The max keeps the division away from a zero row height.
  const int row = (y - contentsRect().top()) / std::max(1, row_height_);
  return y >= contentsRect().top() && row < state_.RowCount() ? row : -1;
}

QRect PlotLegendList::RowRect(int row) const {
  const QRect inside = contentsRect();
  return QRect(inside.left(), inside.top() + row * row_height_, inside.width(), row_height_);
}

void PlotLegendList::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  QPainter painter(this);
  painter.setFont(font());
  painter.setClipRect(contentsRect());
  for (int row = 0; row < state_.RowCount(); ++row) {
    painter.setPen(CurveQColor(row));
    painter.drawText(RowRect(row).adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, RowLabel(row));
  }
}

void PlotLegendList::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    dragging_ = true;
    // The grab point is kept in the legend's own coordinates, so the spot that was taken stays
    // under the cursor while dragging.
    grab_ = event->position().toPoint();
  }
  event->accept();
}

void PlotLegendList::mouseMoveEvent(QMouseEvent* event) {
  if (!dragging_ || parentWidget() == nullptr) return;
  // The new top-left corner in the parent is the cursor mapped into the parent minus the grab
  // offset. It is then held inside the parent's client area.
  const QPoint target = mapToParent(event->position().toPoint()) - grab_;
  const ScreenPoint held = HoldLegendInside({target.x(), target.y()}, {width(), height()},
                                            parentWidget()->width(), parentWidget()->height());
  // dragged is emitted only on a real move, so pushing against an edge does not signal again and
  // again.
  if (QPoint(held.x, held.y) != pos()) {
    move(held.x, held.y);
    emit dragged();
  }
  event->accept();
}

void PlotLegendList::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) dragging_ = false;
  event->accept();
}

void PlotLegendList::mouseDoubleClickEvent(QMouseEvent* event) {
  // Only the height decides the row. A double click below the last row gives -1 and emits nothing.
  const int row = RowAt(event->position().toPoint().y());
  if (row >= 0) emit rowDoubleClicked(row);
  event->accept();
}

}  // namespace orvex::shell::gui
