/*
 * Keeps one 1-based item index per row in values_, beside the row count the base column keeps;
 * every read and write goes through CheckRow, and every write ends in SetInt, which checks the
 * index against the items and reports each row it changes. The items are the column's definition
 * and travel with Clone, SameDefinition and the stream.
 */
#include "components/enum_column.h"

#include <cmath>

#include "components/expression_evaluator.h"
#include "components/grid_table.h"
#include "components/number_text.h"
#include "components/typed_stream.h"

namespace orvex::shell {

void TEnumColumn::SetItems(const QStringList& items) {
  items_ = items;
  // The table is told only when the column belongs to one; a detached column just keeps the list.
  if (Table() != nullptr) Table()->ItemsChanged(*this);
}

std::int32_t TEnumColumn::GetInt(int row) const {
  CheckRow(row);
  return values_[static_cast<std::size_t>(row)];
}

void TEnumColumn::SetInt(int row, std::int32_t value) {
  CheckRow(row);
  // An index without an item would give the row no meaning (and no
  // template for its sub-table).
  if (value < 1 || value > ItemCount()) {
    throw EAssignError(QStringLiteral("Entry must be between %1 and %2.").arg(1).arg(ItemCount()));
  }
  const auto [first, last] = StoredRows(row);
  // StoredRows gives a half-open range of rows; rows already holding the value are skipped, so
  // only real changes are reported.
  for (int r = first; r < last; ++r) {
    std::int32_t& stored = values_[static_cast<std::size_t>(r)];
    if (stored == value) continue;
    stored = value;
    ReportChanged(r);
  }
}

QString TEnumColumn::GetText(int row) const { return QString::number(GetInt(row)); }

void TEnumColumn::SetText(int row, const QString& text) {
  CheckRow(row);
  const long double value = EvaluateExpression(text);
  // Both checks come before the cast to int32: "4/2" gives 2 and passes, while "2.5" fails here
  // before SetInt checks the item range.
  if (value != std::trunc(value) || !FitsInt32(value)) {
    throw EAssignError(QStringLiteral("Value must be an integer."));
  }
  SetInt(row, static_cast<std::int32_t>(value));
}

std::unique_ptr<TColumn> TEnumColumn::Clone() const {
  auto clone = std::make_unique<TEnumColumn>();
  CopyDefinitionTo(*clone);
  clone->items_ = items_;
  return clone;
}

void TEnumColumn::WriteData(TypedStream& stream) const {
  TColumn::WriteData(stream);
  stream.WriteStringList(items_);
}

bool TEnumColumn::SameDefinition(const TColumn& other) const {
  return TColumn::SameDefinition(other) && items_ == static_cast<const TEnumColumn&>(other).items_;
}

std::unique_ptr<TColumn> TEnumColumn::CreateFromStream(TypedStream& stream) {
  auto column = std::make_unique<TEnumColumn>();
  column->ReadCommon(stream);
  column->items_ = stream.ReadStringList();
  return column;
}

void TEnumColumn::InsertRows(int at, int count) {
  // The values go in before the base class updates its row count.
  values_.insert(values_.begin() + at, static_cast<std::size_t>(count), 1);
  TColumn::InsertRows(at, count);
}

void TEnumColumn::DeleteRow(int row) {
  values_.erase(values_.begin() + row);
  TColumn::DeleteRow(row);
}

}  // namespace orvex::shell
