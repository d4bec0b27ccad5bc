#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QUrl>

#include "frame/desktop_launcher.h"

namespace orvex::shell::gui {

// Records the programs and pages the main window would have opened, and
// starts nothing. A program counts as started when it is an executable file.
class RecordingLauncher : public DesktopLauncher {
 public:
  RecordingLauncher() { SetLauncher(this); }
  ~RecordingLauncher() override { SetLauncher(nullptr); }
  RecordingLauncher(const RecordingLauncher&) = delete;
  RecordingLauncher& operator=(const RecordingLauncher&) = delete;

  bool StartDetached(const QString& program, const QStringList& arguments) override;
  bool OpenUrl(const QUrl& url) override {
    opened << url;
    return true;
  }

  QList<QStringList> started;  // program, then its arguments
  QList<QUrl> opened;
};

// While it lives, closes every modal window shortly after it opens (the
// about box, a dialog a command shows), so that a walk over the commands
// never waits for a user.
class ModalCloser : public QObject {
 public:
  ModalCloser();

 private:
  QTimer timer_;
};

// The bundled example project and its CPT file copied into `folder`; the
// path of the copied project.
QString CopyExample(const QString& folder);

// Clears the per-user settings of the tests.
void ResetSettings();

}  // namespace orvex::shell::gui
