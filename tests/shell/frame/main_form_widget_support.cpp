/*
 * Helpers for the main-window widget tests: a launcher that records what would be started, a timer
 * that dismisses modal windows, a copy of the bundled example into a test folder, and a reset of
 * the per-user settings so that each test starts from the same state.
 */
#include "main_form_widget_support.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QWidget>

#include "frame/product.h"

namespace orvex::shell::gui {

// The call is recorded before anything else, so a failed start is also visible. The result depends
// only on whether program is an executable file.
bool RecordingLauncher::StartDetached(const QString& program, const QStringList& arguments) {
  started << (QStringList{program} + arguments);
  return QFileInfo(program).isExecutable();
}

ModalCloser::ModalCloser() {
  timer_.setInterval(20);
  // Every 20 ms: a modal dialog is rejected, and any other modal widget is closed.
  QObject::connect(&timer_, &QTimer::timeout, [] {
    if (QWidget* modal = QApplication::activeModalWidget()) {
      if (auto* dialog = qobject_cast<QDialog*>(modal)) {
        dialog->reject();
      } else {
        modal->close();
      }
    }
  });
  timer_.start();
}

QString CopyExample(const QString& folder) {
  const QString source = QStringLiteral(ORVEX_EXAMPLES_DIR "/pipe_pile_sand_over_clay");
  const QString target = QDir(folder).filePath(QStringLiteral("pipe_pile_sand_over_clay"));
  for (const char* extension : {".or6d", ".cpt"}) {
    // The old copy is removed first because QFile::copy does not overwrite an existing file. Owner
    // read and write are then set so the tests can save over the copy.
    QFile::remove(target + QLatin1String(extension));
    QFile::copy(source + QLatin1String(extension), target + QLatin1String(extension));
    QFile(target + QLatin1String(extension)).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
  }
  return target + QStringLiteral(".or6d");
}

void ResetSettings() {
  QSettings settings(product::kSettingsOrganization, product::kSettingsApplication);
  settings.clear();
  settings.sync();
}

}  // namespace orvex::shell::gui
