/*
 * Connects a QLineEdit to its TDataEdit model: the model holds the value and its checks, and the
 * widget copies text to and from it. ShowModel pushes model text to the field and label;
 * ValidateEntry and Number pull the typed text back into the model before asking it anything.
 */
#include "plot/data_edit_line.h"

#include <QKeyEvent>
#include <QLabel>

#include "components/assign_error.h"
#include "components/user_prompts.h"

namespace orvex::shell::gui {

DataEditLine::DataEditLine(QWidget* parent) : QLineEdit(parent) { ShowModel(); }

void DataEditLine::ShowModel() {
  setText(model_.Text());
  if (label_ != nullptr) label_->setText(model_.LabelText());
}

void DataEditLine::SetLabel(QLabel* label) {
  label_ = label;
  label_->setBuddy(this);
  ShowModel();
}

// The typed text goes to the model before the check, and the model's text is shown afterwards, so
// the field displays whatever form the check leaves.
bool DataEditLine::ValidateEntry() {
  model_.SetText(text());
  const EntryCheck check = model_.ProcessExit();
  setText(model_.Text());
  if (!check.valid) {
    Prompts().Information(this, check.message);
    setFocus();
  }
  return check.valid;
}

// When the text cannot be evaluated, the model's minimum is returned instead of the exception
// passing out.
long double DataEditLine::Number() {
  model_.SetText(text());
  try {
    return model_.Number();
  } catch (const EAssignError&) {
    return model_.MinVal();
  }
}

void DataEditLine::keyPressEvent(QKeyEvent* event) {
  // Enter is accepted and not passed on, so it stops here instead of reaching a parent dialog's
  // default button.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    ValidateEntry();
    selectAll();
    event->accept();
    return;
  }
  // With the whole text selected, a key that appends to the value moves the caret to the end
  // instead of replacing the text.
  if (hasSelectedText() && selectedText() == text() && !event->text().isEmpty() &&
      TDataEdit::AppendsToValue(event->text().front())) {
    deselect();
    end(false);
  }
  QLineEdit::keyPressEvent(event);
}

}  // namespace orvex::shell::gui
