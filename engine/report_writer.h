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
// decimal expansion of the binary value, ties to even, as the C library
// does it.
void format_fixed(char* out, int width, int decimals, double value);      // Fw.d
void format_exponent(char* out, int width, int decimals, double value);   // Ew.d
void format_integer(char* out, int width, int min_digits, long long value);  // Iw.m
void format_text(char* out, int width, std::string_view text);            // Aw

// A layout in the engine's layout notation, read once: a comma-separated
// list of items, nX (n blanks), a quoted text ('...' or "...", a doubled
// quote standing for one), n('c') (the character c repeated n times), Fw.d,
// Ew.d, Iw, Iw.m, Aw, A, and / (end of line). Edit descriptors may carry a
// repeat count (3E16.4). The layouts of the long tables are constants read
// when the program is compiled; any other is read where it is written.
class Layout {
 public:
  constexpr explicit Layout(std::string_view text) { parse(text); }

 private:
  friend class ReportWriter;

  enum class ItemKind : std::uint8_t { NewLine, Blanks, Text, Repeated, Fixed, Exponent, Integer, Chars, Unknown };
  struct Item {
    ItemKind kind = ItemKind::NewLine;
    int repeat = 1;  // blanks, repetitions of a text, or fields
    int width = -1;  // -1 when the descriptor gives none
    int second = -1;  // decimals (F, E) or least digits (I); -1 when none
    std::string_view text;
  };
  static constexpr int kMaxItems = 128;
  static constexpr int kMaxFieldWidth = 255;

  static constexpr bool is_digit(char c) { return c >= '0' && c <= '9'; }
  static constexpr bool is_descriptor(char c) { return c == 'F' || c == 'E' || c == 'I' || c == 'A' || c == 'X'; }

  constexpr void add(const Item& item) {
    if (count_ == kMaxItems) {
      valid_ = false;
      return;
    }
    items_[count_++] = item;
  }

  constexpr int number(std::string_view text, std::size_t& pos) {
    int n = 0;
    while (pos < text.size() && is_digit(text[pos]) && n < 100000) {
      n = n * 10 + (text[pos] - '0');
      ++pos;
    }
    return n;
  }

  constexpr void parse(std::string_view text) {
    std::size_t pos = 0;
    while (true) {
      while (pos < text.size() && (text[pos] == ',' || text[pos] == ' ')) ++pos;
      if (pos >= text.size()) return;
      const char c = text[pos];
      if (c == '/') {
        add({ItemKind::NewLine, 1, -1, -1, {}});
        ++pos;
      } else if (c == '\'' || c == '"') {
        quoted_text(text, pos);
      } else if (is_digit(c) || is_descriptor(c)) {
        descriptor(text, pos);
      } else {
        valid_ = false;
        ++pos;
      }
    }
  }

  // Text between quotes; a doubled quote stands for one quote character.
  constexpr void quoted_text(std::string_view text, std::size_t& pos) {
    const char quote = text[pos++];
    std::size_t start = pos;
    while (pos < text.size()) {
      if (text[pos] == quote) {
        add({ItemKind::Text, 1, -1, -1, text.substr(start, pos - start)});
        ++pos;
        if (pos < text.size() && text[pos] == quote) {
          start = pos;
          ++pos;
          continue;
        }
        return;
      }
      ++pos;
    }
    add({ItemKind::Text, 1, -1, -1, text.substr(start)});
    valid_ = false;
  }

  constexpr void descriptor(std::string_view text, std::size_t& pos) {
    const int repeat = is_digit(text[pos]) ? number(text, pos) : 1;
    if (pos >= text.size()) {
      valid_ = false;
      return;
    }
    const char kind = text[pos];
    if (kind == '(') {
      repeated_text(text, pos, repeat);
      return;
    }
    ++pos;
    if (kind == 'X') {
      add({ItemKind::Blanks, repeat, -1, -1, {}});
      return;
    }
    int width = -1;
    int second = -1;
    if (pos < text.size() && is_digit(text[pos])) width = number(text, pos);
    if (pos < text.size() && text[pos] == '.') {
      ++pos;
      second = number(text, pos);
    }
    if (width > kMaxFieldWidth) width = kMaxFieldWidth;
    ItemKind field = ItemKind::Unknown;
    if (kind == 'F') field = ItemKind::Fixed;
    if (kind == 'E') field = ItemKind::Exponent;
    if (kind == 'I') field = ItemKind::Integer;
    if (kind == 'A') field = ItemKind::Chars;
    add({field, repeat, width, second, {}});
  }

  // n('c'): the text inside the quotes repeated n times.
  constexpr void repeated_text(std::string_view text, std::size_t& pos, int count) {
    ++pos;  // '('
    if (pos >= text.size() || (text[pos] != '\'' && text[pos] != '"')) {
      valid_ = false;
      return;
    }
    const char quote = text[pos++];
    const std::size_t start = pos;
    while (pos < text.size() && text[pos] != quote) ++pos;
    const std::string_view unit = text.substr(start, pos - start);
    pos += 1;  // closing quote
    if (pos < text.size() && text[pos] == ')') {
      ++pos;
    } else {
      valid_ = false;
    }
    add({ItemKind::Repeated, count, -1, -1, unit});
  }

  Item items_[kMaxItems] = {};
  int count_ = 0;
  bool valid_ = true;
};

// Writes fixed-column layouts, the one place through which every line of the
// report and of the plot data file goes. Every layout starts on a new line
// and its last line is ended after the last item. Values are taken from
// `values` in order.
class ReportWriter {
 public:
  explicit ReportWriter(TextSink& sink) : sink_(&sink) {}

  void write(const Layout& layout, std::initializer_list<FieldValue> values = {});
  void write(const Layout& layout, std::span<const FieldValue> values);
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
