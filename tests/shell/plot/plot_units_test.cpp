/*
 * ExpandPlotUnits turns unit codes into English names for system 1 and SI names for system 2; text
 * with no codes passes through; system 3 returns the codes unchanged.
 */
#include "plot/plot_units.h"

#include <gtest/gtest.h>

#include "../support/qt_printers.h"

namespace orvex::shell {
namespace {

TEST(PlotUnits, Expansion) {
  const struct {
    const char* codes;
    const char* english;
    const char* si;
  } cases[] = {
      {"F1/L2^2", "kips/ft^2", "kN/m^2"}, {"F/L^2", "lbs/in^2", "kN/m^2"}, {"F1", "kips", "kN"},
      {"L1", "in", "mm"},                 {"L2", "ft", "m"},                {"F2/F", "tons/F", "kN/F"},
      {"SPT-N", "SPT-N", "SPT-N"},        {"", "", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ExpandPlotUnits(c.codes, 1), c.english) << c.codes;
    EXPECT_EQ(ExpandPlotUnits(c.codes, 2), c.si) << c.codes;
    EXPECT_EQ(ExpandPlotUnits(c.codes, 3), c.codes) << c.codes;
  }
}

}  // namespace
}  // namespace orvex::shell
