/*
 * Keeps one finite long double per row and ties neighbouring float columns into layers: a column
 * marked top_depth_ holds each row's top and the float column after it that row's bottom, so the
 * bottom of row r equals the top of row r+1. SetFloat, InsertRows and DeleteRow keep that rule;
 * Store writes one value with no checks and no neighbour update, so a write passed to a neighbour
 * does not bounce back.
 */
#include "components/float_column.h"

#include <cmath>
#include <limits>

#include "components/expression_evaluator.h"
#include "components/grid_error.h"
#include "components/grid_table.h"
#include "components/number_text.h"
#include "components/typed_stream.h"
#include "components/unit_codes.h"

namespace orvex::shell {

namespace {

const QString kFloatColumnMark = QStringLiteral("FLOATCOLUMN2");

void CheckFinite(long double value) {
  if (!std::isfinite(value)) throw GridError(QStringLiteral("Value is not a finite number"));
}

}  // namespace

void TFloatColumn::SetDefault(long double value) {
  CheckFinite(value);
  default_ = value;
}

QString TFloatColumn::GetHeader(int line) const {
  const QString header = TColumn::GetHeader(line);
  // Units appear only on the last header line; without a table they are expanded for
  // kEnglishUnits.
  if (line != HeaderCount() - 1 || units_.isEmpty()) return header;
  const int units = Table() == nullptr ? kEnglishUnits : Table()->Units();
  return QStringLiteral("%1 (%2)  ").arg(header, ExpandGridUnits(units_, units));
}

long double TFloatColumn::GetFloat(int row) const {
  CheckRow(row);
  return values_[static_cast<std::size_t>(row)];
}

void TFloatColumn::SetFloat(int row, long double value) {
  CheckRow(row);
  CheckFinite(value);
  // A grouped column writes the whole group and leaves the layer neighbours alone.
  if (Grouped()) {
    const auto [first, last] = StoredRows(row);
    for (int r = first; r < last; ++r) Store(r, value);
    return;
  }
  Store(row, value);
  // Keep the layers contiguous: the top of this row is the bottom of the
  // row above, the bottom of this row the top of the row below.
  if (TFloatColumn* bottom = BottomColumn(); bottom != nullptr && row >= 1 && row - 1 < bottom->RowCount()) {
    bottom->Store(row - 1, value);
  }
  if (TFloatColumn* top = TopColumn(); top != nullptr && row + 1 < top->RowCount()) {
    top->Store(row + 1, value);
  }
}

QString TFloatColumn::GetText(int row) const { return FormatGeneral(GetFloat(row), kGridDigits); }

void TFloatColumn::SetText(int row, const QString& text) {
  CheckRow(row);
  SetFloat(row, EvaluateExpression(text));
}

std::unique_ptr<TColumn> TFloatColumn::Clone() const {
  auto clone = std::make_unique<TFloatColumn>();
  CopyDefinitionTo(*clone);
  clone->top_depth_ = top_depth_;
  clone->units_ = units_;
  clone->default_ = default_;
  return clone;
}

void TFloatColumn::WriteData(TypedStream& stream) const {
  TColumn::WriteData(stream);
  stream.WriteBoolean(top_depth_);
  stream.WriteString(kFloatColumnMark);
  stream.WriteString(units_);
  stream.WriteExtended(default_);
}

bool TFloatColumn::SameDefinition(const TColumn& other) const {
  if (!TColumn::SameDefinition(other)) return false;
  const auto& column = static_cast<const TFloatColumn&>(other);
  return top_depth_ == column.top_depth_ && units_ == column.units_ && default_ == column.default_;
}

std::unique_ptr<TColumn> TFloatColumn::CreateFromStream(TypedStream& stream) {
  auto column = std::make_unique<TFloatColumn>();
  column->ReadCommon(stream);
  column->top_depth_ = stream.ReadBoolean();
  // The older form has the units right after TopDepth and no default.
  const QString mark = stream.ReadString();
  if (mark == kFloatColumnMark) {
    column->units_ = stream.ReadString();
    // SetDefault rejects a non-finite default read from the stream with GridError.
    column->SetDefault(stream.ReadExtended());
  } else {
    column->units_ = mark;
  }
  return column;
}

void TFloatColumn::InsertRows(int at, int count) {
  TFloatColumn* bottom = BottomColumn();
  TFloatColumn* top = TopColumn();
  // A new row inherits its neighbour's boundary so the layers stay contiguous: in a top column,
  // row d starts where the bottom column's row d-1 ends; in a bottom column, row d ends where the
  // top column's row d+1 starts; otherwise it takes default_.
  for (int d = at; d < at + count; ++d) {
    long double value = default_;
    if (bottom != nullptr && d >= 1 && d - 1 < bottom->RowCount()) {
      value = bottom->values_[static_cast<std::size_t>(d - 1)];
    } else if (top != nullptr && d + 1 < top->RowCount()) {
      value = top->values_[static_cast<std::size_t>(d + 1)];
    }
    values_.insert(values_.begin() + d, value);
  }
  TColumn::InsertRows(at, count);
}

void TFloatColumn::DeleteRow(int row) {
  TFloatColumn* bottom = BottomColumn();
  // Deleting an interior row of a top column closes the gap: deleting row 2 sets the top of row 3
  // to the bottom of row 1 before row 3 moves into its place.
  if (bottom != nullptr && row > 0 && row < RowCount() - 1 && row - 1 < bottom->RowCount()) {
    Store(row + 1, bottom->values_[static_cast<std::size_t>(row - 1)]);
  }
  values_.erase(values_.begin() + row);
  TColumn::DeleteRow(row);
}

void TFloatColumn::SetUnits(int units) {
  if (Table() == nullptr) return;
  const long double factor = UnitConversion(units_, Table()->Units(), units);
  // A factor of 1 changes no value and reports no rows.
  if (factor == 1) return;
  constexpr long double kLargest = std::numeric_limits<long double>::max();
  for (int row = 0; row < RowCount(); ++row) {
    long double& value = values_[static_cast<std::size_t>(row)];
    // A value at the very top of the range saturates rather than turning
    // into an infinity.
    value = std::fmax(-kLargest, std::fmin(kLargest, value * factor));
    ReportChanged(row);
  }
}

TFloatColumn* TFloatColumn::BottomColumn() const {
  if (!top_depth_ || Table() == nullptr) return nullptr;
  const int index = Index();
  if (index + 1 >= Table()->ColumnCount()) return nullptr;
  // Only a float column directly after a top-depth column counts as its bottom; any other column
  // type gives nullptr.
  return dynamic_cast<TFloatColumn*>(&Table()->Columns(index + 1));
}

TFloatColumn* TFloatColumn::TopColumn() const {
  if (Table() == nullptr) return nullptr;
  const int index = Index();
  if (index < 1) return nullptr;
  auto* previous = dynamic_cast<TFloatColumn*>(&Table()->Columns(index - 1));
  return previous != nullptr && previous->top_depth_ ? previous : nullptr;
}

void TFloatColumn::Store(int row, long double value) {
  values_[static_cast<std::size_t>(row)] = value;
  ReportChanged(row);
}

}  // namespace orvex::shell
