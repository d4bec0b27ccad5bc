#pragma once

#include <QLineEdit>

#include "components/data_edit_model.h"

class QLabel;

namespace orvex::shell::gui {

// A one-line numeric entry bound to the headless numeric edit field
// (orvex::shell::TDataEdit): an expression typed here is checked on Enter
// and by ValidateEntry, a failure is told in an information box and the
// focus comes back. It stands in for the numeric edit widget of the
// components library, which the save-attributes dialog will use in its
// place once that widget exists.
class DataEditLine : public QLineEdit {
  Q_OBJECT

 public:
  explicit DataEditLine(QWidget* parent);

  // Configure the field through its model, then call ShowModel().
  TDataEdit& Model() { return model_; }
  // Shows the model's text, and its caption and units on the label.
  void ShowModel();
  void SetLabel(QLabel* label);

  // Checks the typed entry as when the field is left; false after the
  // message has been shown and the focus put back.
  bool ValidateEntry();
  // The value of a valid entry.
  long double Number();

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  TDataEdit model_;
  QLabel* label_ = nullptr;
};

}  // namespace orvex::shell::gui
