/*
 * Converts long double to and from text without the locale. FormatGeneralText rounds once with
 * std::to_chars in scientific form, splits the result into mantissa digits and a decimal exponent,
 * and lays them out again in fixed or E notation. ParseDecimal scans the text by hand to enforce
 * its grammar and to find the decimal exponent of the first significant digit. It then hands the
 * unsigned part to std::from_chars and uses that exponent to tell underflow from overflow when the
 * conversion is out of range.
 */
#include "components/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <system_error>

namespace orvex::shell {

namespace {

constexpr int kMaxDigits = 21;  // enough to write any long double exactly

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::string FormatGeneralText(long double value, int digits) {
  // A digits of 0 or less is treated as 1, anything above 21 as 21.
  digits = std::clamp(digits, 1, kMaxDigits);
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
  // Negative zero also compares equal to 0 and is written "0", with no sign.
  if (value == 0) return "0";

  // Round once to the requested digits in scientific form, then lay the
  // digits out in the notation the value calls for.
  char buffer[64];
  // Precision digits-1 after the point gives exactly digits significant digits: 1234.5 at 3 digits
  // becomes "1.23e+03", so the mantissa is "123" and the exponent 3.
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                    std::chars_format::scientific, digits - 1);
  const std::string_view scientific(buffer, static_cast<std::size_t>(result.ptr - buffer));

  std::string text;
  std::size_t pos = 0;
  if (scientific[pos] == '-') {
    text += '-';
    ++pos;
  }
  std::string mantissa;
  while (pos < scientific.size() && scientific[pos] != 'e') {
    if (scientific[pos] != '.') mantissa += scientific[pos];
    ++pos;
  }
  int exponent = 0;
  if (pos < scientific.size()) {
    ++pos;  // 'e'
    const char* first = scientific.data() + pos;
    // from_chars for an int accepts a leading "-" but not "+", so the "+" is stepped over.
    if (*first == '+') ++first;
    std::from_chars(first, scientific.data() + scientific.size(), exponent);
  }
  while (mantissa.size() > 1 && mantissa.back() == '0') mantissa.pop_back();

  // After trailing zeros are trimmed, 1.50e+00 leaves mantissa "15" and exponent 0, so length
  // counts only the digits that will be written.
  const int length = static_cast<int>(mantissa.size());
  // Fixed notation covers exponents -5 through digits-1: at 8 digits 12345678 is written fixed,
  // 123456789 rounds to "1.2345679E8", 0.00001 stays "0.00001" and 0.000001 becomes "1E-6".
  if (exponent >= -5 && exponent < digits) {
    if (exponent >= 0) {
      // A mantissa no longer than the integer part is padded with zeros ("15" with exponent 3
      // gives "1500"); otherwise the point goes after exponent+1 digits ("12345" with exponent 1
      // gives "12.345").
      if (length <= exponent + 1) {
        text += mantissa;
        text.append(static_cast<std::size_t>(exponent + 1 - length), '0');
      } else {
        text.append(mantissa, 0, static_cast<std::size_t>(exponent + 1));
        text += '.';
        text.append(mantissa, static_cast<std::size_t>(exponent + 1));
      }
    } else {
      // -exponent-1 zeros follow the point: mantissa "25" with exponent -3 gives "0.0025".
      text += "0.";
      text.append(static_cast<std::size_t>(-exponent - 1), '0');
      text += mantissa;
    }
    return text;
  }
  // Mantissa "15" with exponent 25 gives "1.5E25", with exponent -7 gives "1.5E-7".
  text += mantissa[0];
  if (length > 1) {
    text += '.';
    text.append(mantissa, 1);
  }
  text += 'E';
  if (exponent < 0) text += '-';
  text += std::to_string(exponent < 0 ? -exponent : exponent);
  return text;
}

QString FormatGeneral(long double value, int digits) {
  return QString::fromStdString(FormatGeneralText(value, digits));
}

NumberParse ParseDecimal(std::string_view text, long double& value) {
  // value is assigned again only on success, so every other outcome leaves it 0.
  value = 0;
  std::size_t pos = 0;
  bool negative = false;
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
    negative = text[pos] == '-';
    ++pos;
  }
  const std::size_t mantissa_begin = pos;
  // Decimal exponent of the first significant digit (the value is about
  // d.ddd x 10^that, before the exponent part); tells underflow from overflow.
  long long leading_exponent = 0;
  bool seen_significant = false;
  bool significant_in_fraction = false;
  // Index of the first non-zero digit within whichever part, integer or fraction, it falls in.
  long long significant_index = 0;
  long long integer_digits = 0;
  long long fraction_digits = 0;
  bool seen_point = false;
  for (; pos < text.size(); ++pos) {
    const char c = text[pos];
    if (IsDigit(c)) {
      if (!seen_significant && c != '0') {
        seen_significant = true;
        significant_in_fraction = seen_point;
        significant_index = seen_point ? fraction_digits : integer_digits;
      }
      if (seen_point) ++fraction_digits;
      else ++integer_digits;
    } else if (c == '.' && !seen_point) {
      seen_point = true;
    } else {
      break;
    }
  }
  // An empty text, a lone sign or a lone "." is rejected; ".5" and "5." are accepted.
  if (integer_digits + fraction_digits == 0) return NumberParse::Invalid;
  if (seen_significant) {
    // For "00120.5" there are 5 integer digits with the first non-zero at index 2, giving 5-1-2 =
    // 2 (1.205 x 10^2); for "0.003" the index is 2 in the fraction, giving -3.
    leading_exponent = significant_in_fraction ? -(significant_index + 1)
                                               : integer_digits - 1 - significant_index;
  }

  long long exponent = 0;
  if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
    ++pos;
    bool exponent_negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
      exponent_negative = text[pos] == '-';
      ++pos;
    }
    const std::size_t exponent_begin = pos;
    constexpr long long kSaturation = 1'000'000;  // far beyond any representable value
    for (; pos < text.size() && IsDigit(text[pos]); ++pos) {
      // Saturating keeps a long run of exponent digits from overflowing long long.
      exponent = std::min(kSaturation, exponent * 10 + (text[pos] - '0'));
    }
    // "1e" and "1e+" have no exponent digits and are rejected.
    if (pos == exponent_begin) return NumberParse::Invalid;
    if (exponent_negative) exponent = -exponent;
  }
  // Any trailing character such as "1x" or "1 " makes the whole text invalid.
  if (pos != text.size()) return NumberParse::Invalid;
  // "0e999999" is therefore Ok with value 0, never out of range.
  if (!seen_significant) return NumberParse::Ok;  // a zero, whatever its exponent

  // The conversion itself: the sign is left out because from_chars takes no
  // "+", and put back afterwards.
  const char* first = text.data() + mantissa_begin;
  const char* last = text.data() + text.size();
  long double magnitude = 0;
  const auto result = std::from_chars(first, last, magnitude, std::chars_format::general);
  // The pointer check makes sure from_chars consumed all the text that the scan above accepted.
  if (result.ec == std::errc() && result.ptr == last) {
    value = negative ? -magnitude : magnitude;
    return NumberParse::Ok;
  }
  if (result.ec == std::errc::result_out_of_range) {
    // "1e-5000" gives 0 + -5000 < 0 and so Underflow; "1e5000" gives OutOfRange.
    return leading_exponent + exponent < 0 ? NumberParse::Underflow : NumberParse::OutOfRange;
  }
  return NumberParse::Invalid;
}

long double RoundHalfEven(long double value) {
  // Built from floor and fmod instead of a library rounding call so the current rounding mode has
  // no effect: 2.5 gives 2, 3.5 gives 4, and -2.5 has floor -3 and fraction 0.5, where fmod(-3, 2)
  // is -1, so the result is -2.
  const long double lower = std::floor(value);
  const long double fraction = value - lower;
  if (fraction < 0.5L) return lower;
  if (fraction > 0.5L) return lower + 1;
  return std::fmod(lower, 2.0L) == 0 ? lower : lower + 1;
}

bool FitsInt32(long double value) {
  // Both ends are exact in long double and inclusive, so -2147483648 fits while 2147483647.5 does
  // not.
  return value >= static_cast<long double>(INT32_MIN) && value <= static_cast<long double>(INT32_MAX);
}

}  // namespace orvex::shell
