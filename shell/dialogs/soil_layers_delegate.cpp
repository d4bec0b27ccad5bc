/*
 * Supplies the controls that stay open over each cell of the soil layers table and wires each one
 * straight to the model. Each control is keyed by a persistent index, so it follows its row as
 * layers are inserted or deleted. LayerCellEdit turns focus changes and Enter into Entered and
 * Left signals: entering makes its row current, and leaving writes its text only when it was
 * edited. setEditorData fills each control from the model.
 */
#include "dialogs/soil_layers_delegate.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QPushButton>

#include "dialogs/dialog_texts.h"
#include "dialogs/entry_definition.h"
#include "dialogs/soil_layers_model.h"

namespace orvex::shell::gui {

void LayerCellEdit::focusInEvent(QFocusEvent* event) {
  TDataEdit::focusInEvent(event);
  emit Entered();
}

void LayerCellEdit::focusOutEvent(QFocusEvent* event) {
  TDataEdit::focusOutEvent(event);  // checks the entry first
  emit Left();
}

void LayerCellEdit::keyPressEvent(QKeyEvent* event) {
  TDataEdit::keyPressEvent(event);
  // Enter writes the number into the layer without leaving the entry.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) emit Left();
}

SoilLayersDelegate::SoilLayersDelegate(SoilLayersModel& model, QObject* parent)
    : QStyledItemDelegate(parent), model_(&model) {}

QWidget* SoilLayersDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                          const QModelIndex& index) const {
  // Copied into the lambdas below: it follows row moves, and isValid turns false once the row is
  // gone, so a control whose row was deleted writes nothing.
  const QPersistentModelIndex cell(index);
  SoilLayersModel* model = model_;
  switch (index.column()) {
    case SoilLayersModel::kEditColumn: {
      auto* button = new QPushButton(parent);
      // Qt makes createEditor const; the signal is the delegate's all the same.
      auto* self = const_cast<SoilLayersDelegate*>(this);
      connect(button, &QPushButton::clicked, self, [self, cell] {
        if (cell.isValid()) emit self->EditLayerClicked(cell.row());
      });
      return button;
    }
    case SoilLayersModel::kTypeColumn: {
      auto* list = new QComboBox(parent);
      // activated fires only on the user's choice and not on setCurrentIndex, so refilling the
      // list in setEditorData writes nothing.
      connect(list, &QComboBox::activated, this, [model, list, cell](int item) {
        if (cell.isValid()) model->SetSoilType(cell.row(), list->itemData(item).toInt());
      });
      return list;
    }
    default: {
      auto* entry = new LayerCellEdit(parent);
      const EntryDefinition definition = SoilLayersModel::Entry(index.column());
      entry->SetUnitsString(definition.units);
      entry->SetMaxVal(definition.max);
      entry->SetMinVal(definition.min);
      entry->setAlignment(Qt::AlignRight);
      connect(entry, &LayerCellEdit::Entered, this, [model, cell] {
        if (cell.isValid()) model->SetCurrentLayer(cell.row());
      });
      connect(entry, &LayerCellEdit::Left, this, [model, entry, cell] {
        // Untouched text is not written, so the full-precision number is not replaced by its
        // rounding. The text goes as a string, so the model evaluates it as an expression.
        if (cell.isValid() && entry->Edited()) model->setData(cell, entry->text());
      });
      return entry;
    }
  }
}

void SoilLayersDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
  const int row = index.row();
  if (auto* button = qobject_cast<QPushButton*>(editor)) {
    button->setText(dialog_texts::EditLayer(row + 1));
  } else if (auto* list = qobject_cast<QComboBox*>(editor)) {
    // The choices depend on the row's type (silt), so the list is rebuilt each time.
    list->clear();
    for (int type : model_->SoilTypeChoices(row)) list->addItem(dialog_texts::SoilTypeName(type), type);
    // findData gives -1 for a type that is not in the list, and that falls back to the first item.
    list->setCurrentIndex(std::max(0, list->findData(model_->SoilType(row))));
  } else if (auto* entry = qobject_cast<LayerCellEdit*>(editor)) {
    entry->SetUnits(model_->Units());
    entry->ShowValue(model_->Value(row, index.column()));
  }
}

// QObject's default filters nothing, so QStyledItemDelegate's own handling of keys and focus loss
// on editors is skipped.
bool SoilLayersDelegate::eventFilter(QObject* object, QEvent* event) { return QObject::eventFilter(object, event); }

void SoilLayersDelegate::setModelData(QWidget*, QAbstractItemModel*, const QModelIndex&) const {
  // The controls have written their values already (see above).
}

}  // namespace orvex::shell::gui
