#pragma once

#include <QWidget>

#include "dialogs/section_sketch.h"

namespace orvex::shell::gui {

// Draws a pile section dialog's sketch, scaled to the widget with its
// proportions kept, and tells which dimension a click falls on, so that
// the dialog can move the focus to its entry.
class SectionSketchWidget : public QWidget {
  Q_OBJECT

 public:
  SectionSketchWidget(SectionSketch sketch, QWidget* parent = nullptr);

  // Pipe-only parts are drawn disabled for any pile but a steel pipe, and
  // clicks on them are ignored.
  void SetSteelPipe(bool steel_pipe);
  // Where a point of the sketch lies in the widget (for tests and hints).
  QPointF ToWidget(QPointF sketch_point) const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 signals:
  void DimensionClicked(int entry);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  double Scale() const;
  QPointF Offset() const;

  SectionSketch sketch_;
  bool steel_pipe_ = true;
};

}  // namespace orvex::shell::gui
