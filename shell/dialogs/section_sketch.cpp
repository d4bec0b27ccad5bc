#include "dialogs/section_sketch.h"

#include <algorithm>

#include "dialogs/circular_section_state.h"
#include "dialogs/noncircular_section_state.h"

namespace orvex::shell {

namespace {

// How far around its arrow and label a click still names a dimension.
constexpr double kHitMargin = 6;
// Room a label takes around its centre, in sketch units.
constexpr double kLabelHalfWidth = 14;
constexpr double kLabelHalfHeight = 8;

// The heights of the elevation, shared by both sketches: pile head, ground
// surface, end of the zero-friction length, top of the lower end section
// and tip.
constexpr double kHead = 40;
constexpr double kGround = 90;
constexpr double kZeroFrictionEnd = 150;
constexpr double kEndSectionTop = 250;
constexpr double kTip = 300;

// The lengths along the pile both sketches show, to the left of the pile
// at `left` and to the right at `right`.
void AddLengths(std::vector<SketchDimension>& dimensions, int total, int zero_friction, int stickup, double left,
                double right) {
  dimensions.push_back({total, QStringLiteral("TL"), QLineF(right, kHead, right, kTip), QPointF(right + 16, (kHead + kTip) / 2)});
  dimensions.push_back({stickup, QStringLiteral("PSL"), QLineF(left, kHead, left, kGround),
                        QPointF(left - 18, (kHead + kGround) / 2)});
  dimensions.push_back({zero_friction, QStringLiteral("ZFL"), QLineF(left, kGround, left, kZeroFrictionEnd),
                        QPointF(left - 18, (kGround + kZeroFrictionEnd) / 2)});
}

}  // namespace

QRectF SketchDimension::HitArea() const {
  const QRectF arrow_area = QRectF(arrow.p1(), arrow.p2()).normalized();
  const QRectF label_area(label_position.x() - kLabelHalfWidth, label_position.y() - kLabelHalfHeight,
                          2 * kLabelHalfWidth, 2 * kLabelHalfHeight);
  return arrow_area.united(label_area).adjusted(-kHitMargin, -kHitMargin, kHitMargin, kHitMargin);
}

SectionSketch SectionSketch::Circular() {
  using State = CircularSectionState;
  SectionSketch sketch;
  sketch.bounds_ = QRectF(0, 0, 240, 330);
  // Outer wall, inner wall, and the thicker wall of the lower end section.
  constexpr double kOuterLeft = 90, kOuterRight = 150;
  constexpr double kInnerLeft = 98, kInnerRight = 142;
  constexpr double kEndLeft = 104, kEndRight = 136;
  sketch.lines_ = {
      {QLineF(kOuterLeft, kHead, kOuterLeft, kTip)},
      {QLineF(kOuterRight, kHead, kOuterRight, kTip)},
      {QLineF(kOuterLeft, kHead, kOuterRight, kHead)},
      {QLineF(kOuterLeft, kTip, kOuterRight, kTip)},
      {QLineF(kInnerLeft, kHead, kInnerLeft, kEndSectionTop), true},
      {QLineF(kInnerRight, kHead, kInnerRight, kEndSectionTop), true},
      {QLineF(kInnerLeft, kEndSectionTop, kEndLeft, kEndSectionTop), true},
      {QLineF(kInnerRight, kEndSectionTop, kEndRight, kEndSectionTop), true},
      {QLineF(kEndLeft, kEndSectionTop, kEndLeft, kTip), true},
      {QLineF(kEndRight, kEndSectionTop, kEndRight, kTip), true},
      {QLineF(20, kGround, kOuterLeft, kGround), false, true},
      {QLineF(kOuterRight, kGround, 220, kGround), false, true},
  };
  sketch.dimensions_.push_back({State::kOuterDiameter, QStringLiteral("OD"), QLineF(kOuterLeft, 22, kOuterRight, 22),
                                QPointF((kOuterLeft + kOuterRight) / 2, 10)});
  sketch.dimensions_.push_back({State::kInnerDiameter, QStringLiteral("ID"), QLineF(kInnerLeft, 190, kInnerRight, 190),
                                QPointF((kInnerLeft + kInnerRight) / 2, 178), true});
  sketch.dimensions_.push_back({State::kEndSectionInnerDiameter, QStringLiteral("EID"),
                                QLineF(kEndLeft, 285, kEndRight, 285), QPointF((kEndLeft + kEndRight) / 2, 273),
                                true});
  sketch.dimensions_.push_back({State::kEndSectionLength, QStringLiteral("ESL"),
                                QLineF(kOuterRight + 14, kEndSectionTop, kOuterRight + 14, kTip),
                                QPointF(kOuterRight + 14, kTip + 16), true});
  AddLengths(sketch.dimensions_, State::kTotalLength, State::kZeroFrictionLength, State::kStickupLength, 60, 200);
  return sketch;
}

SectionSketch SectionSketch::Noncircular() {
  using State = NoncircularSectionState;
  SectionSketch sketch;
  sketch.bounds_ = QRectF(0, 0, 330, 330);
  constexpr double kLeft = 96, kRight = 136;
  sketch.lines_ = {
      {QLineF(kLeft, kHead, kLeft, kTip)},
      {QLineF(kRight, kHead, kRight, kTip)},
      {QLineF(kLeft, kHead, kRight, kHead)},
      {QLineF(kLeft, kTip, kRight, kTip)},
      {QLineF(20, kGround, kLeft, kGround), false, true},
      {QLineF(kRight, kGround, 210, kGround), false, true},
  };
  AddLengths(sketch.dimensions_, State::kTotalLength, State::kZeroFrictionLength, State::kStickupLength, 66, 186);
  // The section beside the elevation: an H whose perimeter P runs around it
  // and whose area A is shaded.
  constexpr double kSectionLeft = 240, kSectionTop = 120, kSide = 70, kFlange = 10, kWeb = 8;
  const double right = kSectionLeft + kSide;
  const double bottom = kSectionTop + kSide;
  const double web_left = kSectionLeft + (kSide - kWeb) / 2;
  const double web_right = web_left + kWeb;
  sketch.section_ = {{kSectionLeft, kSectionTop}, {right, kSectionTop}, {right, kSectionTop + kFlange},
                     {web_right, kSectionTop + kFlange}, {web_right, bottom - kFlange}, {right, bottom - kFlange},
                     {right, bottom}, {kSectionLeft, bottom}, {kSectionLeft, bottom - kFlange},
                     {web_left, bottom - kFlange}, {web_left, kSectionTop + kFlange},
                     {kSectionLeft, kSectionTop + kFlange}};
  sketch.dimensions_.push_back({State::kPerimeter, QStringLiteral("P"),
                                QLineF(kSectionLeft, kSectionTop - 12, right, kSectionTop - 12),
                                QPointF(kSectionLeft + kSide / 2, kSectionTop - 24)});
  sketch.dimensions_.push_back({State::kTipArea, QStringLiteral("A"), QLineF(right + 12, kSectionTop, right + 12, bottom),
                                QPointF(kSectionLeft + kSide / 2, bottom + 18)});
  return sketch;
}

std::optional<int> SectionSketch::DimensionAt(QPointF point, bool steel_pipe) const {
  // The smallest area that holds the point wins, so that a dimension drawn
  // inside another one can still be picked.
  std::optional<int> found;
  double found_area = 0;
  for (const SketchDimension& dimension : dimensions_) {
    if (dimension.pipe_only && !steel_pipe) continue;
    const QRectF area = dimension.HitArea();
    if (!area.contains(point)) continue;
    const double size = area.width() * area.height();
    if (!found || size < found_area) {
      found = dimension.entry;
      found_area = size;
    }
  }
  return found;
}

}  // namespace orvex::shell
