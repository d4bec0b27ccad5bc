#pragma once

#include <QRect>

class QPainter;

namespace orvex::shell::gui {

// The soil pattern codes of the layer band: a picture of soil symbols for
// 1 and 7 to 12, black hatching for 2 to 6, nothing for any other code.
// The results loader uses 7 for sand and 1 for clay.
enum SoilPattern {
  kClayPattern = 1,            // short dashes in staggered rows
  kForwardDiagonalPattern = 2,
  kCrossPattern = 3,
  kDiagonalCrossPattern = 4,
  kHorizontalPattern = 5,
  kVerticalPattern = 6,
  kSandPattern = 7,            // dots in staggered rows
  kSiltPattern = 8,            // rows of dots and dashes in turn
  kGravelPattern = 9,          // small rings
  kRockPattern = 10,           // courses of blocks
  kOrganicPattern = 11,        // tufts
  kFillPattern = 12,           // small crosses
};

// Fills `rect` with the pattern of `code`, drawn with lines and dots so
// that it stays sharp at any resolution: symbols an eighth of an inch
// apart on screen and in pictures, a sixteenth (`fine`) on paper.
void PaintSoilPattern(QPainter& painter, const QRect& rect, int code, int ppi, bool fine);

}  // namespace orvex::shell::gui
