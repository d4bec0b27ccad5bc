#pragma once

#include <optional>
#include <vector>

#include <QLineF>
#include <QPointF>
#include <QRectF>
#include <QString>

namespace orvex::shell {

// One dimension of a pile sketch: its arrow, its label and the area a click
// on it falls in. `entry` is the index of the entry the click moves the
// focus to (the Dimension of the section dialog's state).
struct SketchDimension {
  int entry;
  QString label;
  QLineF arrow;
  QPointF label_position;  // the label's centre
  bool pipe_only = false;  // drawn disabled unless the pile is a steel pipe
  QRectF HitArea() const;
};

// A line of the pile or the ground; pipe-only lines belong to the inner
// wall and the lower end section of a steel pipe.
struct SketchLine {
  QLineF line;
  bool pipe_only = false;
  bool ground = false;
};

// The sketch of a pile section dialog without a surface: lines and
// dimensions in sketch units inside Bounds(), which the window scales to its
// size. A click is mapped back to sketch units and DimensionAt tells which
// entry it names.
class SectionSketch {
 public:
  // The circular pile in elevation: OD, ID, TL, ESL, EID, ZFL and PSL.
  static SectionSketch Circular();
  // The noncircular pile in elevation with its section: P, A, TL, ZFL and
  // PSL.
  static SectionSketch Noncircular();

  QRectF Bounds() const { return bounds_; }
  const std::vector<SketchLine>& Lines() const { return lines_; }
  const std::vector<SketchDimension>& Dimensions() const { return dimensions_; }
  // The closed outline of the section of a noncircular pile (empty for the
  // circular sketch).
  const std::vector<QPointF>& Section() const { return section_; }

  // The dimension under a point in sketch units; none when the point is on
  // no dimension. `steel_pipe` false skips the pipe-only dimensions.
  std::optional<int> DimensionAt(QPointF point, bool steel_pipe) const;

 private:
  QRectF bounds_;
  std::vector<SketchLine> lines_;
  std::vector<SketchDimension> dimensions_;
  std::vector<QPointF> section_;
};

}  // namespace orvex::shell
