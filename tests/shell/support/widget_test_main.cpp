// The main of the widget test programs: the tests run inside a
// QApplication on the offscreen platform (set by ctest; forced here too, so
// a test program started by hand never needs a display), with the per-user
// settings in a temporary folder, never the user's own.
#include <gtest/gtest.h>

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir settings_folder;
  if (!settings_folder.isValid()) return 2;
  qputenv("XDG_CONFIG_HOME", settings_folder.path().toLocal8Bit());
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings_folder.path());
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings_folder.path());
  QApplication application(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
