#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QRadioButton>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QTest>

#include "dialog_test_host.h"
#include "dialogs/input_dialog.h"

namespace orvex::shell::test {

// Lets queued work run: messages of entries left with a wrong value are
// shown once the focus change is over, closed windows are deleted later.
inline void Settle() {
  for (int i = 0; i < 3; ++i) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
  }
}

// Shows the host's main window and makes it the active window, so that the
// dialogs receive focus and activation as on a desktop.
inline bool ShowHost(DialogTestHost& host) {
  host.window.show();
  QApplication::setActiveWindow(&host.window);
  return QTest::qWaitForWindowActive(&host.window);
}

// Types into a field as a user does: focus, select what is there, type.
// The field is checked when the focus leaves it or Enter is pressed.
inline void TypeInto(QLineEdit* field, const QString& text) {
  field->setFocus(Qt::TabFocusReason);
  field->selectAll();
  QTest::keyClicks(field, text);
}

// Types into a numeric entry and presses Enter, which checks it.
inline void Enter(QLineEdit* field, const QString& text) {
  TypeInto(field, text);
  QTest::keyClick(field, Qt::Key_Return);
}

// Clicks a button; a radio button or check box on its indicator, since the
// rest of a wide one does not take clicks.
inline void Click(QAbstractButton* button) {
  const bool indicator = qobject_cast<QRadioButton*>(button) != nullptr || qobject_cast<QCheckBox*>(button) != nullptr;
  const QPoint at = indicator ? QPoint(8, button->height() / 2) : button->rect().center();
  QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, at);
  Settle();
}

// Closes a dialog as the user does, by its window's close button.
inline void CloseWindow(gui::InputDialog* dialog) {
  if (auto* window = qobject_cast<QMdiSubWindow*>(dialog->parentWidget())) {
    window->close();
  } else {
    dialog->close();
  }
  Settle();
}

}  // namespace orvex::shell::test
