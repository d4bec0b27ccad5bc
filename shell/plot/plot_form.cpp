/*
 * Implements a plot window over a PlotWindowState. The renderer paints from that state, a
 * PlotLegendList child floats over the plot, and the Plot menu's checks and curve items are
 * re-read from the state whenever the menu is about to show. Open must succeed before the window
 * is used. paintEvent re-runs it when the curves changed and closes the window if it fails. Mouse
 * press, move and release drive a rubber band that zooms in; a right click zooms out, and the
 * pointer position is shown in the title. Menu commands open dialogs, print or save, then lay the
 * window out and refresh the menu again.
 */
#include "plot/plot_form.h"

#include <array>
#include <functional>

#include <QActionGroup>
#include <QDir>
#include <QFileInfo>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>

#include "components/user_prompts.h"
#include "plot/active_curves_dialog.h"
#include "plot/graph_caption_dialog.h"
#include "plot/graph_plot.h"
#include "plot/legend_dialog.h"
#include "plot/plot_legend_list.h"
#include "plot/plot_menu_state.h"
#include "plot/plot_output.h"
#include "plot/plot_saving.h"
#include "plot/plot_texts.h"
#include "plot/save_attributes_dialog.h"

namespace orvex::shell::gui {

namespace {

// The window's own font: Times New Roman, 14 pixels at 96 pixels per inch.
constexpr int kWindowFontPixels = 14;
// Page-setup margins when a window opens: one inch on each side.
constexpr qreal kMarginInches = 1.0;

// On Linux the print dialog always offers printing to a PDF file, so
// "Print..." and "Page Setup" stay enabled without an installed printer.
constexpr bool kPrintingAvailable = true;

// A curve's legend text as a menu caption: "&" is shown, not a mnemonic.
QString MenuCaption(const QString& text) {
  // Every "&" is doubled on a copy of the text, so "A&B" becomes "A&&B", which Qt shows as "A&B"
  // with no mnemonic.
  QString caption = text;
  return caption.replace(u'&', QStringLiteral("&&"));
}

// Builds a submenu of checkable actions, one per choice, each holding its value as data.
// Triggering an action passes that value to `choose`.
template <std::size_t N>
QMenu* ChoiceMenu(QMenu* parent, const QString& title, const std::array<PlotMenuChoice, N>& choices,
                  std::function<void(int)> choose) {
  QMenu* menu = parent->addMenu(title);
  auto* group = new QActionGroup(menu);
  // At most one item is checked, and none may be, so CheckChoice can leave all unchecked when the
  // plot's value matches no choice.
  group->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
  for (const PlotMenuChoice& choice : choices) {
    QAction* action = menu->addAction(QString::fromLatin1(choice.caption));
    action->setCheckable(true);
    action->setData(choice.value);
    group->addAction(action);
    // The value is copied into each lambda so every action reports its own choice.
    const int value = choice.value;
    QObject::connect(action, &QAction::triggered, menu, [choose, value] { choose(value); });
  }
  return menu;
}

void CheckChoice(QMenu* menu, int value) {
  // The action whose data equals `value` is checked, and every other action is unchecked.
  for (QAction* action : menu->actions()) action->setChecked(action->data().toInt() == value);
}

}  // namespace

TPlotForm::TPlotForm(TGraphPlot& plot, QWidget* parent)
    : QWidget(parent),
      state_(plot),
      renderer_(state_),
      legend_(new PlotLegendList(state_, this)),
      menu_(new QMenu(plot_texts::PlotMenu(), this)) {
  setWindowTitle(plot_texts::NewWindowCaption());
  setFont(PlotFont(kWindowFontPixels, false));
  // Mouse tracking makes mouseMoveEvent fire with no button held, so the pointer caption follows
  // the mouse.
  setMouseTracking(true);
  // Qt does not erase the background before paintEvent; the renderer draws over the whole rect().
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMinimumSize(200, 150);
  // The legend stays hidden until Open sets its visibility from the state.
  legend_->hide();
  // A legend row maps to a curve through RowCurve, so a double-click toggles the same curve as its
  // menu item.
  connect(legend_, &PlotLegendList::rowDoubleClicked, this, [this](int row) { ToggleCurve(state_.RowCurve(row)); });
  // After a drag the legend no longer follows the corner; later relayouts only clamp it inside the
  // window.
  connect(legend_, &PlotLegendList::dragged, this, [this] { legend_at_corner_ = false; });
  BuildMenu();
}

TPlotForm::~TPlotForm() {
  // The legend and the menu refer to the window's state: they go first.
  delete legend_;
  delete menu_;
}

bool TPlotForm::Open() {
  // A failed Open leaves the legend, the layout and the menu untouched.
  if (!state_.Open()) return false;
  // The size comes first, because Relayout places the legend by its width and height.
  legend_->UpdateSize();
  legend_->setVisible(state_.LegendVisible());
  Relayout(true);
  RefreshMenu(true);
  return true;
}

PlotLayout TPlotForm::CurrentLayout() const {
  return renderer_.Layout(rect(), logicalDpiX(), logicalDpiY(), PlotOutput::Screen);
}

QPrinter& TPlotForm::Printer() {
  // The printer is made on first use, so the one-inch margins are set once and later page-setup
  // changes last for the window's life.
  if (!printer_) {
    printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer_->setPageMargins(QMarginsF(kMarginInches, kMarginInches, kMarginInches, kMarginInches),
                             QPageLayout::Inch);
  }
  return *printer_;
}

void TPlotForm::BuildMenu() {
  TGraphPlot& plot = Plot();
  legend_action_ = menu_->addAction(plot_texts::ShowLegend());
  legend_action_->setCheckable(true);
  connect(legend_action_, &QAction::triggered, this, [this, &plot] {
    plot.SetShowLegend(!plot.ShowLegend());
    // Visibility comes from the state's LegendVisible, not from the flag alone.
    legend_->setVisible(state_.LegendVisible());
    RefreshMenu(false);
  });
  soil_action_ = menu_->addAction(plot_texts::ShowSoilLayer());
  soil_action_->setCheckable(true);
  connect(soil_action_, &QAction::triggered, this, [this, &plot] {
    plot.SetShowLayers(!plot.ShowLayers());
    // The soil band takes room from the plot's right edge, so the layout is redone and the legend
    // goes back to the corner.
    Relayout(true);
    RefreshMenu(false);
  });
  wall_action_ = menu_->addAction(plot_texts::ShowWallGeometry());
  wall_action_->setCheckable(true);
  connect(wall_action_, &QAction::triggered, this, [this, &plot] {
    plot.SetShowWall(!plot.ShowWall());
    Relayout(true);
    RefreshMenu(false);
  });
  // Markers and line width only change the drawing, so a repaint is enough. A font size change
  // alters text height and the legend's size, so it relays the window out.
  markers_menu_ = ChoiceMenu(menu_, plot_texts::ShowMarkers(), kMarkerChoices, [this, &plot](int value) {
    plot.SetMarkers(value);
    RefreshMenu(false);
    update();
  });
  font_menu_ = ChoiceMenu(menu_, plot_texts::FontSize(), kFontSizeChoices, [this, &plot](int value) {
    plot.SetSizeFont(value);
    legend_->UpdateSize();
    Relayout(true);
    RefreshMenu(false);
  });
  width_menu_ = ChoiceMenu(menu_, plot_texts::LineWidth(), kLineWidthChoices, [this, &plot](int value) {
    plot.SetWidthLine(value);
    RefreshMenu(false);
    update();
  });
  connect(menu_->addAction(plot_texts::GraphTitle()), &QAction::triggered, this, &TPlotForm::EditTitle);
  connect(menu_->addAction(plot_texts::EditLegend()), &QAction::triggered, this, &TPlotForm::EditLegend);
  connect(menu_->addAction(plot_texts::ActiveCurves()), &QAction::triggered, this, &TPlotForm::ChooseActiveCurves);
  menu_->addSeparator();
  print_action_ = menu_->addAction(plot_texts::Print());
  connect(print_action_, &QAction::triggered, this, &TPlotForm::Print);
  page_action_ = menu_->addAction(plot_texts::PageSetup());
  connect(page_action_, &QAction::triggered, this, &TPlotForm::PageSetup);
  connect(menu_->addAction(plot_texts::SaveToDisk()), &QAction::triggered, this, &TPlotForm::SaveToDisk);
  menu_->addSeparator();
  // Each time the menu opens, it is refreshed and its curve items are rebuilt to match the current
  // curves.
  connect(menu_, &QMenu::aboutToShow, this, [this] { RefreshMenu(true); });
}

void TPlotForm::RefreshMenu(bool rebuild_curves) {
  const PlotMenuState menu = ReadPlotMenuState(state_, kPrintingAvailable);
  legend_action_->setVisible(menu.legend_offered);
  legend_action_->setChecked(menu.legend_checked);
  soil_action_->setVisible(menu.soil_layer_offered);
  soil_action_->setChecked(menu.soil_layer_checked);
  wall_action_->setVisible(menu.wall_offered);
  wall_action_->setEnabled(menu.wall_enabled);
  wall_action_->setChecked(menu.wall_checked);
  font_menu_->menuAction()->setVisible(menu.font_size_offered);
  width_menu_->menuAction()->setVisible(menu.line_width_offered);
  CheckChoice(markers_menu_, menu.markers);
  CheckChoice(font_menu_, menu.size_font);
  CheckChoice(width_menu_, menu.width_line);
  print_action_->setEnabled(menu.print_enabled);
  page_action_->setEnabled(menu.page_setup_enabled);

  // Old curve items are removed and freed with deleteLater, which defers deletion to the event
  // loop. New items are appended after the last separator.
  if (rebuild_curves) {
    for (QAction* action : curve_actions_) {
      menu_->removeAction(action);
      action->deleteLater();
    }
    curve_actions_.clear();
    for (const CurveMenuItem& item : menu.curves) {
      QAction* action = menu_->addAction(MenuCaption(item.text));
      action->setCheckable(true);
      action->setData(item.curve);
      const int curve = item.curve;
      connect(action, &QAction::triggered, this, [this, curve] { ToggleCurve(curve); });
      curve_actions_.push_back(action);
    }
  }
  // Check marks are matched by position, stopping at the shorter of the item list and the state's
  // curve list.
  for (std::size_t i = 0; i < curve_actions_.size() && i < menu.curves.size(); ++i) {
    curve_actions_[i]->setChecked(menu.curves[i].checked);
  }
}

// Example: a 100×40 legend at the corner of a plot whose right is 500 and bottom is 300 goes to
// (400,260). In a window 450 wide, it is clamped to x = min(400, 450−100) = 350.
void TPlotForm::Relayout(bool legend_to_corner) {
  if (legend_to_corner) legend_at_corner_ = true;
  const LegendSize size{legend_->width(), legend_->height()};
  ScreenPoint position{legend_->x(), legend_->y()};
  // While the legend follows the corner, even Relayout(false) puts it back there, because the flag
  // is still true.
  if (legend_at_corner_) position = LegendAtCorner(CurrentLayout().plot, size);
  position = HoldLegendInside(position, size, width(), height());
  legend_->move(position.x, position.y);
  update();
}

void TPlotForm::ToggleCurve(int curve) {
  state_.ToggleShown(curve);
  legend_->update();
  // The menu is not rebuilt, because this can run from a curve item's own trigger.
  RefreshMenu(false);
  update();
}

LegendPlacement TPlotForm::Placement() const {
  // The screen legend's position and the screen plot rectangle, which printing and saving map onto
  // the paper plot.
  return {state_.LegendVisible(), legend_->pos(), CurrentLayout().plot};
}

void TPlotForm::EditTitle() {
  TDlgGraphCaption dialog(Plot(), this);
  dialog.exec();
  // However the dialog was closed, its text and position are taken.
  Plot().SetTitle(dialog.Title());
  Plot().SetTitleAtTop(dialog.AtTop());
  // The title changes the plot's top or bottom room, so the layout is redone without moving a
  // dragged legend.
  Relayout(false);
}

void TPlotForm::EditLegend() {
  TDlgLegend dialog(Plot(), this);
  if (dialog.exec() != QDialog::Accepted) return;
  dialog.Names().Commit(Plot());
  // The window state's rows are refreshed from the renamed curves. The legend is then resized,
  // since the widest title may have changed.
  state_.RenameRows();
  legend_->UpdateSize();
  Relayout(false);
  RefreshMenu(true);
}

void TPlotForm::ChooseActiveCurves() {
  TDlgActiveCurves dialog(Plot(), this);
  if (dialog.exec() != QDialog::Accepted) return;
  dialog.Curves().Commit(Plot());
  state_.RebuildRows();
  legend_->UpdateSize();
  Relayout(false);
  RefreshMenu(true);
}

void TPlotForm::Print() {
  QPrinter& printer = Printer();
  // When ConfirmPrint returns false, nothing is printed and no repaint follows.
  if (!Prompts().ConfirmPrint(this, printer)) return;
  const OutputResult printed = PrintPlot(renderer_, printer, Placement(), Plot().Caption());
  if (!printed.ok) {
    Prompts().Information(this, plot_texts::ErrorIn(plot_texts::PrintOperation(), plot_texts::PrintJobNotStarted()));
  }
  update();
}

void TPlotForm::PageSetup() {
  QPrinter& printer = Printer();
  // Without a valid printer, a message is shown and no page-setup dialog opens.
  if (!printer.isValid()) {
    Prompts().Information(this, plot_texts::ErrorIn(plot_texts::PageSetupOperation(), plot_texts::PrinterNotReady()));
    return;
  }
  Prompts().PageSetup(this, printer);
}

void TPlotForm::SaveToDisk() {
  QString filter;
  // The proposed name is the plot's caption plus ".bmp" in the current directory.
  const QString proposed = QDir::current().filePath(Plot().Caption() + QStringLiteral(".bmp"));
  const QString name =
      Prompts().SaveFileName(this, plot_texts::SaveDialogTitle(), proposed, plot_texts::SaveFilter(), &filter);
  if (name.isEmpty()) return;
  const SaveTarget target = ResolveSaveTarget(name, filter);
  // The save dialog asked about the name typed; an added extension may
  // name another file that exists.
  if (target.path != name && QFileInfo::exists(target.path) &&
      Prompts().Question(this, plot_texts::ReplaceFile(target.path), QMessageBox::Yes | QMessageBox::No) !=
          QMessageBox::Yes) {
    return;
  }
  TDlgSaveAttributes attributes(this);
  const int result = attributes.exec();
  // kAbort is reported as lack of memory. Any other result besides Accepted cancels silently.
  if (result == TDlgSaveAttributes::kAbort) {
    Prompts().Information(this, plot_texts::NotEnoughMemory());
    return;
  }
  if (result != QDialog::Accepted) return;
  const OutputResult written = WritePlotPicture(renderer_, target, attributes.Settings(), logicalDpiX(),
                                                logicalDpiY(), Placement(), Plot().Caption());
  // A lack of memory is reported before, and instead of, a general write error.
  if (written.out_of_memory) {
    Prompts().Information(this, plot_texts::NotEnoughMemory());
  } else if (!written.ok) {
    Prompts().Information(this, plot_texts::ErrorIn(plot_texts::SaveOperation(), written.cause));
  }
  update();
}

void TPlotForm::paintEvent(QPaintEvent*) {
  // New curves reopen the window before painting. The close is queued so it does not run inside
  // the paint event, and it targets the MDI subwindow when that is the parent.
  if (state_.CurvesChanged() && !Open()) {
    // New results whose view cannot be computed: the window closes, as it
    // would have on opening.
    QWidget* window = qobject_cast<QMdiSubWindow*>(parentWidget()) != nullptr ? parentWidget() : this;
    QMetaObject::invokeMethod(window, &QWidget::close, Qt::QueuedConnection);
    return;
  }
  QPainter painter(this);
  // The on-screen legend is the child widget, so the renderer gets an empty placement.
  renderer_.render(painter, rect(), logicalDpiX(), logicalDpiY(), PlotOutput::Screen, LegendPlacement{});
  if (band_.Active()) {
    painter.setPen(QPen(Qt::black, 1, Qt::DashLine));
    painter.setBrush(Qt::NoBrush);
    const ScreenPoint a = band_.Start();
    const ScreenPoint b = band_.Corner();
    // normalized() keeps a band dragged up or to the left drawable.
    painter.drawRect(QRect(QPoint(a.x, a.y), QPoint(b.x, b.y)).normalized());
  }
}

void TPlotForm::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // A resize keeps a dragged legend in place but clamped inside the new size.
  Relayout(false);
}

void TPlotForm::mousePressEvent(QMouseEvent* event) {
  const QPoint point = event->position().toPoint();
  const PlotLayout layout = CurrentLayout();
  // Zooming works only on a single-panel layout; in three-panel mode mouse presses do nothing.
  if (layout.panel_count != 1) return;
  if (event->button() == Qt::LeftButton) {
    // Begin reports whether a band was started, and only then is the window repainted.
    if (band_.Begin({point.x(), point.y()}, layout.plot)) update();
  } else if (event->button() == Qt::RightButton) {
    const PlotRect& plot = layout.plot;
    // The bounds are inclusive, so a click on the plot's edge still zooms out.
    if (point.x() >= plot.left && point.x() <= plot.right && point.y() >= plot.top && point.y() <= plot.bottom) {
      state_.ZoomOut(layout, {point.x(), point.y()});
      update();
    }
  }
}

void TPlotForm::mouseMoveEvent(QMouseEvent* event) {
  const QPoint point = event->position().toPoint();
  const PlotLayout layout = CurrentLayout();
  setWindowTitle(state_.PointerCaption(layout, {point.x(), point.y()}));
  if (band_.Active()) {
    band_.Move({point.x(), point.y()});
    update();
  }
}

void TPlotForm::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !band_.Active()) return;
  const QPoint point = event->position().toPoint();
  // When Finish yields no corners, nothing is zoomed, but the repaint still clears the band.
  if (const auto corners = band_.Finish({point.x(), point.y()})) state_.ZoomIn(CurrentLayout(), corners->first, corners->second);
  update();
}

}  // namespace orvex::shell::gui
