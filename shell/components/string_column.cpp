/*
 * Stores one QString per row in values_, filled with default_ for inserted rows and kept in step
 * with the row handling of TColumn. The column also holds a width in inches, which SetWidthInches
 * checks both when it is set and when it is read from a stream. Clone, SameDefinition, WriteData
 * and CreateFromStream carry the default and the width after the common definition, and the two
 * stream methods use the same order.
 */
#include "components/string_column.h"

#include <cmath>

#include "components/grid_error.h"
#include "components/typed_stream.h"

namespace orvex::shell {

namespace {

// Wider than any screen; keeps a width read from a definition sensible.
constexpr long double kMaxWidthInches = 100;

}  // namespace

void TStringColumn::SetWidthInches(long double inches) {
  // Written as a negation so that NaN, for which both comparisons are false, is rejected too; 0
  // and 100 themselves are accepted.
  if (!(inches >= 0 && inches <= kMaxWidthInches)) {
    throw GridError(QStringLiteral("Column width out of range"));
  }
  width_inches_ = inches;
}

QString TStringColumn::GetText(int row) const {
  CheckRow(row);
  return values_[static_cast<std::size_t>(row)];
}

void TStringColumn::SetText(int row, const QString& text) {
  CheckRow(row);
  // The text goes into every row of the half-open range StoredRows gives for this row, and each of
  // those rows is reported.
  const auto [first, last] = StoredRows(row);
  for (int r = first; r < last; ++r) {
    values_[static_cast<std::size_t>(r)] = text;
    ReportChanged(r);
  }
}

std::unique_ptr<TColumn> TStringColumn::Clone() const {
  auto clone = std::make_unique<TStringColumn>();
  CopyDefinitionTo(*clone);
  clone->default_ = default_;
  clone->width_inches_ = width_inches_;
  return clone;
}

void TStringColumn::WriteData(TypedStream& stream) const {
  TColumn::WriteData(stream);
  stream.WriteString(default_);
  stream.WriteExtended(width_inches_);
}

bool TStringColumn::SameDefinition(const TColumn& other) const {
  if (!TColumn::SameDefinition(other)) return false;
  const auto& column = static_cast<const TStringColumn&>(other);
  // Widths are compared exactly, so a width that differs only in its last bit counts as a
  // different definition.
  return default_ == column.default_ && width_inches_ == column.width_inches_;
}

std::unique_ptr<TColumn> TStringColumn::CreateFromStream(TypedStream& stream) {
  auto column = std::make_unique<TStringColumn>();
  column->ReadCommon(stream);
  column->default_ = stream.ReadString();
  // Read through the setter so that a stored width that is NaN or outside 0..100 raises GridError
  // while the column is created.
  column->SetWidthInches(stream.ReadExtended());
  return column;
}

void TStringColumn::InsertRows(int at, int count) {
  // Inserted rows start with the column's default text.
  values_.insert(values_.begin() + at, static_cast<std::size_t>(count), default_);
  TColumn::InsertRows(at, count);
}

void TStringColumn::DeleteRow(int row) {
  values_.erase(values_.begin() + row);
  TColumn::DeleteRow(row);
}

}  // namespace orvex::shell
