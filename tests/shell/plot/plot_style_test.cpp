/*
 * Unit tests of the curve styling helpers: a colour sequence of 17 entries that repeats, colour
 * indices counted only over available curves, marker kinds that cycle every ten lines, marker
 * outlines scaled by pixels per inch, which points carry markers, and pen widths by resolution.
 */
#include "plot/plot_style.h"

#include <gtest/gtest.h>

#include "plot/graph_plot.h"

namespace orvex::shell {
namespace {

constexpr PlotColour kLime{0, 255, 0};

TEST(PlotStyle, CurveTwelveIsALimeSquare) {
  TGraphPlot plot;
  plot.SetLineCount(1, 20);
  EXPECT_EQ(MarkerKind(11), 2);
  // With all 20 curves available, curve 11 takes colour index 11, the twelfth entry, lime; marker
  // kind 2 is the four-cornered outline.
  EXPECT_EQ(CurveColour(CurveColourIndex(plot, 11)), kLime);
}

TEST(PlotStyle, ColourSequence) {
  const PlotColour sequence[] = {{0, 0, 0},     {0, 0, 255},     {255, 0, 0},     {0, 128, 0},   {128, 0, 128},
                                 {128, 0, 0},   {0, 0, 128},     {255, 0, 255},   {128, 128, 0}, {0, 128, 128},
                                 {128, 128, 128}, {0, 255, 0},   {128, 128, 128}, {192, 192, 192}, {192, 192, 192},
                                 {255, 255, 0}, {0, 255, 255}};
  for (int i = 0; i < 17; ++i) {
    EXPECT_EQ(CurveColour(i), sequence[i]) << i;
    // CurveColour(i + 17) must equal CurveColour(i), so the sequence wraps after 17.
    EXPECT_EQ(CurveColour(i + 17), sequence[i]) << i;  // in turn
  }
}

// The sequence advances for every available curve, shown or not.
TEST(PlotStyle, UnavailableCurvesDoNotTakeAColour) {
  TGraphPlot plot;
  plot.SetLineCount(1, 5);
  plot.Lines(1, 1).SetAvailable(false);
  plot.Lines(1, 2).SetShown(false);
  // Curve 1 is unavailable and takes no index, so curve 2 reuses index 1; hidden curve 2 still
  // advances the count for curves 3 and 4.
  const int expected[] = {0, 1, 1, 2, 3};
  for (int line = 0; line < 5; ++line) EXPECT_EQ(CurveColourIndex(plot, line), expected[line]) << line;
}

TEST(PlotStyle, MarkerKindsRepeatEveryTenLines) {
  const int expected[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 1, 2};
  for (int line = 0; line < 12; ++line) EXPECT_EQ(MarkerKind(line), expected[line]) << line;
}

TEST(PlotStyle, MarkerOutlines) {
  // At 128 pixels per inch a marker reaches 4 pixels from its point.
  EXPECT_EQ(MarkerVertices(1, 128, 128), (std::vector<ScreenPoint>{{0, 4}, {-3, -2}, {3, -2}}));  // pointing down
  EXPECT_EQ(MarkerVertices(2, 128, 128), (std::vector<ScreenPoint>{{3, -3}, {3, 3}, {-3, 3}, {-3, -3}}));
  EXPECT_EQ(MarkerVertices(3, 128, 128), (std::vector<ScreenPoint>{{0, -4}, {3, 2}, {-3, 2}}));  // pointing up
  EXPECT_EQ(MarkerVertices(4, 128, 128), (std::vector<ScreenPoint>{{0, -4}, {4, 0}, {0, 4}, {-4, 0}}));
  // Kinds 3 to 10 are polygons with as many vertices as the kind number; kind 11 has none.
  for (int kind = 3; kind <= 10; ++kind) {
    EXPECT_EQ(MarkerVertices(kind, 128, 128).size(), static_cast<std::size_t>(kind));
  }
  EXPECT_TRUE(MarkerVertices(11, 128, 128).empty());
  // Each axis scales by its own resolution: 320 / 32 gives 10 upward, and 640 / 32 gives 20
  // across.
  EXPECT_EQ(MarkerVertices(4, 640, 320).front(), (ScreenPoint{0, -10}));  // vertical size from ppi_y
  EXPECT_EQ(MarkerVertices(4, 640, 320)[1], (ScreenPoint{20, 0}));       // horizontal from ppi_x
}

TEST(PlotStyle, MarkersOnEveryNthPoint) {
  for (int point = 0; point < 7; ++point) {
    // HasMarker(point, n) marks every nth point counting from 0; n of 1 marks all points and 0
    // marks none.
    EXPECT_EQ(HasMarker(point, 2), point % 2 == 0) << point;
    EXPECT_TRUE(HasMarker(point, 1)) << point;
    EXPECT_FALSE(HasMarker(point, 0)) << point;
  }
}

TEST(PlotStyle, PenWidth) {
  // Each row is pixels per inch, nominal width, expected pen width in pixels.
  const int cases[][3] = {{96, 1, 1}, {600, 1, 3}, {600, 2, 6}, {300, 1, 2}, {450, 1, 3}, {150, 1, 1}};
  for (const auto& c : cases) EXPECT_EQ(PenWidth(c[0], c[1]), c[2]) << c[0] << " " << c[1];
}

}  // namespace
}  // namespace orvex::shell
