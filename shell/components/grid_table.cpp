/*
 * Implements a grid table that owns its columns and keeps each column's row count equal to
 * row_count_, always in whole row groups. All row changes pass through InsertInColumns and
 * DeleteFromColumns, which call every column in turn, and are then reported to the attached view
 * through NotifyTableChanged. Sub-tables are copied from template tables and take their owner's
 * registry and unit system. When the first column is an enumeration, its changes rebuild rows of
 * the first sub-table column. Column definitions are written with registry keys and read back all
 * at once or not at all.
 */
#include "components/grid_table.h"

#include <algorithm>
#include <cstdint>

#include "components/enum_column.h"
#include "components/float_column.h"
#include "components/grid_error.h"
#include "components/grid_registry.h"
#include "components/table_column.h"
#include "components/typed_stream.h"

namespace orvex::shell {

namespace {

[[noreturn]] void OutOfBounds() { throw GridError(QStringLiteral("Index out of bounds")); }

const QString kTopDepthMessage =
    QStringLiteral("If column if a topdepth then the next column must be a float column");

}  // namespace

TGridTable::TGridTable(GridRegistry& registry) : TGridTable(&registry, nullptr) {}

// The registry may be null, and then the table gets no identifier from it; a sub-table starts in
// its owner's unit system.
TGridTable::TGridTable(GridRegistry* registry, TGridTable* owner) : registry_(registry), owner_(owner) {
  if (registry_ != nullptr) identifier_ = registry_->Add(this);
  if (owner_ != nullptr) units_ = owner_->units_;
}

// The view is closed and the column windows are hidden before the columns are destroyed, and the
// table leaves the registry last.
TGridTable::~TGridTable() {
  CloseForm();
  columns_.clear();
  if (registry_ != nullptr) registry_->Remove(this);
}

// The copy takes the owner's registry, so it gets its own identifier, and origin_ records the
// template's identifier. The columns are cloned without rows, and the rows are then added by
// SetRowCount, so every column receives them.
std::unique_ptr<TGridTable> TGridTable::CopyOfTemplate(const TGridTable& template_table, TGridTable& owner,
                                                       int number) {
  std::unique_ptr<TGridTable> copy(new TGridTable(owner.registry_, &owner));
  copy->caption_ = template_table.caption_;
  copy->comments_ = template_table.comments_;
  copy->top_left_ = template_table.top_left_;
  copy->min_rows_ = template_table.min_rows_;
  copy->max_rows_ = template_table.max_rows_;
  copy->origin_ = template_table.identifier_;
  for (const auto& column : template_table.columns_) copy->Attach(column->Clone());
  copy->number_ = number;
  copy->SetRowCount(copy->min_rows_);
  return copy;
}

// A table that already holds the identifier receives this table's old one, so the two identifiers
// are swapped and stay distinct; negative values are ignored.
void TGridTable::SetIdentifier(int identifier) {
  if (identifier < 0) return;
  if (registry_ != nullptr) {
    for (TGridTable* table : registry_->tables_) {
      if (table != this && table->identifier_ == identifier) table->identifier_ = identifier_;
    }
  }
  identifier_ = identifier;
}

// Example: -5 becomes 0, and anything above kMaxRowCount becomes kMaxRowCount.
void TGridTable::SetMaxRows(int rows) { max_rows_ = std::clamp(rows, 0, kMaxRowCount); }

void TGridTable::SetMinRows(int rows) {
  if (rows <= 0) {
    // While loading, a non-positive count is replaced by 1 instead of raising an error.
    if (!loading_) throw GridError(QStringLiteral("Value must be greater than 0"));
    rows = 1;
  }
  min_rows_ = std::min(rows, kMaxRowCount);
}

void TGridTable::SetRowGroup(int rows) { row_group_ = std::clamp(rows, 1, kMaxRowCount); }

TColumn& TGridTable::Columns(int index) const {
  if (index < 0 || index >= ColumnCount()) OutOfBounds();
  return *columns_[static_cast<std::size_t>(index)];
}

int TGridTable::VisibleColumnCount() const {
  return static_cast<int>(std::count_if(columns_.begin(), columns_.end(),
                                        [](const auto& column) { return column->Visible(); }));
}

// index counts down only on visible columns. Example: with visibility [yes, no, yes], index 1
// returns the third column.
TColumn& TGridTable::VisibleColumn(int index) const {
  if (index >= 0) {
    for (const auto& column : columns_) {
      if (column->Visible() && index-- == 0) return *column;
    }
  }
  OutOfBounds();
}

int TGridTable::IndexOfColumn(const TColumn* column) const {
  for (std::size_t i = 0; i < columns_.size(); ++i) {
    if (columns_[i].get() == column) return static_cast<int>(i);
  }
  return -1;
}

TColumn& TGridTable::AddColumn(std::unique_ptr<TColumn> column) {
  // A null column and one already in a table are both refused with the same message.
  if (column == nullptr || column->table_ != nullptr) throw GridError(QStringLiteral("Column already in a table"));
  if (!columns_.empty()) {
    const auto* previous = dynamic_cast<const TFloatColumn*>(columns_.back().get());
    // A top-depth float column needs a float column after it, so only the new column is checked
    // against the current last column.
    if (previous != nullptr && previous->TopDepth() && dynamic_cast<const TFloatColumn*>(column.get()) == nullptr) {
      throw GridError(kTopDepthMessage);
    }
  }
  TColumn& added = *column;
  Attach(std::move(column));
  NotifyTableChanged();
  return added;
}

// Attached runs before InsertRows, so the column belongs to the table when it gets its rows; no
// change is reported here, because the callers do that.
void TGridTable::Attach(std::unique_ptr<TColumn> column) {
  TColumn& added = *column;
  added.table_ = this;
  columns_.push_back(std::move(column));
  added.Attached();
  added.InsertRows(0, row_count_);
}

TData& TGridTable::Cells(int column, int row) const { return Columns(column).Cell(row); }

void TGridTable::SetRowCount(int rows) {
  // 64-bit arithmetic keeps the rounding from overflowing. Example: 5 rows with a group of 3
  // become 6, and -2 becomes 0.
  std::int64_t target = std::max(rows, 0);
  target = (target + row_group_ - 1) / row_group_ * row_group_;
  if (target > kMaxRowCount) {
    throw GridError(QStringLiteral("A table cannot have %1 rows").arg(target));
  }
  const int wanted = static_cast<int>(target);
  if (row_count_ > wanted) DeleteFromColumns(wanted, row_count_ - wanted);
  // Grows a group at a time, so that each new row sees the rows before it.
  while (row_count_ < wanted) InsertInColumns(row_count_, std::min(row_group_, wanted - row_count_));
  NotifyTableChanged();
}

void TGridTable::AddRows() {
  // A whole group is appended at the end.
  if (row_count_ + row_group_ > kMaxRowCount) {
    throw GridError(QStringLiteral("A table cannot have %1 rows").arg(row_count_ + row_group_));
  }
  InsertInColumns(row_count_, row_group_);
  NotifyTableChanged();
}

void TGridTable::InsertRowsAt(int row) {
  if (row < 0 || row > row_count_) OutOfBounds();
  if (row_count_ + row_group_ > kMaxRowCount) {
    throw GridError(QStringLiteral("A table cannot have %1 rows").arg(row_count_ + row_group_));
  }
  // A group is inserted before the group that holds the row. Example: with a group of 2, row 5
  // inserts at 4.
  InsertInColumns(row - row % row_group_, row_group_);
  NotifyTableChanged();
}

void TGridTable::DeleteRowsAt(int row) {
  if (row < 0 || row >= row_count_) OutOfBounds();
  // The whole group of the row goes, and a short last group is deleted only as far as the rows it
  // has.
  const int first = row - row % row_group_;
  DeleteFromColumns(first, std::min(row_group_, row_count_ - first));
  NotifyTableChanged();
}

void TGridTable::InsertInColumns(int at, int count) {
  // The pairs are checked before any column changes, so a failure leaves every column with the
  // same rows.
  CheckTopDepthPairs(columns_);
  for (const auto& column : columns_) column->InsertRows(at, count);
  row_count_ += count;
}

void TGridTable::DeleteFromColumns(int row, int count) {
  // Last rows first, so that a top-depth column joins each gap it leaves
  // to the row that stays below it.
  for (int r = row + count - 1; r >= row; --r) {
    for (const auto& column : columns_) column->DeleteRow(r);
    --row_count_;
  }
}

void TGridTable::CheckTopDepthPairs(const std::vector<std::unique_ptr<TColumn>>& columns) const {
  // The last column has no successor, so a top-depth flag there is not checked.
  for (std::size_t i = 0; i + 1 < columns.size(); ++i) {
    const auto* column = dynamic_cast<const TFloatColumn*>(columns[i].get());
    if (column != nullptr && column->TopDepth() &&
        dynamic_cast<const TFloatColumn*>(columns[i + 1].get()) == nullptr) {
      throw GridError(kTopDepthMessage);
    }
  }
}

void TGridTable::SetUnits(int units) {
  // Values outside 1 to 3 are clamped. The columns convert while units_ still names the old
  // system, because SetUnits converts from the table's current units.
  units = std::clamp(units, 1, 3);
  if (units == units_) return;
  for (const auto& column : columns_) column->SetUnits(units);
  units_ = units;
  NotifyTableChanged();
}

bool TGridTable::GetChanged() const {
  return changed_ || std::any_of(columns_.begin(), columns_.end(),
                                 [](const auto& column) { return column->GetChanged(); });
}

void TGridTable::ResetChanged() {
  changed_ = false;
  for (const auto& column : columns_) column->ResetChanged();
}

void TGridTable::SetChanged(bool changed) {
  // Clearing the flag also clears the flags of the sub-tables through ResetChanged.
  if (changed) changed_ = true;
  else ResetChanged();
}

void TGridTable::SetNumber(int number) {
  number_ = number;
  if (view_ != nullptr) view_->CaptionChanged();
}

// The chain is built recursively through the owners. Example: owner number 2 and this table 5 give
// " 2 5"; tables numbered 0 add nothing.
QString TGridTable::NumberChain() const {
  QString chain = owner_ != nullptr ? owner_->NumberChain() : QString();
  if (number_ != 0) chain += QStringLiteral(" %1").arg(number_);
  return chain;
}

QString TGridTable::WindowCaption() const { return caption_ + QStringLiteral(" ") + NumberChain(); }

void TGridTable::WriteColumns(TypedStream& stream) const {
  stream.WriteInteger(ColumnCount());
  for (const auto& column : columns_) {
    // Without a registry there is no key, so the column counts as undefined.
    const std::optional<int> key =
        registry_ != nullptr ? registry_->ColumnTypes().KeyOf(*column) : std::nullopt;
    if (!key) throw GridError(QStringLiteral("Error Column Class not defined"));
    stream.WriteInteger(*key);
    column->WriteData(stream);
  }
}

void TGridTable::ReadColumns(TypedStream& stream) {
  // The type is checked before reading, so a stream that does not start with an integer fails with
  // a clear message.
  if (stream.NextType() != TypedStream::Type::Integer) throw GridError(QStringLiteral("Error reading column count"));
  const std::int32_t count = stream.ReadInteger();
  if (count < 0) throw GridError(QStringLiteral("Error reading column count"));

  // Every column is read before any replaces the table's columns, so that a
  // failure leaves the table as it was. The count is not trusted: the
  // stream runs out long before a false count is reached.
  std::vector<std::unique_ptr<TColumn>> read;
  for (std::int32_t i = 0; i < count; ++i) {
    try {
      const std::int32_t key = stream.ReadInteger();
      const ColumnTypeRegistry::Reader* reader =
          registry_ != nullptr ? registry_->ColumnTypes().ReaderFor(key) : nullptr;
      if (reader == nullptr) throw GridError(QStringLiteral("Error Column Class not defined"));
      ColumnReadContext context;
      // A reader sees the first column read so far, or none for the first column.
      context.first_column = read.empty() ? nullptr : read.front().get();
      context.hardwired_button = hardwired_button_;
      read.push_back((*reader)(stream, context));
    } catch (const GridError& error) {
      // Inner errors are wrapped with the index of the column that failed.
      throw GridError(QStringLiteral("Error occured when creating column %1: %2").arg(i).arg(error.Message()));
    }
  }
  CheckTopDepthPairs(read);

  // Only now, with every column read and the pairs checked, are the old columns closed and
  // replaced.
  CloseForm();
  columns_.clear();
  for (auto& column : read) Attach(std::move(column));
  NotifyTableChanged();
}

void TGridTable::CloseForm() {
  if (view_ != nullptr) {
    // view_ is cleared before CloseView, so any call back into the table during closing sees no
    // view.
    TableView* view = view_;
    view_ = nullptr;
    view->CloseView();
  }
  for (const auto& column : columns_) column->Hide();
}

void TGridTable::ValueChanged(TColumn& column, int row) {
  const int index = IndexOfColumn(&column);
  // Only an enumeration in column 0 triggers this, and only the first sub-table column is rebuilt,
  // provided the row exists in it.
  if (index == 0 && dynamic_cast<TEnumColumn*>(&column) != nullptr) {
    for (const auto& other : columns_) {
      if (auto* table_column = dynamic_cast<TTableColumn*>(other.get())) {
        if (row < table_column->RowCount()) {
          table_column->RebuildRow(row);
          if (view_ != nullptr) view_->CellChanged(IndexOfColumn(table_column), row);
        }
        break;
      }
    }
  }
  // The changed cell itself is reported last; a column not found in the table (index -1) is not
  // reported.
  if (view_ != nullptr && index >= 0) view_->CellChanged(index, row);
}

void TGridTable::ItemsChanged(TColumn& column) {
  // Item changes matter only in the first column.
  if (IndexOfColumn(&column) != 0) return;
  for (const auto& other : columns_) {
    if (auto* table_column = dynamic_cast<TTableColumn*>(other.get())) table_column->MatchTemplates();
  }
}

int TGridTable::TemplateCount() const {
  // There is one template when the table has no columns or its first column is not an enumeration.
  if (columns_.empty()) return 1;
  const auto* first = dynamic_cast<const TEnumColumn*>(columns_.front().get());
  return first != nullptr ? first->ItemCount() : 1;
}

void TGridTable::NotifyTableChanged() {
  if (view_ != nullptr) view_->TableChanged();
}

}  // namespace orvex::shell
