/*
 * Keeps one 32-bit value per row in values_, which InsertRows and DeleteRow keep in step with the
 * table's rows before passing on to TColumn. Typed text goes through EvaluateExpression, then the
 * whole-number and range checks, which apply only while the table is being edited, then rounding
 * halves to even and a 32-bit check before SetInt stores it. Clone, SameDefinition, WriteData and
 * CreateFromStream each carry default_, minimum_ and maximum_ after the common definition, and the
 * two stream methods must keep that same order.
 */
#include "components/int_column.h"

#include <cmath>

#include "components/expression_evaluator.h"
#include "components/grid_table.h"
#include "components/number_text.h"
#include "components/typed_stream.h"

namespace orvex::shell {

namespace {

// How far from a whole number a typed value may be and still count as one.
constexpr long double kWholeTolerance = 1e-10L;

}  // namespace

std::int32_t TIntColumn::GetInt(int row) const {
  CheckRow(row);
  return values_[static_cast<std::size_t>(row)];
}

void TIntColumn::SetInt(int row, std::int32_t value) {
  CheckRow(row);
  // One write stores the value into every row of the half-open range StoredRows gives for this
  // row, reporting each of them, not just the one passed in.
  const auto [first, last] = StoredRows(row);
  for (int r = first; r < last; ++r) {
    values_[static_cast<std::size_t>(r)] = value;
    ReportChanged(r);
  }
}

QString TIntColumn::GetText(int row) const { return QString::number(GetInt(row)); }

void TIntColumn::SetText(int row, const QString& text) {
  CheckRow(row);
  const long double value = EvaluateExpression(text);
  const QString range = QStringLiteral("Entry must be between %1 and %2.").arg(minimum_).arg(maximum_);
  if (Table() != nullptr && Table()->IsEditing()) {
    // The whole-number check allows 1e-10 of slack, so "3.00000000001" passes and is rounded to 3
    // below, while "2.5" is rejected; the range check then compares the unrounded value.
    if (std::fabs(value - std::trunc(value)) > kWholeTolerance) {
      throw EAssignError(QStringLiteral("Entry must be an integer."));
    }
    if (value < minimum_ || value > maximum_) throw EAssignError(range);
  }
  // Outside editing there is no range check, so a value beyond minimum_ or maximum_ is stored if
  // it fits 32 bits; 2.5 becomes 2 and 3.5 becomes 4.
  const long double whole = RoundHalfEven(value);
  if (!FitsInt32(whole)) throw EAssignError(range);
  SetInt(row, static_cast<std::int32_t>(whole));
}

std::unique_ptr<TColumn> TIntColumn::Clone() const {
  auto clone = std::make_unique<TIntColumn>();
  CopyDefinitionTo(*clone);
  clone->default_ = default_;
  clone->minimum_ = minimum_;
  clone->maximum_ = maximum_;
  return clone;
}

void TIntColumn::WriteData(TypedStream& stream) const {
  TColumn::WriteData(stream);
  stream.WriteInteger(default_);
  stream.WriteInteger(minimum_);
  stream.WriteInteger(maximum_);
}

bool TIntColumn::SameDefinition(const TColumn& other) const {
  if (!TColumn::SameDefinition(other)) return false;
  // The downcast is reached only after TColumn::SameDefinition has returned true for other.
  const auto& column = static_cast<const TIntColumn&>(other);
  return default_ == column.default_ && minimum_ == column.minimum_ && maximum_ == column.maximum_;
}

std::unique_ptr<TColumn> TIntColumn::CreateFromStream(TypedStream& stream) {
  auto column = std::make_unique<TIntColumn>();
  column->ReadCommon(stream);
  // Read in the order WriteData writes them: default, minimum, maximum.
  column->default_ = stream.ReadInteger();
  column->minimum_ = stream.ReadInteger();
  column->maximum_ = stream.ReadInteger();
  return column;
}

void TIntColumn::InsertRows(int at, int count) {
  // New rows take default_; at must lie in 0..size of values_ for the insert to be valid.
  values_.insert(values_.begin() + at, static_cast<std::size_t>(count), default_);
  TColumn::InsertRows(at, count);
}

void TIntColumn::DeleteRow(int row) {
  values_.erase(values_.begin() + row);
  TColumn::DeleteRow(row);
}

}  // namespace orvex::shell
