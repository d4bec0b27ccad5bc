#include "dialogs/prompts_notifier.h"

#include <QApplication>
#include <QCursor>

#include "components/user_prompts.h"

namespace orvex::shell::gui {

void PromptsNotifier::Information(const QString& text) { Prompts().Information(parent_, text); }

// A plain message box has a single OK button as well.
void PromptsNotifier::Message(const QString& text) { Prompts().Information(parent_, text); }

void PromptsNotifier::Warning(const QString& text) { Prompts().Warning(parent_, text); }

void PromptsNotifier::BusyCursor() { QApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }

void PromptsNotifier::RestoreCursor() { QApplication::restoreOverrideCursor(); }

}  // namespace orvex::shell::gui
