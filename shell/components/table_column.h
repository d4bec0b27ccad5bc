#pragma once

#include <memory>
#include <vector>

#include <QList>

#include "components/grid_column.h"

namespace orvex::shell {

// Where a sub-table column's template is found: by table identifier, or
// (older definitions) by position in the list of all tables, resolved
// through the registry each time it is used.
struct TemplateReference {
  enum class Kind { None, Identifier, Position };
  Kind kind = Kind::None;
  int value = -1;

  friend bool operator==(const TemplateReference&, const TemplateReference&) = default;
};

// What a sub-table column's reader needs to know of the columns read before
// it, for the older form of its definition.
struct ColumnReadContext {
  const TColumn* first_column = nullptr;  // none when this is the first
  bool hardwired_button = false;          // the table's HardwiredButton
};

// A column whose rows each own a sub-table (shown as a button that opens
// it), copied from the template registered for the row's item of the
// table's first column (or for item 1 when that column is not an
// enumeration). A row without a template holds what the table's OnInitRow
// event supplies, or nothing.
class TTableColumn : public TColumn {
 public:
  TTableColumn() = default;
  ~TTableColumn() override;

  // One template per item of the table's first column, by table
  // identifier, -1 for none. The list always has as many entries as the
  // first column has items (1 when it is not an enumeration): extra
  // entries are dropped, missing ones are empty.
  void SetTemplateIdentifiers(const QList<int>& identifiers);
  // The identifiers of the templates as they resolve now (-1 for none).
  QList<int> TemplateIdentifiers() const;
  const std::vector<TemplateReference>& Templates() const { return templates_; }
  // The template for a 1-based item index, or none.
  TGridTable* TemplateFor(int item) const;

  TGridTable* GetTable(int row) const override;     // none for a row without sub-table
  RowObject* GetObject(int row) const override;     // the event-supplied object, if any
  bool GetChanged() const override;
  void ResetChanged() override;
  void Hide() override;
  bool HasControls() const override { return true; }
  long double MinimumWidthInches() const override { return 2.0L; }

  // The caption of a row's button: "3: Sand Layer Data".
  QString ButtonCaption(int row) const;
  // Replaces the row's object by a fresh copy of its template (or by what
  // OnInitRow supplies); the previous one is freed.
  void RebuildRow(int row);

  std::unique_ptr<TColumn> Clone() const override;
  void WriteData(TypedStream& stream) const override;
  bool SameDefinition(const TColumn& other) const override;
  static std::unique_ptr<TColumn> CreateFromStream(TypedStream& stream, const ColumnReadContext& context);

 protected:
  void InsertRows(int at, int count) override;
  void DeleteRow(int row) override;
  void SetUnits(int units) override;
  void Attached() override;

 private:
  friend class TGridTable;

  // What one row holds: a sub-table, an event-supplied object, or nothing.
  struct RowEntry {
    std::unique_ptr<TGridTable> table;
    std::unique_ptr<RowObject> object;
  };

  // Sets the number of template references to the item count of the
  // table's first column.
  void MatchTemplates();
  // Numbers every row's sub-table (row + 1) from `first` on and tells the
  // events of renumbered objects.
  void Renumber(int first);
  // Whether copying the template into a row of this column would nest
  // copies of one template inside each other without end.
  bool WouldNest(const TGridTable& template_table) const;
  int ItemOf(int row) const;

  std::vector<TemplateReference> templates_;
  std::vector<RowEntry> rows_;
};

}  // namespace orvex::shell
