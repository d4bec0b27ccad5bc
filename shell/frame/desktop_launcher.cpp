/*
 * Routes every hand-off to other programs through one replaceable DesktopLauncher. Launcher
 * returns the installed object or a function-local SystemLauncher, and OpenInEditor chooses
 * between starting the editor and opening the file with the desktop.
 */
#include "frame/desktop_launcher.h"

#include <QDesktopServices>
#include <QProcess>

namespace orvex::shell::gui {

namespace {

DesktopLauncher* installed = nullptr;

}  // namespace

bool SystemLauncher::StartDetached(const QString& program, const QStringList& arguments) {
  // The path goes to the program as one argument, never through a shell.
  return QProcess::startDetached(program, arguments);
}

bool SystemLauncher::OpenUrl(const QUrl& url) { return QDesktopServices::openUrl(url); }

DesktopLauncher& Launcher() {
  static SystemLauncher system;
  return installed != nullptr ? *installed : system;
}

// Only the pointer is kept, so the caller must keep the object alive until it installs nullptr or
// another launcher.
void SetLauncher(DesktopLauncher* launcher) { installed = launcher; }

bool OpenInEditor(const QString& editor, const QString& path) {
  if (editor.trimmed().isEmpty()) return Launcher().OpenUrl(QUrl::fromLocalFile(path));
  return Launcher().StartDetached(editor, {path});
}

}  // namespace orvex::shell::gui
