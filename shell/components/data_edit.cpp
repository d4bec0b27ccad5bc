/*
 * Puts the headless numeric edit behind a QLineEdit. Enter runs the check at once; losing the
 * focus runs it through the EntryField hooks.
 */
#include "components/data_edit.h"

#include <memory>

#include <QFocusEvent>
#include <QKeyEvent>

namespace orvex::shell::gui {

TDataEdit::TDataEdit(QWidget* parent)
    : QLineEdit(parent), EntryField(*this, std::make_unique<shell::TDataEdit>()) {
  setText(Entry().Text());
}

void TDataEdit::SetHex(bool hex) { Model().SetHex(hex); }

void TDataEdit::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    // Enter is accepted here, so it never reaches a dialog's default button; the text is then
    // selected for the next entry.
    ValidateEntry();
    selectAll();
    event->accept();
    return;
  }
  const QString typed = event->text();
  if (typed.size() == 1 && shell::TDataEdit::AppendsToValue(typed.front()) && hasSelectedText() &&
      selectedText() == text()) {
    // Moving the caret to the end keeps the selected value and appends the operator to it instead
    // of replacing it.
    deselect();
    end(false);
  }
  QLineEdit::keyPressEvent(event);
}

void TDataEdit::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  FocusLeft(event->reason());
}

void TDataEdit::hideEvent(QHideEvent* event) {
  QLineEdit::hideEvent(event);
  Hidden();
}

void TDataEdit::changeEvent(QEvent* event) {
  QLineEdit::changeEvent(event);
  if (event->type() == QEvent::EnabledChange) EnabledChanged();
}

void TDataEdit::ShowFieldText(const QString& shown) {
  // Rewriting an equal text would lose the caret and the undo history.
  if (shown != text()) setText(shown);
}

}  // namespace orvex::shell::gui
