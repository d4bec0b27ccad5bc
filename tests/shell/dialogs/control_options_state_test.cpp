/*
 * Tests ControlOptionsState, which loads the computation increment and print interval from the
 * document plus a word processor path passed to Load, checks edits with Validate, and on Commit
 * writes them only when Validate finds no problem, returning whether it did. The entry definitions
 * and EditorProblem are static, so those tests need no loaded state.
 */
#include "dialogs/control_options_state.h"

#include <QFile>
#include <QTemporaryDir>

#include "components/unit_codes.h"
#include "dialogs/dialog_texts.h"
#include "document_test_support.h"

namespace orvex::shell {
namespace {

using State = ControlOptionsState;

TEST(ControlOptionsState, ATooSmallIncrementIsShownAsOne) {
  const struct {
    long double stored;
    long double shown;
  } cases[] = {{0, 1}, {0.0000009L, 1}, {-2, 1}, {0.000001L, 0.000001L}, {0.5L, 0.5L}};
  for (const auto& c : cases) {
    DocumentContext context;
    context.ProjectData().Increment = c.stored;
    State state(context);
    state.Load(QStringLiteral("/usr/bin/editor"));
    EXPECT_EQ(state.Increment(), c.shown) << static_cast<double>(c.stored);
    EXPECT_EQ(state.WordProcessor(), "/usr/bin/editor");
  }
}

TEST(ControlOptionsState, TheIncrementMustBeGreaterThanZero) {
  // Zero and a negative increment both fail: Validate returns the message, Commit returns false
  // and the document keeps its default increment of 1, unmarked.
  for (const long double increment : {0.0L, -0.5L}) {
    DocumentContext context;
    State state(context);
    state.Load(QString());
    state.SetIncrement(increment);
    EXPECT_EQ(state.Validate(), dialog_texts::IncrementNotPositive());
    EXPECT_FALSE(state.Commit());
    EXPECT_EQ(context.ProjectData().Increment, 1) << "nothing written";
    EXPECT_FALSE(context.IsModified());
  }
}

TEST(ControlOptionsState, CommitWritesIncrementAndPrintInterval) {
  DocumentContext context;
  context.ProjectData().SetUnits(2);
  State state(context);
  state.Load(QString());
  EXPECT_EQ(ExpandUnitCodes(State::IncrementEntry().units, state.Units()), "m");
  // A Commit with nothing edited succeeds without marking the document.
  ASSERT_TRUE(state.Commit());
  EXPECT_FALSE(context.IsModified());
  state.SetIncrement(0.25L);
  state.SetPrintInterval(4);
  EXPECT_TRUE(state.Validate().isEmpty());
  ASSERT_TRUE(state.Commit());
  EXPECT_EQ(context.ProjectData().Increment, 0.25L);
  EXPECT_EQ(context.ProjectData().PrintInterval, 4);
  EXPECT_TRUE(context.IsModified());

  // The print interval takes whole numbers from 1 to 500; the increment also has a maximum of 500.
  const EntryDefinition interval = State::PrintIntervalEntry();
  EXPECT_TRUE(interval.integer_only);
  EXPECT_EQ(interval.min, 1);
  EXPECT_EQ(interval.max, 500);
  EXPECT_EQ(State::IncrementEntry().max, 500);
}

TEST(ControlOptionsState, TheEditorMustBeAProgram) {
  QTemporaryDir folder;
  const QString program = folder.filePath(QStringLiteral("editor"));
  const QString text = folder.filePath(QStringLiteral("notes.txt"));
  for (const QString& path : {program, text}) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  // Only the program file gets the owner execute permission; the text file and the folder itself
  // must both be reported as not executable, with their path in the message.
  QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  EXPECT_EQ(State::EditorProblem(program), QString());
  EXPECT_EQ(State::EditorProblem(text), dialog_texts::EditorNotExecutable(text));
  EXPECT_EQ(State::EditorProblem(folder.path()), dialog_texts::EditorNotExecutable(folder.path()));
}

}  // namespace
}  // namespace orvex::shell
