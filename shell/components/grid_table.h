#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include <QString>

#include "components/grid_column.h"

namespace orvex::shell {

class GridRegistry;
class TypedStream;

// What the editing window of a table is told by its table; implemented by
// the window, which attaches itself while it is open.
class TableView {
 public:
  virtual ~TableView() = default;
  // Rows, columns, units or the whole content changed: refill everything.
  virtual void TableChanged() = 0;
  // One stored value changed: rewrite that cell.
  virtual void CellChanged(int column, int row) = 0;
  // The table's number changed: the caption is WindowCaption() again.
  virtual void CaptionChanged() = 0;
  // The table asks the window to close; the table has already let go of it.
  virtual void CloseView() = 0;
};

// The events through which the owner of a table looks after the objects of
// sub-table column rows that have no template. Each receives the table and
// the column's index; any may be left empty.
struct TableEvents {
  std::function<void(TGridTable&, int column, int row, RowObject* data)> OnButtonClick;
  std::function<void(TGridTable&, int column, int row, RowObject* data, QString& caption)> OnGetButtonCaption;
  std::function<void(TGridTable&, int column, int row, RowObject* data, bool& changed)> OnGetChanged;
  std::function<void(TGridTable&, int column, int row, RowObject* data)> OnHide;
  // Supplies the object of a new row; enum_type is the row's item of the
  // first column, 1 when that column is not an enumeration.
  std::function<void(TGridTable&, int column, int row, int enum_type, std::unique_ptr<RowObject>& data)> OnInitRow;
  std::function<void(TGridTable&, int column, int row, RowObject* data)> OnResetChanged;
  // An object was created or renumbered.
  std::function<void(TGridTable&, int column, RowObject* data, int row)> OnSetRow;
  std::function<void(TGridTable&, int column, int row, RowObject* data, int units)> OnSetUnits;
};

// A table of typed columns with a variable number of rows: the soil layers,
// the layer data by soil type, the cross-section areas, the depths of the
// load-transfer curves. It holds its caption, row limits and comments, is
// listed in its registry under an identifier by which sub-table columns find
// their templates, converts its values when the unit system changes, and
// keeps a changed flag for the document. Its editing window is a separate
// widget that attaches itself as the table's view.
class TGridTable {
 public:
  // A top-level table, in English units, listed in `registry`, which must
  // outlive it.
  explicit TGridTable(GridRegistry& registry);
  TGridTable(const TGridTable&) = delete;
  TGridTable& operator=(const TGridTable&) = delete;
  ~TGridTable();

  // A sub-table of `owner`, copied from a template: its caption, comments,
  // top-left text, row limits and a clone of each column, in the owner's
  // unit system, with MinRows rows and the given number.
  static std::unique_ptr<TGridTable> CopyOfTemplate(const TGridTable& template_table, TGridTable& owner,
                                                    int number);

  // Most rows a table may have; far beyond any table of a project.
  static constexpr int kMaxRowCount = 100000;

  GridRegistry* Registry() const { return registry_; }
  // The table that owns this one through a sub-table column; none for a
  // top-level table.
  TGridTable* Owner() const { return owner_; }

  // Text shown under the buttons of the editing window.
  const QString& Comments() const { return comments_; }
  void SetComments(const QString& comments) { comments_ = comments; }
  // Identity by which sub-table columns name their templates. A new table
  // takes the next free number of its registry; taking a number another
  // table has gives that table this table's previous number. Negative
  // values are ignored.
  int Identifier() const { return identifier_; }
  void SetIdentifier(int identifier);
  const QString& Caption() const { return caption_; }
  void SetCaption(const QString& caption) { caption_ = caption; }
  // Upper row limit of the editing window's Add and Insert; 0 for none.
  int MaxRows() const { return max_rows_; }
  void SetMaxRows(int rows);
  // Lower row limit; the editing window never shows fewer rows. Values
  // below 1 raise GridError "Value must be greater than 0" (while loading
  // they store 1).
  int MinRows() const { return min_rows_; }
  void SetMinRows(int rows);
  // Used only when reading the older form of sub-table column definitions.
  bool HardwiredButton() const { return hardwired_button_; }
  void SetHardwiredButton(bool hardwired) { hardwired_button_ = hardwired; }
  // Rows are added, inserted and deleted in groups of this size (at least 1).
  int RowGroup() const { return row_group_; }
  void SetRowGroup(int rows);
  // Text of the grid's top-left cell.
  const QString& TopLeft() const { return top_left_; }
  void SetTopLeft(const QString& text) { top_left_ = text; }
  TableEvents& Events() { return events_; }

  // While a definition is being restored, MinRows accepts values below 1.
  void SetLoading(bool loading) { loading_ = loading; }

  // Columns, in order; hidden columns keep their values.
  int ColumnCount() const { return static_cast<int>(columns_.size()); }
  TColumn& Columns(int index) const;
  int VisibleColumnCount() const;
  TColumn& VisibleColumn(int index) const;
  int IndexOfColumn(const TColumn* column) const;
  // Adds a column at the end, with as many rows as the table has. A column
  // after a TopDepth column must be a TFloatColumn.
  TColumn& AddColumn(std::unique_ptr<TColumn> column);
  template <class Column>
  Column& AddColumn() {
    static_assert(std::is_base_of_v<TColumn, Column>);
    return static_cast<Column&>(AddColumn(std::make_unique<Column>()));
  }

  // Rows. SetRowCount takes negative counts as 0 and rounds a count that is
  // not a multiple of RowGroup up to the next multiple; more than
  // kMaxRowCount rows raise GridError.
  int RowCount() const { return row_count_; }
  void SetRowCount(int rows);
  TData& Cells(int column, int row) const;
  // One group of rows at the end, before the group that holds `row`
  // (0 .. RowCount), or instead of the group that holds `row`.
  void AddRows();
  void InsertRowsAt(int row);
  void DeleteRowsAt(int row);
  // What the editing window offers: the row buttons only when the limits
  // differ; Add and Insert below MaxRows; Delete above MinRows.
  bool ShowsRowButtons() const { return min_rows_ != max_rows_; }
  bool CanAddRows() const { return max_rows_ == 0 || row_count_ < max_rows_; }
  bool CanDeleteRows() const { return min_rows_ < row_count_; }

  // Unit system: 1 English, 2 S.I. (3 shows unit codes and converts
  // nothing). Changing it converts every float column, sub-tables included.
  int Units() const { return units_; }
  void SetUnits(int units);

  // Whether the table, or a sub-table of it, was changed in its window.
  bool GetChanged() const;
  void ResetChanged();
  // True marks the table changed; False resets it as ResetChanged.
  void SetChanged(bool changed);

  // Number within the owner: 0 for a top-level table, row + 1 for a
  // sub-table. NumberChain is the owner's chain, then " " and the number
  // when it is not 0; the window caption is Caption + " " + NumberChain
  // ("Sand Layer Data  3").
  int Number() const { return number_; }
  void SetNumber(int number);
  QString NumberChain() const;
  QString WindowCaption() const;

  // The column definitions ("Col"): the column count, then for every column
  // its registered stream key and its definition. Reading replaces all
  // columns at once, or none when it fails with GridError: "Error reading
  // column count", or "Error occured when creating column %d: %s" with the
  // reason ("Error Column Class not defined" for a key that is not
  // registered).
  void WriteColumns(TypedStream& stream) const;
  void ReadColumns(TypedStream& stream);

  // The editing window, while it is open. IsEditing tells the columns that
  // typed values are checked as the user types them.
  void AttachView(TableView* view) { view_ = view; }
  void DetachView() { view_ = nullptr; }
  TableView* View() const { return view_; }
  bool IsEditing() const { return view_ != nullptr; }
  // Closes the editing window and those of all sub-tables.
  void CloseForm();

  // The template this table was copied from (its identifier at the time);
  // -1 for a table that is no copy.
  int Origin() const { return origin_; }

  // Called by the columns.
  void ValueChanged(TColumn& column, int row);
  void ItemsChanged(TColumn& column);
  // Number of template references of a sub-table column: the item count
  // of the first column when it is an enumeration, otherwise 1.
  int TemplateCount() const;

 private:
  friend class GridRegistry;

  TGridTable(GridRegistry* registry, TGridTable* owner);
  void InsertInColumns(int at, int count);
  void DeleteFromColumns(int row, int count);
  void CheckTopDepthPairs(const std::vector<std::unique_ptr<TColumn>>& columns) const;
  void Attach(std::unique_ptr<TColumn> column);
  void NotifyTableChanged();

  GridRegistry* registry_;
  TGridTable* owner_;
  QString comments_;
  int identifier_ = -1;
  QString caption_;
  int max_rows_ = 0;
  int min_rows_ = 1;
  bool hardwired_button_ = false;
  int row_group_ = 1;
  QString top_left_;
  TableEvents events_;
  bool loading_ = false;

  int row_count_ = 0;
  int units_ = 1;
  int number_ = 0;
  bool changed_ = false;
  int origin_ = -1;
  std::vector<std::unique_ptr<TColumn>> columns_;
  TableView* view_ = nullptr;
};

}  // namespace orvex::shell
