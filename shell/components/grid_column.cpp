/*
 * Implements cell handles and the behaviour that every column kind shares. A TData finds its row
 * by scanning its column's handle list on each call, so every handle accessor costs time in
 * proportion to the rows. Each typed accessor in the base throws "Data of wrong type", and a kind
 * overrides only those it holds. Base row insertion and deletion touch only the handles. The
 * definition fields (headers, Visible, Grouped) are written, read, compared and copied together.
 */
#include "components/grid_column.h"

#include <algorithm>
#include <iterator>
#include <typeinfo>

#include "components/grid_error.h"
#include "components/grid_table.h"
#include "components/typed_stream.h"

namespace orvex::shell {

// Every accessor below looks up the row first and then forwards it to the column's virtual method
// for that row.
int TData::Row() const { return column_->RowOf(*this); }
TGridTable* TData::Table() const { return column_->GetTable(Row()); }
long double TData::Float() const { return column_->GetFloat(Row()); }
void TData::SetFloat(long double value) const { column_->SetFloat(Row(), value); }
std::int32_t TData::Int() const { return column_->GetInt(Row()); }
void TData::SetInt(std::int32_t value) const { column_->SetInt(Row(), value); }
QString TData::Text() const { return column_->GetText(Row()); }
void TData::SetText(const QString& text) const { column_->SetText(Row(), text); }

TColumn::~TColumn() = default;

int TColumn::Index() const { return table_ == nullptr ? -1 : table_->IndexOfColumn(this); }

// CheckRow throws GridError before the vector is indexed, so an out-of-range row never reaches the
// handle list.
TData& TColumn::Cell(int row) const {
  CheckRow(row);
  return *cells_[static_cast<std::size_t>(row)];
}

int TColumn::RowOf(const TData& cell) const {
  for (std::size_t i = 0; i < cells_.size(); ++i) {
    if (cells_[i].get() == &cell) return static_cast<int>(i);
  }
  throw GridError(QStringLiteral("Index out of bounds"));  // the cell's row was deleted
}

QString TColumn::GetHeader(int line) const {
  if (line < 0 || line >= HeaderCount()) throw GridError(QStringLiteral("Index out of bounds"));
  return headers_[line];
}

// These return nothing because WrongType is [[noreturn]] and always throws.
TGridTable* TColumn::GetTable(int) const { WrongType(); }
RowObject* TColumn::GetObject(int) const { WrongType(); }
long double TColumn::GetFloat(int) const { WrongType(); }
void TColumn::SetFloat(int, long double) { WrongType(); }
std::int32_t TColumn::GetInt(int) const { WrongType(); }
void TColumn::SetInt(int, std::int32_t) { WrongType(); }

// The base holds no text: it returns an empty string for any valid row and still throws on an
// invalid one.
QString TColumn::GetText(int row) const {
  CheckRow(row);
  return QString();
}

void TColumn::SetText(int row, const QString&) { CheckRow(row); }

int TColumn::RowGroup() const { return table_ == nullptr ? 1 : table_->RowGroup(); }

void TColumn::WriteData(TypedStream& stream) const {
  stream.WriteStringList(headers_);
  stream.WriteBoolean(visible_);
  stream.WriteBoolean(grouped_);
}

// typeid compares the exact dynamic kinds, so two columns of different classes never match, even
// when their headers and flags are equal.
bool TColumn::SameDefinition(const TColumn& other) const {
  return typeid(*this) == typeid(other) && headers_ == other.headers_ && visible_ == other.visible_ &&
         grouped_ == other.grouped_;
}

// The new handles are built first and moved in with one insert, so the existing handles shift only
// once; `at` is not checked here and must lie between 0 and RowCount.
void TColumn::InsertRows(int at, int count) {
  std::vector<std::unique_ptr<TData>> added;
  added.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) added.push_back(std::make_unique<TData>(*this));
  cells_.insert(cells_.begin() + at, std::make_move_iterator(added.begin()), std::make_move_iterator(added.end()));
}

// The handle is destroyed together with its row.
void TColumn::DeleteRow(int row) { cells_.erase(cells_.begin() + row); }

// Reads in the same order that WriteData writes: headers, Visible, Grouped.
void TColumn::ReadCommon(TypedStream& stream) {
  headers_ = stream.ReadStringList();
  visible_ = stream.ReadBoolean();
  grouped_ = stream.ReadBoolean();
}

void TColumn::CopyDefinitionTo(TColumn& clone) const {
  clone.headers_ = headers_;
  clone.visible_ = visible_;
  clone.grouped_ = grouped_;
}

void TColumn::CheckRow(int row) const {
  if (row < 0 || row >= RowCount()) throw GridError(QStringLiteral("Index out of bounds"));
}

// Example: with a group of 4 and row 6, first is 4 and the end is min(8, RowCount); with 7 rows
// the result is (4, 7).
std::pair<int, int> TColumn::StoredRows(int row) const {
  if (!grouped_) return {row, row + 1};
  const int group = RowGroup();
  const int first = row - row % group;
  return {first, std::min(first + group, RowCount())};
}

// A column outside any table reports nothing.
void TColumn::ReportChanged(int row) {
  if (table_ != nullptr) table_->ValueChanged(*this, row);
}

void TColumn::WrongType() { throw GridError(QStringLiteral("Data of wrong type")); }

}  // namespace orvex::shell
