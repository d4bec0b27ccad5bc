#pragma once

#include <array>
#include <memory>

#include <QMainWindow>
#include <QPointer>

#include "document/document_context.h"
#include "document/engine_launcher.h"
#include "frame/frame_rules.h"
#include "frame/program_settings.h"

class QAction;
class QActionGroup;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QToolBar;

namespace orvex::shell {
class TGridTable;
}  // namespace orvex::shell

namespace orvex::shell::gui {

class PromptNotifier;

// The main window of the desktop program: a multi-document frame whose
// children are the input dialogs, the table windows and the plot windows.
// It owns the document (tables, plots and the project), carries the menus
// and the tool bar, runs the file commands and the analysis, decides which
// commands are offered and keeps the caption. The rules it applies are
// decided headless (frame_rules.h); this class binds them to widgets.
class TMainForm : public QMainWindow {
  Q_OBJECT

 public:
  explicit TMainForm(QWidget* parent = nullptr);
  ~TMainForm() override;

  // Reads the per-user settings and creates the first document: the project
  // named by `argument` (".or6d" appended when its file name has no "."),
  // or a new project when there is none or it does not exist.
  void StartUp(const QString& argument);

  DocumentContext& Document() { return document_; }
  QMdiArea& MdiArea() const { return *mdi_area_; }
  const ProgramSettings& Settings() const { return settings_; }
  // The text editor: empty for the desktop's default application.
  void SetWordProcessor(const QString& path);
  // The folder of the engine library; the program's folder unless set.
  void SetEngineFolder(const QString& folder) { engine_folder_ = folder; }

  // The commands, as the menus and the tool bar run them.
  void NewCommand();
  void OpenCommand();
  SaveResult SaveCommand();
  SaveResult SaveAsCommand();
  RunOutcome RunCommand();
  void SetUnitsCommand(int units);
  void OpenRecentFile(int index);
  void OpenDroppedFiles(const QStringList& paths);
  void ShowResultGraph(ResultGraph graph);
  // Opens a file in the text editor; tells the user when that fails.
  void EditFile(const QString& path);
  void ShowHelpPage(const QString& file_name);
  void CheckForUpdates();
  void ShowAbout();

  // Replaces the document by the project in `path`, read in the current or
  // the previous edition's format; the file's folder becomes the current
  // directory and the path heads the recent files.
  void OpenFileName(const QString& path, bool current_format);
  // Runs the active child's check and commit; false when what the user
  // typed there is invalid (the child has said so): the command stops.
  bool CommitActiveChild();
  void CloseChildren();
  void CheckSpeedButtons();
  void UpdateShapeMenus();
  void UpdateCaption();
  // Every menu item's enabled and checked state from the document's state,
  // as the menus set them when they open.
  void UpdateCommandStates();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void CreateActions();
  void CreateMenus();
  void CreateToolBar();
  QAction* NewAction(const QString& object_name, const QString& text);

  void FileMenuOpening();
  void WindowMenuOpening();
  void ActiveChildChanged(QMdiSubWindow* window);
  void ArrangeIcons();

  bool AskSave();
  SaveResult WriteProject();
  // Caption, section menus, result buttons and columns after New or Open.
  void AfterDocumentReplaced();
  void VisibleOffshoreColumns();
  // Plot windows show the results of one project: they close before the
  // document or its results are replaced.
  void CloseResultWindows();
  QString BesideProject(const char* extension) const;
  void OpenDataTable(TGridTable& table);

  DocumentContext document_;
  std::unique_ptr<PromptNotifier> notifier_;
  ProgramSettings settings_;
  QString engine_folder_;
  QMdiArea* mdi_area_ = nullptr;
  // The Plot menu of the active plot window, while it is in the menu bar.
  QPointer<QMenu> shown_plot_menu_;

  QMenu* file_menu_ = nullptr;
  QMenu* data_menu_ = nullptr;
  QMenu* options_menu_ = nullptr;
  QMenu* units_menu_ = nullptr;
  QMenu* computation_menu_ = nullptr;
  QMenu* graphics_menu_ = nullptr;
  QMenu* window_menu_ = nullptr;
  QMenu* help_menu_ = nullptr;
  QToolBar* tool_bar_ = nullptr;

  QAction* new_ = nullptr;
  QAction* open_ = nullptr;
  QAction* save_ = nullptr;
  QAction* save_as_ = nullptr;
  std::array<QAction*, RecentFiles::kCount> recent_{};
  QAction* recent_separator_ = nullptr;
  QAction* exit_ = nullptr;

  QAction* title_ = nullptr;
  QAction* method_ = nullptr;
  QAction* material_ = nullptr;
  QAction* circular_ = nullptr;
  QAction* noncircular_ = nullptr;
  QAction* soil_layers_ = nullptr;
  QAction* cpt_data_ = nullptr;

  QActionGroup* units_group_ = nullptr;
  QAction* english_units_ = nullptr;
  QAction* si_units_ = nullptr;
  QAction* tz_print_ = nullptr;
  QAction* control_options_ = nullptr;

  QAction* run_ = nullptr;
  QAction* edit_input_ = nullptr;
  QAction* edit_notes_ = nullptr;
  QAction* edit_output_ = nullptr;
  QAction* soil_coordinates_ = nullptr;
  QAction* edit_grlweap_ = nullptr;

  std::array<QAction*, kResultGraphCount> graphics_{};

  QAction* cascade_ = nullptr;
  QAction* arrange_icons_ = nullptr;
  QAction* close_child_ = nullptr;
  QAction* window_separator_ = nullptr;

  QAction* help_contents_ = nullptr;
  QAction* users_manual_ = nullptr;
  QAction* technical_manual_ = nullptr;
  QAction* about_ = nullptr;
  QAction* check_updates_ = nullptr;

  // Tool bar buttons with rules of their own.
  QAction* view_output_ = nullptr;
  QAction* combined_plot_ = nullptr;
  QAction* tz_curves_ = nullptr;
  QAction* load_settlement_ = nullptr;
};

}  // namespace orvex::shell::gui
