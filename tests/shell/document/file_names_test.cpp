#include "document/file_names.h"

#include <QFileInfo>

#include "document_test_support.h"
#include "tests/common/extension_cases.h"

namespace orvex::shell {
namespace {

// The same table as the command line's replacer, so that both name a
// project's files alike.
TEST(FileNames, ChangeFileExtReplacesTheLastExtensionOfTheName) {
  for (const orvex::test::ExtensionCase& c : orvex::test::kExtensionCases) {
    EXPECT_EQ(ChangeFileExt(QString::fromLatin1(c.path), QStringLiteral(".or6p")), QString::fromLatin1(c.replaced))
        << c.path;
  }
}

TEST(FileNames, CurrentFormatByExtension) {
  EXPECT_TRUE(IsCurrentFormatPath(QStringLiteral("/jobs/pile.or6d")));
  EXPECT_TRUE(IsCurrentFormatPath(QStringLiteral("/jobs/PILE.OR6D")));
  EXPECT_FALSE(IsCurrentFormatPath(QStringLiteral("/jobs/pile.ord")));
  EXPECT_FALSE(IsCurrentFormatPath(QStringLiteral("/jobs.or6d/pile")));
  EXPECT_FALSE(IsCurrentFormatPath(QStringLiteral("/jobs/.or6d")));  // a name, not an extension
}

// Without an application object the folder is that of the running program,
// where the build puts the engine library beside the tests.
TEST(FileNames, ProgramFolderHoldsTheEngineLibrary) {
  EXPECT_TRUE(QFileInfo::exists(ProgramFolder() + QStringLiteral("/ORVEX2014_DLL.so")));
  EXPECT_EQ(ProgramFolder(), QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().section(u'/', 0, -2));
}

}  // namespace
}  // namespace orvex::shell
