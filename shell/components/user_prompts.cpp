/*
 * Routes every user prompt through a replaceable UserPrompts object. DesktopPrompts hands each
 * request to the standard Qt message box, file dialog or printer dialog, and titles the message
 * boxes with the application's name. Message texts first pass through DisplayText to normalize
 * line breaks. Prompts() returns the object installed with SetPrompts, or a shared DesktopPrompts
 * when none is installed.
 */
#include "components/user_prompts.h"

#include <QApplication>
#include <QFileDialog>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>

namespace orvex::shell::gui {

namespace {

// Not owned; nullptr means the desktop prompts are used.
UserPrompts* installed = nullptr;

// Falls back to the application name when no display name was set.
QString BoxTitle() {
  const QString name = QApplication::applicationDisplayName();
  return name.isEmpty() ? QApplication::applicationName() : name;
}

}  // namespace

QString DisplayText(const QString& text) {
  QString shown = text;
  // CR LF pairs are replaced first so that each pair becomes one line feed rather than two.
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  shown.replace(u'\r', u'\n');
  return shown;
}

void DesktopPrompts::Information(QWidget* parent, const QString& text) {
  QMessageBox::information(parent, BoxTitle(), DisplayText(text), QMessageBox::Ok);
}

void DesktopPrompts::Warning(QWidget* parent, const QString& text) {
  QMessageBox::warning(parent, BoxTitle(), DisplayText(text), QMessageBox::Ok);
}

QMessageBox::StandardButton DesktopPrompts::Question(QWidget* parent, const QString& text,
                                                     QMessageBox::StandardButtons buttons) {
  return QMessageBox::question(parent, BoxTitle(), DisplayText(text), buttons);
}

QString DesktopPrompts::OpenFileName(QWidget* parent, const QString& title, const QString& directory,
                                     const QString& filter, QString* selected_filter) {
  return QFileDialog::getOpenFileName(parent, title, directory, filter, selected_filter);
}

QString DesktopPrompts::SaveFileName(QWidget* parent, const QString& title, const QString& proposed,
                                     const QString& filter, QString* selected_filter) {
  // The standard dialog asks before overwriting an existing file.
  return QFileDialog::getSaveFileName(parent, title, proposed, filter, selected_filter);
}

// The dialog works on `printer` itself, so settings the user accepts stay in that printer.
bool DesktopPrompts::ConfirmPrint(QWidget* parent, QPrinter& printer) {
  QPrintDialog dialog(&printer, parent);
  return dialog.exec() == QDialog::Accepted;
}

bool DesktopPrompts::PageSetup(QWidget* parent, QPrinter& printer) {
  QPageSetupDialog dialog(&printer, parent);
  return dialog.exec() == QDialog::Accepted;
}

// The desktop object is created on the first call. `installed` is checked on every call, so
// SetPrompts takes effect for the next prompt.
UserPrompts& Prompts() {
  static DesktopPrompts desktop;
  return installed != nullptr ? *installed : desktop;
}

void SetPrompts(UserPrompts* prompts) { installed = prompts; }

}  // namespace orvex::shell::gui
