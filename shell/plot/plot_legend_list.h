#pragma once

#include <QFrame>
#include <QPoint>

namespace orvex::shell {
class PlotWindowState;
}

namespace orvex::shell::gui {

// The legend of a plot window: an owner-drawn list on white of the
// available curves, row i in colour i of the curve sequence and followed by
// " *" while its curve is shown. The user drags it anywhere inside the
// window and double-clicks a row to show or hide its curve.
class PlotLegendList : public QFrame {
  Q_OBJECT

 public:
  PlotLegendList(const PlotWindowState& state, QWidget* parent);

  // Takes the font size (SizeFont x LegendFont / 10 points) and the size
  // that fits the rows: as high as the rows plus 3 pixels, as wide as the
  // widest row with " *" plus a quarter inch.
  void UpdateSize();
  // The row at a height inside the list, or -1.
  int RowAt(int y) const;
  // Where row `row` is drawn (for a test's double-click).
  QRect RowRect(int row) const;

 signals:
  void rowDoubleClicked(int row);
  // The user dragged the legend to another place.
  void dragged();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  QString RowLabel(int row) const;

  const PlotWindowState& state_;
  int row_height_ = 16;
  bool dragging_ = false;
  QPoint grab_;  // where the legend was taken, in its own coordinates
};

}  // namespace orvex::shell::gui
