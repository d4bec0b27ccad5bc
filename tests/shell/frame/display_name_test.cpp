#include "frame/display_name.h"

#include <gtest/gtest.h>

#include "qt_printers.h"

namespace orvex::shell {
namespace {

TEST(DisplayName, ShowsTheFileNameWithItsFirstLetterInUpperCase) {
  struct Case {
    const char* path;
    const char* shown;
  };
  const Case cases[] = {
      {"/jobs/pile1.or6d", "Pile1.or6d"},      // a project keeps its extension
      {"NewORVEX.or6d", "NewORVEX.or6d"},
      {"/jobs/old/pile.ord", "Pile.ord"},
      {"/jobs/pile.or6", "Pile"},              // the dialogs' default extension is dropped...
      {"/jobs/pile.v2.OR6", "Pile"},           // ...from the first dot on, in any case
      {"/jobs.or6/pile", "Pile"},              // a folder's extension does not count
      {"/jobs.v2/a.b.or6d", "A.b.or6d"},
      {"/jobs/x", "x"},                        // one character stays as it is
      {"/jobs/", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DisplayName(QString::fromUtf8(c.path)), QString::fromUtf8(c.shown)) << c.path;
  }
}

TEST(DisplayName, CaptionNamesTheProductVersionAndProject) {
  EXPECT_EQ(MainWindowCaption(QStringLiteral("/home/eng/jobs/pile1.or6d")),
            QStringLiteral("ORVEX 2014.6.7 - Pile1.or6d"));
}

}  // namespace
}  // namespace orvex::shell
