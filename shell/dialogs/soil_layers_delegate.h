#pragma once

#include <QStyledItemDelegate>

#include "components/data_edit.h"
#include "dialogs/shown_numbers.h"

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

  // Shows the layer's number; while its text stays as shown the entry
  // holds that very number (an entry shows 18 digits, fewer than a number
  // holds), and it is not written back.
  void ShowValue(long double value) {
    shown_.Show(*this, value);
    shown_text_ = text();
  }
  long double Value() { return shown_.Read(*this); }
  // Whether the user changed the text since the number was shown.
  bool Edited() const { return text() != shown_text_; }

 signals:
  void Entered();
  void Left();

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  ShownNumbers shown_;
  QString shown_text_;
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

 protected:
  // The controls stay over their cells and behave as the dialog's other
  // controls: the view's handling of Tab, Enter, Escape and focus loss for
  // editors being typed in (commit, close, move on) does not apply.
  bool eventFilter(QObject* object, QEvent* event) override;

 signals:
  void EditLayerClicked(int row);

 private:
  SoilLayersModel* model_;
};

}  // namespace gui
}  // namespace orvex::shell
