/*
 * Tests LegendNameList and ActiveCurveList. Each one copies the titles or the availability of
 * graph 1's curves from a TGraphPlot, lets a dialog edit that copy, and writes it back only on
 * Commit. The fixture builds three curves, each titled from a different source.
 */
#include "plot/plot_curve_lists.h"

#include <gtest/gtest.h>

#include "../support/qt_printers.h"
#include "plot/graph_plot.h"

namespace orvex::shell {
namespace {

// Three curves: one named, one titled from LineNames, one by number; the
// third unavailable.
class CurveListsTest : public testing::Test {
 protected:
  CurveListsTest() {
    plot.SetLineCount(1, 3);
    plot.Lines(1, 0).SetName(QStringLiteral("API"));
    plot.LineNames() << QString() << QStringLiteral("From names");
    plot.Lines(1, 1).SetName(QString());
    plot.LineNames()[0] = QStringLiteral("unused");
    plot.Lines(1, 2).SetAvailable(false);
  }
  TGraphPlot plot;
};

TEST_F(CurveListsTest, LegendNamesEditACopy) {
  LegendNameList names(plot);
  EXPECT_EQ(names.Titles(), (QStringList{"API", "From names", "Curve #3"}));
  QString message;
  // An empty title is refused, the message is filled in, and the old title is kept.
  EXPECT_FALSE(names.SetTitle(0, QString(), &message));
  EXPECT_EQ(message, QStringLiteral("The line must have a name!"));
  EXPECT_EQ(names.Title(0), QStringLiteral("API"));
  EXPECT_TRUE(names.SetTitle(2, QStringLiteral("Lambda"), &message));
  // There is no row 3, so the call fails; the message pointer may be left out.
  EXPECT_FALSE(names.SetTitle(3, QStringLiteral("no such row")));
  EXPECT_EQ(plot.Lines(1, 2).Name(), QString());  // nothing changes before OK
  names.Commit(plot);
  EXPECT_EQ(plot.Lines(1, 0).Name(), QStringLiteral("API"));
  EXPECT_EQ(plot.Lines(1, 1).Name(), QStringLiteral("From names"));
  EXPECT_EQ(plot.Lines(1, 2).Name(), QStringLiteral("Lambda"));
}

TEST_F(CurveListsTest, ActiveCurveRows) {
  ActiveCurveList curves(plot);
  ASSERT_EQ(curves.Count(), 3);
  // A row is a state column, " yes : " or " no  : " of equal width, then padding, then the title.
  EXPECT_EQ(curves.RowText(0), QStringLiteral(" yes :    API"));
  EXPECT_EQ(curves.RowText(2), QStringLiteral(" no  :    Curve #3"));
  curves.Toggle(0);
  curves.Toggle(2);
  // Toggle flips only the copy: row 0 is now inactive and row 2 active.
  EXPECT_EQ(curves.State(0), QStringLiteral(" no  : "));
  EXPECT_TRUE(curves.Active(2));
  EXPECT_TRUE(plot.Lines(1, 0).Available());  // nothing changes before OK
  curves.Commit(plot);
  EXPECT_FALSE(plot.Lines(1, 0).Available());
  EXPECT_TRUE(plot.Lines(1, 1).Available());
  EXPECT_TRUE(plot.Lines(1, 2).Available());
}

// "Activate/Deactivate Selected" flips the focused row when one row is
// selected, otherwise every selected row.
TEST_F(CurveListsTest, ToggleSelected) {
  ActiveCurveList curves(plot);
  // With a single selected row, the focused row 0 flips and row 1 does not.
  curves.ToggleSelected({1}, 0);
  EXPECT_FALSE(curves.Active(0));
  EXPECT_TRUE(curves.Active(1));
  // With two selected rows, both flip and the focused row 0 stays as it was.
  curves.ToggleSelected({1, 2}, 0);
  EXPECT_FALSE(curves.Active(0));
  EXPECT_FALSE(curves.Active(1));
  EXPECT_TRUE(curves.Active(2));
  // With no selection, no row flips, not even the focused one.
  curves.ToggleSelected({}, 0);
  EXPECT_FALSE(curves.Active(0));
  curves.SetAll(true);
  for (int row = 0; row < 3; ++row) EXPECT_TRUE(curves.Active(row));
  curves.SetAll(false);
  for (int row = 0; row < 3; ++row) EXPECT_EQ(curves.State(row), QStringLiteral(" no  : "));
}

}  // namespace
}  // namespace orvex::shell
