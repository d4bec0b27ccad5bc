/*
 * Tests the ten-slot recent-file list: how UpdatePrevFile moves or inserts a path and what its
 * return value reports, and how MenuCaption numbers an entry and shortens it against a current
 * folder. Numbered fills the first slots with /p/1.or6d upwards, and Entries reads back every
 * slot, so whole lists compare in one expectation.
 */
#include "frame/recent_files.h"

#include <gtest/gtest.h>

#include <QStringList>

#include "qt_printers.h"

namespace orvex::shell {
namespace {

// Reads all kCount slots, unset ones included, so lists of different lengths still compare slot by
// slot.
QStringList Entries(const RecentFiles& files) {
  QStringList list;
  for (int i = 0; i < RecentFiles::kCount; ++i) list << files.Entry(i);
  return list;
}

RecentFiles Numbered(int count) {
  RecentFiles files;
  // Slot i gets the number i + 1; for example, Numbered(3) holds /p/1, /p/2 and /p/3 in slots 0 to
  // 2.
  for (int i = 0; i < count; ++i) files.SetEntry(i, QStringLiteral("/p/%1.or6d").arg(i + 1));
  return files;
}

TEST(RecentFiles, TheHeadStaysWhereItIs) {
  RecentFiles files = Numbered(3);
  // Re-adding the path already at the top changes nothing, and UpdatePrevFile reports this by
  // returning false.
  EXPECT_FALSE(files.UpdatePrevFile(QStringLiteral("/p/1.or6d")));
  EXPECT_EQ(Entries(files), Entries(Numbered(3)));
}

TEST(RecentFiles, AnEntryFurtherDownMovesToTheTopAndTheOnesAboveMoveDown) {
  RecentFiles files = Numbered(10);
  // /p/5 jumps to slot 0, /p/1 to /p/4 each move down one slot, and /p/6 onward keep their places.
  EXPECT_TRUE(files.UpdatePrevFile(QStringLiteral("/p/5.or6d")));
  const QStringList expected = {"/p/5.or6d", "/p/1.or6d", "/p/2.or6d", "/p/3.or6d", "/p/4.or6d",
                                "/p/6.or6d", "/p/7.or6d", "/p/8.or6d", "/p/9.or6d", "/p/10.or6d"};
  EXPECT_EQ(Entries(files), expected);
}

TEST(RecentFiles, ANewPathPushesEveryEntryDownAndDropsTheTenth) {
  RecentFiles files = Numbered(10);
  files.UpdatePrevFile(QStringLiteral("/p/new.or6d"));
  EXPECT_EQ(files.Entry(0), QStringLiteral("/p/new.or6d"));
  EXPECT_EQ(files.Entry(1), QStringLiteral("/p/1.or6d"));
  EXPECT_EQ(files.Entry(9), QStringLiteral("/p/9.or6d"));
  EXPECT_EQ(files.Count(), 10);

  RecentFiles few = Numbered(2);
  few.UpdatePrevFile(QStringLiteral("/p/new.or6d"));
  // With free slots nothing is dropped: two entries plus the new one make three.
  EXPECT_EQ(few.Count(), 3);
  EXPECT_EQ(few.Entry(2), QStringLiteral("/p/2.or6d"));
}

TEST(RecentFiles, ComparisonIsExact) {
  RecentFiles files = Numbered(2);
  // The uppercase P matches no stored path, so it is inserted as a new entry instead of moving
  // /p/1.
  files.UpdatePrevFile(QStringLiteral("/P/1.or6d"));
  EXPECT_EQ(files.Count(), 3);
}

TEST(RecentFiles, MenuCaptionShowsPathsInsideTheCurrentFolderRelativeToIt) {
  RecentFiles files;
  files.SetEntry(0, QStringLiteral("/home/eng/jobs/pile1.or6d"));
  files.SetEntry(1, QStringLiteral("/home/eng/jobs/deep/pile2.or6d"));
  files.SetEntry(2, QStringLiteral("/home/eng/jobs2/pile3.or6d"));
  const QString current = QStringLiteral("/home/eng/jobs");
  EXPECT_EQ(files.MenuCaption(0, current), QStringLiteral("1 pile1.or6d"));
  EXPECT_EQ(files.MenuCaption(1, current), QStringLiteral("2 deep/pile2.or6d"));
  // jobs2 only shares a text prefix with the current folder and is not inside it, so the caption
  // keeps the full path.
  EXPECT_EQ(files.MenuCaption(2, current), QStringLiteral("3 /home/eng/jobs2/pile3.or6d"));
  // With the root as the current folder, the caption still shows the full path.
  EXPECT_EQ(files.MenuCaption(0, QStringLiteral("/")), QStringLiteral("1 /home/eng/jobs/pile1.or6d"));
}

}  // namespace
}  // namespace orvex::shell
