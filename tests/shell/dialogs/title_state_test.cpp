/*
 * Covers TitleState, which takes the project's title, designer and job number on Load, accepts
 * edits through its setters and writes them back on Commit. Each case differs from the initial
 * values in one text, and the document must then be modified. A Commit with no edit leaves the
 * modified flag as it found it, whether set or clear. The setters keep only the first line of each
 * text and cap the title at 80 characters.
 */
#include "dialogs/title_state.h"

#include "document_test_support.h"

namespace orvex::shell {
namespace {

TEST(TitleState, EveryEditMarksTheProjectModified) {
  struct Case {
    const char* name;
    QString title, designer, job_number;
  };
  // The second and third cases pass New Pile as the title, so by their names only the designer or
  // the job number is the edit.
  const Case cases[] = {{"title", "Pier 7", "", ""},
                        {"designer only", "New Pile", "A. Engineer", ""},
                        {"job number only", "New Pile", "", "J-12"}};
  for (const Case& c : cases) {
    DocumentContext context;
    TitleState state(context);
    state.Load();
    state.SetTitle(c.title);
    state.SetDesigner(c.designer);
    state.SetJobNumber(c.job_number);
    state.Commit();
    const TProgramData& data = context.ProjectData();
    EXPECT_EQ(data.Title, c.title) << c.name;
    EXPECT_EQ(data.Designer, c.designer) << c.name;
    EXPECT_EQ(data.JobNumber, c.job_number) << c.name;
    EXPECT_TRUE(context.IsModified()) << c.name;
  }
}

TEST(TitleState, CommitWithoutAnEditLeavesTheModifiedStateAlone) {
  for (const bool modified_before : {false, true}) {
    DocumentContext context;
    context.ProjectData().Designer = QStringLiteral("B. Designer");
    context.SetModified(modified_before);
    TitleState state(context);
    state.Load();
    state.Commit();
    EXPECT_EQ(context.IsModified(), modified_before);
  }
}

TEST(TitleState, EachTextIsOneLineAndTheTitleAtMostEightyCharacters) {
  DocumentContext context;
  TitleState state(context);
  state.Load();
  state.SetTitle(QString(100, u'x'));
  EXPECT_EQ(state.Title().size(), 80);
  // Text from the first \r or \n onward is dropped, which also strips a trailing \r\n.
  state.SetTitle(QStringLiteral("first\rsecond"));
  state.SetDesigner(QStringLiteral("name\nmore"));
  state.SetJobNumber(QStringLiteral("J-1\r\n"));
  state.Commit();
  EXPECT_EQ(context.ProjectData().Title, "first");
  EXPECT_EQ(context.ProjectData().Designer, "name");
  EXPECT_EQ(context.ProjectData().JobNumber, "J-1");
}

}  // namespace
}  // namespace orvex::shell
