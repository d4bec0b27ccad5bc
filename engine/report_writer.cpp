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

constexpr int kMaxFieldWidth = Layout::kMaxFieldWidth;

// The general fixed form is built in a scratch of this size (the widest
// field, 255 characters, and room for a fixed form of up to 10^255 with 60
// decimals).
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

// ---------------------------------------------------------------------------
// Exact rounding of a binary value to a decimal scale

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

// 10^-19 to 10^19 as the nearest doubles.
constexpr int kSmallestDoublePower = -19;
constexpr double kDoublePowersOfTen[] = {1e-19, 1e-18, 1e-17, 1e-16, 1e-15, 1e-14, 1e-13, 1e-12, 1e-11, 1e-10,
                                         1e-9,  1e-8,  1e-7,  1e-6,  1e-5,  1e-4,  1e-3,  1e-2,  1e-1,  1e0,
                                         1e1,   1e2,   1e3,   1e4,   1e5,   1e6,   1e7,   1e8,   1e9,   1e10,
                                         1e11,  1e12,  1e13,  1e14,  1e15,  1e16,  1e17,  1e18,  1e19};

// A non-negative double as m 2^e with an integer m below 2^53 (NaN and
// infinity come out with e = 972, beyond every range the callers take).
struct Binary {
  std::uint64_t mantissa;
  int exponent;
};

inline Binary binary_of(double magnitude) {
  const std::uint64_t bits = std::bit_cast<std::uint64_t>(magnitude);
  const int biased = static_cast<int>((bits >> 52) & 0x7FF);
  const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
  if (biased == 0) return {fraction, -1074};  // zero and the subnormals
  return {fraction | (std::uint64_t{1} << 52), biased - 1075};
}

// q = x / 2^shift rounded to nearest, ties to even: adding half less one,
// and one more when the quotient is odd, carries into the quotient exactly
// when the remainder is above half, or half with an odd quotient. The sum
// must not overflow: x below 2^63 in 64 bits, below 2^126 in 128, and
// shift from 1 to 63 (127).
template <typename Unsigned>
Unsigned shift_rounded(Unsigned x, int shift) {
  const Unsigned odd = (x >> shift) & 1;
  return (x + (Unsigned{1} << (shift - 1)) - 1 + odd) >> shift;
}

// A value b below 2^53 divided by 10^t and rounded to the nearest integer,
// ties to even, in 64 bits: its whole part I and fraction f give
// round((I + f) / 10^t) from I / 10^t and the remainder r, a tie only when
// 2 r = 10^t and f = 0. b.exponent is from -63 to -1.
inline std::uint64_t round_divided(const Binary& b, int t) {
  const int shift = -b.exponent;
  const std::uint64_t whole = b.mantissa >> shift;
  const bool fraction = (b.mantissa & ((std::uint64_t{1} << shift) - 1)) != 0;
  const std::uint64_t divisor = kPowersOfTen[t];
  const std::uint64_t quotient = whole / divisor;
  const std::uint64_t twice_remainder = 2 * (whole % divisor);
  const bool up = twice_remainder > divisor || (twice_remainder == divisor && (fraction || (quotient & 1) != 0));
  return quotient + (up ? 1 : 0);
}

// What the inline cases of round_scaled leave (magnitudes at or above 2^53
// or below 2^-63), and the fixed form of the values beyond the tables: in
// 128 bits.
bool round_scaled_general(const Binary& b, int scale, std::uint64_t& result) {
  if (scale > kLargestPower || scale < -kLargestPower) return false;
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

// Rounds the value b times 10^scale to the nearest integer, ties to even, on
// the exact binary value: the value is m 2^e, so the product is a fraction
// of integers, held exactly in 64 or 128 bits. False when the result or the
// arithmetic would not fit; the caller then takes the general (and slower)
// conversion.
inline bool round_scaled(const Binary& b, int scale, std::uint64_t& result) {
  // The significant digits of an E field: a value between 2^-64 and 2^53
  // times up to 10^19 is below 2^117, a product of two 64-bit halves. The
  // shift is below 64, so the bits shifted out are all in the low half and
  // the quotient is the halves joined; the rounding needs only the bits
  // shifted out (64-bit work where a 128-bit shift would need branches).
  if (scale >= 0 && scale <= kLargestPower && b.exponent < 0 && b.exponent > -64) {
    const Wide product = Wide{b.mantissa} * kPowersOfTen[scale];
    const std::uint64_t high = static_cast<std::uint64_t>(product >> 64);
    const std::uint64_t low = static_cast<std::uint64_t>(product);
    const int shift = -b.exponent;
    if ((high >> shift) != 0) return false;  // a quotient of 2^64 or more
    const std::uint64_t quotient = (low >> shift) | (high << (64 - shift));
    const std::uint64_t remainder = low & ((std::uint64_t{1} << shift) - 1);
    const std::uint64_t half = std::uint64_t{1} << (shift - 1);
    const bool up = remainder > half || (remainder == half && (quotient & 1) != 0);
    if (up && quotient == ~std::uint64_t{0}) return false;
    result = quotient + (up ? 1 : 0);
    return true;
  }
  if (scale < 0 && scale >= -kLargestPower && b.exponent < 0 && b.exponent > -64) {
    result = round_divided(b, -scale);
    return true;
  }
  return round_scaled_general(b, scale, result);
}

// ---------------------------------------------------------------------------
// Digits

// The number of decimal digits of n (at least 1): from its bit width, then
// settled against the powers of ten without a branch on the value. n | 1
// has the digits of n and makes zero count one.
inline int digit_count(std::uint64_t n) {
  const int estimate = (std::bit_width(n | 1) * 1233) >> 12;  // log10 of the bit width's power, rounded down
  return estimate + ((n | 1) >= kPowersOfTen[estimate] ? 1 : 0);
}

// The digits of 0 to 99, two characters each.
constexpr char kPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// Writes the digits of n (at least one) ending just before p, two at a
// time; returns where they start.
inline char* whole_digits_before(char* p, std::uint64_t n) {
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

// Writes `count` digits of n (with leading zeros) ending just before p;
// returns where they start. n has at most `count` digits.
inline char* digits_before(char* p, std::uint64_t n, int count) {
  char* const first = whole_digits_before(p, n);
  char* const start = p - count;
  if (first > start) std::memset(start, '0', static_cast<std::size_t>(first - start));
  return start;
}

// ---------------------------------------------------------------------------
// Fields. Each writes into out[0, width), which holds blanks already (the
// image of the layout has them there), and writes nothing beyond it.

// The fixed form of a value whose magnitude times 10^decimals, rounded, is
// `scaled`: its digits with the point placed `decimals` from the right
// (also with no decimals: Fortran keeps the point, "3.").
int fixed_from_scaled(char* text, bool negative, std::uint64_t scaled, int decimals) {
  char digits[24];
  char* const end = digits + sizeof digits;
  const int count = std::max(digit_count(scaled), decimals + 1);
  const char* first = digits_before(end, scaled, count);
  int length = 0;
  if (negative) text[length++] = '-';
  const int whole = count - decimals;
  std::memcpy(text + length, first, static_cast<std::size_t>(whole));
  length += whole;
  text[length++] = '.';
  std::memcpy(text + length, first + whole, static_cast<std::size_t>(decimals));
  return length + decimals;
}

// Fw.d of anything but the values of the tables (put_fixed): not finite,
// more than three decimals, or a magnitude at or above 2^53 or below 2^-63.
[[gnu::noinline]] void put_fixed_general(char* out, int width, int decimals, double value) {
  if (!std::isfinite(value) || decimals < 0 || decimals > 60 || width > kMaxFieldWidth ||
      std::fabs(value) >= power_of_ten(width)) {
    fill_stars(out, width);
    return;
  }
  char text[kScratchSize];
  int length;
  std::uint64_t scaled = 0;
  if (decimals <= kLargestPower && round_scaled_general(binary_of(std::fabs(value)), decimals, scaled)) {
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

// The magnitude of a value of the tables times 10^decimals, rounded to an
// integer: a finite value below 2^53 (and zero or above 2^-63) with at most
// three decimals, so that m 10^decimals is below 2^63 and one shift divides
// it by 2^-e. False for any other value.
inline bool table_scaled(double value, int decimals, std::uint64_t& scaled) {
  const Binary b = binary_of(std::fabs(value));
  if (decimals < 0 || decimals > 3) return false;
  if (b.mantissa == 0) {
    scaled = 0;
    return true;
  }
  if (b.exponent >= 0 || b.exponent <= -64) return false;  // NaN and infinity among them
  scaled = shift_rounded(b.mantissa * kPowersOfTen[decimals], -b.exponent);
  return true;
}

// Writes the last `count` (at most three) digits of n ending just before p
// and returns n without them: a constant divisor for each count, which the
// compiler turns into a multiplication.
inline std::uint64_t decimals_before(char* p, std::uint64_t n, int count) {
  switch (count) {
    case 1: {
      const std::uint64_t rest = n / 10;
      p[-1] = static_cast<char>('0' + (n - 10 * rest));
      return rest;
    }
    case 2: {
      const std::uint64_t rest = n / 100;
      std::memcpy(p - 2, kPairs + 2 * (n - 100 * rest), 2);
      return rest;
    }
    case 3: {
      const std::uint64_t rest = n / 1000;
      const std::uint64_t last = n - 1000 * rest;
      p[-3] = static_cast<char>('0' + last / 100);
      std::memcpy(p - 2, kPairs + 2 * (last % 100), 2);
      return rest;
    }
    default:
      return n;
  }
}

// Fw.d: the digits, the point `decimals` from the right (also with no
// decimals: Fortran keeps the point, "3."), the sign, written from the
// right end of the field. A magnitude of 10^width or more never fits.
void put_fixed(char* out, int width, int decimals, double value) {
  std::uint64_t scaled = 0;
  if (!table_scaled(value, decimals, scaled)) {
    put_fixed_general(out, width, decimals, value);
    return;
  }
  // The digits have the field but for the point and the sign: at least
  // the decimals, and the value fits when its digits do (a whole part of
  // zero has one digit, dropped by Fortran when the field has no room for
  // it). Compared with a power of ten chosen by the width, so that the
  // test waits on the rounding alone.
  const bool negative = std::signbit(value);
  const int room = width - 1 - (negative ? 1 : 0);
  if (room < decimals || (room <= kLargestPower && scaled >= kPowersOfTen[room])) {
    fill_stars(out, width);
    return;
  }
  const bool drop_zero = room == decimals;
  char* p = out + width - decimals;
  const std::uint64_t whole = decimals_before(out + width, scaled, decimals);
  *--p = '.';
  if (!drop_zero) p = whole_digits_before(p, whole);
  if (negative) *--p = '-';
}

// The `count` significant digits (as one integer) and the decimal exponent
// k of a positive magnitude, so that it is d.ddd x 10^k after rounding;
// false when the exact arithmetic does not reach.
inline bool significant_digits(double magnitude, int count, std::uint64_t& digits, int& exponent) {
  if (count > kLargestPower) return false;
  // magnitude lies in [2^t, 2^(t + 1)): k is about t log10(2) (78913 / 2^18
  // is log10(2) to six digits, and the shift rounds down), and is settled
  // by the range of the rounded digits.
  const Binary b = binary_of(magnitude);
  const int top_bit = b.exponent + 63 - std::countl_zero(b.mantissa);
  int k = (top_bit * 78913) >> 18;
  // A third of the binades hold a power of ten: comparing with it as a
  // double settles k before the rounding, whose second try is then rare.
  // (The double may miss the power by an ulp; the check below mends that.)
  if (k + 1 >= kSmallestDoublePower && k + 1 <= kLargestPower &&
      magnitude >= kDoublePowersOfTen[k + 1 - kSmallestDoublePower]) {
    ++k;
  }
  for (int attempt = 0; attempt < 4; ++attempt) {
    if (!round_scaled(b, count - 1 - k, digits)) return false;
    if (digits >= kPowersOfTen[count]) {
      ++k;
    } else if (digits < kPowersOfTen[count - 1]) {
      --k;
    } else {
      exponent = k;
      return true;
    }
  }
  return false;
}

// The digits of Ew.d (decimals of them, as characters) and the exponent of
// the form 0.ddd x 10^exponent, by the C library's conversion: for more
// digits than 64 bits hold, or magnitudes beyond the exact arithmetic.
[[gnu::noinline]] int general_significant_digits(double magnitude, int decimals, char* digits) {
  char raw[96];
  const std::to_chars_result done =
      std::to_chars(raw, raw + sizeof raw, magnitude, std::chars_format::scientific, decimals - 1);
  const char* p = raw;
  int length = 0;
  for (; p < done.ptr && *p != 'e'; ++p) {
    if (*p >= '0' && *p <= '9') digits[length++] = *p;
  }
  int exponent = 0;
  const bool negative_exponent = p + 1 < done.ptr && p[1] == '-';
  for (const char* digit = p + 2; digit < done.ptr; ++digit) exponent = exponent * 10 + (*digit - '0');
  return (negative_exponent ? -exponent : exponent) + 1;
}

// Ew.d: 0.dddd with the exponent as E+xx, or as +xxx in place of the E
// beyond 99, written from the right end of the field.
void put_exponent(char* out, int width, int decimals, double value) {
  if (width > kMaxFieldWidth || !std::isfinite(value) || decimals < 1 || decimals > 40) {
    fill_stars(out, width);
    return;
  }
  std::uint64_t digits = 0;  // zero is written 0.000E+00
  int exponent = 0;
  bool exact = true;
  char general_digits[48];
  if (value != 0.0) {
    exact = significant_digits(std::fabs(value), decimals, digits, exponent);
    exponent = exact ? exponent + 1 : general_significant_digits(std::fabs(value), decimals, general_digits);
  }
  const int magnitude = exponent < 0 ? -exponent : exponent;
  const bool negative = std::signbit(value);
  // Sign, "0.", the digits and four characters of exponent; the zero goes
  // first when the field has no room for it.
  int length = (negative ? 1 : 0) + 2 + decimals + 4;
  const bool drop_zero = length > width;
  if (drop_zero) --length;
  if (length > width || magnitude > 999) {
    fill_stars(out, width);
    return;
  }
  char* p = out + width;
  std::memcpy(p - 2, kPairs + 2 * (magnitude % 100), 2);
  if (magnitude <= 99) {
    p[-3] = exponent < 0 ? '-' : '+';
    p[-4] = 'E';
  } else {
    p[-3] = static_cast<char>('0' + magnitude / 100);
    p[-4] = exponent < 0 ? '-' : '+';
  }
  p -= 4;
  if (value == 0.0) {
    p -= decimals;
    std::memset(p, '0', static_cast<std::size_t>(decimals));
  } else if (exact) {
    p = whole_digits_before(p, digits);  // exactly `decimals` of them
  } else {
    p -= decimals;
    std::memcpy(p, general_digits, static_cast<std::size_t>(decimals));
  }
  *--p = '.';
  if (!drop_zero) *--p = '0';
  if (negative) *--p = '-';
}

// Iw.m: right-aligned, the sign before the leading zeros.
void put_integer(char* out, int width, int min_digits, long long value) {
  const bool negative = value < 0;
  const std::uint64_t magnitude =
      negative ? std::uint64_t{0} - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  // A zero with no required digit has none at all (I3.0 of 0 is blank).
  const int count = min_digits == 0 && value == 0 ? 0 : std::max(digit_count(magnitude), min_digits);
  if ((negative ? 1 : 0) + count > width) {
    fill_stars(out, width);
    return;
  }
  char* p = out + width;
  if (count > 0) p = digits_before(p, magnitude, count);
  if (negative) *--p = '-';
}

// Aw: the text cut to the field, or left-aligned in it.
void put_text(char* out, int width, std::string_view text) {
  const std::size_t length = text.size() < static_cast<std::size_t>(width) ? text.size() : static_cast<std::size_t>(width);
  std::memcpy(out, text.data(), length);
}

// Blanks the field of a public formatter, runs `put` on it and ends it
// with a terminating zero.
template <typename Put>
void format_field(char* out, int width, Put put) {
  if (width <= 0) {
    out[0] = '\0';
    return;
  }
  if (width > kMaxFieldWidth) {
    fill_stars(out, width);
  } else {
    std::memset(out, ' ', static_cast<std::size_t>(width));
    put();
  }
  out[width] = '\0';
}

}  // namespace

// Rounding is that of the C library's printf, ties to even on the exact
// binary value: by exact integer arithmetic where the numbers allow it
// (every field of the report does), else by std::to_chars.
void format_fixed(char* out, int width, int decimals, double value) {
  format_field(out, width, [&] { put_fixed(out, width, decimals, value); });
}

void format_exponent(char* out, int width, int decimals, double value) {
  format_field(out, width, [&] { put_exponent(out, width, decimals, value); });
}

void format_integer(char* out, int width, int min_digits, long long value) {
  format_field(out, width, [&] { put_integer(out, width, min_digits, value); });
}

void format_text(char* out, int width, std::string_view text) {
  std::memset(out, ' ', static_cast<std::size_t>(width));
  put_text(out, width, text);
  out[width] = '\0';
}

namespace {

// The lines of one layout, laid out in place in the free part of the
// sink's buffer when it lends one, else gathered here and handed to the
// sink in one piece (or a few, for a layout longer than the buffer).
class LineBuffer {
 public:
  explicit LineBuffer(TextSink& sink) : sink_(sink) { open(); }
  LineBuffer(const LineBuffer&) = delete;
  LineBuffer& operator=(const LineBuffer&) = delete;
  ~LineBuffer() { hand_over(); }

  // Room for `count` more characters (at most kRoom), and kCopyChunk bytes
  // beyond them that a copy in pieces may write on.
  char* reserve(int count) {
    if (used_ + count + Layout::kCopyChunk > kSize) {
      hand_over();
      open();
    }
    return start_ + used_;
  }
  void commit(int count) { used_ += count; }

  // `length` characters of a layout's image, which has kCopyChunk readable
  // bytes beyond them: copied in pieces of that size.
  char* copy_image(const char* image, int length) {
    char* const out = reserve(length);
    for (int done = 0; done < length; done += Layout::kCopyChunk) {
      std::memcpy(out + done, image + done, Layout::kCopyChunk);
    }
    return out;
  }
  void append(std::string_view text) {
    while (!text.empty()) {
      const int chunk = text.size() < kRoom ? static_cast<int>(text.size()) : kRoom;
      std::memcpy(reserve(chunk), text.data(), static_cast<std::size_t>(chunk));
      commit(chunk);
      text.remove_prefix(static_cast<std::size_t>(chunk));
    }
  }

  static constexpr int kRoom = Layout::kMaxImage;

 private:
  static constexpr int kSize = 2 * Layout::kMaxImage;

  void open() {
    char* const room = sink_.room(kSize);
    start_ = room != nullptr ? room : own_;
    used_ = 0;
  }
  void hand_over() {
    if (start_ != own_) {
      sink_.advance(static_cast<std::size_t>(used_));
    } else if (used_ > 0) {
      sink_.put(std::string_view(own_, static_cast<std::size_t>(used_)));
    }
    used_ = 0;
  }

  TextSink& sink_;
  char* start_ = nullptr;
  int used_ = 0;
  char own_[kSize];
};

// Whether a value suits a field: a number for F and E, an integer for I,
// a text for A.
bool is_number(const FieldValue* value) { return value != nullptr && value->kind() != FieldValue::Kind::Text; }
bool is_integer(const FieldValue* value) { return value != nullptr && value->kind() == FieldValue::Kind::Integer; }
bool is_text(const FieldValue* value) { return value != nullptr && value->kind() == FieldValue::Kind::Text; }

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

// The image goes into the line, then each value into its slot, or
// asterisks when the value is missing or does not suit the field. A text at
// its own length ends the part of the image written so far: the text is
// appended, and the rest of the image copied after it.
void ReportWriter::write(const Layout& layout, std::span<const FieldValue> values) {
  using Field = Layout::Field;
  LineBuffer line(*sink_);
  bool ok = layout.valid_ && values.size() <= static_cast<std::size_t>(layout.slot_count_);
  int part_start = 0;  // where the part of the image being filled starts
  char* part = line.copy_image(layout.image_, layout.image_length_);
  for (int s = 0; s < layout.slot_count_; ++s) {
    const Layout::Slot& slot = layout.slots_[s];
    const FieldValue* value = static_cast<std::size_t>(s) < values.size() ? &values[s] : nullptr;
    char* const out = part + (slot.offset - part_start);
    bool suits = true;
    switch (slot.field) {
      case Field::Fixed:
        suits = is_number(value);
        if (suits) put_fixed(out, slot.width, slot.second, value->real());
        break;
      case Field::Exponent:
        suits = is_number(value);
        if (suits) put_exponent(out, slot.width, slot.second, value->real());
        break;
      case Field::Integer:
        suits = is_integer(value);
        if (suits) put_integer(out, slot.width, slot.second, value->integer());
        break;
      case Field::Chars:
        suits = is_text(value);
        if (suits) put_text(out, slot.width, value->text());
        break;
      case Field::FreeChars:
        line.commit(slot.offset - part_start);
        if (is_text(value)) {
          line.append(value->text());
        } else {
          ok = false;
          fill_stars(line.reserve(slot.width), slot.width);
          line.commit(slot.width);
        }
        part_start = slot.offset;
        part = line.copy_image(layout.image_ + part_start, layout.image_length_ - part_start);
        continue;
      case Field::Incomplete:
        suits = false;
        break;
      case Field::Unknown:  // takes its value and writes nothing
        ok = false;
        continue;
    }
    if (!suits) {
      fill_stars(out, slot.width);
      ok = false;
    }
  }
  line.commit(layout.image_length_ - part_start);
  if (!ok) ++layout_errors_;
}

void ReportWriter::write_free_integers(std::initializer_list<long long> values) {
  constexpr int kWidth = 12;
  LineBuffer line(*sink_);
  for (long long value : values) {
    char* field = line.reserve(kWidth);
    std::memset(field, ' ', kWidth);
    put_integer(field, kWidth, 1, value);
    line.commit(kWidth);
  }
  line.append("\n");
}

}  // namespace orvex
