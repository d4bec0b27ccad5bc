#include "components/unit_codes.h"

#include <cmath>

#include <gtest/gtest.h>

#include "../support/qt_printers.h"

namespace orvex::shell {
namespace {

struct ExpansionCase {
  const char* codes;
  const char* english;
  const char* si;
};

TEST(UnitCodes, EntryFieldExpansion) {
  const ExpansionCase cases[] = {
      {"F/L2^2", "lbs/ft^2", "kN/m^2"}, {"F/L2^3", "lbs/ft^3", "kN/m^3"}, {"L1", "in", "mm"},
      {"F1/L2^2", "kips/ft^2", "kN/m^2"}, {"F/F1", "F/kips", "F/kN"},  // only the first force code found
      {"F4", "lb-sec2/in", "Mg"},         {"F6/L3", "slug/rad", "Mg/rad"}, {"L/sec", "in/sec", "m/sec"},
      {"Hz", "Hz", "Hz"},                 {"", "", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ExpandUnitCodes(c.codes, kEnglishUnits), c.english) << c.codes;
    EXPECT_EQ(ExpandUnitCodes(c.codes, kSIUnits), c.si) << c.codes;
    EXPECT_EQ(ExpandUnitCodes(c.codes, kUnitCodes), c.codes) << c.codes;
  }
  EXPECT_EQ(ExpandUnitCodes("F1", 0), "kips");  // below 1 counts as English
  EXPECT_EQ(ExpandUnitCodes("F1", 7), "F1");    // above 3 as codes
}

TEST(UnitCodes, ComboFieldExpansion) {
  EXPECT_EQ(ExpandComboUnits("F/L^2", kEnglishUnits), "lbs/in^2");
  EXPECT_EQ(ExpandComboUnits("F/L^2", kSIUnits), "kN/m^2");
  EXPECT_EQ(ExpandComboUnits("F/L^2", kUnitCodes), "F/L^2");
}

TEST(UnitCodes, GridHeaderExpansionReplacesEveryCode) {
  const ExpansionCase cases[] = {
      {"F/L2^3", "lbs/ft^3", "kN/m^3"}, {"F1/F", "kips/lbs", "kN/kN"}, {"L^2", "in^2", "m^2"},
      {"F2-L1", "tons-in", "kN-mm"},    {"F0/L0", "lbs/in", "kN/m"},  {"F5", "sec", "sec"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ExpandGridUnits(c.codes, kEnglishUnits), c.english) << c.codes;
    EXPECT_EQ(ExpandGridUnits(c.codes, kSIUnits), c.si) << c.codes;
  }
  EXPECT_EQ(ExpandGridUnits("F4/L2^2", kUnitCodes), "M/L^2");  // dimensions
}

// Expected values are the published sizes of the units (1 lbf/ft^2 =
// 47.880259 Pa, 1 lbf/ft^3 = 157.08746 N/m^3, 1 m^2 = 1550.0031 in^2,
// 1 kip = 4.4482216 kN); the table's pounds per kilonewton, 224.8089237, is
// 9e-8 below the exact 224.8089431, so the comparison is to 3e-7 relative.
TEST(UnitCodes, ConversionFromEnglishToSI) {
  struct Case {
    const char* codes;
    long double english;
    long double si;
  } const cases[] = {
      {"F/L2^2", 1000, 47.880259L},       // lb/ft^2 -> kPa
      {"F1/L2^2", 1, 47.880259L},         // ksf -> kPa
      {"F/L2^3", 100, 15.708746L},        // lb/ft^3 -> kN/m^3
      {"L^2", 1550.0031L, 1},             // in^2 -> m^2, every term counted
      {"L2", 3.280839895L, 1},            // ft -> m
      {"L1", 1, 25.4L},                   // in -> mm
      {"F1", 1, 4.4482216L},              // kip -> kN
      {"F", 224.8089237L, 1},             // lb -> kN
      {"F/L^2", 1, 6.8947573L},           // psi -> kPa
      {"L3", 2, 2},                       // radians
      {"F5", 2, 2},                       // seconds
      {"", 2, 2},
  };
  for (const auto& c : cases) {
    const long double si = c.english * UnitConversion(c.codes, kEnglishUnits, kSIUnits);
    EXPECT_NEAR(static_cast<double>(si / c.si), 1.0, 3e-7) << c.codes;
  }
}

TEST(UnitCodes, ConversionRoundTrips) {
  for (const char* codes : {"F/L2^2", "F1/L2^2", "F/L2^3", "L^2", "L1", "F4/L2", "F6", "F2/L^3", "F3L4^12"}) {
    const long double there = UnitConversion(codes, kEnglishUnits, kSIUnits);
    const long double back = UnitConversion(codes, kSIUnits, kEnglishUnits);
    EXPECT_NEAR(static_cast<double>(there * back), 1.0, 1e-15) << codes;
    EXPECT_EQ(UnitConversion(codes, kSIUnits, kSIUnits), 1) << codes;
    EXPECT_EQ(UnitConversion(codes, kUnitCodes, kSIUnits), 1) << codes;
  }
}

TEST(UnitCodes, TermsOfAUnitString) {
  // F and L without a known code digit are F0 and L0; exponents have one or
  // two digits; anything else carries no factor.
  const long double lb = 224.8089237L;
  const long double in = 39.37007874L;
  struct Case {
    const char* codes;
    long double factor;
  } const cases[] = {
      {"F3", lb},       {"L9", in},           {"L^12", std::pow(in, 12)},  {"F*L", lb * in},
      {"L^", in},       {"in/sec", 1},        {"F/L/L", lb / (in * in)},   {"L1^2/F", 0.03937007874L * 0.03937007874L / lb},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(static_cast<double>(UnitFactor(c.codes) / c.factor), 1.0, 1e-15) << c.codes;
  }
}

}  // namespace
}  // namespace orvex::shell
