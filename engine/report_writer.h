#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>

#include "text_sink.h"

namespace orvex {

// One value handed to a layout: a real for F and E fields, an integer for I
// fields (or F/E, converted), a text for A fields.
class FieldValue {
 public:
  enum class Kind { Real, Integer, Text };
  FieldValue(double value) : kind_(Kind::Real), real_(value) {}              // NOLINT
  FieldValue(int value) : kind_(Kind::Integer), integer_(value) {}           // NOLINT
  FieldValue(long long value) : kind_(Kind::Integer), integer_(value) {}     // NOLINT
  FieldValue(std::string_view text) : kind_(Kind::Text), text_(text) {}      // NOLINT
  FieldValue(const char* text) : kind_(Kind::Text), text_(text) {}           // NOLINT

  Kind kind() const { return kind_; }
  double real() const { return kind_ == Kind::Integer ? static_cast<double>(integer_) : real_; }
  long long integer() const { return integer_; }
  std::string_view text() const { return text_; }

 private:
  Kind kind_;
  double real_ = 0.0;
  long long integer_ = 0;
  std::string_view text_;
};

// Field formatters with the rules of Fortran formatted output: each writes
// exactly `width` characters into `out` (which must hold width + 1 bytes, the
// last being a terminating zero) and fills the field with asterisks when the
// value does not fit or is not finite. Rounding is to nearest on the exact
// decimal expansion of the binary value, as the C library does it.
void format_fixed(char* out, int width, int decimals, double value);      // Fw.d
void format_exponent(char* out, int width, int decimals, double value);   // Ew.d
void format_integer(char* out, int width, int min_digits, long long value);  // Iw.m
void format_text(char* out, int width, std::string_view text);            // Aw

// Writes fixed-column layouts in the engine's layout notation, the one place
// through which every line of the report and of the plot data file goes.
//
// A layout is a comma-separated list of items: nX (n blanks), a quoted text
// ('...' or "..."), n('c') (the character c repeated n times), Fw.d, Ew.d,
// Iw, Iw.m, Aw, A, and / (end of line). Edit descriptors may carry a repeat
// count (3E16.4). Every layout starts on a new line and its last line is
// ended after the last item. Values are taken from `values` in order.
class ReportWriter {
 public:
  explicit ReportWriter(TextSink& sink) : sink_(&sink) {}

  void write(std::string_view layout, std::initializer_list<FieldValue> values = {});
  void write(std::string_view layout, std::span<const FieldValue> values);

  // One line of integers in list-directed form: each right-aligned in 12
  // characters (a blank and eleven digits' room).
  void write_free_integers(std::initializer_list<long long> values);

  // Number of layouts whose items and values did not match (programming
  // errors; the affected fields are written as asterisks).
  int layout_errors() const { return layout_errors_; }

 private:
  TextSink* sink_;
  int layout_errors_ = 0;
};

}  // namespace orvex
