#include "document/file_names.h"

#include <QFileInfo>

#include "document_test_support.h"

namespace orvex::shell {
namespace {

TEST(FileNames, ChangeFileExtReplacesTheLastExtensionOfTheName) {
  struct Case {
    const char* path;
    const char* changed;
  } const cases[] = {
      {"/jobs/pile.or6d", "/jobs/pile.or6p"},
      {"/jobs/pile.v2.ord", "/jobs/pile.v2.or6p"},
      {"/jobs.2014/pile", "/jobs.2014/pile.or6p"},
      {"pile", "pile.or6p"},
      {"/jobs/.hidden", "/jobs/.or6p"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ChangeFileExt(QString::fromLatin1(c.path), QStringLiteral(".or6p")), QString::fromLatin1(c.changed))
        << c.path;
  }
}

TEST(FileNames, CurrentFormatByExtension) {
  EXPECT_TRUE(IsCurrentFormatPath(QStringLiteral("/jobs/pile.or6d")));
  EXPECT_TRUE(IsCurrentFormatPath(QStringLiteral("/jobs/PILE.OR6D")));
  EXPECT_FALSE(IsCurrentFormatPath(QStringLiteral("/jobs/pile.ord")));
  EXPECT_FALSE(IsCurrentFormatPath(QStringLiteral("/jobs.or6d/pile")));
}

// Without an application object the folder is that of the running program,
// where the build puts the engine library beside the tests.
TEST(FileNames, ProgramFolderHoldsTheEngineLibrary) {
  EXPECT_TRUE(QFileInfo::exists(ProgramFolder() + QStringLiteral("/ORVEX2014_DLL.so")));
  EXPECT_EQ(ProgramFolder(), QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().section(u'/', 0, -2));
}

}  // namespace
}  // namespace orvex::shell
