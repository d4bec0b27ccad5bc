/*
 * Adapts a grid table to Qt's item model for its editing window, and is at the same time the
 * table's view. The model keeps pointers to the table's visible columns, reads them again whenever
 * the table reports a change, and maps model columns to them. Cells with controls are left to the
 * window's widgets. Text cells are edited through SetCellText, which keeps a refused entry as the
 * rejection until it is accepted or discarded. The table calls back through TableChanged,
 * CellChanged, CaptionChanged and CloseView; after CloseView the model has no table and shows
 * nothing.
 */
#include "components/grid_table_model.h"

#include <algorithm>
#include <cmath>

#include "components/assign_error.h"
#include "components/enum_column.h"
#include "components/grid_column.h"
#include "components/grid_error.h"
#include "components/table_column.h"

namespace orvex::shell {

namespace {

// Margin added to each measured header line and to the top-left text.
const QString kTwoBlanks = QStringLiteral("  ");

}  // namespace

GridTableModel::GridTableModel(TGridTable& table, QObject* parent) : QAbstractTableModel(parent), table_(&table) {
  // Only one window edits a table: the previous view is detached first, so that when it is told to
  // close, the table has already let go of it, as CloseView expects.
  if (TableView* other = table.View(); other != nullptr && other != this) {
    table.DetachView();
    other->CloseView();
  }
  table.AttachView(this);
  ReadColumns();
}

GridTableModel::~GridTableModel() {
  // The table may by now have another view, or CloseView has cleared table_; only a model that is
  // still attached detaches itself.
  if (table_ != nullptr && table_->View() == this) table_->DetachView();
}

int GridTableModel::rowCount(const QModelIndex& parent) const {
  if (parent.isValid() || table_ == nullptr) return 0;
  return table_->RowCount();
}

int GridTableModel::columnCount(const QModelIndex& parent) const {
  if (parent.isValid()) return 0;
  return static_cast<int>(shown_.size());
}

bool GridTableModel::IsCell(int row, int column) const {
  return table_ != nullptr && row >= 0 && row < rowCount() && column >= 0 && column < columnCount();
}

QVariant GridTableModel::data(const QModelIndex& index, int role) const {
  if (!IsCell(index.row(), index.column()) || (role != Qt::DisplayRole && role != Qt::EditRole)) return {};
  const int row = index.row();
  const TColumn& column = ColumnAt(index.column());
  if (const auto* items = dynamic_cast<const TEnumColumn*>(&column)) {
    const int item = items->GetInt(row);
    if (role == Qt::EditRole) return item;
    // The edit role gives the 1-based item for the drop-down; an item outside 1..ItemCount is
    // displayed as its number.
    return item >= 1 && item <= items->ItemCount() ? items->Items()[item - 1] : QString::number(item);
  }
  if (const auto* tables = dynamic_cast<const TTableColumn*>(&column)) {
    if (role == Qt::EditRole) return {};
    return tables->ButtonCaption(row);
  }
  // A refused entry is shown as typed until it is accepted or discarded.
  if (rejected_ && rejected_->row == row && rejected_->column == index.column()) return rejected_->text;
  return column.GetText(row);
}

QVariant GridTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole || table_ == nullptr) return {};
  if (orientation == Qt::Vertical) {
    if (section < 0 || section >= rowCount()) return {};
    // Rows are numbered by group: with RowGroup 2, rows 0 and 1 show 1 and rows 2 and 3 show 2.
    return QString::number(section / table_->RowGroup() + 1);
  }
  if (section < 0 || section >= columnCount()) return {};
  const TColumn& column = ColumnAt(section);
  // Every header has as many lines as the tallest, empty below a shorter
  // one, so that the lines of all columns stand side by side.
  QStringList lines;
  for (int line = 0; line < HeaderLineCount(); ++line) {
    lines << (line < column.HeaderCount() ? column.GetHeader(line) : QString());
  }
  return lines.join(u'\n');
}

Qt::ItemFlags GridTableModel::flags(const QModelIndex& index) const {
  if (!IsCell(index.row(), index.column())) return Qt::NoItemFlags;
  // Cells with controls are operated through them, never selected: the
  // keyboard passes over them.
  if (HasControls(index.column())) return Qt::NoItemFlags;
  return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

bool GridTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (role != Qt::EditRole || !IsCell(index.row(), index.column())) return false;
  TColumn& column = ColumnAt(index.column());
  // Enumeration cells are written by their drop-down even though flags makes them unselectable.
  // The value must be a whole number in 1..ItemCount, and only a different item marks the table
  // changed.
  if (auto* items = dynamic_cast<TEnumColumn*>(&column)) {
    bool whole = false;
    const int item = value.toInt(&whole);
    if (!whole || item < 1 || item > items->ItemCount()) return false;
    if (items->GetInt(index.row()) != item) {
      items->SetInt(index.row(), item);
      table_->SetChanged(true);
    }
    return true;
  }
  if (column.HasControls()) return false;
  return SetCellText(index.row(), index.column(), value.toString());
}

TColumn& GridTableModel::ColumnAt(int column) const {
  if (column < 0 || column >= columnCount()) throw GridError(QStringLiteral("Index out of bounds"));
  return *shown_[static_cast<std::size_t>(column)];
}

bool GridTableModel::HasControls(int column) const { return ColumnAt(column).HasControls(); }

int GridTableModel::HeaderLineCount() const {
  int lines = 0;
  for (const TColumn* column : shown_) lines = std::max(lines, column->HeaderCount());
  return lines;
}

QString GridTableModel::TopLeft() const { return table_ != nullptr ? table_->TopLeft() : QString(); }

int GridTableModel::ColumnWidth(int column, const TextWidth& text_width, double dots_per_inch) const {
  const TColumn& shown = ColumnAt(column);
  int width = 0;
  for (int line = 0; line < shown.HeaderCount(); ++line) {
    width = std::max(width, text_width(shown.GetHeader(line) + kTwoBlanks));
  }
  // Example: a minimum of 0.75 inch at 96 dots per inch gives 72 pixels, which is the width unless
  // a header line plus two blanks is wider.
  const auto minimum = static_cast<int>(std::lround(static_cast<double>(shown.MinimumWidthInches()) * dots_per_inch));
  return std::max(width, minimum);
}

int GridTableModel::LabelWidth(const TextWidth& text_width, double dots_per_inch) const {
  // At 96 dots per inch the label column is at least 32 pixels wide.
  return std::max(text_width(TopLeft() + kTwoBlanks), static_cast<int>(std::lround(dots_per_inch / 3)));
}

bool GridTableModel::SetCellText(int row, int column, const QString& text) {
  if (!IsCell(row, column) || HasControls(column)) return false;
  // For the rejected cell the shortcut below is skipped: its entry always goes to the column, so
  // that accepting it clears the rejection.
  const bool was_rejected = rejected_ && rejected_->row == row && rejected_->column == column;
  TColumn& cells = ColumnAt(column);
  // A cell left as it shows its value stores nothing: its text holds only
  // 8 significant digits, and storing it back would round the value.
  if (!was_rejected && text == cells.GetText(row)) return true;
  try {
    cells.SetText(row, text);
  } catch (const EAssignError& error) {
    // A refusal in another cell replaces any earlier rejection. Only this one cell is repainted,
    // since no stored value changed.
    rejected_ = Rejection{row, column, text, error.Message()};
    emit dataChanged(index(row, column), index(row, column));
    return false;
  }
  if (was_rejected) rejected_.reset();
  table_->SetChanged(true);
  // Every cell is repainted because a column may have adjusted other stored values along with this
  // one.
  emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
  return true;
}

bool GridTableModel::RecheckRejected() {
  if (!rejected_) return true;
  // Copied first: SetCellText overwrites or resets rejected_, which would otherwise change the
  // text it was passed while it uses it.
  const Rejection rejected = *rejected_;
  return SetCellText(rejected.row, rejected.column, rejected.text);
}

void GridTableModel::DiscardRejected() {
  if (!rejected_) return;
  // The index is taken before the reset, because the reset forgets the row and column.
  const QModelIndex cell = index(rejected_->row, rejected_->column);
  rejected_.reset();
  emit dataChanged(cell, cell);
}

void GridTableModel::AddRows() {
  if (table_ == nullptr || !table_->CanAddRows()) return;
  table_->AddRows();
  table_->SetChanged(true);
}

void GridTableModel::InsertRowsAt(int row) {
  if (table_ == nullptr) return;
  // The range is checked before the row limit, so a bad row raises even at MaxRows. RowCount
  // itself, which the table accepts, is refused here.
  if (row < 0 || row >= rowCount()) throw GridError(QStringLiteral("Grid.Row not in valid range"));
  if (!table_->CanAddRows()) return;
  table_->InsertRowsAt(row);
  table_->SetChanged(true);
}

void GridTableModel::DeleteRowsAt(int row) {
  if (table_ == nullptr) return;
  if (row < 0 || row >= rowCount()) throw GridError(QStringLiteral("Grid.Row not in valid range"));
  if (!table_->CanDeleteRows()) return;
  table_->DeleteRowsAt(row);
  table_->SetChanged(true);
}

QModelIndex GridTableModel::NextOnEnter(const QModelIndex& from) const {
  if (!IsCell(from.row(), from.column())) return {};
  // Example with three text columns: from the last row of column 2 the loop reaches column 0 at
  // step 1. Step columnCount comes back to the starting column, and an index of no cell is
  // returned when every column has controls.
  if (from.row() + 1 < rowCount() && !HasControls(from.column())) return index(from.row() + 1, from.column());
  for (int step = 1; step <= columnCount(); ++step) {
    const int column = (from.column() + step) % columnCount();
    if (!HasControls(column)) return index(0, column);
  }
  return {};
}

void GridTableModel::TableChanged() {
  beginResetModel();
  ReadColumns();
  // Rows or columns may have gone; a rejection whose cell no longer exists is dropped.
  if (rejected_ && !IsCell(rejected_->row, rejected_->column)) rejected_.reset();
  endResetModel();
}

void GridTableModel::CellChanged(int column, int row) {
  if (table_ == nullptr || column < 0 || column >= table_->ColumnCount()) return;
  // The table numbers all its columns; the shown column is found by pointer, and a change in a
  // hidden column repaints nothing.
  const auto shown = std::find(shown_.begin(), shown_.end(), &table_->Columns(column));
  if (shown == shown_.end()) return;
  const int model_column = static_cast<int>(shown - shown_.begin());
  if (!IsCell(row, model_column)) return;
  emit dataChanged(index(row, model_column), index(row, model_column));
}

void GridTableModel::CaptionChanged() { emit WindowCaptionChanged(); }

void GridTableModel::CloseView() {
  beginResetModel();
  // From here on the model has no table: its counts are 0, and data, headers and edits return
  // nothing until the window closes.
  table_ = nullptr;
  shown_.clear();
  rejected_.reset();
  endResetModel();
  emit CloseRequested();
}

void GridTableModel::ReadColumns() {
  // The pointers stay valid only until the table changes its columns, which is why TableChanged
  // reads them again.
  shown_.clear();
  if (table_ == nullptr) return;
  for (int i = 0; i < table_->VisibleColumnCount(); ++i) shown_.push_back(&table_->VisibleColumn(i));
}

}  // namespace orvex::shell
