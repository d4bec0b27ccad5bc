/*
 * Writes a long double in scientific notation without locale effects: std::to_chars produces the
 * digits, and the exponent is then rebuilt with an upper-case E, its sign and a chosen minimum
 * width.
 */
#include "document/number_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace orvex::shell {

QString FormatExponent(long double value, int decimals, int exponent_digits) {
  if (std::isnan(value)) return QStringLiteral("NAN");
  if (std::isinf(value)) return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
  // Bounding the decimals keeps the digits, the sign and a four-digit exponent within the 64-byte
  // buffer.
  decimals = std::clamp(decimals, 0, 20);
  char buffer[64];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, decimals);
  const std::string text(buffer, result.ptr);
  const std::size_t e = text.find('e');
  std::string mantissa = text.substr(0, e);
  const char sign = text[e + 1];
  std::string exponent = text.substr(e + 2);
  while (exponent.size() > 1 && exponent.front() == '0') exponent.erase(0, 1);
  if (static_cast<int>(exponent.size()) < exponent_digits) {
    exponent.insert(0, static_cast<std::size_t>(exponent_digits) - exponent.size(), '0');
  }
  return QString::fromStdString(mantissa + 'E' + sign + exponent);
}

}  // namespace orvex::shell
