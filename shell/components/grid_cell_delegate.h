#pragma once

#include <QStyledItemDelegate>

namespace orvex::shell {
class GridTableModel;
}

namespace orvex::shell::gui {

// The controls of a table window's cells: a one-line editor for typed
// cells, a drop-down list (kept open over its cell) for enumeration cells,
// a button (likewise) for sub-table cells. Enter and Escape in a typed
// cell's editor are passed to the window, which decides where the cursor
// goes.
class GridCellDelegate : public QStyledItemDelegate {
  Q_OBJECT

 public:
  GridCellDelegate(GridTableModel& model, QObject* parent);

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override;
  void setEditorData(QWidget* editor, const QModelIndex& index) const override;
  void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
  void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const override;

 signals:
  // Enter or Escape in the editor of a typed cell.
  void EnterPressed(QWidget* editor);
  void EscapePressed(QWidget* editor);
  // A sub-table button was clicked.
  void ButtonClicked(int row, int column);
  // A drop-down list took the focus: its cell's row becomes the cursor's.
  void ControlEntered(int row, int column);

 protected:
  bool eventFilter(QObject* object, QEvent* event) override;

 private:
  GridTableModel& model_;
};

}  // namespace orvex::shell::gui
