/*
 * Tests TDynamicLibrary against the engine library in ORVEX_FAKE_ENGINE_DIR. It covers loading,
 * looking up exports and unloading on a change of name, and checks the error type and message that
 * each failure raises.
 */
#include "document/dynamic_library.h"

#include "document_test_support.h"

namespace orvex::shell {
namespace {

const QString kFakeEngine = QStringLiteral(ORVEX_FAKE_ENGINE_DIR "/ORVEX2014_DLL.so");

// Runs the action and returns the message of the Error it throws, or "(no error)" when nothing is
// thrown; exceptions of other types pass on to the test.
template <class Error, class Action>
QString ErrorOf(Action action) {
  try {
    action();
  } catch (const Error& error) {
    return error.Message();
  }
  return QStringLiteral("(no error)");
}

TEST(DynamicLibrary, LoadsResolvesAndUnloads) {
  TDynamicLibrary library;
  EXPECT_FALSE(library.Loaded());
  library.SetLibraryName(kFakeEngine);
  library.Load();
  ASSERT_TRUE(library.Loaded());
  EXPECT_NE(library.GetProc("_IORVEX"), nullptr);
  EXPECT_EQ(library.GetProc("NoSuchExport"), nullptr);
  library.Load();  // already loaded: nothing happens
  EXPECT_TRUE(library.Loaded());
  // Setting a new name unloads the current library, so Loaded is false until Load is called again.
  library.SetLibraryName(QStringLiteral("/elsewhere.so"));  // unloads first
  EXPECT_FALSE(library.Loaded());
  EXPECT_EQ(library.LibraryName(), "/elsewhere.so");
}

TEST(DynamicLibrary, FailuresRaiseTheirErrors) {
  QTemporaryDir folder;
  TDynamicLibrary library;
  EXPECT_EQ(ErrorOf<EDLLNotOpenError>([&] { library.GetProc("_IORVEX"); }), "Library is not open");

  library.SetLibraryName(folder.filePath(QStringLiteral("ORVEX2014_DLL.so")));
  EXPECT_EQ(ErrorOf<EFileNotFoundError>([&] { library.Load(); }), "Library could not be located");

  // A file that is not a library.
  test::WriteBytes(library.LibraryName(), "not a shared library\n");
  // A file that exists but does not load raises EInitError. Its message begins with a fixed text
  // and a carriage return, followed by further detail.
  const QString init = ErrorOf<EInitError>([&] { library.Load(); });
  EXPECT_TRUE(init.startsWith(QStringLiteral("Library failed to properly initialize\r"))) << init.toStdString();
  EXPECT_FALSE(library.Loaded());

  // All are EDLLError.
  EXPECT_THROW(library.Load(), EDLLError);
}

}  // namespace
}  // namespace orvex::shell
