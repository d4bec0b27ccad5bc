/*
 * Puts the headless numeric combo behind an editable QComboBox. Keys pass through the model's
 * FilterKey, and focus, hide and enable events reach the EntryField hooks after Qt's own handling.
 * The combo's items are copied into the model before each use of it.
 */
#include "components/data_combo.h"

#include <memory>

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace orvex::shell::gui {

TDataCombo::TDataCombo(QWidget* parent)
    : QComboBox(parent), EntryField(*this, std::make_unique<shell::TDataCombo>()) {
  setEditable(true);
  // A typed number is a value, not a new list entry.
  setInsertPolicy(QComboBox::NoInsert);
  // Starts with whatever text the new model holds.
  setEditText(Entry().Text());
}

void TDataCombo::keyPressEvent(QKeyEvent* event) {
  const QString typed = event->text();
  // Keys without a character (arrows, Tab, Delete, shortcuts) keep their
  // usual meaning; characters are filtered.
  if (typed.size() == 1 && (typed.front().isPrint() || typed.front() == u'\b')) {
    const std::optional<QChar> passed = shell::TDataCombo::FilterKey(typed.front());
    // A refused key is accepted, so it goes no further and types nothing.
    if (!passed) {
      event->accept();
      return;
    }
    if (*passed != typed.front()) {
      // A changed key, such as e turned into E, is sent on as a new event carrying the new text,
      // and that event's acceptance is copied back to the original.
      QKeyEvent upper(event->type(), event->key(), event->modifiers(), QString(*passed), event->isAutoRepeat(),
                      static_cast<quint16>(event->count()));
      QComboBox::keyPressEvent(&upper);
      event->setAccepted(upper.isAccepted());
      return;
    }
  }
  QComboBox::keyPressEvent(event);
}

void TDataCombo::focusOutEvent(QFocusEvent* event) {
  QComboBox::focusOutEvent(event);
  FocusLeft(event->reason());
}

void TDataCombo::hideEvent(QHideEvent* event) {
  QComboBox::hideEvent(event);
  Hidden();
}

void TDataCombo::changeEvent(QEvent* event) {
  QComboBox::changeEvent(event);
  if (event->type() == QEvent::EnabledChange) EnabledChanged();
}

void TDataCombo::ShowFieldText(const QString& shown) {
  if (shown != currentText()) setEditText(shown);
}

void TDataCombo::SelectFieldText() {
  if (lineEdit() != nullptr) lineEdit()->selectAll();
}

void TDataCombo::PrepareEntry() {
  QStringList items;
  items.reserve(count());
  // Copied each time so that NumericText matches the text against the list as it is now.
  for (int i = 0; i < count(); ++i) items << itemText(i);
  Model().SetItems(items);
  EntryField::PrepareEntry();
}

}  // namespace orvex::shell::gui
