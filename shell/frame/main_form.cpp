/*
 * Builds and drives the program's main window: a multiple-document area for tables and plot
 * windows, with menus and a tool bar whose actions share one document (document_), the program
 * settings (settings_) and one prompt notifier. The constructor must run CreateActions before
 * CreateMenus and CreateToolBar, which only place the action pointers it fills. Every command that
 * reads or replaces the document first asks the active child to commit its edits, then asks
 * whether to save wherever the document is replaced. After a new or opened project,
 * AfterDocumentReplaced refreshes the caption, command states and visible layer columns, and each
 * menu recomputes its states through FactsOf and ComputeCommandStates when it opens.
 */
#include "frame/main_form.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDate>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMimeData>
#include <QSettings>
#include <QToolBar>
#include <QUrl>

#include "components/child_window.h"
#include "components/table_form.h"
#include "components/user_prompts.h"
#include "document/file_error.h"
#include "document/file_names.h"
#include "frame/about_box.h"
#include "frame/desktop_launcher.h"
#include "frame/display_name.h"
#include "frame/frame_messages.h"
#include "frame/product.h"
#include "frame/prompt_notifier.h"
#include "frame/toolbar_icons.h"
#include "plot/plot_form.h"
#include "plot/plot_windows.h"

namespace orvex::shell::gui {

namespace {

// The processor-run notes beside a project.
constexpr char kNotesExtension[] = ".or6r";
// The Window menu lists at most this many children.
constexpr int kMaxListedChildren = 50;

// The help pages, in the folder "help" beside the program.
const QString kHelpContents = QStringLiteral("index.html");
const QString kUsersManual = QStringLiteral("users_manual.html");
const QString kTechnicalManual = QStringLiteral("technical_manual.html");
// The settings key that may name another host for the update check.
const QString kUpdateHostKey = QStringLiteral("Update Host");

// Any button other than Yes or No, including closing the dialog with Escape, counts as Cancel.
SaveAnswer ToSaveAnswer(QMessageBox::StandardButton button) {
  switch (button) {
    case QMessageBox::Yes: return SaveAnswer::Yes;
    case QMessageBox::No: return SaveAnswer::No;
    default: return SaveAnswer::Cancel;
  }
}

// An ampersand in a file name must not become a menu accelerator.
QString MenuText(const QString& text) {
  QString escaped = text;
  // Each "&" is doubled, so a file named "R&D.or6d" shows as written instead of underlining the D.
  escaped.replace(u'&', QStringLiteral("&&"));
  return escaped;
}

}  // namespace

TMainForm::TMainForm(QWidget* parent)
    : QMainWindow(parent), notifier_(std::make_unique<PromptNotifier>(this)) {
  setObjectName(QStringLiteral("MainForm"));
  // Drops are accepted so that a project file dragged onto the window is opened through dropEvent.
  setAcceptDrops(true);
  setWindowIcon(ToolBarIcon(ToolIcon::Program));

  mdi_area_ = new QMdiArea(this);
  mdi_area_->setObjectName(QStringLiteral("MdiArea"));
  mdi_area_->setBackground(Qt::white);
  mdi_area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  mdi_area_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setCentralWidget(mdi_area_);
  // Activation changes swap the active plot window's Plot menu in and out of the menu bar.
  connect(mdi_area_, &QMdiArea::subWindowActivated, this, &TMainForm::ActiveChildChanged);

  // Actions must exist before the menus and tool bar, which only place the pointers CreateActions
  // has filled.
  CreateActions();
  CreateMenus();
  CreateToolBar();

  // Settings are read before the first caption and state refresh; StartUp reads them again.
  settings_ = ProgramSettings::Read();
  UpdateCaption();
  UpdateCommandStates();
  resize(1100, 760);
}

TMainForm::~TMainForm() {
  // Children may hold references into the document: they go first.
  mdi_area_->closeAllSubWindows();
  document_.Tables().CloseForms();
}

// ---- Start-up ----------------------------------------------------------------

void TMainForm::StartUp(const QString& argument) {
  // Read again, so start-up works from the settings as they are stored at this moment.
  settings_ = ProgramSettings::Read();
  if (!argument.isEmpty()) {
    // A name without a dot gets the project extension, and a relative name is resolved against the
    // current folder: "pile1" becomes "pile1.or6d" in that folder.
    const QString path = QFileInfo(CommandLineProjectPath(argument)).absoluteFilePath();
    if (QFileInfo(path).isFile()) {
      // A file named on the command line is always read in the current format, whatever its
      // extension.
      OpenFileName(path, true);
    } else {
      // A missing file leaves the user with a new project and a message naming the path that was
      // tried.
      document_.NewProject();
      Prompts().Information(this, messages::ProjectNotFound(path));
    }
  }
  // Runs with or without an argument, so the caption, menus and layer columns match the document
  // now loaded.
  AfterDocumentReplaced();
}

void TMainForm::SetWordProcessor(const QString& path) {
  // The choice is written to the settings at once, not only when the window closes.
  settings_.word_processor = path;
  settings_.Write();
}

// ---- Actions, menus and tool bar ---------------------------------------------

QAction* TMainForm::NewAction(const QString& object_name, const QString& text) {
  // Every action is owned by the main window. It therefore outlives the menus that show it,
  // including the Window menu that is cleared on each opening.
  auto* action = new QAction(text, this);
  action->setObjectName(object_name);
  return action;
}

void TMainForm::CreateActions() {
  new_ = NewAction(QStringLiteral("FileNew"), QStringLiteral("&New"));
  new_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
  new_->setToolTip(QStringLiteral("New File"));
  new_->setIcon(ToolBarIcon(ToolIcon::NewFile));
  connect(new_, &QAction::triggered, this, &TMainForm::NewCommand);

  open_ = NewAction(QStringLiteral("FileOpen"), QStringLiteral("&Open..."));
  open_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
  open_->setToolTip(QStringLiteral("Open File"));
  open_->setIcon(ToolBarIcon(ToolIcon::OpenFile));
  connect(open_, &QAction::triggered, this, &TMainForm::OpenCommand);

  save_ = NewAction(QStringLiteral("FileSave"), QStringLiteral("&Save"));
  save_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
  save_->setToolTip(QStringLiteral("Save File"));
  save_->setIcon(ToolBarIcon(ToolIcon::SaveFile));
  // When the active child does not commit its edits, nothing is saved.
  connect(save_, &QAction::triggered, this, [this] {
    if (CommitActiveChild()) SaveCommand();
  });

  save_as_ = NewAction(QStringLiteral("FileSaveAs"), QStringLiteral("Save &As..."));
  connect(save_as_, &QAction::triggered, this, [this] {
    if (CommitActiveChild()) SaveAsCommand();
  });

  // Recent-file slots start hidden; FileMenuOpening shows and names the filled ones each time the
  // File menu opens.
  for (int i = 0; i < RecentFiles::kCount; ++i) {
    recent_[static_cast<std::size_t>(i)] = NewAction(QStringLiteral("FileRecent%1").arg(i + 1), QString());
    recent_[static_cast<std::size_t>(i)]->setVisible(false);
    // Each slot captures its index, not a path, so a click opens whatever the settings hold in
    // that slot at that moment.
    connect(recent_[static_cast<std::size_t>(i)], &QAction::triggered, this, [this, i] { OpenRecentFile(i); });
  }
  exit_ = NewAction(QStringLiteral("FileExit"), QStringLiteral("E&xit"));
  connect(exit_, &QAction::triggered, this, &QWidget::close);

  title_ = NewAction(QStringLiteral("DataTitle"), QStringLiteral("&Title"));
  method_ = NewAction(QStringLiteral("DataMethod"), QStringLiteral("Computational &Method"));
  material_ = NewAction(QStringLiteral("DataMaterial"), QStringLiteral("&Pile Material"));
  circular_ = NewAction(QStringLiteral("DataCircular"), QStringLiteral("&Circular-Section Pile"));
  noncircular_ = NewAction(QStringLiteral("DataNoncircular"), QStringLiteral("&Noncircular-Section Pile"));
  soil_layers_ = NewAction(QStringLiteral("DataSoilLayers"), QStringLiteral("Soi&l Layers"));
  soil_layers_->setToolTip(QStringLiteral("Soil layer Data"));
  soil_layers_->setIcon(ToolBarIcon(ToolIcon::SoilLayers));
  cpt_data_ = NewAction(QStringLiteral("DataCpt"), QStringLiteral("CPT Data File (optional for cone-based method)"));
  connect(soil_layers_, &QAction::triggered, this, [this] {
    if (CommitActiveChild()) OpenDataTable(document_.Tables().D());
  });
  connect(material_, &QAction::triggered, this, [this] {
    if (CommitActiveChild()) OpenDataTable(document_.Tables().Sectionaldata());
  });
  connect(tz_print_, &QAction::triggered, this, [this] {
    if (CommitActiveChild()) OpenDataTable(document_.Tables().TblTZDepth());
  });

  // A QActionGroup is exclusive by default, so checking one unit system unchecks the other.
  units_group_ = new QActionGroup(this);
  english_units_ = NewAction(QStringLiteral("OptionsEnglishUnits"), QStringLiteral("&English Units (kips, ft, in)"));
  si_units_ = NewAction(QStringLiteral("OptionsSIUnits"), QStringLiteral("&S.I. Units (kN, m, mm)"));
  for (QAction* action : {english_units_, si_units_}) {
    action->setCheckable(true);
    units_group_->addAction(action);
  }
  // 1 stands for the English system and 2 for S.I., the values compared with the project's
  // UnitSystem.
  connect(english_units_, &QAction::triggered, this, [this] { SetUnitsCommand(1); });
  connect(si_units_, &QAction::triggered, this, [this] { SetUnitsCommand(2); });
  // The caption ends with a blank, as the menu always had it.
  tz_print_ = NewAction(QStringLiteral("OptionsTzPrint"), QStringLiteral("Print t-z Curves at Additional Depths "));
  tz_print_->setCheckable(true);
  control_options_ = NewAction(QStringLiteral("OptionsControl"), QStringLiteral("Control &Options"));

  run_ = NewAction(QStringLiteral("CompRun"), QStringLiteral("&Run Analysis"));
  run_->setToolTip(QStringLiteral("Run Data File"));
  run_->setIcon(ToolBarIcon(ToolIcon::RunAnalysis));
  connect(run_, &QAction::triggered, this, &TMainForm::RunCommand);
  edit_input_ = NewAction(QStringLiteral("CompEditInput"), QStringLiteral("Edit &Input Text"));
  connect(edit_input_, &QAction::triggered, this, [this] { EditFile(document_.ProjectData().FileName); });
  edit_notes_ = NewAction(QStringLiteral("CompEditNotes"), QStringLiteral("Edit &Processor-Run Notes"));
  connect(edit_notes_, &QAction::triggered, this, [this] { EditFile(BesideProject(kNotesExtension)); });
  edit_output_ = NewAction(QStringLiteral("CompEditOutput"), QStringLiteral("Edit &Output Text"));
  connect(edit_output_, &QAction::triggered, this, [this] { EditFile(BesideProject(kReportExtension)); });
  soil_coordinates_ = NewAction(QStringLiteral("CompSoilCoordinates"), QStringLiteral("&View Soil Layer Coordinates"));
  soil_coordinates_->setToolTip(QStringLiteral("View Soil Profile"));
  soil_coordinates_->setIcon(ToolBarIcon(ToolIcon::SoilProfile));
  edit_grlweap_ = NewAction(QStringLiteral("CompEditGrlweap"), QStringLiteral("Edit GRLWeap Data File"));
  connect(edit_grlweap_, &QAction::triggered, this, [this] { EditFile(BesideProject(kGrlweapExtension)); });

  // The Graphics items are created in enumerator order. So index i of graphics_ is also the
  // ResultGraph value and the index into CommandStates::graphics.
  for (int i = 0; i < kResultGraphCount; ++i) {
    const auto graph = static_cast<ResultGraph>(i);
    QAction*& action = graphics_[static_cast<std::size_t>(i)];
    action = NewAction(QStringLiteral("Graphics%1").arg(i + 1), GraphicsCaption(graph));
    connect(action, &QAction::triggered, this, [this, graph] { ShowResultGraph(graph); });
  }

  cascade_ = NewAction(QStringLiteral("WindowCascade"), QStringLiteral("&Cascade"));
  connect(cascade_, &QAction::triggered, mdi_area_, &QMdiArea::cascadeSubWindows);
  arrange_icons_ = NewAction(QStringLiteral("WindowArrangeIcons"), QStringLiteral("&Arrange Icons"));
  connect(arrange_icons_, &QAction::triggered, this, &TMainForm::ArrangeIcons);
  // The desktop's key for closing the active document window, whichever
  // child has the focus (a plot window takes none).
  close_child_ = NewAction(QStringLiteral("WindowCloseChild"), QStringLiteral("Close"));
  // Both the fixed Ctrl+F4 and the platform's standard Close key close the active sub-window.
  close_child_->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_F4), QKeySequence(QKeySequence::Close)});
  close_child_->setShortcutContext(Qt::WindowShortcut);
  connect(close_child_, &QAction::triggered, mdi_area_, &QMdiArea::closeActiveSubWindow);
  // Added to the main window itself rather than to a menu, so its shortcuts work while the window
  // is active without a visible item.
  addAction(close_child_);

  help_contents_ = NewAction(QStringLiteral("HelpContents"), QStringLiteral("&Contents"));
  // Help pages open in the desktop's viewer; ShowHelpPage silently skips a missing page.
  connect(help_contents_, &QAction::triggered, this, [this] { ShowHelpPage(kHelpContents); });
  users_manual_ = NewAction(QStringLiteral("HelpUsersManual"), QStringLiteral("User's Manual"));
  connect(users_manual_, &QAction::triggered, this, [this] { ShowHelpPage(kUsersManual); });
  technical_manual_ = NewAction(QStringLiteral("HelpTechnicalManual"), QStringLiteral("Technical Manual"));
  connect(technical_manual_, &QAction::triggered, this, [this] { ShowHelpPage(kTechnicalManual); });
  about_ = NewAction(QStringLiteral("HelpAbout"), QStringLiteral("&About..."));
  connect(about_, &QAction::triggered, this, &TMainForm::ShowAbout);
  check_updates_ = NewAction(QStringLiteral("HelpCheckUpdates"), QStringLiteral("Check for Updates"));
  connect(check_updates_, &QAction::triggered, this, &TMainForm::CheckForUpdates);

  // Tool bar buttons whose rules differ from their menu items'.
  view_output_ = NewAction(QStringLiteral("ViewOutput"), QStringLiteral("View Output"));
  view_output_->setIcon(ToolBarIcon(ToolIcon::ViewOutput));
  connect(view_output_, &QAction::triggered, this, [this] { EditFile(BesideProject(kReportExtension)); });
  // These tool bar actions show the same graphs as their Graphics items. They are enabled only by
  // CommandStates::result_buttons, not by the per-graph rules.
  const auto result_button = [this](const QString& name, const QString& hint, ToolIcon icon, ResultGraph graph) {
    QAction* action = NewAction(name, hint);
    action->setIcon(ToolBarIcon(icon));
    connect(action, &QAction::triggered, this, [this, graph] { ShowResultGraph(graph); });
    return action;
  };
  combined_plot_ = result_button(QStringLiteral("ShowCombinedPlot"), QStringLiteral("Combined Plot"),
                                 ToolIcon::CombinedPlot, ResultGraph::Combined);
  tz_curves_ = result_button(QStringLiteral("ShowTzCurves"), QStringLiteral("t-z Curves"), ToolIcon::TzCurves,
                             ResultGraph::TzCurves);
  load_settlement_ = result_button(QStringLiteral("ShowLoadSettlement"), QStringLiteral("Load vs. Settlement"),
                                   ToolIcon::LoadSettlement, ResultGraph::AxialLoadSettlement);
}

void TMainForm::CreateMenus() {
  QMenuBar* bar = menuBar();

  file_menu_ = bar->addMenu(QStringLiteral("&File"));
  file_menu_->setObjectName(QStringLiteral("FileMenu"));
  file_menu_->addActions({new_, open_, save_, save_as_});
  file_menu_->addSeparator();
  // All slots are placed, visible or not. The separator after them is kept so that FileMenuOpening
  // can hide it when the list is empty.
  for (QAction* action : recent_) file_menu_->addAction(action);
  recent_separator_ = file_menu_->addSeparator();
  file_menu_->addAction(exit_);
  connect(file_menu_, &QMenu::aboutToShow, this, &TMainForm::FileMenuOpening);

  data_menu_ = bar->addMenu(QStringLiteral("Da&ta"));
  data_menu_->setObjectName(QStringLiteral("DataMenu"));
  data_menu_->addActions({title_, method_, material_, circular_, noncircular_, soil_layers_, cpt_data_});
  // Opening the Data menu refreshes the section items first and then commits the active child's
  // edits.
  connect(data_menu_, &QMenu::aboutToShow, this, [this] {
    UpdateShapeMenus();
    CommitActiveChild();
  });

  // "Options" with an access key like the other menus (shown the same).
  options_menu_ = bar->addMenu(QStringLiteral("&Options"));
  options_menu_->setObjectName(QStringLiteral("OptionsMenu"));
  units_menu_ = options_menu_->addMenu(QStringLiteral("&Units"));
  units_menu_->setObjectName(QStringLiteral("UnitsMenu"));
  units_menu_->addActions({english_units_, si_units_});
  options_menu_->addActions({tz_print_, control_options_});
  // The Options menu commits first, so the t-z and unit check marks refreshed afterwards reflect
  // the committed data.
  connect(options_menu_, &QMenu::aboutToShow, this, [this] {
    CommitActiveChild();
    UpdateShapeMenus();
    UpdateCommandStates();
  });
  connect(units_menu_, &QMenu::aboutToShow, this, &TMainForm::UpdateCommandStates);

  computation_menu_ = bar->addMenu(QStringLiteral("&Computation"));
  computation_menu_->setObjectName(QStringLiteral("ComputationMenu"));
  computation_menu_->addActions({run_, edit_input_, edit_notes_, edit_output_, soil_coordinates_, edit_grlweap_});
  connect(computation_menu_, &QMenu::aboutToShow, this, [this] {
    CommitActiveChild();
    UpdateCommandStates();
  });

  graphics_menu_ = bar->addMenu(QStringLiteral("&Graphics"));
  graphics_menu_->setObjectName(QStringLiteral("GraphicsMenu"));
  for (QAction* action : graphics_) graphics_menu_->addAction(action);
  // Graphics items are enabled from the document facts read at the moment the menu opens.
  connect(graphics_menu_, &QMenu::aboutToShow, this, &TMainForm::UpdateCommandStates);

  window_menu_ = bar->addMenu(QStringLiteral("&Window"));
  window_menu_->setObjectName(QStringLiteral("WindowMenu"));
  connect(window_menu_, &QMenu::aboutToShow, this, &TMainForm::WindowMenuOpening);
  // Filled once now, so the menu holds its Cascade and Arrange Icons items before it is first
  // opened.
  WindowMenuOpening();

  help_menu_ = bar->addMenu(QStringLiteral("&Help"));
  help_menu_->setObjectName(QStringLiteral("HelpMenu"));
  help_menu_->addActions({help_contents_, users_manual_, technical_manual_, about_, check_updates_});
  // The Help menu only commits the active child's edits; its items have no enabling rules.
  connect(help_menu_, &QMenu::aboutToShow, this, [this] { CommitActiveChild(); });
}

void TMainForm::CreateToolBar() {
  tool_bar_ = addToolBar(QStringLiteral("Tool Bar"));
  tool_bar_->setObjectName(QStringLiteral("ToolBar"));
  tool_bar_->setMovable(false);
  tool_bar_->setIconSize(QSize(24, 24));
  // The buttons in their order, with the names the program has always
  // given them.
  const std::pair<QAction*, const char*> buttons[] = {
      {new_, "SpeedButton2"},           {open_, "SpeedButton1"},     {save_, "SpeedButton3"},
      {run_, "SpeedButton4"},           {soil_layers_, "SpeedButton7"}, {view_output_, "SpeedButton5"},
      {soil_coordinates_, "SpeedButton6"}, {combined_plot_, "SpeedButton8"}, {tz_curves_, "SpeedButton9"},
      {load_settlement_, "SpeedButton10"},
  };
  // Each button is named and given its tool tip through the widget the tool bar created for the
  // action. An action without such a widget is left as it is.
  for (const auto& [action, name] : buttons) {
    tool_bar_->addAction(action);
    if (QWidget* button = tool_bar_->widgetForAction(action)) {
      button->setObjectName(QLatin1String(name));
      button->setToolTip(action->toolTip());
    }
  }
}

// ---- Menu rules --------------------------------------------------------------

void TMainForm::UpdateCommandStates() {
  // Facts are read afresh from the document and the disk on every call, so a file that appeared or
  // vanished since the last refresh is taken into account.
  const CommandStates states = ComputeCommandStates(FactsOf(document_));
  for (int i = 0; i < kResultGraphCount; ++i) {
    graphics_[static_cast<std::size_t>(i)]->setEnabled(states.graphics[static_cast<std::size_t>(i)]);
  }
  combined_plot_->setEnabled(states.result_buttons);
  tz_curves_->setEnabled(states.result_buttons);
  load_settlement_->setEnabled(states.result_buttons);
  edit_input_->setEnabled(states.edit_input_text);
  edit_notes_->setEnabled(states.edit_processor_notes);
  edit_output_->setEnabled(states.edit_output_text);
  edit_grlweap_->setEnabled(states.edit_grlweap_file);
  circular_->setEnabled(states.circular_section);
  noncircular_->setEnabled(states.noncircular_section);
  // The t-z item shows the project's flag. Then one unit item is checked, and the exclusive group
  // unchecks the other.
  tz_print_->setChecked(states.tz_print_checked);
  (states.units_checked == 2 ? si_units_ : english_units_)->setChecked(true);
}

// Both of these refreshes run the same full update of every rule.
void TMainForm::CheckSpeedButtons() { UpdateCommandStates(); }

void TMainForm::UpdateShapeMenus() { UpdateCommandStates(); }

void TMainForm::FileMenuOpening() {
  CommitActiveChild();
  // Recent-file captions are made relative to the current folder, which OpenFileName sets to the
  // folder of the last opened project.
  const QString current = QDir::currentPath();
  for (int i = 0; i < RecentFiles::kCount; ++i) {
    QAction* action = recent_[static_cast<std::size_t>(i)];
    // A slot is shown only when the settings hold a path for it.
    const bool listed = !settings_.recent_files.Entry(i).isEmpty();
    action->setVisible(listed);
    if (listed) action->setText(MenuText(settings_.recent_files.MenuCaption(i, current)));
  }
  recent_separator_->setVisible(settings_.recent_files.Count() > 0);
}

void TMainForm::WindowMenuOpening() {
  // Rebuilt on every opening. clear deletes the child items the menu created last time, while
  // Cascade and Arrange Icons, owned by the main window, survive and are added back.
  window_menu_->clear();
  window_menu_->addActions({cascade_, arrange_icons_});
  window_separator_ = window_menu_->addSeparator();
  const QList<QMdiSubWindow*> children = mdi_area_->subWindowList();
  window_separator_->setVisible(!children.isEmpty());
  // Children beyond the fiftieth get no menu item.
  for (int i = 0; i < children.size() && i < kMaxListedChildren; ++i) {
    QMdiSubWindow* child = children[i];
    // The first nine children get the access keys "&1" to "&9". From the tenth on the number is
    // plain, so child 12 reads "12 " before its title.
    const QString number = i < 9 ? QStringLiteral("&%1 ").arg(i + 1) : QStringLiteral("%1 ").arg(i + 1);
    QAction* item = window_menu_->addAction(number + MenuText(child->windowTitle()));
    item->setObjectName(QStringLiteral("WindowChild%1").arg(i + 1));
    item->setCheckable(true);
    item->setChecked(child == mdi_area_->activeSubWindow());
    // The item holds a QPointer, so a child closed while the menu was built makes the click do
    // nothing instead of touching a deleted window.
    connect(item, &QAction::triggered, this, [this, window = QPointer<QMdiSubWindow>(child)] {
      if (window == nullptr) return;
      // A minimised child is restored before it is activated.
      if (window->isMinimized()) window->showNormal();
      mdi_area_->setActiveSubWindow(window);
    });
  }
}

void TMainForm::ArrangeIcons() {
  // Minimised children line up along the bottom of the frame, left to right.
  int x = 0;
  // Example: with an 800 by 600 viewport and minimised children of 300 by 40, they go to (0,560)
  // and (300,560). Since 600+300 exceeds 800, the third wraps to (0,520).
  int row_bottom = mdi_area_->viewport()->height();
  for (QMdiSubWindow* child : mdi_area_->subWindowList()) {
    if (!child->isMinimized()) continue;
    const QSize size = child->size();
    // The x > 0 test keeps a child wider than the viewport from leaving an empty row below it. A
    // new row rises by the height of the child that starts it.
    if (x > 0 && x + size.width() > mdi_area_->viewport()->width()) {
      x = 0;
      row_bottom -= size.height();
    }
    child->move(x, row_bottom - size.height());
    x += size.width();
  }
}

void TMainForm::ActiveChildChanged(QMdiSubWindow* window) {
  // The active plot window's Plot menu stands in the menu bar before the
  // Window menu, as long as that window is active.
  QMenu* plot_menu = nullptr;
  if (window != nullptr) {
    if (auto* plot_form = qobject_cast<TPlotForm*>(window->widget())) plot_menu = plot_form->PlotMenu();
  }
  // The same menu as before, or none again, leaves the bar as it is.
  if (shown_plot_menu_ == plot_menu) return;
  // The previous plot window's menu is removed from the bar, not deleted.
  if (shown_plot_menu_ != nullptr) menuBar()->removeAction(shown_plot_menu_->menuAction());
  shown_plot_menu_ = plot_menu;
  // Inserted before the Window menu's action, so the Plot menu sits between Graphics and Window.
  if (plot_menu != nullptr) menuBar()->insertAction(window_menu_->menuAction(), plot_menu->menuAction());
}

// ---- Children ----------------------------------------------------------------

bool TMainForm::CommitActiveChild() {
  QMdiSubWindow* active = mdi_area_->activeSubWindow();
  // With no active child there is nothing to commit.
  if (active == nullptr) return true;
  // For a ChildWindow the child's answer decides, and callers stop their command on false. Any
  // other widget has nothing to commit.
  if (auto* child = dynamic_cast<ChildWindow*>(active->widget())) return child->CommitEdits();
  return true;
}

void TMainForm::CloseChildren() { mdi_area_->closeAllSubWindows(); }

void TMainForm::CloseResultWindows() {
  for (QMdiSubWindow* window : mdi_area_->subWindowList()) {
    // Only windows whose widget is a TPlotForm close; table windows stay open.
    if (qobject_cast<TPlotForm*>(window->widget()) != nullptr) window->close();
  }
}

void TMainForm::ShowResultGraph(ResultGraph graph) {
  if (!CommitActiveChild()) return;
  // The plot comes from the document's ResultPlots and is shown in the area by ShowPlot.
  ShowPlot(PlotOf(document_.Plots(), graph), *mdi_area_);
}

// ---- File commands -----------------------------------------------------------

bool TMainForm::AskSave() {
  // Supplies the window's parts of the save question: the modified flag, the Yes/No/Cancel prompt,
  // and SaveCommand as the way to save.
  return shell::AskSave(
      document_.IsModified(),
      [this] {
        return ToSaveAnswer(Prompts().Question(this, messages::AskSaveChanges(),
                                               QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel));
      },
      [this] { return SaveCommand(); });
}

void TMainForm::NewCommand() {
  if (!CommitActiveChild() || !AskSave()) return;
  // Result windows close before the project is replaced, so none is left showing the old project's
  // plots.
  CloseResultWindows();
  document_.NewProject();
  AfterDocumentReplaced();
}

void TMainForm::OpenCommand() {
  if (!CommitActiveChild() || !AskSave()) return;
  QString filter;
  const QString chosen =
      Prompts().OpenFileName(this, messages::OpenTitle(), QDir::currentPath(), ProjectFileFilters(), &filter);
  // A cancelled dialog returns an empty name and leaves the document as it was; the refresh below
  // runs either way.
  if (!chosen.isEmpty()) OpenFileName(chosen, OpenAsCurrentFormat(filter, chosen));
  AfterDocumentReplaced();
}

void TMainForm::OpenFileName(const QString& path, bool current_format) {
  CloseResultWindows();
  const QFileInfo file(path);
  const QString absolute = file.absoluteFilePath();
  // The current folder follows the opened project. Later Open dialogs start there, and recent-file
  // captions are relative to it.
  QDir::setCurrent(file.absolutePath());
  // Read failures are reported through the notifier; the returned flag only decides the
  // recent-files list.
  const bool opened = document_.OpenProject(absolute, current_format, *notifier_);
  UpdateCaption();
  CheckSpeedButtons();
  // A file that could not be read is not offered again as a recent file.
  if (opened && settings_.recent_files.UpdatePrevFile(absolute)) settings_.Write();
}

void TMainForm::OpenRecentFile(int index) {
  const QString path = settings_.recent_files.Entry(index);
  // An empty slot is checked before anything else, so it triggers neither a commit nor the save
  // question.
  if (path.isEmpty() || !CommitActiveChild() || !AskSave()) return;
  // The extension decides the format, as it does under the dialog's All Files filter.
  OpenFileName(path, IsCurrentFormatPath(path));
  AfterDocumentReplaced();
}

void TMainForm::OpenDroppedFiles(const QStringList& paths) {
  if (!paths.isEmpty() && CommitActiveChild() && AskSave()) {
    // Only the first dropped file is opened; the rest are ignored.
    const QString& path = paths.first();
    OpenFileName(path, IsCurrentFormatPath(path));
    AfterDocumentReplaced();
  }
  // Runs even when nothing was opened, refreshing the menus after the drop.
  UpdateShapeMenus();
}

SaveResult TMainForm::WriteProject() {
  try {
    document_.ProjectData().SaveProject();
  } catch (const FileError& error) {
    Prompts().Information(this, error.Message());
    return SaveResult::Failed;
  }
  return SaveResult::Saved;
}

SaveResult TMainForm::SaveCommand() {
  // When the project reports that it needs Save As, Save goes there instead.
  if (document_.ProjectData().NeedsSaveAs()) return SaveAsCommand();
  return WriteProject();
}

SaveResult TMainForm::SaveAsCommand() {
  TProgramData& project = document_.ProjectData();
  QString filter;
  const QString chosen = Prompts().SaveFileName(this, messages::SaveAsTitle(DisplayName(project.FileName)),
                                                project.ProposedSaveAsName(), ProjectFileFilters(), &filter);
  SaveResult result = SaveResult::Cancelled;
  if (!chosen.isEmpty()) {
    // Example: "/jobs/pile2" becomes "/jobs/pile2.or6d". Since that differs from the typed name
    // and may already exist, it is confirmed below.
    const QString path = QFileInfo(WithProjectExtension(chosen)).absoluteFilePath();
    // The dialog asked about the name as typed; a name it did not see is
    // confirmed here before an existing file is replaced.
    const bool confirmed = path == QFileInfo(chosen).absoluteFilePath() || !QFileInfo::exists(path) ||
                           Prompts().Question(this, messages::ReplaceExistingFile(path),
                                              QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
    if (confirmed) {
      // SaveProject takes no path, so the name is switched before writing and restored if the
      // write fails.
      const QString previous = project.FileName;
      project.FileName = path;
      result = WriteProject();
      // A project that was not written keeps the name it had on disk.
      if (result != SaveResult::Saved) project.FileName = previous;
      UpdateCaption();
    }
  }
  // Whatever the result, even Cancelled, the command states are refreshed and every child window
  // is closed.
  CheckSpeedButtons();
  CloseChildren();
  return result;
}

void TMainForm::AfterDocumentReplaced() {
  // The caption comes first, then the menu rules, then the visible layer columns of the new
  // document.
  UpdateCaption();
  UpdateShapeMenus();
  CheckSpeedButtons();
  VisibleOffshoreColumns();
}

void TMainForm::VisibleOffshoreColumns() {
  TGridTable& layers = document_.Tables().D();
  // Which layer columns are shown depends on the project's load transfer method.
  document_.Tables().VisibleOffshoreColumns(document_.ProjectData().LoadTransferMethod);
  // An open window of the layers shows the columns now visible.
  if (TTableForm* window = TableFormOf(layers)) window->Refill();
}

void TMainForm::OpenDataTable(TGridTable& table) { ShowTable(table, *mdi_area_); }

void TMainForm::UpdateCaption() { setWindowTitle(MainWindowCaption(document_.ProjectData().FileName)); }

void TMainForm::SetUnitsCommand(int units) {
  // By now the group has already checked the clicked item. When the commit fails, this refresh
  // puts the check back on the project's unit system.
  if (!CommitActiveChild()) {
    UpdateCommandStates();
    return;
  }
  TProgramData& project = document_.ProjectData();
  // Choosing the unit system already in use changes nothing and does not mark the document
  // modified.
  if (project.UnitSystem != units) {
    project.SetUnits(units);
    document_.SetModified(true);
  }
  UpdateCommandStates();
}

// ---- Analysis ----------------------------------------------------------------

RunOutcome TMainForm::RunCommand() {
  if (!CommitActiveChild()) return RunOutcome::NotStarted;
  EngineLauncher launcher(document_, *notifier_);
  // An engine folder set on the window is passed to the launcher only when it is not empty.
  if (!engine_folder_.isEmpty()) launcher.SetLibraryFolder(engine_folder_);
  // The results about to be read replace the curves the plot windows show.
  CloseResultWindows();
  // The launcher gets SaveCommand as its way of saving the project.
  const RunOutcome outcome = launcher.CompRunClick([this] { return SaveCommand(); });
  // Only a completed or refused run refreshes the commands and closes the child windows; other
  // outcomes leave them as they were.
  if (outcome == RunOutcome::Completed || outcome == RunOutcome::Refused) {
    CheckSpeedButtons();
    CloseChildren();
  }
  return outcome;
}

// ---- External tools and help -------------------------------------------------

QString TMainForm::BesideProject(const char* extension) const {
  // Same folder and name as the project, with the extension replaced.
  return ChangeFileExt(document_.ProjectData().FileName, QLatin1String(extension));
}

void TMainForm::EditFile(const QString& path) {
  // The editor is started detached and gets the absolute path, so the file is found whatever its
  // working folder.
  if (!OpenInEditor(settings_.word_processor, QFileInfo(path).absoluteFilePath())) {
    Prompts().Information(this, messages::WordProcessorFailed());
  }
}

void TMainForm::ShowHelpPage(const QString& file_name) {
  const QString path = QDir(ProgramFolder()).filePath(QStringLiteral("help/") + file_name);
  // A page that is missing, or that the desktop cannot open, shows nothing.
  if (QFileInfo::exists(path)) Launcher().OpenUrl(QUrl::fromLocalFile(path));
}

void TMainForm::CheckForUpdates() {
  // Only the host comes from the settings, under the program's settings group; without the key the
  // default host is used.
  QSettings settings(product::kSettingsOrganization, product::kSettingsApplication);
  settings.beginGroup(product::kSettingsGroup);
  const QString host = settings.value(kUpdateHostKey, kDefaultUpdateHost).toString();
  // The update page opens through the launcher with the desktop's default application, and the
  // result is not looked at.
  Launcher().OpenUrl(QUrl(UpdateCheckUrl(host, QDate::currentDate())));
}

void TMainForm::ShowAbout() {
  // Shown modally; the dialog is destroyed when the function returns.
  TAboutBox box(this);
  box.exec();
}

// ---- Window events -----------------------------------------------------------

void TMainForm::closeEvent(QCloseEvent* event) {
  // A refused commit, or a cancelled or failed save, keeps the window open.
  if (!CommitActiveChild() || !AskSave()) {
    event->ignore();
    return;
  }
  // Settings, recent files included, are written only once closing is certain.
  settings_.Write();
  CloseChildren();
  event->accept();
}

void TMainForm::dragEnterEvent(QDragEnterEvent* event) {
  // Any drag carrying URLs is accepted here; dropEvent later keeps only the local ones.
  if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void TMainForm::dropEvent(QDropEvent* event) {
  QStringList paths;
  for (const QUrl& url : event->mimeData()->urls()) {
    if (url.isLocalFile()) paths << url.toLocalFile();
  }
  event->acceptProposedAction();
  // An empty list, as from a drop of web links only, opens nothing but still refreshes the menus.
  OpenDroppedFiles(paths);
}

}  // namespace orvex::shell::gui
