/*
 * Keeps one entry per row, holding a sub-table copied from a template, an object supplied by the
 * owning table's events, or nothing. Template references are resolved through the owning table's
 * registry on each use, so no table pointer is held between calls. Inserting rows rebuilds each
 * new row from the template chosen by its item in the first column, then renumbers the rows after
 * it; deleting renumbers from the deleted row on. Change tracking, hiding and unit changes go to
 * each sub-table directly, or to the table's events for object rows. The definition is written as
 * a mark plus an identifier list, and the reader also accepts the older single-position form.
 */
#include "components/table_column.h"

#include <algorithm>
#include <iterator>

#include "components/enum_column.h"
#include "components/grid_error.h"
#include "components/grid_registry.h"
#include "components/grid_table.h"
#include "components/typed_stream.h"

namespace orvex::shell {

namespace {

// Written just before the identifier list; CreateFromStream uses it to tell the current form from
// the older one that stores a single table position.
const QString kTableColumnMark = QStringLiteral("FLEXCOLUMN2");

// Sub-tables inside sub-tables are allowed to this depth; the project's
// tables use one level.
constexpr int kMaxNesting = 4;

}  // namespace

TTableColumn::~TTableColumn() = default;

// Negative identifiers become empty references. MatchTemplates then trims or pads the list to the
// table's template count, but only once the column has a table: for example {5, -1, 7} with a
// count of 2 becomes {Identifier 5, None}.
void TTableColumn::SetTemplateIdentifiers(const QList<int>& identifiers) {
  templates_.clear();
  for (int identifier : identifiers) {
    templates_.push_back(identifier < 0 ? TemplateReference{}
                                        : TemplateReference{TemplateReference::Kind::Identifier, identifier});
  }
  MatchTemplates();
}

// Each entry goes through TemplateFor, so a Position reference is reported as the identifier of
// whatever table stands at that position now. An unresolved reference gives -1, and so does every
// entry while the column has no table or registry.
QList<int> TTableColumn::TemplateIdentifiers() const {
  QList<int> identifiers;
  for (std::size_t i = 0; i < templates_.size(); ++i) {
    const TGridTable* table = TemplateFor(static_cast<int>(i) + 1);
    identifiers.append(table != nullptr ? table->Identifier() : -1);
  }
  return identifiers;
}

// Item is 1-based, so item 1 reads templates_[0]. An out-of-range item, a missing table or a
// missing registry gives null.
TGridTable* TTableColumn::TemplateFor(int item) const {
  if (item < 1 || item > static_cast<int>(templates_.size())) return nullptr;
  const GridRegistry* registry = Table() != nullptr ? Table()->Registry() : nullptr;
  if (registry == nullptr) return nullptr;
  const TemplateReference& reference = templates_[static_cast<std::size_t>(item - 1)];
  switch (reference.kind) {
    case TemplateReference::Kind::None: return nullptr;
    case TemplateReference::Kind::Identifier: return registry->FindTable(reference.value);
    case TemplateReference::Kind::Position: return registry->TableAt(reference.value);
  }
  // Reached only when kind holds a value outside the three named kinds.
  return nullptr;
}

TGridTable* TTableColumn::GetTable(int row) const {
  CheckRow(row);
  return rows_[static_cast<std::size_t>(row)].table.get();
}

RowObject* TTableColumn::GetObject(int row) const {
  CheckRow(row);
  return rows_[static_cast<std::size_t>(row)].object.get();
}

// The scan stops at the first changed row. OnGetChanged reports through its out flag, which starts
// false, so an event that leaves it alone counts as unchanged. Rows holding neither a table nor an
// object never count as changed.
bool TTableColumn::GetChanged() const {
  TGridTable* table = Table();
  for (std::size_t row = 0; row < rows_.size(); ++row) {
    const RowEntry& entry = rows_[row];
    if (entry.table != nullptr) {
      if (entry.table->GetChanged()) return true;
    } else if (entry.object != nullptr && table != nullptr && table->Events().OnGetChanged) {
      bool changed = false;
      table->Events().OnGetChanged(*table, Index(), static_cast<int>(row), entry.object.get(), changed);
      if (changed) return true;
    }
  }
  return false;
}

void TTableColumn::ResetChanged() {
  TGridTable* table = Table();
  for (std::size_t row = 0; row < rows_.size(); ++row) {
    RowEntry& entry = rows_[row];
    if (entry.table != nullptr) {
      entry.table->ResetChanged();
    } else if (entry.object != nullptr && table != nullptr && table->Events().OnResetChanged) {
      table->Events().OnResetChanged(*table, Index(), static_cast<int>(row), entry.object.get());
    }
  }
}

// Each sub-table's window is closed; object rows are left to OnHide.
void TTableColumn::Hide() {
  TGridTable* table = Table();
  for (std::size_t row = 0; row < rows_.size(); ++row) {
    RowEntry& entry = rows_[row];
    if (entry.table != nullptr) {
      entry.table->CloseForm();
    } else if (entry.object != nullptr && table != nullptr && table->Events().OnHide) {
      table->Events().OnHide(*table, Index(), static_cast<int>(row), entry.object.get());
    }
  }
}

// The number is 1-based: row 2 whose sub-table has the caption "Sand" gives "3: Sand". A row with
// no sub-table and no caption event still gets "3: ". OnGetButtonCaption may receive a null
// object.
QString TTableColumn::ButtonCaption(int row) const {
  CheckRow(row);
  const RowEntry& entry = rows_[static_cast<std::size_t>(row)];
  QString caption;
  if (entry.table != nullptr) {
    caption = entry.table->Caption();
  } else if (TGridTable* table = Table(); table != nullptr && table->Events().OnGetButtonCaption) {
    table->Events().OnGetButtonCaption(*table, Index(), row, entry.object.get(), caption);
  }
  return QStringLiteral("%1: %2").arg(row + 1).arg(caption);
}

// Without an owning table the row is left as it is. A template copy wins unless WouldNest forbids
// it, and the copy is numbered row + 1. Otherwise OnInitRow fills the object and OnSetRow gives it
// its 0-based row. With neither, the row ends up empty.
void TTableColumn::RebuildRow(int row) {
  CheckRow(row);
  TGridTable* table = Table();
  if (table == nullptr) return;
  RowEntry built;
  const int item = ItemOf(row);
  const TGridTable* template_table = TemplateFor(item);
  if (template_table != nullptr && !WouldNest(*template_table)) {
    built.table = TGridTable::CopyOfTemplate(*template_table, *table, row + 1);
  } else if (table->Events().OnInitRow) {
    table->Events().OnInitRow(*table, Index(), row, item, built.object);
    if (table->Events().OnSetRow) table->Events().OnSetRow(*table, Index(), built.object.get(), row);
  }
  rows_[static_cast<std::size_t>(row)] = std::move(built);  // frees the previous object
}

// Only the definition and the template references are copied; the clone starts with no rows.
std::unique_ptr<TColumn> TTableColumn::Clone() const {
  auto clone = std::make_unique<TTableColumn>();
  CopyDefinitionTo(*clone);
  clone->templates_ = templates_;
  return clone;
}

// The resolved identifiers are written, so Position references from the older form are stored as
// identifiers from then on.
void TTableColumn::WriteData(TypedStream& stream) const {
  TColumn::WriteData(stream);
  stream.WriteString(kTableColumnMark);
  QList<std::int32_t> identifiers;
  for (int identifier : TemplateIdentifiers()) identifiers.append(identifier);
  stream.WriteIntegerList(identifiers);
}

bool TTableColumn::SameDefinition(const TColumn& other) const {
  if (!TColumn::SameDefinition(other)) return false;
  const auto& column = static_cast<const TTableColumn&>(other);
  // Templates are the same tables when both columns can resolve them, the
  // same references otherwise.
  if (Table() != nullptr && column.Table() != nullptr) return TemplateIdentifiers() == column.TemplateIdentifiers();
  return templates_ == column.templates_;
}

std::unique_ptr<TColumn> TTableColumn::CreateFromStream(TypedStream& stream, const ColumnReadContext& context) {
  auto column = std::make_unique<TTableColumn>();
  column->ReadCommon(stream);
  if (stream.NextType() == TypedStream::Type::String && stream.ReadString() == kTableColumnMark) {
    for (std::int32_t identifier : stream.ReadIntegerList()) {
      column->templates_.push_back(identifier < 0 ? TemplateReference{}
                                                  : TemplateReference{TemplateReference::Kind::Identifier, identifier});
    }
    return column;
  }
  // The older form: one table position n. With an enumeration as first
  // column each item gets a template: the table at n when the buttons are
  // hard-wired, otherwise the table whose identifier is the item's number.
  const std::int32_t position = stream.ReadInteger();
  // Example: position 3 with an enumeration of two items gives {Identifier 1, Identifier 2}, or
  // {Position 3, Position 3} when the button is hard-wired. Without an enumeration as the first
  // column, a single Position reference is stored.
  const auto* first = dynamic_cast<const TEnumColumn*>(context.first_column);
  if (first == nullptr) {
    column->templates_.push_back({TemplateReference::Kind::Position, position});
    return column;
  }
  for (int item = 1; item <= first->ItemCount(); ++item) {
    column->templates_.push_back(context.hardwired_button
                                     ? TemplateReference{TemplateReference::Kind::Position, position}
                                     : TemplateReference{TemplateReference::Kind::Identifier, item});
  }
  return column;
}

// Empty entries go in first so rows_ lines up with the base class's rows. The base insert then
// updates RowCount, which Renumber loops up to. Example: at 2 with count 1 on five rows, the new
// row 2 is built with number 3, and the old rows, now 3 to 5, are renumbered 4 to 6.
void TTableColumn::InsertRows(int at, int count) {
  std::vector<RowEntry> added(static_cast<std::size_t>(count));
  rows_.insert(rows_.begin() + at, std::make_move_iterator(added.begin()), std::make_move_iterator(added.end()));
  TColumn::InsertRows(at, count);
  for (int row = at; row < at + count; ++row) RebuildRow(row);
  Renumber(at + count);
}

// Erasing frees the row's sub-table or object, and the rows from there on drop by one number.
void TTableColumn::DeleteRow(int row) {
  rows_.erase(rows_.begin() + row);
  TColumn::DeleteRow(row);
  Renumber(row);
}

void TTableColumn::SetUnits(int units) {
  TGridTable* table = Table();
  for (std::size_t row = 0; row < rows_.size(); ++row) {
    RowEntry& entry = rows_[row];
    if (entry.table != nullptr) {
      entry.table->SetUnits(units);
    } else if (entry.object != nullptr && table != nullptr && table->Events().OnSetUnits) {
      table->Events().OnSetUnits(*table, Index(), static_cast<int>(row), entry.object.get(), units);
    }
  }
}

void TTableColumn::Attached() { MatchTemplates(); }

// Does nothing while the column has no table. A negative count is treated as zero, and added slots
// are None references.
void TTableColumn::MatchTemplates() {
  if (Table() == nullptr) return;
  templates_.resize(static_cast<std::size_t>(std::max(Table()->TemplateCount(), 0)));
}

// Sub-tables get the 1-based number row + 1, while objects get the 0-based row through OnSetRow.
void TTableColumn::Renumber(int first) {
  TGridTable* table = Table();
  for (int row = first; row < RowCount(); ++row) {
    RowEntry& entry = rows_[static_cast<std::size_t>(row)];
    if (entry.table != nullptr) {
      entry.table->SetNumber(row + 1);
    } else if (entry.object != nullptr && table != nullptr && table->Events().OnSetRow) {
      table->Events().OnSetRow(*table, Index(), entry.object.get(), row);
    }
  }
}

// Walks from this column's table up through its owners. The result is true if any of them is the
// template itself or was copied from it (its Origin is the template's identifier). It is also true
// once kMaxNesting tables have been visited, so a table already three levels below a top-level
// table can take no sub-table copies at all.
bool TTableColumn::WouldNest(const TGridTable& template_table) const {
  int depth = 0;
  for (const TGridTable* table = Table(); table != nullptr; table = table->Owner()) {
    if (table == &template_table || table->Origin() == template_table.Identifier()) return true;
    if (++depth >= kMaxNesting) return true;
  }
  return false;
}

// Falls back to item 1 unless the first column is an enumeration other than this column and has
// the row. The value it returns is the item number that TemplateFor expects as a 1-based index.
int TTableColumn::ItemOf(int row) const {
  const TGridTable* table = Table();
  if (table == nullptr || table->ColumnCount() == 0) return 1;
  const auto* first = dynamic_cast<const TEnumColumn*>(&table->Columns(0));
  if (first == nullptr || first == static_cast<const TColumn*>(this) || row >= first->RowCount()) return 1;
  return first->GetInt(row);
}

}  // namespace orvex::shell
