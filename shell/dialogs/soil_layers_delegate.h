#pragma once

#include <QStyledItemDelegate>

#include "components/data_edit.h"

namespace orvex::shell {

class SoilLayersModel;

namespace gui {

// The numeric entry laid over a number of the soil layers table: it tells
// when it is entered (its row becomes the current layer) and when it is
// left or Enter is pressed (its checked number goes into the layer).
class LayerCellEdit : public TDataEdit {
  Q_OBJECT

 public:
  using TDataEdit::TDataEdit;

 signals:
  void Entered();
  void Left();

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
};

// Makes the controls of the soil layers table that stay over its cells: the
// "Edit Layer n" button, the soil type list and the numeric entries. The
// controls write into the model themselves, as soon as a type is chosen or
// an entry is left; the view's own commit of editor data is not used.
class SoilLayersDelegate : public QStyledItemDelegate {
  Q_OBJECT

 public:
  SoilLayersDelegate(SoilLayersModel& model, QObject* parent = nullptr);

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  void setEditorData(QWidget* editor, const QModelIndex& index) const override;
  void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

 signals:
  void EditLayerClicked(int row);

 private:
  SoilLayersModel* model_;
};

}  // namespace gui
}  // namespace orvex::shell
