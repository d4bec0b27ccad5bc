/*
 * Checks the text conversions of numbers. FormatGeneralText writes a long double with at most the
 * given count of significant digits, in fixed form or with an E exponent. ParseDecimal reads plain
 * decimal text back and sorts failures into NumberParse outcomes. RoundHalfEven sends halves to
 * the even neighbour. The locale and round-trip tests tie writing and reading together, as the
 * evaluator relies on.
 */
#include "components/number_text.h"

#include <clocale>
#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "../support/qt_printers.h"

namespace orvex::shell {
namespace {

// Fixed form holds from 0.00001 up to as many integer digits as digits allows; trailing zeros and
// negative zero's sign are dropped. Trace: 99999999.5 at 8 digits rounds to 100000000, whose nine
// integer digits exceed 8, so it is written 1E8.
TEST(NumberText, GeneralFormat) {
  struct Case {
    long double value;
    int digits;
    const char* text;
  } const cases[] = {
      {0, 18, "0"},
      {-0.0L, 18, "0"},
      {6, 18, "6"},
      {-2.5L, 18, "-2.5"},
      {1.0L / 3, 8, "0.33333333"},
      {2.0L / 3, 8, "0.66666667"},
      {1.0L / 3, 18, "0.333333333333333333"},
      {0.00002L, 18, "0.00002"},          // at least 0.00001: fixed
      {0.00001L, 8, "0.00001"},
      {0.000001L, 8, "1E-6"},             // below: scientific
      {-1.5e-7L, 18, "-1.5E-7"},
      {123456789012345678.0L, 18, "123456789012345678"},  // 18 integer digits: fixed
      {1234567890123456789.0L, 18, "1.23456789012345679E18"},
      {1e25L, 18, "1E25"},
      {12345678, 8, "12345678"},
      {123456789, 8, "1.2345679E8"},
      {99999999.5L, 8, "1E8"},           // rounding carries into a new digit
      {1500, 8, "1500"},
      {47.880258980335843L, 8, "47.880259"},
      {-1e-300L, 18, "-1E-300"},
  };
  for (const auto& c : cases) {
    // The cast to double only labels a failure; the comparison uses the long double.
    EXPECT_EQ(FormatGeneralText(c.value, c.digits), c.text) << static_cast<double>(c.value);
  }
}

// Whatever the C locale says, the separator is ".".
TEST(NumberText, GeneralFormatIgnoresTheLocale) {
  // Copied into a std::string because the next setlocale call may overwrite the buffer it returns.
  const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
  for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8", "de_DE", "C"}) {
    // Locales that are not installed are skipped; "C" always exists, so the loop checks at least
    // once.
    if (std::setlocale(LC_NUMERIC, name) == nullptr) continue;
    EXPECT_EQ(FormatGeneralText(1.5L, 18), "1.5") << name;
    long double value = 0;
    EXPECT_EQ(ParseDecimal("1.5", value), NumberParse::Ok) << name;
    EXPECT_EQ(value, 1.5L) << name;  // exactly representable
  }
  // Restores the starting locale so later tests are not affected.
  std::setlocale(LC_NUMERIC, previous.c_str());
}

// The 18 digits written between the evaluator's steps read back to within
// one unit in the 18th digit.
TEST(NumberText, WrittenValuesReadBack) {
  // 1e4000L / 7 lies far beyond double's range, so the trip is checked in long double.
  for (long double value : {1.0L / 3, 2.0L / 7, 1e-7L / 3, 6.02214076e23L, -123.456L, 1e4000L / 7}) {
    long double back = 0;
    ASSERT_EQ(ParseDecimal(FormatGeneralText(value, 18), back), NumberParse::Ok);
    // A relative bound, so the tiny and the huge values are held to the same number of digits.
    EXPECT_LE(std::fabs(back - value), std::fabs(value) * 1e-17L) << static_cast<double>(value);
  }
}

// Accepted: an optional sign, digits with a point on either side, and an optional signed exponent
// after e or E. A zero mantissa gives 0 whatever the exponent, while a nonzero one too small is
// Underflow and too large is OutOfRange.
TEST(NumberText, ParseDecimal) {
  struct Case {
    const char* text;
    NumberParse outcome;
    long double value;
  } const cases[] = {
      {"1.5", NumberParse::Ok, 1.5L},      {"-2", NumberParse::Ok, -2},       {"+2", NumberParse::Ok, 2},
      {".5", NumberParse::Ok, 0.5L},       {"5.", NumberParse::Ok, 5},        {"1e3", NumberParse::Ok, 1000},
      {"1E-2", NumberParse::Ok, 0.01L},    {"2.5e+1", NumberParse::Ok, 25},   {"0e99999", NumberParse::Ok, 0},
      {"1e-99999", NumberParse::Underflow, 0}, {"0.0001e-4950", NumberParse::Underflow, 0},
      {"1e99999", NumberParse::OutOfRange, 0}, {"-1e5000", NumberParse::OutOfRange, 0},
      {"", NumberParse::Invalid, 0},       {".", NumberParse::Invalid, 0},    {"-", NumberParse::Invalid, 0},
      {"e5", NumberParse::Invalid, 0},     {"1e", NumberParse::Invalid, 0},   {"1e+", NumberParse::Invalid, 0},
      {"1.2.3", NumberParse::Invalid, 0},  {" 1", NumberParse::Invalid, 0},   {"1 ", NumberParse::Invalid, 0},
      {"1,5", NumberParse::Invalid, 0},    {"inf", NumberParse::Invalid, 0},  {"nan", NumberParse::Invalid, 0},
      {"0x1p3", NumberParse::Invalid, 0},  {"--1", NumberParse::Invalid, 0},  {"1d5", NumberParse::Invalid, 0},
  };
  for (const auto& c : cases) {
    // Seeded with -1, so an Ok or Underflow result that never writes the value fails the check
    // below.
    long double value = -1;
    EXPECT_EQ(ParseDecimal(c.text, value), c.outcome) << c.text;
    if (c.outcome != NumberParse::Invalid && c.outcome != NumberParse::OutOfRange) {
      EXPECT_NEAR(static_cast<double>(value), static_cast<double>(c.value), 1e-15) << c.text;
    }
  }
}

// 1e30 lies far outside any 64-bit integer yet must come back unchanged.
TEST(NumberText, RoundHalfEven) {
  const long double cases[][2] = {{0.5L, 0},  {1.5L, 2},   {2.5L, 2},  {-0.5L, 0}, {-1.5L, -2},
                                  {-2.5L, -2}, {2.4999L, 2}, {2.5001L, 3}, {1e30L, 1e30L}};
  for (const auto& c : cases) EXPECT_EQ(RoundHalfEven(c[0]), c[1]) << static_cast<double>(c[0]);
}

}  // namespace
}  // namespace orvex::shell
