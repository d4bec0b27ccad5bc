// The title, control options, t-z print and CPT data dialogs on the screen.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include "components/data_edit.h"
#include "dialog_widget_support.h"
#include "dialogs/control_options_dialog.h"
#include "dialogs/cpt_data_dialog.h"
#include "dialogs/dialog_texts.h"
#include "dialogs/title_dialog.h"
#include "dialogs/tz_print_dialog.h"
#include "document_test_support.h"
#include "plot/graph_plot.h"
#include "qt_printers.h"
#include "scripted_prompts.h"

namespace orvex::shell::test {
namespace {

using gui::DialogKind;

// Each test shows a fresh dialog host. The scripted prompts record every message shown and answer
// the file pickers from their files list, one entry per Browse click in order. The temporary
// folder holds the files a test writes.
class OptionsAndCptDialogsWidget : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(ShowHost(host)); }

  ScriptedPrompts prompts;
  DialogTestHost host;
  QTemporaryDir folder;
};

// Ninety characters are typed, but after Return and closing the window the project title holds
// only the first eighty.
TEST_F(OptionsAndCptDialogsWidget, TheTitleTakesOneLineOfEightyCharacters) {
  auto* title = static_cast<gui::TitleDialog*>(host.manager.Open(DialogKind::kTitle));
  TypeInto(title->TitleEdit(), QString(90, u'T'));
  QTest::keyClick(title->TitleEdit(), Qt::Key_Return);
  CloseWindow(title);
  EXPECT_EQ(host.document.ProjectData().Title, QString(80, u'T'));
}

// The plain text file is refused with the not-executable prompt and the path stays at its default.
// The shell script with the owner execute bit set is then taken. A print interval of 2.5 is
// refused with its own prompt before 5 is accepted.
TEST_F(OptionsAndCptDialogsWidget, TheEditorMustBeAProgram) {
  const QString text = folder.filePath(QStringLiteral("notes.txt"));
  const QString program = folder.filePath(QStringLiteral("editor"));
  WriteBytes(text, "notes");
  WriteBytes(program, "#!/bin/sh\n");
  // Without the execute bit the script would be refused like the text file, and the second Browse
  // would not change the path.
  QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  auto* options = static_cast<gui::ControlOptionsDialog*>(host.manager.Open(DialogKind::kControlOptions));
  EXPECT_EQ(options->EditorPath()->text(), "/usr/bin/editor");
  prompts.files = {{text, QString()}, {program, QString()}};
  Click(options->BrowseButton());
  EXPECT_EQ(prompts.shown, QStringList{dialog_texts::EditorNotExecutable(text)});
  EXPECT_EQ(options->EditorPath()->text(), "/usr/bin/editor");
  Click(options->BrowseButton());
  EXPECT_EQ(options->EditorPath()->text(), program);
  Enter(options->PrintIntervalEntry(), QStringLiteral("2.5"));
  EXPECT_EQ(prompts.shown.last(), "Entry must be an integer.");
  Enter(options->PrintIntervalEntry(), QStringLiteral("5"));
  CloseWindow(options);
  // After the dialog closes, the chosen editor is held by the host and the interval by the
  // project.
  EXPECT_EQ(host.word_processor, program);
  EXPECT_EQ(host.document.ProjectData().PrintInterval, 5);
}

// The edit-depths button is enabled only while the print box is checked. Clicking it opens the t-z
// depth table through the host, and closing the dialog stores the print flag as 1.
TEST_F(OptionsAndCptDialogsWidget, TheDepthsOfPrintedTzCurvesAreEditedOnlyWhilePrinted) {
  auto* tz = static_cast<gui::TzPrintDialog*>(host.manager.Open(DialogKind::kTzPrint));
  EXPECT_FALSE(tz->EditDepthsButton()->isEnabled());
  Click(tz->PrintBox());
  EXPECT_TRUE(tz->EditDepthsButton()->isEnabled());
  Click(tz->EditDepthsButton());
  ASSERT_EQ(host.tables.size(), 1u);
  EXPECT_EQ(host.tables[0], &host.document.Tables().TblTZDepth());
  CloseWindow(tz);
  EXPECT_EQ(host.document.ProjectData().TzPrintFlag, 1);
}

TEST_F(OptionsAndCptDialogsWidget, TheCptDialogImportsTheFieldFileInThreeViews) {
  const QString field = folder.filePath(QStringLiteral("sounding.txt"));
  // qc in ksf for an English project: 280 ksf is N = 280 x 47.875 / 280 =
  // 47.875 blows and Su = 280 / 15 = 18.667 ksf.
  WriteBytes(field, "sounding\ndepth qc\n2.0 140\n4.0 280\n");
  // With no file chosen yet, the edit button is off and the line count entry starts at 2.
  auto* cpt = static_cast<gui::CptDataDialog*>(host.manager.Open(DialogKind::kCptData));
  EXPECT_FALSE(cpt->EditFileButton()->isEnabled());
  EXPECT_EQ(cpt->LineCountEntry()->text(), "2");
  prompts.files = {{field, QString()}};
  Click(cpt->BrowseButton());
  EXPECT_EQ(cpt->FileNameEdit()->text(), field);
  EXPECT_TRUE(cpt->EditFileButton()->isEnabled());
  Click(cpt->EditFileButton());
  EXPECT_EQ(host.edited, QStringList{field});
  // Two header lines skip the title line and the column-name line of the field file, leaving
  // exactly the two data rows.
  Enter(cpt->HeaderLinesEntry(), QStringLiteral("2"));

  // Each view is shown as it is imported (the two converted views share
  // one plot).
  const struct {
    CptView view;
    double second_point;
  } views[] = {{CptView::Qc, 280}, {CptView::Spt, 47.875}, {CptView::Su, 280.0 / 15}};
  // Each click shows a view, so host.plots gets one entry per click and back() is the view just
  // shown.
  for (const auto& v : views) {
    Click(cpt->ViewButton(v.view));
    ASSERT_FALSE(host.plots.empty());
    // The checked point is the 4.0 row of the file: its depth is Y and the viewed quantity is X,
    // so only X changes between the views.
    EXPECT_NEAR(static_cast<double>(host.plots.back()->Points(1, 0, 1).X), v.second_point, 1e-12);
    EXPECT_EQ(host.plots.back()->Points(1, 0, 1).Y, 4);
  }
  // The first entry, the qc view, is the document's own input plot, and it keeps qc as read.
  ASSERT_EQ(host.plots.size(), 3u);
  EXPECT_EQ(host.plots[0], &host.document.MotionInput());
  EXPECT_EQ(host.document.MotionInput().Points(1, 0, 1).X, 280) << "the stored qc is not converted";
  EXPECT_EQ(host.document.ProjectData().CptPointCount, 2);
  EXPECT_TRUE(prompts.shown.isEmpty());

  // More lines than the file holds: the read error, and no plot.
  Enter(cpt->LineCountEntry(), QStringLiteral("5"));
  Click(cpt->ViewButton(CptView::Qc));
  // Five lines are asked for but the file holds two, so the read fails with this single prompt.
  EXPECT_EQ(prompts.shown, QStringList{"There was an error reading the input CPT file."});
  // A file that is not there.
  TypeInto(cpt->FileNameEdit(), folder.filePath(QStringLiteral("gone.txt")));
  Click(cpt->ViewButton(CptView::Qc));
  EXPECT_EQ(prompts.shown.last(), "File " + folder.filePath(QStringLiteral("gone.txt")) + " does not exists");
  // Neither failed read adds a plot, so the count is still the three from the loop.
  EXPECT_EQ(host.plots.size(), 3u);

  CloseWindow(cpt);
  // The dialog keeps what was typed even after the failed reads: the missing file name, 5 lines
  // and 2 header lines are stored on close.
  EXPECT_EQ(host.document.ProjectData().CptSourceFile, folder.filePath(QStringLiteral("gone.txt")));
  EXPECT_EQ(host.document.ProjectData().CptLineCount, 5);
  EXPECT_EQ(host.document.ProjectData().CptHeaderLines, 2);
}

}  // namespace
}  // namespace orvex::shell::test
