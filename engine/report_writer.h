#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>

#include "text_sink.h"

namespace orvex {

// One value handed to a layout: a real for F and E fields, an integer for I
// fields (or F/E, converted), a text for A fields. A union, so that the
// values of a table row are built with one store each.
class FieldValue {
 public:
  enum class Kind : std::uint8_t { Real, Integer, Text };
  FieldValue(double value) : kind_(Kind::Real), real_(value) {}              // NOLINT
  FieldValue(int value) : kind_(Kind::Integer), integer_(value) {}           // NOLINT
  FieldValue(long long value) : kind_(Kind::Integer), integer_(value) {}     // NOLINT
  FieldValue(std::string_view text) : kind_(Kind::Text), text_(text) {}      // NOLINT
  FieldValue(const char* text) : kind_(Kind::Text), text_(text) {}           // NOLINT

  Kind kind() const { return kind_; }
  // The value as a real; not for a text.
  double real() const { return kind_ == Kind::Integer ? static_cast<double>(integer_) : real_; }
  // Only for an integer.
  long long integer() const { return integer_; }
  // Only for a text.
  std::string_view text() const { return text_; }

 private:
  Kind kind_;
  union {
    double real_;
    long long integer_;
    std::string_view text_;
  };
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
//
// Reading a layout compiles it into the image of its lines, every literal
// character in place and every field blank, and a slot for each field: so
// writing a line is one copy of the image and one conversion into each
// slot. The end of the last line is the image's last character. A text at
// its own length (A) has no place in the image: the line is written up to
// it, the text appended, and the image resumes after it.
class Layout {
 public:
  constexpr explicit Layout(std::string_view text) {
    parse(text);
    image_[image_length_++] = '\n';  // room kept for it
  }

  static constexpr int kMaxFieldWidth = 255;
  // The image is copied in pieces of this size, reading and writing up to
  // one piece beyond its end: the image has room for it.
  static constexpr int kCopyChunk = 32;
  // Image characters of one layout: four times the longest header's.
  static constexpr int kMaxImage = 2048;

  // What a slot holds. The faults of a descriptor are settled when the
  // layout is read: an F, E or I without the numbers it needs is
  // Incomplete (asterisks), a letter the notation lacks Unknown.
  enum class Field : std::uint8_t {
    Fixed,       // Fw.d
    Exponent,    // Ew.d
    Integer,     // Iw or Iw.m
    Chars,       // Aw
    FreeChars,   // A: the text at its own length, written between two parts of the image
    Incomplete,  // takes its value and writes asterisks
    Unknown,     // takes its value and writes nothing
  };
  // One field of the image, one value each. Small types keep a layout read
  // at run time quick to set up.
  struct Slot {
    int second = 0;            // decimals (F, E) or least digits (I)
    std::uint16_t offset = 0;  // in the image
    std::int16_t width = 0;    // also the width of the asterisks when the value does not suit
    Field field = Field::Unknown;
  };

 private:
  friend class ReportWriter;

  static constexpr int kMaxSlots = 128;

  static constexpr bool is_digit(char c) { return c >= '0' && c <= '9'; }
  static constexpr bool is_descriptor(char c) { return c == 'F' || c == 'E' || c == 'I' || c == 'A' || c == 'X'; }

  // Appends `count` copies of `text` (of `length` characters) to the image;
  // a layout whose image does not fit is not valid. The last character of
  // the image is kept for the end of the last line.
  constexpr void add_literal(const char* text, std::size_t length, int count = 1) {
    for (int n = 0; n < count; ++n) {
      for (std::size_t i = 0; i < length; ++i) {
        if (image_length_ == kMaxImage - 1) {
          valid_ = false;
          return;
        }
        image_[image_length_++] = text[i];
      }
    }
  }

  // A descriptor without a width shows its asterisks one character wide;
  // Iw has at least one digit.
  static constexpr Field field_of(char kind, int width, int second) {
    switch (kind) {
      case 'F': return width < 0 || second < 0 ? Field::Incomplete : Field::Fixed;
      case 'E': return width < 0 || second < 0 ? Field::Incomplete : Field::Exponent;
      case 'I': return width < 0 ? Field::Incomplete : Field::Integer;
      case 'A': return width < 0 ? Field::FreeChars : Field::Chars;
      default: return Field::Unknown;
    }
  }

  // `repeat` slots of the descriptor, each blank in the image but for the
  // free text and the unknown descriptor, which have no place in it.
  constexpr void add_fields(char kind, int repeat, int width, int second) {
    const Field field = field_of(kind, width, second);
    const int shown = width < 0 ? 1 : width;
    const int room = field == Field::FreeChars || field == Field::Unknown ? 0 : shown;
    for (int r = 0; r < repeat; ++r) {
      if (slot_count_ == kMaxSlots || image_length_ + room > kMaxImage - 1) {
        valid_ = false;
        return;
      }
      Slot& slot = slots_[slot_count_++];
      slot.field = field;
      slot.offset = static_cast<std::uint16_t>(image_length_);
      slot.width = static_cast<std::int16_t>(shown);
      slot.second = kind == 'I' && second < 0 ? 1 : second;
      add_literal(" ", 1, room);
    }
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
        add_literal("\n", 1);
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
        add_literal(text.data() + start, pos - start);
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
    add_literal(text.data() + start, text.size() - start);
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
      add_literal(" ", 1, repeat);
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
    add_fields(kind, repeat, width, second);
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
    add_literal(unit.data(), unit.size(), count);
  }

  char image_[kMaxImage + kCopyChunk] = {};
  Slot slots_[kMaxSlots] = {};
  int image_length_ = 0;
  int slot_count_ = 0;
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
