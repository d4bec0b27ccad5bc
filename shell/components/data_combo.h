#pragma once

#include <QComboBox>
#include <QStringList>

#include "components/data_combo_model.h"
#include "components/entry_field.h"

namespace orvex::shell::gui {

// The numeric combo field of the input dialogs: an editable combo box over
// the headless TDataCombo, whose list entries each stand for a number
// (Values, parallel to the items). Only the characters of a number can be
// typed (digits, "-", ".", "E"; a typed "e" becomes "E"). The text is
// checked when the field is left, with the same messages and focus rule as
// the numeric edit field; choosing an entry and reading Number puts the
// entry's value into the text.
class TDataCombo : public QComboBox, public EntryField {
  Q_OBJECT

 public:
  explicit TDataCombo(QWidget* parent = nullptr);

  // Entry i is the numeric text that item i stands for.
  const QStringList& Values() const { return Model().Values(); }
  void SetValues(const QStringList& values) { Model().SetValues(values); }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void changeEvent(QEvent* event) override;

  QString FieldText() const override { return currentText(); }
  void ShowFieldText(const QString& text) override;
  void SelectFieldText() override;
  void PrepareEntry() override;

 private:
  shell::TDataCombo& Model() { return static_cast<shell::TDataCombo&>(Entry()); }
  const shell::TDataCombo& Model() const { return static_cast<const shell::TDataCombo&>(Entry()); }
};

}  // namespace orvex::shell::gui
