#pragma once

#include <functional>
#include <optional>
#include <vector>

#include <QAbstractTableModel>
#include <QModelIndex>
#include <QString>
#include <QStringList>

#include "components/grid_table.h"

namespace orvex::shell {

class TColumn;

// A grid table as the table window shows it: one model column per visible
// column of the table, one model row per table row, the header lines above
// and the group numbers beside. Cells of columns without controls hold
// text that the user types; cells of enumeration and sub-table columns are
// operated through controls (a drop-down list, a button) that the window
// lays over them. While it exists the model is the table's view, so that
// the table's changes reach the window and typed whole numbers are checked
// against their column's range.
class GridTableModel : public QAbstractTableModel, public TableView {
  Q_OBJECT

 public:
  // Becomes the view of `table`; a window the table had open is closed.
  explicit GridTableModel(TGridTable& table, QObject* parent = nullptr);
  ~GridTableModel() override;

  // The table shown; none once the table closed its window (it is being
  // destroyed, or a sub-table's row was deleted).
  TGridTable* Table() const { return table_; }

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  // Display: the cell's text (a rejected entry as typed, an enumeration's
  // item, a sub-table button's caption). Edit: the typed text, or the
  // 1-based item of an enumeration.
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  // Horizontal: the header lines, one below the other. Vertical: the group
  // number of the row.
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  // Text cells: SetCellText. Enumeration cells: the 1-based item.
  bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

  // The table column shown at a model column.
  TColumn& ColumnAt(int column) const;
  // Whether the cells of a model column are operated through controls.
  bool HasControls(int column) const;
  // The number of header lines: the most of any shown column.
  int HeaderLineCount() const;
  // The text of the grid's top-left cell.
  QString TopLeft() const;

  // Widths in pixels, for a text measure of the window's font and its
  // resolution: a column is as wide as its widest header line plus two
  // blanks, and at least its column's minimum; the label column as wide as
  // the top-left text plus two blanks, and at least a third of an inch.
  using TextWidth = std::function<int(const QString&)>;
  int ColumnWidth(int column, const TextWidth& text_width, double dots_per_inch) const;
  int LabelWidth(const TextWidth& text_width, double dots_per_inch) const;

  // A typed entry that its column refused: it stays in its cell, as typed,
  // for the user to correct, and the cursor stays with it.
  struct Rejection {
    int row = 0;
    int column = 0;
    QString text;
    QString message;  // the column's message, for the information box
  };
  const std::optional<Rejection>& Rejected() const { return rejected_; }

  // The text typed into a cell, passed to its column. Accepted: the value
  // is stored, the table marked changed and every cell shows its stored
  // value again (a value may have changed others, as the top and bottom
  // depths of neighbouring layers). Refused: the text is kept as Rejected
  // and the stored value is left as it was. A text equal to what the cell
  // shows is accepted without storing it, so that passing through a cell
  // never rounds its value to the 8 digits it is shown with. Only the
  // rejected cell itself clears the rejection.
  bool SetCellText(int row, int column, const QString& text);
  // Checks the rejected entry again, as it stands; true when there is none
  // or it is accepted now.
  bool RecheckRejected();
  // Drops the rejected entry: its cell shows the stored value again (the
  // user took the entry back with Escape).
  void DiscardRejected();

  // The row buttons: one group of rows added at the end, inserted before
  // the group that holds `row`, or deleted with it; each marks the table
  // changed. Add and Insert do nothing at MaxRows, Delete at MinRows.
  // Insert and Delete raise GridError "Grid.Row not in valid range" when
  // `row` is not a row of the table.
  void AddRows();
  void InsertRowsAt(int row);
  void DeleteRowsAt(int row);

  // Reads the table again, for a change the table does not announce (a
  // column shown or hidden).
  void Reload() { TableChanged(); }

  // Where Enter takes the cursor from a text cell: the next row; from the
  // last row the first row of the next text column; from the last text
  // column the first row of the first. Cells with controls are passed over.
  QModelIndex NextOnEnter(const QModelIndex& from) const;

 signals:
  // The table's number, and so the window caption, changed.
  void WindowCaptionChanged();
  // The table let go of its window: the window must close.
  void CloseRequested();

 private:
  // TableView
  void TableChanged() override;
  void CellChanged(int column, int row) override;
  void CaptionChanged() override;
  void CloseView() override;

  void ReadColumns();
  bool IsCell(int row, int column) const;

  TGridTable* table_;
  std::vector<TColumn*> shown_;  // the visible columns, in order
  std::optional<Rejection> rejected_;
};

}  // namespace orvex::shell
