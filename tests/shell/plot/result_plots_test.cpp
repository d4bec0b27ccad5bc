/*
 * Checks that a fresh ResultPlots yields eleven distinct plots, each with a caption and a
 * LineCount(1) of zero. It then pins the captions and axis units of several named plots.
 */
#include "plot/result_plots.h"

#include <set>

#include <gtest/gtest.h>

#include "../support/qt_printers.h"

namespace orvex::shell {
namespace {

TEST(ResultPlots, TheMainWindowsPlots) {
  ResultPlots plots;
  const std::vector<TGraphPlot*> all = plots.All();
  EXPECT_EQ(all.size(), 11u);
  // Copying All() into a set drops repeated pointers, so equal sizes prove that no plot is listed
  // twice.
  EXPECT_EQ(std::set<TGraphPlot*>(all.begin(), all.end()).size(), all.size());
  for (TGraphPlot* plot : all) {
    EXPECT_FALSE(plot->Caption().isEmpty());
    EXPECT_EQ(plot->LineCount(1), 0);
  }
  EXPECT_EQ(plots.pltSkin().Caption(), "Accumulated Skin Friction vs Depth");
  EXPECT_EQ(plots.pltSkin().XUnits(), "F1");
  EXPECT_EQ(plots.pltSkin().YUnits(), "L2");
  EXPECT_EQ(plots.pltUSkin().XUnits(), "F1/L2^2");
  EXPECT_EQ(plots.pltTZcurves().XUnits(), "L");
  EXPECT_EQ(plots.pltTZcurves().YUnits(), "F/L^2");
  EXPECT_FALSE(plots.pltTZcurves().XOnTop());
  EXPECT_EQ(plots.PltQw().XUnits(), "F1");
  // The loader's Y caption names the unit of the tip movement (in. or m).
  EXPECT_EQ(plots.PltQw().YUnits(), "");
  // Like PltQw, pltAxial starts with an empty Y unit string.
  EXPECT_EQ(plots.pltAxial().YUnits(), "");
  EXPECT_EQ(plots.MotionInput().Caption(), "CPT Data");
  EXPECT_EQ(plots.pltCombine().Caption(), "Combine Plot");
}

}  // namespace
}  // namespace orvex::shell
