#include "report_writer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace orvex {
namespace {

class StringSink final : public TextSink {
 public:
  void put(std::string_view text) override { text_.append(text); }
  const std::string& text() const { return text_; }

 private:
  std::string text_;
};

std::string fixed(int w, int d, double v) {
  char out[300];
  format_fixed(out, w, d, v);
  return out;
}

std::string exponent(int w, int d, double v) {
  char out[300];
  format_exponent(out, w, d, v);
  return out;
}

std::string integer(int w, int m, long long v) {
  char out[300];
  format_integer(out, w, m, v);
  return out;
}

// Expected texts are those of Fortran formatted output (checked against a
// Fortran compiler's WRITE with the same edit descriptors).
TEST(FieldFormat, FixedPoint) {
  struct Case {
    int w, d;
    double v;
    const char* text;
  } cases[] = {
      {7, 2, 12.345, "  12.35"},   // 12.345 is stored as 12.3450000000000006
      {5, 2, 0.125, " 0.12"},      // exact tie: nearest even, like the C library
      {8, 1, 2.25, "     2.2"},
      {8, 1, 0.15, "     0.1"},    // 0.15 is stored just below the tie
      {5, 2, -0.0, "-0.00"},       // negative zero keeps its sign
      {5, 2, -0.001, "-0.00"},
      {4, 2, 0.5, "0.50"},
      {3, 2, 0.5, ".50"},          // no room for the leading zero
      {4, 2, -0.5, "-.50"},
      {8, 1, 1e9, "********"},     // too wide
      {4, 1, 99.96, "****"},       // rounds up out of the field
      {7, 2, 9999.994, "9999.99"},
      {7, 2, 9999.995, "*******"},
      {9, 1, std::numeric_limits<double>::infinity(), "*********"},
      {9, 1, std::numeric_limits<double>::quiet_NaN(), "*********"},
      {5, 0, 3.0, "   3."},
  };
  for (const Case& c : cases) EXPECT_EQ(fixed(c.w, c.d, c.v), c.text) << c.w << "." << c.d << " " << c.v;
}

TEST(FieldFormat, Exponent) {
  struct Case {
    int w, d;
    double v;
    const char* text;
  } cases[] = {
      {10, 3, 29000000.0, " 0.290E+08"},
      {10, 3, 0.0, " 0.000E+00"},
      {10, 3, -0.0, "-0.000E+00"},
      {9, 2, 9999999.0, " 0.10E+08"},
      {8, 2, 9999999.0, "0.10E+08"},
      {8, 2, -1.0, "-.10E+01"},
      {10, 3, 0.99995, " 0.100E+01"},  // rounding carries into the exponent
      {16, 4, 1e120, "      0.1000+121"},  // three-digit exponent drops the E
      {16, 4, -1e-120, "     -0.1000-119"},
      {17, 4, 0.0, "       0.0000E+00"},
      {10, 3, 1.5e-5, " 0.150E-04"},
      {7, 3, 1.0, "*******"},
  };
  for (const Case& c : cases) EXPECT_EQ(exponent(c.w, c.d, c.v), c.text) << c.w << "." << c.d << " " << c.v;
}

// The fields are written without the C library's printf, by exact integer
// arithmetic on the binary value; they must agree with printf's correctly
// rounded forms (ties to even), shaped by the Fortran rules the way the
// engine always shaped them: a sweep over values of every kind the report
// holds, exact ties, near ties, tiny, huge and arbitrary bit patterns.
std::string printf_fixed(int w, int d, double v) {
  if (!std::isfinite(v) || std::fabs(v) >= std::pow(10.0, w)) return std::string(static_cast<std::size_t>(w), '*');
  char text[400];
  int n = d == 0 ? std::snprintf(text, sizeof text, "%#.0f", v) : std::snprintf(text, sizeof text, "%.*f", d, v);
  std::string s(text, static_cast<std::size_t>(n));
  const std::size_t at = s[0] == '-' ? 1 : 0;
  if (static_cast<int>(s.size()) > w && s.compare(at, 2, "0.") == 0) s.erase(at, 1);
  if (static_cast<int>(s.size()) > w) return std::string(static_cast<std::size_t>(w), '*');
  return std::string(static_cast<std::size_t>(w) - s.size(), ' ') + s;
}

std::string printf_exponent(int w, int d, double v) {
  if (!std::isfinite(v)) return std::string(static_cast<std::size_t>(w), '*');
  char raw[100];
  std::snprintf(raw, sizeof raw, "%.*e", d - 1, std::fabs(v));
  std::string digits;
  const char* p = raw;
  for (; *p != 'e'; ++p) {
    if (*p != '.') digits += *p;
  }
  const int exponent = v == 0.0 ? 0 : std::atoi(p + 1) + 1;
  const int magnitude = std::abs(exponent);
  char tail[8];
  std::snprintf(tail, sizeof tail, magnitude <= 99 ? "E%c%02d" : "%c%03d", exponent < 0 ? '-' : '+', magnitude);
  std::string s = (std::signbit(v) ? "-0." : "0.") + digits + tail;
  const std::size_t at = s[0] == '-' ? 1 : 0;
  if (static_cast<int>(s.size()) > w) s.erase(at, 1);
  if (static_cast<int>(s.size()) > w || magnitude > 999) return std::string(static_cast<std::size_t>(w), '*');
  return std::string(static_cast<std::size_t>(w) - s.size(), ' ') + s;
}

TEST(FieldFormat, AgreesWithTheCorrectlyRoundedFormsOfTheCLibrary) {
  std::mt19937_64 random(20260305);
  std::uniform_real_distribution<double> unit(-1.0, 1.0);
  int checked = 0;
  for (int i = 0; i < 60000; ++i) {
    double v = 0.0;
    switch (i % 6) {
      case 0: v = unit(random) * std::pow(10.0, static_cast<int>(random() % 12)); break;       // table values
      case 1: v = std::ldexp(static_cast<double>(static_cast<long long>(unit(random) * 1e6)), -static_cast<int>(random() % 30)); break;  // exact ties
      case 2: v = static_cast<double>(static_cast<long long>(unit(random) * 1e6)) / 1000.0 + 0.0005; break;  // near ties
      case 3: v = std::pow(10.0, static_cast<int>(random() % 40) - 20) * (1.0 + unit(random) * 1e-12); break;  // near powers of ten
      case 4: v = std::ldexp(unit(random), static_cast<int>(random() % 600) - 300); break;  // tiny and huge
      default: {
        const std::uint64_t bits = random();
        std::memcpy(&v, &bits, sizeof v);  // any pattern, NaN and infinity included
      }
    }
    const int w = 1 + static_cast<int>(random() % 24);
    const int d = static_cast<int>(random() % 8);
    ASSERT_EQ(fixed(w, d, v), printf_fixed(w, d, v)) << "F" << w << "." << d << " of " << std::hexfloat << v;
    if (d >= 1) {
      ASSERT_EQ(exponent(w, d, v), printf_exponent(w, d, v)) << "E" << w << "." << d << " of " << std::hexfloat << v;
    }
    ++checked;
  }
  EXPECT_EQ(checked, 60000);
}

TEST(FieldFormat, IntegerAndText) {
  EXPECT_EQ(integer(4, 2, 5), "  05");
  EXPECT_EQ(integer(4, 2, -5), " -05");
  EXPECT_EQ(integer(2, 1, 100), "**");
  EXPECT_EQ(integer(4, 1, 600), " 600");
  EXPECT_EQ(integer(3, 0, 0), "   ");    // no required digit: a zero has none
  EXPECT_EQ(integer(3, 4, 7), "***");    // more least digits than the field holds
  // Least digits beyond the width of any number: zeros up to the field.
  EXPECT_EQ(integer(45, 40, -12), "    -" + std::string(38, '0') + "12");
  char out[16];
  format_text(out, 4, "SANDSTONE");
  EXPECT_STREQ(out, "SAND");
  format_text(out, 5, "ab");
  EXPECT_STREQ(out, "ab   ");
}

TEST(ReportWriter, LayoutItemsAndLines) {
  StringSink sink;
  ReportWriter out(sink);
  out.write("/,5X,3('='),' A ''quoted'' text',/,I3,1X,A,A3", {42, "free", "KIPS"});
  out.write("11X,F7.2,6X,F8.1,6X,F8.1,'*',3X,F9.1", {10.0, 123.45, 67.0, 190.5});
  out.write("E17.4,3E16.4", {1.0, 2.0, 3.0, 4.0});
  out.write("");
  EXPECT_EQ(sink.text(),
            "\n     === A 'quoted' text\n 42 freeKIP\n"
            "             10.00         123.5          67.0*       190.5\n"
            "       0.1000E+01      0.2000E+01      0.3000E+01      0.4000E+01\n"
            "\n");
  EXPECT_EQ(out.layout_errors(), 0);
}

// Each field fills its own columns and nothing around it: texts and blanks
// on both sides, fields side by side, a text at its own length in the
// middle of a line (the columns after it move with its length), and lines
// after it.
TEST(ReportWriter, FieldsKeepToTheirColumns) {
  StringSink sink;
  ReportWriter out(sink);
  out.write("'|',F6.1,'|',E11.3,'|',I4,'|',A5,'|',F4.1,F4.1,'|'", {-2.25, 1234.5, 7, "ab", 99.96, 1.0});
  out.write("I2,1X,A,F6.2,'|',/,A,'|',I3,/,2X,A", {5, "clay", 3.14159, "", 12, "end"});
  out.write("'x',A,'y',2('-')", {"free text"});
  EXPECT_EQ(sink.text(),
            "|  -2.2|  0.123E+04|   7|ab   |**** 1.0|\n"
            " 5 clay  3.14|\n"
            "| 12\n"
            "  end\n"
            "xfree texty--\n");
  EXPECT_EQ(out.layout_errors(), 0);
}

// A layout's image and fields have fixed room; a layout beyond it is a
// layout error written as far as it fits, never past its room, and still
// ends its line.
TEST(ReportWriter, LayoutsBeyondTheirRoomAreErrors) {
  StringSink sink;
  ReportWriter out(sink);
  out.write("3000X,'lost'");
  EXPECT_EQ(sink.text(), std::string(2047, ' ') + "\n");
  EXPECT_EQ(out.layout_errors(), 1);

  StringSink fields;
  ReportWriter many(fields);
  std::vector<FieldValue> values(129, FieldValue(1));
  many.write("129I2", std::span<const FieldValue>(values));
  std::string expected;
  for (int i = 0; i < 128; ++i) expected += " 1";
  EXPECT_EQ(fields.text(), expected + "\n");
  EXPECT_EQ(many.layout_errors(), 1);
}

TEST(ReportWriter, MismatchedValuesAreStarsNotCrashes) {
  StringSink sink;
  ReportWriter out(sink);
  out.write("F5.1,I3", {1.0});        // a value missing
  out.write("I3", {"text"});          // a value of the wrong kind
  out.write("F5.1", {1.0, 2.0});      // a value left over
  out.write("F5,'|',E,'|',I,'|',A,'|'", {1.0, 2.0, 3, 4});  // descriptors without their numbers, a number for A
  out.write("2Q5,F4.1", {1.0, 2.0, 3.0});  // an unknown descriptor takes its values and writes nothing
  EXPECT_EQ(sink.text(), "  1.0***\n***\n  1.0\n*****|*|*|*|\n 3.0\n");
  EXPECT_EQ(out.layout_errors(), 5);
}

TEST(ReportWriter, FreeFormatIntegers) {
  StringSink sink;
  ReportWriter out(sink);
  out.write_free_integers({3, 15, 1, 4});
  EXPECT_EQ(sink.text(), "           3          15           1           4\n");
}

}  // namespace
}  // namespace orvex
