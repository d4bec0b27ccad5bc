/*
 * Tests TGraphPlot, which keeps lines of points for each graph number. The tests cover growing and
 * shrinking a graph's lines, the default curve titles, the clamping of display settings and the
 * range checks that throw PlotError. Graphs are numbered from 1, while lines and points are
 * indexed from 0. Line numbers run on across graphs, so the first line of a graph is numbered
 * after all lines of earlier graphs. A graph's point count applies to all of its lines at once.
 */
#include "plot/graph_plot.h"

#include <gtest/gtest.h>

#include "../support/qt_printers.h"

namespace orvex::shell {
namespace {

TEST(GraphPlot, NewLinesTakeThePointCountOfTheFirstLine) {
  TGraphPlot plot;
  plot.SetLineCount(1, 1);
  plot.SetPointCount(1, 25);
  // Index 24 is the last point after setting a count of 25.
  plot.Points(1, 0, 24) = {3, 4};
  plot.Lines(1, 0).SetName(QStringLiteral("API"));
  plot.SetLineCount(1, 3);
  ASSERT_EQ(plot.LineCount(1), 3);
  EXPECT_EQ(plot.PointCount(1), 25);
  for (int line = 1; line < 3; ++line) {
    ASSERT_EQ(plot.Lines(1, line).Points().size(), 25u);
    for (const TFloatPoint& point : plot.Lines(1, line).Points()) EXPECT_EQ(point, (TFloatPoint{0, 0}));
  }
  EXPECT_EQ(plot.Points(1, 0, 24), (TFloatPoint{3, 4}));  // existing lines keep their points
  EXPECT_EQ(plot.LineTitle(plot.Lines(1, 0)), "API");
  // With no name and no LineNames entry, the title is the curve name followed by the line number
  // counted from 1.
  EXPECT_EQ(plot.LineTitle(plot.Lines(1, 1)), "Curve #2");
  EXPECT_EQ(plot.LineTitle(plot.Lines(1, 2)), "Curve #3");
  plot.LineNames() = QStringList{QStringLiteral("first"), QStringLiteral("second")};
  EXPECT_EQ(plot.LineTitle(plot.Lines(1, 1)), "second");
  EXPECT_EQ(plot.LineTitle(plot.Lines(1, 2)), "Curve #3");
  plot.SetCurveName(QStringLiteral("Layer "));
  // The curve name is a prefix with the number appended directly, so "Layer " gives "Layer 3".
  EXPECT_EQ(plot.LineTitle(plot.Lines(1, 2)), "Layer 3");
}

TEST(GraphPlot, LinesOfOtherGraphs) {
  TGraphPlot plot;
  plot.SetLineCount(1, 2);
  plot.SetPointCount(1, 4);
  plot.SetLineCount(2, 3);
  // The new lines of graph 2 take the 4 points set for graph 1.
  EXPECT_EQ(plot.PointCount(2), 4);
  EXPECT_EQ(plot.Lines(2, 0).Number(), 3);  // graph 1 had 2 lines
  EXPECT_EQ(plot.LineTitle(plot.Lines(2, 0)), "Curve #3");
  plot.SetPointCount(2, 1);
  EXPECT_EQ(plot.PointCount(2), 1);
  EXPECT_EQ(plot.PointCount(1), 4);
  EXPECT_EQ(plot.PointCount(3), 0);  // no lines
  // A negative line count leaves the graph with no lines rather than throwing.
  plot.SetLineCount(2, -1);
  EXPECT_EQ(plot.LineCount(2), 0);
}

TEST(GraphPlot, ShrinkingKeepsTheRemainingLines) {
  TGraphPlot plot;
  plot.SetLineCount(1, 3);
  plot.SetPointCount(1, 2);
  plot.Lines(1, 1).SetShown(false);
  plot.Lines(1, 1).SetName(QStringLiteral("kept"));
  // Dropping the third line leaves the first two lines with their names and shown flags unchanged.
  plot.SetLineCount(1, 2);
  EXPECT_EQ(plot.Lines(1, 1).Name(), "kept");
  EXPECT_FALSE(plot.Lines(1, 1).Shown());
  plot.SetPointCount(1, 5);
  EXPECT_EQ(plot.Lines(1, 1).Points().size(), 5u);
}

TEST(GraphPlot, UnitsAreClamped) {
  TGraphPlot plot;
  // Each pair is a requested unit and the expected result: values below 1 become 1 and values
  // above 3 become 3.
  const int cases[][2] = {{0, 1}, {1, 1}, {2, 2}, {3, 3}, {5, 3}, {-7, 1}};
  for (const auto& c : cases) {
    plot.SetUnits(c[0]);
    EXPECT_EQ(plot.Units(), c[1]) << c[0];
  }
}

// Sizes the plot window divides by are never 0 or negative.
TEST(GraphPlot, DisplaySizesArePositive) {
  TGraphPlot plot;
  plot.SetSizeFont(0);
  plot.SetLegendFont(-3);
  plot.SetWidthLine(0);
  plot.SetMarkers(-2);
  plot.SetWallLineCount(-1);
  EXPECT_EQ(plot.SizeFont(), 1);
  EXPECT_EQ(plot.LegendFont(), 1);
  EXPECT_EQ(plot.WidthLine(), 1);
  // Markers and wall lines may be 0, while the three sizes are raised to at least 1.
  EXPECT_EQ(plot.Markers(), 0);
  EXPECT_EQ(plot.WallLineCount(), 0);
}

TEST(GraphPlot, DefaultsOfANewPlot) {
  TGraphPlot plot;
  EXPECT_EQ(plot.CurveName(), "Curve #");
  EXPECT_TRUE(plot.ShowLegend());
  EXPECT_FALSE(plot.ShowLayers());
  EXPECT_TRUE(plot.ShowFontWidth());
  EXPECT_EQ(plot.Markers(), 1);
  EXPECT_EQ(plot.SizeFont(), 10);
  EXPECT_EQ(plot.LegendFont(), 11);
  EXPECT_EQ(plot.WidthLine(), 1);
  EXPECT_EQ(plot.Units(), 1);
  EXPECT_TRUE(plot.XOnTop());
  for (int graph = 1; graph <= 4; ++graph) EXPECT_EQ(plot.LineCount(graph), 0);
}

TEST(GraphPlot, OnlyTheFirstTwentyCurvesAreAvailableWhenAWindowOpens) {
  TGraphPlot plot;
  plot.SetLineCount(1, 25);
  plot.Lines(1, 3).SetAvailable(false);
  plot.MakeCurvesAvailable();
  for (int line = 0; line < 25; ++line) EXPECT_EQ(plot.Lines(1, line).Available(), line < 20) << line;
}

TEST(GraphPlot, LegendTextPassesThroughTheOwnersEvent) {
  TGraphPlot plot;
  plot.SetLineCount(1, 2);
  EXPECT_EQ(plot.LegendText(1), "Curve #2");
  // onGetCaption gets the line index and the default title by reference, and may rewrite that
  // title.
  plot.onGetCaption = [](int index, QString& value) { value = QStringLiteral("%1 (%2)").arg(value).arg(index); };
  EXPECT_EQ(plot.LegendText(1), "Curve #2 (1)");
}

TEST(GraphPlot, OutOfRangeRequestsAndSizesFail) {
  TGraphPlot plot;
  plot.SetLineCount(1, 1);
  plot.SetPointCount(1, 2);
  // Graph numbers 0 and 5 lie outside the range the plot accepts.
  EXPECT_THROW(plot.LineCount(0), PlotError);
  EXPECT_THROW(plot.SetLineCount(5, 1), PlotError);
  EXPECT_THROW(plot.Lines(1, 1), PlotError);
  // With 2 points, only indexes 0 and 1 are valid.
  EXPECT_THROW(plot.Points(1, 0, 2), PlotError);
  EXPECT_THROW(plot.Points(1, 0, -1), PlotError);
  // Counts read from a damaged file fail before anything is allocated.
  EXPECT_THROW(plot.SetLineCount(1, TGraphPlot::kMaxLines + 1), PlotError);
  EXPECT_THROW(plot.SetPointCount(1, 2147483647), PlotError);
  plot.SetPointCount(1, TGraphPlot::kMaxPoints);
  // Five lines of kMaxPoints points each are refused, and the line count stays at 1.
  EXPECT_THROW(plot.SetLineCount(1, 5), PlotError);
  EXPECT_EQ(plot.LineCount(1), 1);
}

}  // namespace
}  // namespace orvex::shell
