#include "frame/prompt_notifier.h"

#include <QApplication>
#include <QCursor>

#include "components/user_prompts.h"

namespace orvex::shell::gui {

void PromptNotifier::Information(const QString& text) { Prompts().Information(parent_, text); }

// A plain message box is an information box without its icon; the text is
// what matters.
void PromptNotifier::Message(const QString& text) { Prompts().Information(parent_, text); }

void PromptNotifier::Warning(const QString& text) { Prompts().Warning(parent_, text); }

void PromptNotifier::BusyCursor() { QApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }

void PromptNotifier::RestoreCursor() { QApplication::restoreOverrideCursor(); }

}  // namespace orvex::shell::gui
