#pragma once

#include <QLineEdit>

#include "components/data_edit_model.h"
#include "components/entry_field.h"

namespace orvex::shell::gui {

// The numeric edit field of the input dialogs: a line edit over the
// headless TDataEdit. It accepts an expression, checks it when it is left
// or Enter is pressed (then shows the value), tells the user in an
// information box what is wrong and takes the focus back. After Enter the
// whole text is selected, and an operator typed then is appended to the
// value ("*2" after Enter on "3" gives "3*2"); Enter goes no further, so it
// never presses a dialog's default button.
class TDataEdit : public QLineEdit, public EntryField {
  Q_OBJECT

 public:
  explicit TDataEdit(QWidget* parent = nullptr);

  // Numbers shown as "$" followed by at least four hexadecimal digits.
  bool Hex() const { return Model().Hex(); }
  void SetHex(bool hex);
  // The value as the field shows it (see the headless TDataEdit).
  QString FormatNumber(long double value) const { return Model().FormatNumber(value); }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void changeEvent(QEvent* event) override;

  QString FieldText() const override { return text(); }
  void ShowFieldText(const QString& text) override;
  void SelectFieldText() override { selectAll(); }

 private:
  shell::TDataEdit& Model() { return static_cast<shell::TDataEdit&>(Entry()); }
  const shell::TDataEdit& Model() const { return static_cast<const shell::TDataEdit&>(Entry()); }
};

}  // namespace orvex::shell::gui
