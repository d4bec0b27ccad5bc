/*
 * Drives a real TMainForm through its commands. Before each test the example project is copied
 * into a fresh temporary folder and the settings are cleared. Message boxes and file dialogs go
 * through ScriptedPrompts, which records what was shown and answers from queued values, and the
 * launcher records programs and pages instead of starting them, so no test waits for a user. Tests
 * check the document, the window title, named actions, MDI subwindows and the bytes of the project
 * file. A last test triggers every enabled menu command in three document states.
 */
#include "frame/main_form.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include "components/data_edit.h"
#include "components/grid_view.h"
#include "components/table_form.h"
#include "dialogs/circular_section_dialog.h"
#include "dialogs/soil_layers_dialog.h"
#include "document/document_test_support.h"
#include "document/project_tables.h"
#include "document/messages.h"
#include "frame/about_box.h"
#include "frame/desktop_launcher.h"
#include "frame/frame_messages.h"
#include "plot/plot_form.h"
#include "main_form_widget_support.h"
#include "scripted_prompts.h"

namespace orvex::shell::gui {
namespace {

using test::FileSizeLimit;
using test::ReadBytes;

// The members are built before each test body, so launcher_, which installs itself when
// constructed, and prompts_ are in place before any form exists.
class MainFormTest : public testing::Test {
 protected:
  // Each test gets its own copy of the example, so a test that saves or runs cannot change
  // another's input. Settings are cleared so that recent files and the editor do not leak between
  // tests.
  void SetUp() override {
    ASSERT_TRUE(folder_.isValid());
    project_ = CopyExample(folder_.path());
    ResetSettings();
  }

  // An unsaved change of the project that was opened.
  static void ChangeTitle(TMainForm& form) {
    // The change is made behind the form's back and the modified flag set by hand, so close, New
    // and Open must ask about saving.
    form.Document().ProjectData().Title = QStringLiteral("Changed");
    form.Document().SetModified(true);
  }

  // Looks an action up by its object name; a missing name fails the test and returns null.
  QAction* Action(TMainForm& form, const char* name) {
    auto* action = form.findChild<QAction*>(QLatin1String(name));
    EXPECT_NE(action, nullptr) << name;
    return action;
  }

  ScriptedPrompts prompts_;
  RecordingLauncher launcher_;
  QTemporaryDir folder_;
  QString project_;
};

// StartUp completes a name without extension to .or6d and shows it with a capital first letter in
// the title. It opens the project unmodified, makes the project's folder the current directory and
// shows no prompt.
TEST_F(MainFormTest, StartsWithTheProjectNamedOnTheCommandLineWithoutItsExtension) {
  TMainForm form;
  form.StartUp(folder_.filePath(QStringLiteral("pipe_pile_sand_over_clay")));
  EXPECT_EQ(form.windowTitle(), QStringLiteral("ORVEX 2014.6.7 - Pipe_pile_sand_over_clay.or6d"));
  EXPECT_EQ(form.Document().ProjectData().FileName, project_);
  EXPECT_FALSE(form.Document().IsModified());
  EXPECT_EQ(QDir::currentPath(), QFileInfo(project_).absolutePath());
  EXPECT_TRUE(prompts_.shown.isEmpty()) << prompts_.shown.join(u'|').toStdString();
}

// A missing project leaves a new project named NewORVEX.or6d and exactly one not-found message.
TEST_F(MainFormTest, AProjectOnTheCommandLineThatIsNotThereStartsANewOne) {
  TMainForm form;
  const QString missing = folder_.filePath(QStringLiteral("missing.or6d"));
  form.StartUp(missing);
  EXPECT_EQ(form.Document().ProjectData().FileName, QStringLiteral("NewORVEX.or6d"));
  EXPECT_EQ(prompts_.shown, QStringList{messages::ProjectNotFound(missing)});
}

// The result buttons stay off until a run. RunCommand writes the .or6o file beside the project,
// loads the plots, reports completion and enables the three plot buttons.
TEST_F(MainFormTest, RunAnalysisLoadsTheResultsAndOffersTheGraphs) {
  TMainForm form;
  form.StartUp(project_);
  EXPECT_FALSE(Action(form, "ShowCombinedPlot")->isEnabled());

  EXPECT_EQ(form.RunCommand(), RunOutcome::Completed);
  EXPECT_EQ(prompts_.shown, QStringList{messages::ComputationsCompleted()});
  EXPECT_TRUE(form.Document().PlotsLoaded());
  EXPECT_TRUE(QFileInfo::exists(folder_.filePath(QStringLiteral("pipe_pile_sand_over_clay.or6o"))));
  for (const char* name : {"ShowCombinedPlot", "ShowTzCurves", "ShowLoadSettlement"}) {
    EXPECT_TRUE(Action(form, name)->isEnabled()) << name;
  }
  // The menu's graph and editor items are checked after an explicit UpdateCommandStates call; the
  // tool bar actions above were already on after the run.
  form.UpdateCommandStates();
  EXPECT_TRUE(Action(form, "Graphics1")->isEnabled());
  EXPECT_TRUE(Action(form, "CompEditOutput")->isEnabled());
  EXPECT_TRUE(Action(form, "CompEditGrlweap")->isEnabled());
  // The example prints t-z curves at three depths.
  EXPECT_TRUE(Action(form, "Graphics9")->isEnabled());

  // Every graph the run offers opens in a plot window, whose Plot menu
  // stands in the menu bar while it is active.
  int opened = 0;
  // Graphics1 to GraphicsN map in order to ResultGraph values 0 to N-1. Each enabled one opens a
  // maximised plot window that shows the document's plot for that graph and adds its Plot menu to
  // the menu bar. All of them must open, so opened ends at kResultGraphCount.
  for (int i = 0; i < kResultGraphCount; ++i) {
    QAction* item = Action(form, QStringLiteral("Graphics%1").arg(i + 1).toLatin1().constData());
    if (!item->isEnabled()) continue;
    item->trigger();
    ++opened;
    QMdiSubWindow* active = form.MdiArea().activeSubWindow();
    ASSERT_NE(active, nullptr) << i;
    auto* plot_window = qobject_cast<TPlotForm*>(active->widget());
    ASSERT_NE(plot_window, nullptr) << i;
    EXPECT_TRUE(active->isMaximized());
    EXPECT_EQ(&plot_window->Plot(), &PlotOf(form.Document().Plots(), static_cast<ResultGraph>(i)));
    EXPECT_TRUE(form.menuBar()->actions().contains(plot_window->PlotMenu()->menuAction()));
  }
  EXPECT_EQ(opened, kResultGraphCount);
  EXPECT_EQ(form.MdiArea().subWindowList().size(), kResultGraphCount);
  // The tool bar's buttons show the window that is open.
  Action(form, "ShowCombinedPlot")->trigger();
  // The tool bar button for a graph that is already open adds no window.
  EXPECT_EQ(form.MdiArea().subWindowList().size(), kResultGraphCount);

  // Ctrl+F4 closes the active window.
  Action(form, "WindowCloseChild")->trigger();
  EXPECT_EQ(form.MdiArea().subWindowList().size(), kResultGraphCount - 1);

  // A new project closes the windows of the old one's results.
  form.NewCommand();
  EXPECT_TRUE(form.MdiArea().subWindowList().isEmpty());
  EXPECT_FALSE(Action(form, "ShowCombinedPlot")->isEnabled());

  // A later start with the same project finds its results at once.
  TMainForm again;
  again.StartUp(project_);
  EXPECT_TRUE(again.Document().PlotsLoaded());
  EXPECT_TRUE(Action(again, "ShowCombinedPlot")->isEnabled());
}

TEST_F(MainFormTest, ALayerValueEditedInTheSoilLayersDialogIsSavedAndReadBack) {
  {
    // The inner block destroys this form before the project is reopened, so the reopened form sees
    // only what the save wrote.
    TMainForm form;
    form.show();
    QApplication::setActiveWindow(&form);
    form.StartUp(project_);
    Action(form, "DataSoilLayers")->trigger();
    auto* dialog = qobject_cast<SoilLayersDialog*>(form.Dialogs().Dialog(DialogKind::kSoilLayers));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(form.MdiArea().activeSubWindow()->widget(), dialog);

    // The second layer's limit of side friction, typed as the user does
    // and not yet left: the save commits it before it writes the project.
    auto* cell = qobject_cast<QLineEdit*>(dialog->CellControl(1, SoilLayersModel::kMaxSideColumn));
    ASSERT_NE(cell, nullptr);
    cell->setFocus(Qt::OtherFocusReason);
    cell->selectAll();
    // "3*250" is typed into the side-friction cell of layer index 1 and read back as 750, so the
    // cell's text is evaluated when the save commits it.
    QTest::keyClicks(cell, QStringLiteral("3*250"));
    Action(form, "FileSave")->trigger();
    EXPECT_TRUE(prompts_.shown.isEmpty()) << prompts_.shown.join(u'|').toStdString();
    EXPECT_FALSE(form.Document().IsModified());
  }
  TMainForm reopened;
  reopened.StartUp(project_);
  EXPECT_EQ(reopened.Document().Tables().D().Cells(soil_column::kMaxSideFriction, 1).Float(), 750);
}

TEST_F(MainFormTest, DataAndOptionsItemsOpenTheirDialogs) {
  TMainForm form;
  form.show();
  QApplication::setActiveWindow(&form);
  form.StartUp(project_);
  // Each item is triggered twice. The first opens its dialog as the active subwindow, and the
  // second must show that same dialog again, which the subwindow count checks after the loop.
  const std::pair<const char*, DialogKind> items[] = {
      {"DataTitle", DialogKind::kTitle},
      {"DataMethod", DialogKind::kComputationMethods},
      {"DataMaterial", DialogKind::kPileMaterial},
      {"DataCircular", DialogKind::kCircularSection},
      {"DataSoilLayers", DialogKind::kSoilLayers},
      {"DataCpt", DialogKind::kCptData},
      {"OptionsTzPrint", DialogKind::kTzPrint},
      {"OptionsControl", DialogKind::kControlOptions},
      {"CompSoilCoordinates", DialogKind::kElevationView},
  };
  for (const auto& [name, kind] : items) {
    Action(form, name)->trigger();
    ASSERT_TRUE(form.Dialogs().IsOpen(kind)) << name;
    EXPECT_EQ(form.MdiArea().activeSubWindow()->widget(), form.Dialogs().Dialog(kind)) << name;
    Action(form, name)->trigger();
  }
  EXPECT_EQ(form.MdiArea().subWindowList().size(), static_cast<qsizetype>(std::size(items)))
      << "an open dialog is shown again, not created twice";
  EXPECT_TRUE(Action(form, "OptionsTzPrint")->isChecked()) << "the example prints t-z curves";

  // A change of units shows in the open dialogs at once.
  auto* circular = qobject_cast<CircularSectionDialog*>(form.Dialogs().Dialog(DialogKind::kCircularSection));
  // The switch to SI relabels an entry in the circular-section dialog that is already open, now in
  // millimetres.
  Action(form, "OptionsSIUnits")->trigger();
  EXPECT_EQ(circular->Entry(CircularSectionState::kOuterDiameter)->EditLabel()->text(), "&Outer Diameter, OD (mm)");

  // A new project closes the dialogs of the old one.
  form.Document().SetModified(false);
  form.NewCommand();
  for (const auto& [name, kind] : items) EXPECT_FALSE(form.Dialogs().IsOpen(kind)) << name;
  EXPECT_TRUE(prompts_.shown.isEmpty()) << prompts_.shown.join(u'|').toStdString();
}

TEST_F(MainFormTest, AMissingEngineLibraryIsReportedAndNothingRuns) {
  QTemporaryDir empty;
  TMainForm form;
  form.StartUp(project_);
  // An empty folder as the engine folder makes the library fail to load. The run reports only that
  // message and writes no .or6p file.
  form.SetEngineFolder(empty.path());
  EXPECT_EQ(form.RunCommand(), RunOutcome::LibraryFailed);
  EXPECT_EQ(prompts_.shown, QStringList{messages::AttemptToInitializeDllFailed()});
  EXPECT_FALSE(QFileInfo::exists(folder_.filePath(QStringLiteral("pipe_pile_sand_over_clay.or6p"))));
}

// Cancel keeps the window open and the file unchanged. No closes without writing. Yes writes the
// changed title into the file before closing. A second form is needed because No has already
// closed the first.
TEST_F(MainFormTest, ExitAsksAboutUnsavedChanges) {
  const QByteArray original = ReadBytes(project_);
  {
    TMainForm form;
    form.StartUp(project_);
    form.show();
    ChangeTitle(form);

    prompts_.answers = {QMessageBox::Cancel};
    EXPECT_FALSE(form.close());
    EXPECT_EQ(prompts_.shown.last(), messages::AskSaveChanges());
    EXPECT_EQ(ReadBytes(project_), original);

    prompts_.answers = {QMessageBox::No};
    EXPECT_TRUE(form.close());
    EXPECT_EQ(ReadBytes(project_), original);
  }
  {
    TMainForm form;
    form.StartUp(project_);
    form.show();
    ChangeTitle(form);
    prompts_.answers = {QMessageBox::Yes};
    EXPECT_TRUE(form.close());
    EXPECT_TRUE(ReadBytes(project_).contains("Changed"));
  }
}

TEST_F(MainFormTest, YesWithAFailingSaveKeepsTheProgramOpenAndTheFileIntact) {
  const QByteArray original = ReadBytes(project_);
  TMainForm form;
  form.StartUp(project_);
  form.show();
  ChangeTitle(form);
  prompts_.answers = {QMessageBox::Yes};
  bool closed = true;
  {
    // The FileSizeLimit is in force only inside this block, and the save under it fails. The form
    // therefore stays open and modified, and the file keeps its original bytes. The second prompt
    // is the save error, which starts "The file ".
    const FileSizeLimit full_disk(16);
    closed = form.close();
  }
  EXPECT_FALSE(closed);
  EXPECT_TRUE(form.Document().IsModified());
  EXPECT_EQ(ReadBytes(project_), original);
  ASSERT_EQ(prompts_.shown.size(), 2);
  EXPECT_EQ(prompts_.shown[0], messages::AskSaveChanges());
  EXPECT_TRUE(prompts_.shown[1].startsWith(QStringLiteral("The file "))) << prompts_.shown[1].toStdString();
}

TEST_F(MainFormTest, NewAndOpenWithCancelLeaveEverythingAsItWas) {
  TMainForm form;
  form.StartUp(project_);
  ChangeTitle(form);
  // Each of New, Open and a dropped file asks once and gets Cancel. The change stays, and no file
  // dialog is shown.
  prompts_.answers = {QMessageBox::Cancel, QMessageBox::Cancel, QMessageBox::Cancel};
  form.NewCommand();
  form.OpenCommand();
  form.OpenDroppedFiles({project_});
  EXPECT_EQ(prompts_.shown.count(messages::AskSaveChanges()), 3);
  EXPECT_EQ(form.Document().ProjectData().Title, QStringLiteral("Changed"));
  EXPECT_TRUE(form.Document().IsModified());
  EXPECT_TRUE(prompts_.file_titles.isEmpty());
}

// A new project has no file yet, so Save goes through Save As, titled with the new project's name.
// The typed name "second" gets .or6d, and the title shows the capitalised name.
TEST_F(MainFormTest, SaveAsOfANewProjectAddsTheExtensionAndNamesTheWindow) {
  TMainForm form;
  form.StartUp(QString());
  prompts_.files = {{folder_.filePath(QStringLiteral("second")), QString()}};
  EXPECT_EQ(form.SaveCommand(), SaveResult::Saved);
  EXPECT_EQ(prompts_.file_titles, QStringList{QStringLiteral("Save NewORVEX.or6d As")});
  const QString saved = folder_.filePath(QStringLiteral("second.or6d"));
  EXPECT_TRUE(QFileInfo::exists(saved));
  EXPECT_EQ(form.Document().ProjectData().FileName, saved);
  EXPECT_EQ(form.windowTitle(), QStringLiteral("ORVEX 2014.6.7 - Second.or6d"));

  // A typed name whose completed form exists is confirmed first.
  prompts_.files = {{folder_.filePath(QStringLiteral("second")), QString()}};
  prompts_.answers = {QMessageBox::No};
  EXPECT_EQ(form.SaveAsCommand(), SaveResult::Cancelled);
  EXPECT_EQ(prompts_.shown.last(), messages::ReplaceExistingFile(saved));

  // Cancelling Save As stops the run without a message.
  TMainForm fresh;
  fresh.StartUp(QString());
  prompts_.shown.clear();
  EXPECT_EQ(fresh.RunCommand(), RunOutcome::NotStarted);
  EXPECT_TRUE(prompts_.shown.isEmpty());
}

// A previous-edition .ord project opens under its own name, but Save goes through Save As to get a
// new one.
TEST_F(MainFormTest, ALegacyProjectIsSavedUnderANewName) {
  const QString legacy = folder_.filePath(QStringLiteral("legacy.ord"));
  ASSERT_TRUE(QFile::copy(QStringLiteral(ORVEX_DOCUMENT_TEST_DATA "/legacy_two_layers.ord"), legacy));
  TMainForm form;
  form.OpenFileName(legacy, false);
  EXPECT_EQ(form.Document().ProjectData().FileName, legacy);
  prompts_.files = {{folder_.filePath(QStringLiteral("legacy.or6d")), QString()}};
  EXPECT_EQ(form.SaveCommand(), SaveResult::Saved);
  EXPECT_EQ(prompts_.file_titles, QStringList{QStringLiteral("Save Legacy.ord As")});
  EXPECT_TRUE(QFileInfo::exists(folder_.filePath(QStringLiteral("legacy.or6d"))));
}

// A file that fails to read leaves a new project, exactly one non-empty message and no
// recent-files entry.
TEST_F(MainFormTest, AFileThatCannotBeReadLeavesANewProjectAndSaysWhy) {
  const QString broken = folder_.filePath(QStringLiteral("broken.or6d"));
  test::WriteBytes(broken, "not a project\r\n");
  TMainForm form;
  form.OpenFileName(broken, true);
  EXPECT_EQ(form.Document().ProjectData().FileName, QStringLiteral("NewORVEX.or6d"));
  ASSERT_EQ(prompts_.shown.size(), 1);
  EXPECT_FALSE(prompts_.shown[0].isEmpty());
  EXPECT_EQ(form.Settings().recent_files.Count(), 0);
}

// The first form stores the editor and the recent file when it closes, and a new form reads them
// back. The File menu fills its recent items on aboutToShow. Only one entry exists, so the second
// item stays hidden, and triggering the first reopens the project.
TEST_F(MainFormTest, RecentFilesAndTheEditorSurviveARestart) {
  {
    TMainForm form;
    form.OpenFileName(project_, true);
    form.SetWordProcessor(QStringLiteral("/usr/bin/my editor"));
    form.close();
  }
  TMainForm form;
  form.StartUp(QString());
  EXPECT_EQ(form.Settings().word_processor, QStringLiteral("/usr/bin/my editor"));
  EXPECT_EQ(form.Settings().recent_files.Entry(0), project_);
  QDir::setCurrent(folder_.path());
  auto* file_menu = form.findChild<QMenu*>(QStringLiteral("FileMenu"));
  ASSERT_NE(file_menu, nullptr);
  emit file_menu->aboutToShow();
  QAction* first = Action(form, "FileRecent1");
  EXPECT_TRUE(first->isVisible());
  EXPECT_EQ(first->text(), QStringLiteral("1 pipe_pile_sand_over_clay.or6d"));
  EXPECT_FALSE(Action(form, "FileRecent2")->isVisible());

  first->trigger();
  EXPECT_EQ(form.Document().ProjectData().FileName, project_);
}

TEST_F(MainFormTest, EditorCommandsStartTheEditorWithTheFileOrSayWhyNot) {
  TMainForm form;
  form.StartUp(project_);
  // No editor set: the desktop's application for the file.
  form.SetWordProcessor(QString());
  Action(form, "CompEditInput")->trigger();
  ASSERT_EQ(launcher_.opened.size(), 1);
  EXPECT_EQ(launcher_.opened[0], QUrl::fromLocalFile(project_));

  form.SetWordProcessor(QStringLiteral("/bin/true"));
  form.EditFile(project_);
  ASSERT_EQ(launcher_.started.size(), 1);
  EXPECT_EQ(launcher_.started[0], (QStringList{QStringLiteral("/bin/true"), project_}));

  // An editor that does not exist fails for every editor command.
  form.SetWordProcessor(folder_.filePath(QStringLiteral("no-such-editor")));
  for (const char* name : {"CompEditInput", "ViewOutput"}) Action(form, name)->trigger();
  EXPECT_EQ(prompts_.shown, QStringList(2, messages::WordProcessorFailed()));
}

TEST_F(MainFormTest, HelpOpensThePagesBesideTheProgramAndTheUpdateCheck) {
  TMainForm form;
  form.StartUp(QString());
  // The update check opens one address carrying the product code, version and release date. A help
  // page that does not exist beside the program opens nothing and shows no message.
  Action(form, "HelpCheckUpdates")->trigger();
  ASSERT_EQ(launcher_.opened.size(), 1);
  const QString update = launcher_.opened[0].toString();
  EXPECT_TRUE(update.contains(QStringLiteral("/checkupdates/check/check.php?ORVEXO;2014.6.7;09/19/14;")))
      << update.toStdString();

  // A page that is missing opens nothing and says nothing.
  form.ShowHelpPage(QStringLiteral("no-such-page.html"));
  EXPECT_EQ(launcher_.opened.size(), 1);
  EXPECT_TRUE(prompts_.shown.isEmpty());
}

TEST_F(MainFormTest, SectionItemsFollowThePileShapeWhenTheDataMenuOpens) {
  TMainForm form;
  form.StartUp(project_);
  auto* data_menu = form.findChild<QMenu*>(QStringLiteral("DataMenu"));
  ASSERT_NE(data_menu, nullptr);
  // The Data menu recomputes the section items on aboutToShow, so a shape changed directly in the
  // document shows when the menu opens.
  form.Document().ProjectData().Circular = false;
  emit data_menu->aboutToShow();
  EXPECT_FALSE(Action(form, "DataCircular")->isEnabled());
  EXPECT_TRUE(Action(form, "DataNoncircular")->isEnabled());
}

// Switching to SI converts the stored values, a length in feet times 0.3048 giving metres. It sets
// the unit system to 2, marks the project modified and checks the menu item.
TEST_F(MainFormTest, UnitsSwitchConvertsTheProjectAndMarksItModified) {
  TMainForm form;
  form.StartUp(project_);
  const long double length_ft = form.Document().ProjectData().TotalLength;
  Action(form, "OptionsSIUnits")->trigger();
  EXPECT_EQ(form.Document().ProjectData().UnitSystem, 2);
  EXPECT_NEAR(static_cast<double>(form.Document().ProjectData().TotalLength), static_cast<double>(length_ft) * 0.3048,
              1e-9);
  EXPECT_TRUE(form.Document().IsModified());
  EXPECT_TRUE(Action(form, "OptionsSIUnits")->isChecked());
}

// A form that has not started up already carries the ten buttons in this order, each with its
// tooltip. The three plot buttons are off until results exist.
TEST_F(MainFormTest, ToolBarCarriesTheButtonsInOrderWithTheirHints) {
  TMainForm form;
  auto* bar = form.findChild<QToolBar*>(QStringLiteral("ToolBar"));
  ASSERT_NE(bar, nullptr);
  const std::pair<const char*, const char*> expected[] = {
      {"SpeedButton2", "New File"},        {"SpeedButton1", "Open File"},     {"SpeedButton3", "Save File"},
      {"SpeedButton4", "Run Data File"},   {"SpeedButton7", "Soil layer Data"}, {"SpeedButton5", "View Output"},
      {"SpeedButton6", "View Soil Profile"}, {"SpeedButton8", "Combined Plot"}, {"SpeedButton9", "t-z Curves"},
      {"SpeedButton10", "Load vs. Settlement"},
  };
  const QList<QAction*> actions = bar->actions();
  ASSERT_EQ(actions.size(), 10);
  for (int i = 0; i < 10; ++i) {
    QWidget* button = bar->widgetForAction(actions[i]);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->objectName(), QLatin1String(expected[i].first));
    EXPECT_EQ(button->toolTip(), QLatin1String(expected[i].second));
  }
  for (const char* name : {"SpeedButton8", "SpeedButton9", "SpeedButton10"}) {
    EXPECT_FALSE(form.findChild<QWidget*>(QLatin1String(name))->isEnabled()) << name;
  }
}

// Every command of every menu, with a new project, with a project, and with
// results: nothing crashes or hangs. Modal windows are closed as they open.
TEST_F(MainFormTest, EveryMenuCommandRunsInEveryState) {
  // State 0 is a new project, 1 the example, and 2 the example after a run. Every enabled, visible
  // item and every enabled submenu item is triggered, except Exit, which would close the form.
  // processEvents lets queued work finish before the next command. Clearing the modified flag lets
  // the form be destroyed without asking.
  ModalCloser closer;
  for (int state = 0; state < 3; ++state) {
    TMainForm form;
    form.show();
    form.StartUp(state == 0 ? QString() : project_);
    if (state == 2) {
      ASSERT_EQ(form.RunCommand(), RunOutcome::Completed);
    }
    prompts_.answers.clear();  // every question is cancelled
    for (QAction* menu_action : form.menuBar()->actions()) {
      QMenu* menu = menu_action->menu();
      if (menu == nullptr) continue;
      emit menu->aboutToShow();
      for (QAction* action : menu->actions()) {
        if (action->isSeparator() || !action->isEnabled() || !action->isVisible()) continue;
        if (QMenu* submenu = action->menu()) {
          emit submenu->aboutToShow();
          for (QAction* item : submenu->actions()) {
            if (item->isEnabled()) item->trigger();
          }
          continue;
        }
        if (action->objectName() == QLatin1String("FileExit")) continue;
        action->trigger();
        QApplication::processEvents();
      }
    }
    form.Document().SetModified(false);
  }
}

}  // namespace
}  // namespace orvex::shell::gui

namespace orvex::shell::gui {
namespace {

// Labels are found by object name. Dates are compared in the system locale's short format, so the
// test holds in any locale.
TEST(AboutBox, ShowsVersionDatesAddressAndPurpose) {
  TAboutBox box;
  EXPECT_EQ(box.windowTitle(), QStringLiteral("About ORVEX"));
  const auto text = [&box](const char* name) {
    auto* label = box.findChild<QLabel*>(QLatin1String(name));
    return label != nullptr ? label->text() : QStringLiteral("(no label)");
  };
  EXPECT_EQ(text("ProductName"), QStringLiteral("ORVEX"));
  EXPECT_EQ(text("Version"), QStringLiteral("Version 2014.6.7"));
  EXPECT_TRUE(text("ReleaseDate").endsWith(QLocale::system().toString(QDate(2014, 9, 19), QLocale::ShortFormat)));
  EXPECT_TRUE(text("Today").endsWith(QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat)));
  EXPECT_FALSE(NetworkAddress().isEmpty());
  EXPECT_TRUE(text("Address").endsWith(NetworkAddress()));
  EXPECT_EQ(text("Comments"),
            QStringLiteral("A program for analyzing the axial capacity and short-term settlement of driven piles "
                           "under axial loading."));
}

}  // namespace
}  // namespace orvex::shell::gui
