#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

namespace orvex::shell::gui {

// How the program hands files and pages to other programs: it starts the
// user's text editor with a file, and opens documents and web pages with the
// desktop's default applications. The program uses the desktop; a test
// installs its own object, so that no test ever starts another program.
class DesktopLauncher {
 public:
  virtual ~DesktopLauncher() = default;

  // Starts `program` with `arguments` and does not wait for it; false when
  // it could not be started.
  virtual bool StartDetached(const QString& program, const QStringList& arguments) = 0;
  // Opens a file or a page with the desktop's default application; false
  // when the desktop could not.
  virtual bool OpenUrl(const QUrl& url) = 0;
};

// The desktop's own: QProcess and QDesktopServices.
class SystemLauncher : public DesktopLauncher {
 public:
  bool StartDetached(const QString& program, const QStringList& arguments) override;
  bool OpenUrl(const QUrl& url) override;
};

// The launcher in use: the system's unless a test installed another.
DesktopLauncher& Launcher();
// Installs `launcher` (not owned); nullptr goes back to the system's.
void SetLauncher(DesktopLauncher* launcher);

// Opens `path` in the user's text editor: `editor` started with the path as
// its one argument, or the desktop's default application for the file when
// no editor is set. False when that could not be done.
bool OpenInEditor(const QString& editor, const QString& path);

}  // namespace orvex::shell::gui
