#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include <QString>
#include <QStringList>

namespace orvex::shell {

class TColumn;
class TGridTable;
class TypedStream;

// An object that a row of a sub-table column holds when no template gives
// it a sub-table: supplied and looked after by the table's events.
class RowObject {
 public:
  virtual ~RowObject() = default;
};

// The handle of one cell, through which program code reads and writes grid
// values. It holds only its column; its row is its position in the column,
// found at each call, so it follows the cell when rows are inserted or
// deleted above it. A handle is valid until its row is deleted.
class TData {
 public:
  explicit TData(TColumn& column) : column_(&column) {}

  TColumn& Column() const { return *column_; }
  int Row() const;

  TGridTable* Table() const;  // the sub-table of a sub-table column's row
  long double Float() const;
  void SetFloat(long double value) const;
  std::int32_t Int() const;
  void SetInt(std::int32_t value) const;
  QString Text() const;
  void SetText(const QString& text) const;

 private:
  TColumn* column_;
};

// A typed column of a grid table: it owns the values of its rows, shows them
// as text, accepts typed text, streams its definition and converts its
// values when the table's unit system changes. A column belongs to exactly
// one table, which adds and removes its rows; asking a column for data of a
// kind it does not hold raises GridError "Data of wrong type".
class TColumn {
 public:
  TColumn(const TColumn&) = delete;
  TColumn& operator=(const TColumn&) = delete;
  virtual ~TColumn();

  TGridTable* Table() const { return table_; }
  // Position in the table, -1 before the column is added to one.
  int Index() const;
  int RowCount() const { return static_cast<int>(cells_.size()); }
  TData& Cell(int row) const;
  int RowOf(const TData& cell) const;

  // Header lines shown above the column.
  const QStringList& Headers() const { return headers_; }
  void SetHeaders(const QStringList& headers) { headers_ = headers; }
  int HeaderCount() const { return static_cast<int>(headers_.size()); }
  virtual QString GetHeader(int line) const;

  // Hidden columns keep their values but are not shown for editing.
  bool Visible() const { return visible_; }
  void SetVisible(bool visible) { visible_ = visible; }
  // A value stored in any row goes into every row of that row's group.
  bool Grouped() const { return grouped_; }
  void SetGrouped(bool grouped) { grouped_ = grouped; }

  virtual TGridTable* GetTable(int row) const;
  virtual RowObject* GetObject(int row) const;
  virtual long double GetFloat(int row) const;
  virtual void SetFloat(int row, long double value);
  virtual std::int32_t GetInt(int row) const;
  virtual void SetInt(int row, std::int32_t value);
  virtual QString GetText(int row) const;
  // Typed text of the cell being left in the table window; a text that the
  // column cannot accept raises EAssignError and leaves the value as it was.
  virtual void SetText(int row, const QString& text);

  // Whether a sub-table reports a change.
  virtual bool GetChanged() const { return false; }
  virtual void ResetChanged() {}
  // Closes the editing windows of the column's sub-tables.
  virtual void Hide() {}
  // Whether the column's cells are operated through controls placed over
  // the grid (drop-down lists, buttons) rather than typed.
  virtual bool HasControls() const { return false; }
  // The least width of the column in the table window, in inches; the
  // window shows at least the widest header line plus two blanks.
  virtual long double MinimumWidthInches() const = 0;

  // The number of the table's row groups; 1 outside a table.
  int RowGroup() const;

  // A new column of the same kind and definition, without rows.
  virtual std::unique_ptr<TColumn> Clone() const = 0;
  // Writes the definition: header lines, Visible and Grouped, then the
  // kind's own fields.
  virtual void WriteData(TypedStream& stream) const;
  // Whether the other column is of the same kind with the same definition.
  virtual bool SameDefinition(const TColumn& other) const;

 protected:
  TColumn() = default;

  // Row storage: every kind inserts its own values for the new rows, then
  // calls the base to insert the handles; likewise for deletion.
  virtual void InsertRows(int at, int count);
  virtual void DeleteRow(int row);
  // Converts the values from the table's unit system to `units`.
  virtual void SetUnits(int units) { (void)units; }
  // Called once the column belongs to a table and holds its rows.
  virtual void Attached() {}

  void ReadCommon(TypedStream& stream);
  void CopyDefinitionTo(TColumn& clone) const;
  void CheckRow(int row) const;
  // The rows a value stored into `row` goes to: the row's group when the
  // column is Grouped, otherwise the row alone (first, one past last).
  std::pair<int, int> StoredRows(int row) const;
  // Tells the table that a row's value changed.
  void ReportChanged(int row);
  [[noreturn]] static void WrongType();

 private:
  friend class TGridTable;

  TGridTable* table_ = nullptr;
  std::vector<std::unique_ptr<TData>> cells_;
  QStringList headers_;
  bool visible_ = true;
  bool grouped_ = false;
};

}  // namespace orvex::shell
