/*
 * Checks that ProgramSettings carries the word processor path and the recent-file list through
 * QSettings and back. It also checks that they are stored under the organisation and application
 * names from product, with the exact keys the test reads directly. Each test first points the
 * native user-scope settings path at a fresh temporary folder, so Read sees only what that same
 * test wrote.
 */
#include "frame/program_settings.h"

#include <gtest/gtest.h>

#include <QSettings>
#include <QTemporaryDir>

#include "frame/product.h"
#include "qt_printers.h"

namespace orvex::shell {
namespace {

// The settings of these tests live in a temporary folder, never the user's.
class ProgramSettingsTest : public testing::Test {
 protected:
  // The path has to be redirected before any QSettings object is built in the test; an invalid
  // folder stops the test here, before anything is read or written.
  void SetUp() override {
    ASSERT_TRUE(folder_.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder_.path());
  }
  QTemporaryDir folder_;
};

TEST_F(ProgramSettingsTest, NothingStoredGivesTheDesktopEditorAndNoRecentFiles) {
  const ProgramSettings read = ProgramSettings::Read();
  EXPECT_TRUE(read.word_processor.isEmpty());
  EXPECT_EQ(read.recent_files.Count(), 0);
}

TEST_F(ProgramSettingsTest, EditorAndRecentFilesSurviveARestart) {
  ProgramSettings written;
  written.word_processor = QStringLiteral("/usr/bin/gedit");
  written.recent_files.UpdatePrevFile(QStringLiteral("/jobs/a.or6d"));
  written.recent_files.UpdatePrevFile(QStringLiteral("/jobs/b.or6d"));
  written.Write();

  const ProgramSettings read = ProgramSettings::Read();
  EXPECT_EQ(read.word_processor, QStringLiteral("/usr/bin/gedit"));
  EXPECT_EQ(read.recent_files.Count(), 2);
  // UpdatePrevFile puts the newest path first, so b, added second, is entry 0 and a is entry 1.
  EXPECT_EQ(read.recent_files.Entry(0), QStringLiteral("/jobs/b.or6d"));
  EXPECT_EQ(read.recent_files.Entry(1), QStringLiteral("/jobs/a.or6d"));

  // Stored under the names other programs of the family read.
  QSettings settings(product::kSettingsOrganization, product::kSettingsApplication);
  EXPECT_EQ(settings.value(QStringLiteral("2014.6.7/Word Processor")).toString(), QStringLiteral("/usr/bin/gedit"));
  EXPECT_EQ(settings.value(QStringLiteral("2014.6.7/File1")).toString(), QStringLiteral("/jobs/b.or6d"));
  // With only two recent files stored, the tenth key reads back as an empty string.
  EXPECT_EQ(settings.value(QStringLiteral("2014.6.7/File10")).toString(), QString());
}

}  // namespace
}  // namespace orvex::shell
