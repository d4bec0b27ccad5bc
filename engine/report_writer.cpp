#include "report_writer.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace orvex {

namespace {

constexpr int kMaxFieldWidth = 255;

// Each field is built in a scratch of this size (the widest field, 255
// characters, and room for a fixed form of up to 10^255 with 60 decimals).
constexpr int kScratchSize = kMaxFieldWidth + 80;

void fill_stars(char* out, int width) { std::memset(out, '*', static_cast<std::size_t>(width)); }

// Right-aligns `text` of length `length` in a field of `width` characters.
void right_align(char* out, int width, const char* text, int length) {
  const int pad = width - length;
  std::memset(out, ' ', static_cast<std::size_t>(pad));
  std::memcpy(out + pad, text, static_cast<std::size_t>(length));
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

// The text of a field that may not fit: the leading zero goes first, then
// the whole field becomes asterisks.
void place(char* out, int width, char* text, int length) {
  if (length > width) length = drop_leading_zero(text, length);
  if (length > width) {
    fill_stars(out, width);
  } else {
    right_align(out, width, text, length);
  }
}

// 10^n for the widths a field can have: a magnitude of 10^width cannot fit
// whatever the decimals.
double power_of_ten(int n) {
  static const auto kPowers = [] {
    std::array<double, kMaxFieldWidth + 1> powers{};
    for (std::size_t i = 0; i < powers.size(); ++i) powers[i] = std::pow(10.0, static_cast<double>(i));
    return powers;
  }();
  return kPowers[static_cast<std::size_t>(n)];
}

__extension__ typedef unsigned __int128 Wide;  // exact products of a mantissa and a power of ten

constexpr std::uint64_t kPowersOfTen[] = {1ULL,
                                          10ULL,
                                          100ULL,
                                          1000ULL,
                                          10000ULL,
                                          100000ULL,
                                          1000000ULL,
                                          10000000ULL,
                                          100000000ULL,
                                          1000000000ULL,
                                          10000000000ULL,
                                          100000000000ULL,
                                          1000000000000ULL,
                                          10000000000000ULL,
                                          100000000000000ULL,
                                          1000000000000000ULL,
                                          10000000000000000ULL,
                                          100000000000000000ULL,
                                          1000000000000000000ULL,
                                          10000000000000000000ULL};
constexpr int kLargestPower = 19;

// A non-negative finite double as m 2^e with an integer m below 2^53.
struct Binary {
  std::uint64_t mantissa;
  int exponent;
};

Binary binary_of(double magnitude) {
  const std::uint64_t bits = std::bit_cast<std::uint64_t>(magnitude);
  const int biased = static_cast<int>((bits >> 52) & 0x7FF);
  const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
  if (biased == 0) return {fraction, -1074};  // zero and the subnormals
  return {fraction | (std::uint64_t{1} << 52), biased - 1075};
}

// q = x / 2^shift rounded to nearest, ties to even.
template <typename Unsigned>
Unsigned shift_rounded(Unsigned x, int shift) {
  const Unsigned quotient = x >> shift;
  const Unsigned remainder = x - (quotient << shift);
  const Unsigned half = Unsigned{1} << (shift - 1);
  return remainder > half || (remainder == half && (quotient & 1) != 0) ? quotient + 1 : quotient;
}

// Rounds magnitude x 10^scale to the nearest integer, ties to even, on the
// exact binary value: the magnitude is m 2^e, so the product is a fraction
// of integers, held exactly in 64 or 128 bits. False when the result or the
// arithmetic would not fit; the caller then takes the general (and slower)
// conversion. `magnitude` is finite and not negative.
bool round_scaled_wide(const Binary& b, int scale, std::uint64_t& result);

inline bool round_scaled(double magnitude, int scale, std::uint64_t& result) {
  if (scale > kLargestPower || scale < -kLargestPower) return false;
  const Binary b = binary_of(magnitude);
  // The fields of the tables: up to three decimals of a value below 2^53,
  // m 10^scale below 2^63, in 64 bits.
  if (scale >= 0 && scale <= 3 && b.exponent < 0 && b.exponent > -64) {
    result = shift_rounded(b.mantissa * kPowersOfTen[scale], -b.exponent);
    return true;
  }
  // A value below 2^53 divided by a power of ten, in 64 bits: its whole
  // part I and fraction f give round((I + f) / 10^t) from I / 10^t and the
  // remainder r, a tie only when 2 r = 10^t and f = 0.
  if (scale < 0 && b.exponent < 0 && b.exponent > -64) {
    const int shift = -b.exponent;
    const std::uint64_t whole = b.mantissa >> shift;
    const bool fraction = (b.mantissa & ((std::uint64_t{1} << shift) - 1)) != 0;
    const std::uint64_t divisor = kPowersOfTen[-scale];
    std::uint64_t quotient = whole / divisor;
    const std::uint64_t twice_remainder = 2 * (whole % divisor);
    if (twice_remainder > divisor || (twice_remainder == divisor && (fraction || (quotient & 1) != 0))) ++quotient;
    result = quotient;
    return true;
  }
  return round_scaled_wide(b, scale, result);
}

// The general case of round_scaled, in 128 bits.
bool round_scaled_wide(const Binary& b, int scale, std::uint64_t& result) {
  Wide numerator = b.mantissa;
  if (scale > 0) numerator *= kPowersOfTen[scale];
  const Wide power_divisor = scale < 0 ? kPowersOfTen[-scale] : 1;
  Wide divisor = 0;
  if (b.exponent >= 0) {
    if (b.exponent >= 64 || (numerator >> (127 - b.exponent)) != 0) return false;
    numerator <<= b.exponent;
    divisor = power_divisor;
  } else if (scale >= 0) {
    // Division by a power of two: a shift, and the half for the tie.
    const int shift = -b.exponent;
    if (shift >= 127) {  // the numerator is below 2^117, less than half of 2^shift
      result = 0;
      return true;
    }
    const Wide quotient = shift_rounded(numerator, shift);
    if ((quotient >> 64) != 0) return false;
    result = static_cast<std::uint64_t>(quotient);
    return true;
  } else {
    const int shift = -b.exponent;
    if (shift >= 64 || (power_divisor >> (127 - shift)) != 0) return false;
    divisor = power_divisor << shift;
  }
  Wide quotient = numerator / divisor;
  const Wide remainder = numerator % divisor;
  // remainder < divisor < 2^127: twice the remainder does not overflow.
  if (2 * remainder > divisor || (2 * remainder == divisor && (quotient & 1) != 0)) ++quotient;
  if ((quotient >> 64) != 0) return false;
  result = static_cast<std::uint64_t>(quotient);
  return true;
}

// Writes the decimal digits of n ending just before `end`; returns where
// they start. At least `least` digits, with leading zeros.
char* digits_before(char* end, std::uint64_t n, int least) {
  char* p = end;
  do {
    *--p = static_cast<char>('0' + n % 10);
    n /= 10;
    --least;
  } while (n != 0 || least > 0);
  return p;
}

// The fixed form of a value whose magnitude times 10^decimals, rounded, is
// `scaled`: its digits with the point placed `decimals` from the right
// (also with no decimals: Fortran keeps the point, "3.").
int fixed_from_scaled(char* text, bool negative, std::uint64_t scaled, int decimals) {
  char digits[24];
  char* const end = digits + sizeof digits;
  const char* first = digits_before(end, scaled, decimals + 1);
  const int count = static_cast<int>(end - first);
  int length = 0;
  if (negative) text[length++] = '-';
  const int whole = count - decimals;
  std::memcpy(text + length, first, static_cast<std::size_t>(whole));
  length += whole;
  text[length++] = '.';
  std::memcpy(text + length, first + whole, static_cast<std::size_t>(decimals));
  return length + decimals;
}

// The number of decimal digits of n (at least 1): from its bit width, then
// settled against the powers of ten.
inline int digit_count(std::uint64_t n) {
  const int estimate = (std::bit_width(n | 1) * 1233) >> 12;  // log10 of the bit width's power, rounded down
  return n >= kPowersOfTen[estimate] ? estimate + 1 : std::max(estimate, 1);
}

// Writes the digits of n (at least one) ending just before p, two at a
// time; returns where they start.
inline char* whole_digits_before(char* p, std::uint64_t n) {
  static constexpr char kPairs[] =
      "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
      "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
      "8081828384858687888990919293949596979899";
  while (n >= 100) {
    const std::uint64_t pair = n % 100;
    n /= 100;
    p -= 2;
    std::memcpy(p, kPairs + 2 * pair, 2);
  }
  if (n >= 10) {
    p -= 2;
    std::memcpy(p, kPairs + 2 * n, 2);
  } else {
    *--p = static_cast<char>('0' + n);
  }
  return p;
}

// Fills out[0, width) with blanks. The caller leaves kSlack writable bytes
// after the field, so that a narrow field takes one fixed-size copy.
constexpr int kSlack = 32;
void blank_field(char* out, int width) {
  static constexpr char kBlanks[kSlack + 1] = "                                ";
  if (width <= kSlack) {
    std::memcpy(out, kBlanks, kSlack);
  } else {
    std::memset(out, ' ', static_cast<std::size_t>(width));
  }
}

// Fw.d into out[0, width), no terminating zero; out has kSlack bytes of room
// beyond the field.
void put_fixed(char* out, int width, int decimals, double value) {
  if (!std::isfinite(value) || decimals < 0 || decimals > 60) {
    fill_stars(out, width);
    return;
  }
  std::uint64_t scaled = 0;
  if (decimals <= kLargestPower && round_scaled(std::fabs(value), decimals, scaled)) {
    // The digits, the point `decimals` from the right (also with no
    // decimals: Fortran keeps the point, "3."), the sign: written from the
    // right end of the field. A magnitude of 10^width or more never fits.
    const bool negative = std::signbit(value);
    const int digits = std::max(digit_count(scaled), decimals + 1);
    int length = (negative ? 1 : 0) + digits + 1;
    // Fortran drops the zero before the point when the field has no room.
    const bool drop_zero = length == width + 1 && digits == decimals + 1 && scaled < kPowersOfTen[decimals];
    if (drop_zero) --length;
    if (length > width) {
      fill_stars(out, width);
      return;
    }
    blank_field(out, width);
    char* p = out + width;
    for (int i = 0; i < decimals; ++i) {
      *--p = static_cast<char>('0' + scaled % 10);
      scaled /= 10;
    }
    *--p = '.';
    if (!drop_zero) p = whole_digits_before(p, scaled);
    if (negative) *--p = '-';
    return;
  }
  if (width > kMaxFieldWidth || std::fabs(value) >= power_of_ten(width)) {
    fill_stars(out, width);
    return;
  }
  char text[kScratchSize];
  int length;
  if (round_scaled(std::fabs(value), decimals, scaled)) {
    length = fixed_from_scaled(text, std::signbit(value), scaled, decimals);
  } else {
    // Below 10^255 with at most 60 decimals: the digits fit.
    const std::to_chars_result done =
        std::to_chars(text, text + sizeof text - 1, value, std::chars_format::fixed, decimals);
    if (done.ec != std::errc()) {
      fill_stars(out, width);
      return;
    }
    length = static_cast<int>(done.ptr - text);
    if (decimals == 0) text[length++] = '.';
  }
  place(out, width, text, length);
}

// The `count` significant digits and the decimal exponent k of a positive
// magnitude, so that it is d.ddd x 10^k after rounding; false when the
// exact arithmetic does not reach.
bool significant_digits(double magnitude, int count, char* digits, int& exponent) {
  if (count > kLargestPower) return false;
  // magnitude lies in [2^(b - 1), 2^b): k is about (b - 1) log10(2), and is
  // settled by the range of the rounded digits.
  const Binary b = binary_of(magnitude);
  const int top_bit = b.exponent + 63 - std::countl_zero(b.mantissa);
  int k = static_cast<int>(std::floor(top_bit * 0.30102999566398120));
  std::uint64_t scaled = 0;
  for (int attempt = 0; attempt < 4; ++attempt) {
    if (!round_scaled(magnitude, count - 1 - k, scaled)) return false;
    if (scaled >= kPowersOfTen[count]) {
      ++k;
    } else if (scaled < kPowersOfTen[count - 1]) {
      --k;
    } else {
      digits_before(digits + count, scaled, count);
      exponent = k;
      return true;
    }
  }
  return false;
}

// Ew.d into out[0, width), no terminating zero, out having kSlack bytes of
// room beyond the field: 0.dddd with the exponent as E+xx, or as +xxx in
// place of the E beyond 99.
void put_exponent(char* out, int width, int decimals, double value) {
  if (width > kMaxFieldWidth || !std::isfinite(value) || decimals < 1 || decimals > 40) {
    fill_stars(out, width);
    return;
  }
  char text[128];
  int length = 0;
  if (std::signbit(value)) text[length++] = '-';
  text[length++] = '0';
  text[length++] = '.';
  int exponent = 0;  // zero is written 0.000E+00
  if (value == 0.0) {
    std::memset(text + length, '0', static_cast<std::size_t>(decimals));
    length += decimals;
  } else if (significant_digits(std::fabs(value), decimals, text + length, exponent)) {
    length += decimals;
    exponent += 1;
  } else {
    char raw[96];
    const std::to_chars_result done =
        std::to_chars(raw, raw + sizeof raw, std::fabs(value), std::chars_format::scientific, decimals - 1);
    const char* p = raw;
    for (; p < done.ptr && *p != 'e'; ++p) {
      if (*p >= '0' && *p <= '9') text[length++] = *p;
    }
    int magnitude = 0;
    const bool negative_exponent = p + 1 < done.ptr && p[1] == '-';
    for (const char* digit = p + 2; digit < done.ptr; ++digit) magnitude = magnitude * 10 + (*digit - '0');
    exponent = (negative_exponent ? -magnitude : magnitude) + 1;
  }
  const int magnitude = exponent < 0 ? -exponent : exponent;
  if (magnitude > 999) {
    fill_stars(out, width);
    return;
  }
  if (magnitude <= 99) text[length++] = 'E';
  text[length++] = exponent < 0 ? '-' : '+';
  if (magnitude > 99) text[length++] = static_cast<char>('0' + magnitude / 100);
  text[length++] = static_cast<char>('0' + magnitude / 10 % 10);
  text[length++] = static_cast<char>('0' + magnitude % 10);
  if (length > width) length = drop_leading_zero(text, length);
  if (length > width) {
    fill_stars(out, width);
    return;
  }
  blank_field(out, width);
  std::memcpy(out + width - length, text, static_cast<std::size_t>(length));
}

// Iw.m into out[0, width), no terminating zero: right-aligned, the sign
// before the leading zeros.
void put_integer(char* out, int width, int min_digits, long long value) {
  const bool negative = value < 0;
  const std::uint64_t magnitude =
      negative ? std::uint64_t{0} - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  char digits[32];
  char* const end = digits + sizeof digits;
  // A zero with no required digit has none at all (I3.0 of 0 is blank).
  const char* first = min_digits == 0 && value == 0 ? end : digits_before(end, magnitude, min_digits);
  const int count = static_cast<int>(end - first);
  const int length = (negative ? 1 : 0) + count;
  if (length > width) {
    fill_stars(out, width);
    return;
  }
  char* p = out;
  std::memset(p, ' ', static_cast<std::size_t>(width - length));
  p += width - length;
  if (negative) *p++ = '-';
  std::memcpy(p, first, static_cast<std::size_t>(count));
}

// Aw into out[0, width): the text cut or blank-padded.
void put_text(char* out, int width, std::string_view text) {
  const int length = static_cast<int>(text.size()) < width ? static_cast<int>(text.size()) : width;
  std::memcpy(out, text.data(), static_cast<std::size_t>(length));
  std::memset(out + length, ' ', static_cast<std::size_t>(width - length));
}

}  // namespace

// Rounding is that of the C library's printf, ties to even on the exact
// binary value: by exact integer arithmetic where the numbers allow it
// (every field of the report does), else by std::to_chars.
void format_fixed(char* out, int width, int decimals, double value) {
  if (width <= 0) {
    out[0] = '\0';
    return;
  }
  if (width > kMaxFieldWidth) {
    fill_stars(out, width);
    out[width] = '\0';
    return;
  }
  char field[kMaxFieldWidth + kSlack];
  put_fixed(field, width, decimals, value);
  std::memcpy(out, field, static_cast<std::size_t>(width));
  out[width] = '\0';
}

void format_exponent(char* out, int width, int decimals, double value) {
  if (width <= 0) {
    out[0] = '\0';
    return;
  }
  if (width > kMaxFieldWidth) {
    fill_stars(out, width);
    out[width] = '\0';
    return;
  }
  char field[kMaxFieldWidth + kSlack];
  put_exponent(field, width, decimals, value);
  std::memcpy(out, field, static_cast<std::size_t>(width));
  out[width] = '\0';
}

void format_integer(char* out, int width, int min_digits, long long value) {
  if (width <= 0) {
    out[0] = '\0';
    return;
  }
  put_integer(out, width, min_digits, value);
  out[width] = '\0';
}

void format_text(char* out, int width, std::string_view text) {
  put_text(out, width, text);
  out[width] = '\0';
}

namespace {

// The lines of one layout, gathered in a buffer and handed to the sink in
// one piece (or a few, for a layout longer than the buffer).
class LineBuffer {
 public:
  explicit LineBuffer(TextSink& sink) : sink_(sink) {}
  LineBuffer(const LineBuffer&) = delete;
  LineBuffer& operator=(const LineBuffer&) = delete;
  ~LineBuffer() { flush(); }

  // Room for `count` more characters (at most kRoom at a time), and kSlack
  // bytes beyond them that a field may scribble on before it is committed.
  char* reserve(int count) {
    if (used_ + count + kSlack > kSize) flush();
    return buffer_ + used_;
  }
  void commit(int count) { used_ += count; }
  void append(std::string_view text) {
    while (!text.empty()) {
      const int chunk = text.size() < kRoom ? static_cast<int>(text.size()) : kRoom;
      std::memcpy(reserve(chunk), text.data(), static_cast<std::size_t>(chunk));
      commit(chunk);
      text.remove_prefix(static_cast<std::size_t>(chunk));
    }
  }
  void blanks(int count) {
    while (count > 0) {
      const int chunk = count < kRoom ? count : kRoom;
      blank_field(reserve(chunk), chunk);
      commit(chunk);
      count -= chunk;
    }
  }
  void flush() {
    if (used_ > 0) sink_.put(std::string_view(buffer_, static_cast<std::size_t>(used_)));
    used_ = 0;
  }

  static constexpr int kRoom = kMaxFieldWidth + 1;  // the widest field

 private:
  static constexpr int kSize = 4096;
  TextSink& sink_;
  int used_ = 0;
  char buffer_[kSize];
};

}  // namespace

void ReportWriter::write(const Layout& layout, std::initializer_list<FieldValue> values) {
  write(layout, std::span<const FieldValue>(values.begin(), values.size()));
}

void ReportWriter::write(std::string_view layout, std::initializer_list<FieldValue> values) {
  write(Layout(layout), std::span<const FieldValue>(values.begin(), values.size()));
}

void ReportWriter::write(std::string_view layout, std::span<const FieldValue> values) {
  write(Layout(layout), values);
}

void ReportWriter::write(const Layout& layout, std::span<const FieldValue> values) {
  using Kind = Layout::ItemKind;
  LineBuffer line(*sink_);
  bool ok = layout.valid_;
  std::size_t next = 0;
  for (int i = 0; i < layout.count_; ++i) {
    const Layout::Item& item = layout.items_[i];
    switch (item.kind) {
      case Kind::NewLine:
        line.append("\n");
        continue;
      case Kind::Blanks:
        line.blanks(item.repeat);
        continue;
      case Kind::Text:
        line.append(item.text);
        continue;
      case Kind::Repeated:
        for (int r = 0; r < item.repeat; ++r) line.append(item.text);
        continue;
      default:
        break;
    }
    // A field for each repetition, each taking the next value; a field
    // without a width is one character wide when it has to show asterisks.
    const int width = item.width;
    const int shown = width < 0 ? 1 : width;
    for (int r = 0; r < item.repeat; ++r) {
      const FieldValue* value = next < values.size() ? &values[next++] : nullptr;
      if (value == nullptr) ok = false;
      switch (item.kind) {
        case Kind::Fixed:
        case Kind::Exponent:
          if (value == nullptr || value->kind() == FieldValue::Kind::Text || width < 0 || item.second < 0) {
            ok = false;
            fill_stars(line.reserve(shown), shown);
          } else if (width > 0) {
            if (item.kind == Kind::Fixed) {
              put_fixed(line.reserve(width), width, item.second, value->real());
            } else {
              put_exponent(line.reserve(width), width, item.second, value->real());
            }
          }
          line.commit(width < 0 ? 1 : width);
          break;
        case Kind::Integer:
          if (value == nullptr || value->kind() != FieldValue::Kind::Integer || width < 0) {
            ok = false;
            fill_stars(line.reserve(shown), shown);
          } else {
            put_integer(line.reserve(width), width, item.second < 0 ? 1 : item.second, value->integer());
          }
          line.commit(shown);
          break;
        case Kind::Chars:
          if (value == nullptr || value->kind() != FieldValue::Kind::Text) {
            ok = false;
            fill_stars(line.reserve(shown), shown);
            line.commit(shown);
          } else if (width < 0) {
            line.append(value->text());  // A: the text at its own length
          } else {
            put_text(line.reserve(width), width, value->text());
            line.commit(width);
          }
          break;
        default:  // an unknown descriptor takes its value and writes nothing
          ok = false;
      }
    }
  }
  line.append("\n");
  if (next != values.size()) ok = false;
  if (!ok) ++layout_errors_;
}

void ReportWriter::write_free_integers(std::initializer_list<long long> values) {
  LineBuffer line(*sink_);
  for (long long value : values) {
    put_integer(line.reserve(12), 12, 1, value);
    line.commit(12);
  }
  line.append("\n");
}

}  // namespace orvex
