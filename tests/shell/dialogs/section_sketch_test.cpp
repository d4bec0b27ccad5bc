/*
 * Checks the sketches built by SectionSketch::Circular and SectionSketch::Noncircular against the
 * entry count of the matching section state. Each dimension's label position and arrow centre must
 * hit-test back to its own entry, every entry must be covered, and a far point must answer no
 * dimension. A second test checks that the pipe_only flag is set on exactly three circular
 * entries, and that hit-testing with false as the second argument does not return them.
 */
#include "dialogs/section_sketch.h"

#include "dialogs/circular_section_state.h"
#include "dialogs/noncircular_section_state.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace orvex::shell {
namespace {

TEST(SectionSketch, AClickOnEachLabelNamesItsDimension) {
  for (const bool circular : {true, false}) {
    const SectionSketch sketch = circular ? SectionSketch::Circular() : SectionSketch::Noncircular();
    const int count = circular ? static_cast<int>(CircularSectionState::kDimensionCount)
                               : static_cast<int>(NoncircularSectionState::kDimensionCount);
    ASSERT_EQ(static_cast<int>(sketch.Dimensions().size()), count);
    // seen is indexed by entry. If two dimensions shared an entry, the count of true flags
    // afterwards would fall short of count.
    std::vector<bool> seen(static_cast<std::size_t>(count), false);
    for (const SketchDimension& dimension : sketch.Dimensions()) {
      EXPECT_TRUE(sketch.Bounds().contains(dimension.HitArea().center())) << dimension.label.toStdString();
      EXPECT_EQ(sketch.DimensionAt(dimension.label_position, true), dimension.entry) << dimension.label.toStdString();
      EXPECT_EQ(sketch.DimensionAt(dimension.arrow.center(), true), dimension.entry) << dimension.label.toStdString();
      seen[static_cast<std::size_t>(dimension.entry)] = true;
    }
    EXPECT_EQ(std::count(seen.begin(), seen.end(), true), count) << "every entry has its dimension";
    // The point (-50, -50), up and left of the origin, must resolve to no dimension.
    EXPECT_EQ(sketch.DimensionAt(QPointF(-50, -50), true), std::nullopt);
  }
}

TEST(SectionSketch, PipeOnlyDimensionsAnswerOnlyForASteelPipe) {
  const SectionSketch sketch = SectionSketch::Circular();
  for (const SketchDimension& dimension : sketch.Dimensions()) {
    const bool pipe_only = dimension.entry == CircularSectionState::kInnerDiameter ||
                           dimension.entry == CircularSectionState::kEndSectionLength ||
                           dimension.entry == CircularSectionState::kEndSectionInnerDiameter;
    EXPECT_EQ(dimension.pipe_only, pipe_only) << dimension.label.toStdString();
    // With false passed, a pipe-only label must not resolve to its own entry, while every other
    // label still must.
    const std::optional<int> other_pile = sketch.DimensionAt(dimension.label_position, false);
    if (pipe_only) {
      EXPECT_NE(other_pile, dimension.entry) << dimension.label.toStdString();
    } else {
      EXPECT_EQ(other_pile, dimension.entry) << dimension.label.toStdString();
    }
  }
}

}  // namespace
}  // namespace orvex::shell
