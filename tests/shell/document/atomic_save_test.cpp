/*
 * Tests SaveFileAtomically and AtomicFile. A save writes the whole content, replaces an older
 * file, accepts empty content, and leaves no other file in the folder. When the write fails, the
 * old file keeps its bytes, no temporary file remains, and the FileError names the path and says
 * the file on disk is unchanged. An AtomicFile destroyed without Commit puts nothing in place.
 */
#include "document/atomic_save.h"

#include "document/file_error.h"
#include "document_test_support.h"

namespace orvex::shell {
namespace {

TEST(AtomicSave, WritesAndReplacesAFile) {
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("a.txt"));
  SaveFileAtomically(path, "first\r\n");
  EXPECT_EQ(test::ReadBytes(path), "first\r\n");
  SaveFileAtomically(path, "second\r\n");
  EXPECT_EQ(test::ReadBytes(path), "second\r\n");
  SaveFileAtomically(path, QByteArray());
  EXPECT_EQ(test::ReadBytes(path), QByteArray());
  // After three saves, listing the folder shows only a.txt, so no temporary file was left beside
  // it.
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList({"a.txt"}));
}

// A write that the disk cannot take leaves the previous file as it was and
// no temporary file behind.
TEST(AtomicSave, FailureKeepsThePreviousFile) {
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("a.txt"));
  SaveFileAtomically(path, "the user's work\n");
  try {
    // The 1000-byte write is larger than the 100 given to full_disk, and the test relies on that
    // to make the save fail.
    const test::FileSizeLimit full_disk(100);
    SaveFileAtomically(path, QByteArray(1000, 'x'));
    ADD_FAILURE() << "no error";
  } catch (const FileError& error) {
    EXPECT_TRUE(error.Message().startsWith(QStringLiteral("The file %1 could not be written: ").arg(path)));
    EXPECT_TRUE(error.Message().endsWith(QStringLiteral("\rThe file on disk has not been changed.")));
  }
  EXPECT_EQ(test::ReadBytes(path), "the user's work\n");
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList({"a.txt"}));
}

TEST(AtomicSave, NothingIsPutInPlaceWithoutCommit) {
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("a.txt"));
  SaveFileAtomically(path, "kept\n");
  {
    AtomicFile file(path);
    // The scope ends without Commit, so the bytes written here must never reach a.txt.
    file.Write("replaced\n");
  }
  EXPECT_EQ(test::ReadBytes(path), "kept\n");
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList({"a.txt"}));
}

}  // namespace
}  // namespace orvex::shell
