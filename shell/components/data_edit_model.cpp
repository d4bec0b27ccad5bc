/*
 * Formats the edit field's numbers and names the operator keys that append to the value.
 */
#include "components/data_edit_model.h"

#include <cmath>
#include <cstdint>

#include "components/number_text.h"
#include "components/unit_codes.h"

namespace orvex::shell {

QString TDataEdit::FormatNumber(long double value) const {
  if (hex_ && std::isfinite(value)) {
    const long double whole = RoundHalfEven(value);
    if (FitsInt32(whole)) {
      // Going through int32 to uint32, a negative value gives its 32-bit pattern: -1 shows as
      // $FFFFFFFF, 255 as $00FF, and 2.5 as $0002.
      const auto pattern = static_cast<std::uint32_t>(static_cast<std::int32_t>(whole));
      return QStringLiteral("$") + QStringLiteral("%1").arg(pattern, 4, 16, QLatin1Char('0')).toUpper();
    }
  }
  // Used when Hex is off, for values that are not finite, and for values past the 32-bit range.
  return FormatGeneral(value, kEntryDigits);
}

bool TDataEdit::AppendsToValue(QChar key) {
  return QStringLiteral("+-/*^=%!").contains(key);
}

QString TDataEdit::ExpandUnits(const QString& codes, int units) const {
  return ExpandUnitCodes(codes, units);
}

}  // namespace orvex::shell
