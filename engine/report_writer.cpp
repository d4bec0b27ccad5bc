#include "report_writer.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace orvex {

namespace {

constexpr int kMaxFieldWidth = 255;

void fill_stars(char* out, int width) {
  std::memset(out, '*', static_cast<std::size_t>(width));
  out[width] = '\0';
}

// Right-aligns `text` of length `length` in a field of `width` characters.
void right_align(char* out, int width, const char* text, int length) {
  const int pad = width - length;
  std::memset(out, ' ', static_cast<std::size_t>(pad));
  std::memcpy(out + pad, text, static_cast<std::size_t>(length));
  out[width] = '\0';
}

// Removes the optional zero before the decimal point ("0.5" -> ".5",
// "-0.5" -> "-.5"); Fortran drops it when the field has no room for it.
int drop_leading_zero(char* text, int length) {
  const int at = text[0] == '-' ? 1 : 0;
  if (length > at + 1 && text[at] == '0' && text[at + 1] == '.') {
    std::memmove(text + at, text + at + 1, static_cast<std::size_t>(length - at));
    return length - 1;
  }
  return length;
}

}  // namespace

void format_fixed(char* out, int width, int decimals, double value) {
  if (width <= 0) {
    out[0] = '\0';
    return;
  }
  // A magnitude of 10^width cannot fit whatever the decimals.
  if (!std::isfinite(value) || std::fabs(value) >= std::pow(10.0, width) || decimals < 0 ||
      decimals > 60) {
    fill_stars(out, width);
    return;
  }
  char text[kMaxFieldWidth + 80];
  int length = decimals == 0 ? std::snprintf(text, sizeof text, "%#.0f", value)
                             : std::snprintf(text, sizeof text, "%.*f", decimals, value);
  if (length < 0 || length >= static_cast<int>(sizeof text)) {
    fill_stars(out, width);
    return;
  }
  if (length > width) length = drop_leading_zero(text, length);
  if (length > width) {
    fill_stars(out, width);
    return;
  }
  right_align(out, width, text, length);
}

void format_exponent(char* out, int width, int decimals, double value) {
  if (width <= 0) {
    out[0] = '\0';
    return;
  }
  if (!std::isfinite(value) || decimals < 1 || decimals > 40) {
    fill_stars(out, width);
    return;
  }
  // The C library gives d.ddde+x with decimals significant digits; Fortran's
  // form is 0.dddd with the exponent one higher.
  char digits[64];
  int exponent = 0;
  bool negative = std::signbit(value);
  if (value == 0.0) {
    std::memset(digits, '0', static_cast<std::size_t>(decimals));
    digits[decimals] = '\0';
  } else {
    char raw[96];
    std::snprintf(raw, sizeof raw, "%.*e", decimals - 1, std::fabs(value));
    int n = 0;
    const char* p = raw;
    for (; *p != '\0' && *p != 'e'; ++p) {
      if (*p >= '0' && *p <= '9') digits[n++] = *p;
    }
    digits[n] = '\0';
    exponent = (*p == 'e') ? std::atoi(p + 1) + 1 : 1;
  }
  char text[128];
  int length = 0;
  if (negative) text[length++] = '-';
  text[length++] = '0';
  text[length++] = '.';
  for (int i = 0; digits[i] != '\0'; ++i) text[length++] = digits[i];
  const int magnitude = exponent < 0 ? -exponent : exponent;
  if (magnitude <= 99) {
    length += std::snprintf(text + length, sizeof text - static_cast<std::size_t>(length), "E%c%02d",
                            exponent < 0 ? '-' : '+', magnitude);
  } else if (magnitude <= 999) {
    length += std::snprintf(text + length, sizeof text - static_cast<std::size_t>(length), "%c%03d",
                            exponent < 0 ? '-' : '+', magnitude);
  } else {
    fill_stars(out, width);
    return;
  }
  if (length > width) length = drop_leading_zero(text, length);
  if (length > width) {
    fill_stars(out, width);
    return;
  }
  right_align(out, width, text, length);
}

void format_integer(char* out, int width, int min_digits, long long value) {
  if (width <= 0) {
    out[0] = '\0';
    return;
  }
  char text[64];
  const int length = std::snprintf(text, sizeof text, "%.*lld", min_digits < 0 ? 1 : min_digits, value);
  if (length < 0 || length > width) {
    fill_stars(out, width);
    return;
  }
  right_align(out, width, text, length);
}

void format_text(char* out, int width, std::string_view text) {
  const int length = static_cast<int>(text.size()) < width ? static_cast<int>(text.size()) : width;
  std::memcpy(out, text.data(), static_cast<std::size_t>(length));
  std::memset(out + length, ' ', static_cast<std::size_t>(width - length));
  out[width] = '\0';
}

namespace {

// Walks a layout and writes it; kept apart from ReportWriter so the parser
// state stays local to one call.
class LayoutRun {
 public:
  LayoutRun(TextSink& sink, std::string_view layout, std::span<const FieldValue> values)
      : sink_(sink), layout_(layout), values_(values) {}

  // Returns false when the layout and the values did not match.
  bool run() {
    while (skip_separators()) {
      const char c = layout_[pos_];
      if (c == '/') {
        sink_.put("\n");
        ++pos_;
      } else if (c == '\'' || c == '"') {
        quoted_text();
      } else if (is_digit(c) || is_descriptor(c)) {
        descriptor();
      } else {
        ok_ = false;
        ++pos_;
      }
    }
    sink_.put("\n");
    if (next_value_ != values_.size()) ok_ = false;
    return ok_;
  }

 private:
  static bool is_digit(char c) { return c >= '0' && c <= '9'; }
  static bool is_descriptor(char c) {
    return c == 'F' || c == 'E' || c == 'I' || c == 'A' || c == 'X';
  }

  bool skip_separators() {
    while (pos_ < layout_.size() && (layout_[pos_] == ',' || layout_[pos_] == ' ')) ++pos_;
    return pos_ < layout_.size();
  }

  int number() {
    int n = 0;
    while (pos_ < layout_.size() && is_digit(layout_[pos_]) && n < 100000) {
      n = n * 10 + (layout_[pos_] - '0');
      ++pos_;
    }
    return n;
  }

  // Text between quotes; a doubled quote stands for one quote character.
  void quoted_text() {
    const char quote = layout_[pos_++];
    std::size_t start = pos_;
    while (pos_ < layout_.size()) {
      if (layout_[pos_] == quote) {
        sink_.put(layout_.substr(start, pos_ - start));
        ++pos_;
        if (pos_ < layout_.size() && layout_[pos_] == quote) {
          start = pos_;
          ++pos_;
          continue;
        }
        return;
      }
      ++pos_;
    }
    sink_.put(layout_.substr(start));
    ok_ = false;
  }

  void repeat_char(int count) {
    // n('c'): the text inside the quotes repeated count times.
    ++pos_;  // '('
    if (pos_ >= layout_.size() || (layout_[pos_] != '\'' && layout_[pos_] != '"')) {
      ok_ = false;
      return;
    }
    const char quote = layout_[pos_++];
    const std::size_t start = pos_;
    while (pos_ < layout_.size() && layout_[pos_] != quote) ++pos_;
    const std::string_view unit = layout_.substr(start, pos_ - start);
    pos_ += 1;  // closing quote
    if (pos_ < layout_.size() && layout_[pos_] == ')') ++pos_; else ok_ = false;
    for (int i = 0; i < count; ++i) sink_.put(unit);
  }

  void blanks(int count) {
    static constexpr char kBlanks[] = "                                                                ";
    while (count > 0) {
      const int chunk = count < 64 ? count : 64;
      sink_.put(std::string_view(kBlanks, static_cast<std::size_t>(chunk)));
      count -= chunk;
    }
  }

  const FieldValue* next_value() {
    if (next_value_ >= values_.size()) {
      ok_ = false;
      return nullptr;
    }
    return &values_[next_value_++];
  }

  void descriptor() {
    int repeat = is_digit(layout_[pos_]) ? number() : 1;
    if (pos_ >= layout_.size()) {
      ok_ = false;
      return;
    }
    const char kind = layout_[pos_];
    if (kind == '(') {
      repeat_char(repeat);
      return;
    }
    ++pos_;
    if (kind == 'X') {
      blanks(repeat);
      return;
    }
    int width = -1;
    int second = -1;
    if (pos_ < layout_.size() && is_digit(layout_[pos_])) width = number();
    if (pos_ < layout_.size() && layout_[pos_] == '.') {
      ++pos_;
      second = number();
    }
    if (width > kMaxFieldWidth) width = kMaxFieldWidth;
    char field[kMaxFieldWidth + 1];
    for (int r = 0; r < repeat; ++r) {
      const FieldValue* value = next_value();
      switch (kind) {
        case 'F':
        case 'E': {
          if (value == nullptr || value->kind() == FieldValue::Kind::Text || width < 0 || second < 0) {
            ok_ = false;
            fill_stars(field, width < 0 ? 1 : width);
          } else if (kind == 'F') {
            format_fixed(field, width, second, value->real());
          } else {
            format_exponent(field, width, second, value->real());
          }
          break;
        }
        case 'I': {
          if (value == nullptr || value->kind() != FieldValue::Kind::Integer || width < 0) {
            ok_ = false;
            fill_stars(field, width < 0 ? 1 : width);
          } else {
            format_integer(field, width, second < 0 ? 1 : second, value->integer());
          }
          break;
        }
        case 'A': {
          if (value == nullptr || value->kind() != FieldValue::Kind::Text) {
            ok_ = false;
            fill_stars(field, width < 0 ? 1 : width);
          } else if (width < 0) {
            sink_.put(value->text());  // A: the text at its own length
            continue;
          } else {
            format_text(field, width, value->text());
          }
          break;
        }
        default:
          ok_ = false;
          field[0] = '\0';
      }
      sink_.put(field);
    }
  }

  TextSink& sink_;
  std::string_view layout_;
  std::span<const FieldValue> values_;
  std::size_t pos_ = 0;
  std::size_t next_value_ = 0;
  bool ok_ = true;
};

}  // namespace

void ReportWriter::write(std::string_view layout, std::initializer_list<FieldValue> values) {
  write(layout, std::span<const FieldValue>(values.begin(), values.size()));
}

void ReportWriter::write(std::string_view layout, std::span<const FieldValue> values) {
  LayoutRun run(*sink_, layout, values);
  if (!run.run()) ++layout_errors_;
}

void ReportWriter::write_free_integers(std::initializer_list<long long> values) {
  char field[16];
  for (long long value : values) {
    format_integer(field, 12, 1, value);
    sink_->put(field);
  }
  sink_->put("\n");
}

}  // namespace orvex
