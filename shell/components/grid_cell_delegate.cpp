/*
 * Builds the control for each cell of a table window from the kind of column at that index: a
 * drop-down list for enumeration columns, a button for sub-table columns and a frameless line
 * editor for everything else. setEditorData stamps every control with its cell's row and column as
 * dynamic properties, and the button click and focus signals read those back. The model's
 * enumeration value counts from 1, while list positions count from 0, so both directions shift by
 * one.
 */
#include "components/grid_cell_delegate.h"

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include "components/enum_column.h"
#include "components/grid_table_model.h"
#include "components/table_column.h"

namespace orvex::shell::gui {

namespace {

// Where a control stands; kept on the control, whose cell moves with
// inserted and deleted rows.
const char* const kRowProperty = "gridRow";
const char* const kColumnProperty = "gridColumn";

// Lines a drop-down list shows when it opens.
constexpr int kDroppedLines = 11;

}  // namespace

GridCellDelegate::GridCellDelegate(GridTableModel& model, QObject* parent)
    : QStyledItemDelegate(parent), model_(model) {}

QWidget* GridCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                        const QModelIndex& index) const {
  (void)option;
  const TColumn& column = model_.ColumnAt(index.column());
  if (const auto* items = dynamic_cast<const TEnumColumn*>(&column)) {
    auto* list = new QComboBox(parent);
    list->addItems(items->Items());
    list->setMaxVisibleItems(kDroppedLines);
    list->setFocusPolicy(Qt::StrongFocus);
    // A choice in the list is written to the model at once instead of waiting for the editor to
    // close; the const_cast is there because createEditor is const but emitting needs a non-const
    // delegate.
    connect(list, &QComboBox::activated, this, [this, list] {
      emit const_cast<GridCellDelegate*>(this)->commitData(list);
    });
    return list;
  }
  if (dynamic_cast<const TTableColumn*>(&column) != nullptr) {
    auto* button = new QPushButton(parent);
    // The button never takes the focus from a cell being typed into; the
    // window checks that cell before it opens the sub-table.
    button->setFocusPolicy(Qt::NoFocus);
    connect(button, &QPushButton::clicked, this, [this, button] {
      // Row and column are read from the properties at click time, so the click names the cell
      // last stamped by setEditorData rather than the cell the button was created for.
      emit const_cast<GridCellDelegate*>(this)->ButtonClicked(button->property(kRowProperty).toInt(),
                                                               button->property(kColumnProperty).toInt());
    });
    return button;
  }
  auto* editor = new QLineEdit(parent);
  editor->setFrame(false);
  return editor;
}

void GridCellDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
  editor->setProperty(kRowProperty, index.row());
  editor->setProperty(kColumnProperty, index.column());
  if (auto* list = qobject_cast<QComboBox*>(editor)) {
    // Signals are blocked so that positioning the list emits none of its change signals.
    const QSignalBlocker blocker(list);
    // Example: a stored value of 3 selects list position 2, and a stored 0 gives position -1,
    // which means no selection.
    list->setCurrentIndex(index.data(Qt::EditRole).toInt() - 1);
  } else if (auto* button = qobject_cast<QPushButton*>(editor)) {
    button->setText(index.data(Qt::DisplayRole).toString());
  } else if (auto* line = qobject_cast<QLineEdit*>(editor)) {
    line->setText(index.data(Qt::EditRole).toString());
  }
}

void GridCellDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const {
  if (auto* list = qobject_cast<QComboBox*>(editor)) {
    // Position 2 is stored as 3, and no selection (-1) is stored as 0.
    model->setData(index, list->currentIndex() + 1);
  } else if (auto* line = qobject_cast<QLineEdit*>(editor)) {
    model->setData(index, line->text());
  }
}

void GridCellDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                            const QModelIndex& index) const {
  (void)index;
  editor->setGeometry(option.rect);
}

bool GridCellDelegate::eventFilter(QObject* object, QEvent* event) {
  auto* editor = qobject_cast<QWidget*>(object);
  // Lists report only when they take the focus, and every event passes on unconsumed.
  if (auto* list = qobject_cast<QComboBox*>(object)) {
    if (event->type() == QEvent::FocusIn) {
      emit ControlEntered(list->property(kRowProperty).toInt(), list->property(kColumnProperty).toInt());
    }
    // A list is never closed like an editor; it lives over its cell.
    return false;
  }
  // Returning true swallows the key, so the base filter cannot commit and close the editor on its
  // own; the window receives the signal and moves the cursor.
  if (editor != nullptr && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      emit EnterPressed(editor);
      return true;
    }
    if (key == Qt::Key_Escape) {
      emit EscapePressed(editor);
      return true;
    }
  }
  // All other events, such as Tab or the loss of focus, get the base delegate's handling.
  return QStyledItemDelegate::eventFilter(object, event);
}

}  // namespace orvex::shell::gui
