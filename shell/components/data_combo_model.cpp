/*
 * Supplies the combo field's key filter, its number formats and the lookup from a list entry to
 * its value.
 */
#include "components/data_combo_model.h"

#include <cmath>

#include "components/number_text.h"
#include "components/unit_codes.h"

namespace orvex::shell {

std::optional<QChar> TDataCombo::FilterKey(QChar key) {
  // toUpper turns e into E; x gives nothing.
  const QChar upper = key.toUpper();
  if (upper == u'\b' || upper == u'-' || upper == u'.' || upper == u'E' ||
      (upper >= u'0' && upper <= u'9')) {
    return upper;
  }
  return std::nullopt;
}

QString TDataCombo::FormatValue(long double value) const {
  // Truncates toward zero: -3.7 gives -3.
  if (IntegerOnly()) return FormatGeneral(std::trunc(value), kEntryDigits);
  return FormatGeneral(value, kGridDigits);
}

QString TDataCombo::FormatBound(long double bound) const { return FormatGeneral(bound, kGridDigits); }

QString TDataCombo::ExpandUnits(const QString& codes, int units) const {
  return ExpandComboUnits(codes, units);
}

QString TDataCombo::NumericText(bool replace) {
  const qsizetype index = items_.indexOf(Text());
  // With Items Sand, Clay and Values 30, 0, the text Clay gives 0. A text not in the list, or an
  // entry past the end of Values, stays as typed.
  if (index < 0 || index >= values_.size()) return Text();
  if (replace) SetText(values_[index]);
  return values_[index];
}

}  // namespace orvex::shell
