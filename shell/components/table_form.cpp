/*
 * Shows a TGridTable through a GridTableModel in a GridView, with row buttons and a comment label
 * beneath it, and sizes the window to whole rows and columns through GridWindowLayout. A form may
 * be embedded, placed in an MDI sub-window, or placed in a separate or modal dialog. Each is
 * created, shown in its frame, and only then given AttachHost, which measures the frame and starts
 * snapping the user's resizes. A model reset refills the form, restores the cursor and applies the
 * layout for any pending row change. While the model holds a rejected entry, leaving its cell or
 * the grid queues a complaint that shows the message and returns the user to the cell, and the
 * shared EntryCorrection is told whether the form is clear. The free functions reuse the form
 * already showing a table where they can, or open a new one.
 */
#include "components/table_form.h"

#include <algorithm>

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMetaObject>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

#include "components/entry_correction.h"
#include "components/grid_cell_delegate.h"
#include "components/grid_error.h"
#include "components/grid_table.h"
#include "components/grid_view.h"
#include "components/user_prompts.h"

namespace orvex::shell::gui {

namespace {

// Captions of the three row buttons built in BuildWidgets.
const char* const kAddRowCaption = "Add Row";
const char* const kInsertRowCaption = "Insert Row";
const char* const kDeleteRowCaption = "Delete Row";

// The frame of a table window shown modally or on its own: closing it runs
// the window's check first.
class TableDialog : public QDialog {
 public:
  // No size constraint, so the dialog follows the size the form sets through ResizeHost and
  // SnapHost instead of its layout's hints.
  explicit TableDialog(QWidget* parent) : QDialog(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSizeConstraint(QLayout::SetNoConstraint);
  }

  // form_ is a QPointer, so once the form is deleted, done() closes without asking it.
  void SetForm(TTableForm* form) {
    form_ = form;
    layout()->addWidget(form);
    setWindowTitle(form->windowTitle());
    connect(form, &QWidget::windowTitleChanged, this, &QWidget::setWindowTitle);
  }

  // Accept, reject and close all pass through here, so a rejected entry the model still holds
  // keeps the dialog open.
  void done(int result) override {
    if (form_ != nullptr && !closing_unchecked_ && !form_->CommitEdits()) return;
    QDialog::done(result);
  }

  // Closes without the check: the table let go of its window.
  void CloseUnchecked() {
    // Set before done() so the override skips the CommitEdits check.
    closing_unchecked_ = true;
    QDialog::done(QDialog::Rejected);
  }

 private:
  QPointer<TTableForm> form_;
  bool closing_unchecked_ = false;
};

// The nearest QMdiSubWindow among the ancestors, or null for a form that is not in an MDI area.
QMdiSubWindow* SubWindowOf(QWidget& widget) {
  for (QWidget* parent = widget.parentWidget(); parent != nullptr; parent = parent->parentWidget()) {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parent)) return sub;
  }
  return nullptr;
}

}  // namespace

// The cursor is saved just before each model reset so that Fill can put it back afterwards.
// saved_column_ is set to -1 before the first Fill, so the cursor starts in the first column
// without controls.
TTableForm::TTableForm(TGridTable& table, Placement placement, QWidget* parent)
    : QWidget(parent), model_(table, this), placement_(placement) {
  BuildWidgets();
  connect(&model_, &GridTableModel::WindowCaptionChanged, this, &TTableForm::UpdateCaption);
  connect(&model_, &GridTableModel::CloseRequested, this, &TTableForm::TableLetGo);
  connect(&model_, &QAbstractItemModel::modelAboutToBeReset, this, [this] {
    const QModelIndex current = grid_->currentIndex();
    saved_row_ = current.isValid() ? current.row() : 0;
    saved_column_ = current.isValid() ? current.column() : -1;
  });
  connect(&model_, &QAbstractItemModel::modelReset, this, &TTableForm::Fill);
  // Application-wide focus changes let the form notice the keyboard leaving the grid while an
  // entry is rejected.
  connect(qApp, &QApplication::focusChanged, this, &TTableForm::FocusChanged);
  UpdateCaption();
  saved_column_ = -1;
  Fill();
}

TTableForm::~TTableForm() {
  // The shared correction stops counting on this form before it goes away.
  EntryCorrection::Shared().Forget(this);
  // The controls go before the model they show.
  delete grid_;
  grid_ = nullptr;
}

void TTableForm::BuildWidgets() {
  // One unit is a twentieth of an inch in pixels, and at least 1: at 96 dots per inch it is 4
  // pixels.
  const int unit = std::max(1, logicalDpiX() / 20);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(unit, unit, unit, unit);
  layout->setSpacing(unit);

  grid_ = new GridView(this);
  grid_->setModel(&model_);
  delegate_ = new GridCellDelegate(model_, grid_);
  grid_->setItemDelegate(delegate_);
  grid_->SetCornerText(model_.TopLeft());
  layout->addWidget(grid_, 0, Qt::AlignLeft | Qt::AlignTop);

  button_row_ = new QWidget(this);
  auto* buttons = new QHBoxLayout(button_row_);
  buttons->setContentsMargins(0, 0, 0, 0);
  buttons->setSpacing(unit);
  add_row_ = new QPushButton(QString::fromLatin1(kAddRowCaption), button_row_);
  insert_row_ = new QPushButton(QString::fromLatin1(kInsertRowCaption), button_row_);
  delete_row_ = new QPushButton(QString::fromLatin1(kDeleteRowCaption), button_row_);
  for (QPushButton* button : {add_row_, insert_row_, delete_row_}) {
    // A row button never takes the focus from a cell being typed into:
    // the click checks that cell first and does nothing when it is wrong.
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoDefault(false);
    buttons->addWidget(button);
  }
  buttons->addStretch();
  layout->addWidget(button_row_);
  connect(add_row_, &QPushButton::clicked, this, &TTableForm::AddRowClick);
  connect(insert_row_, &QPushButton::clicked, this, &TTableForm::InsertRowClick);
  connect(delete_row_, &QPushButton::clicked, this, &TTableForm::DeleteRowClick);

  comments_ = new QLabel(this);
  comments_->setTextFormat(Qt::PlainText);
  layout->addWidget(comments_);
  layout->addStretch();

  connect(grid_->selectionModel(), &QItemSelectionModel::currentChanged, this, &TTableForm::CurrentChanged);
  connect(grid_, &GridView::EnterPressed, this, &TTableForm::EnterOnCell);
  connect(delegate_, &GridCellDelegate::EnterPressed, this, &TTableForm::EnterInEditor);
  connect(delegate_, &GridCellDelegate::EscapePressed, this, &TTableForm::EscapeInEditor);
  connect(delegate_, &GridCellDelegate::ControlEntered, this, &TTableForm::ControlEntered);
  connect(delegate_, &GridCellDelegate::ButtonClicked, this, &TTableForm::OpenSubTable);
  // A drop-down list's choice goes to the table at once.
  connect(delegate_, &QAbstractItemDelegate::commitData, this, [this] { SyncCorrection(); });
}

// The window whose size the form controls: the attached frame, or the form itself when it is
// embedded or not yet attached.
QWidget& TTableForm::Host() {
  if (host_ != nullptr) return *host_;
  return *this;
}

void TTableForm::Refill() { model_.Reload(); }

// Runs on construction and after each model reset. The comment label is hidden when the table has
// no comments, and the persistent editors are opened before the layout is measured. Example: a
// saved column that now holds buttons gives way to the first typed column, and a saved row 10 in a
// four-row table becomes row 3.
void TTableForm::Fill() {
  TGridTable* table = model_.Table();
  if (table == nullptr) return;
  grid_->SetCornerText(model_.TopLeft());
  comments_->setText(DisplayText(table->Comments()));
  comments_->setVisible(!table->Comments().isEmpty());
  OpenControls();
  ApplyLayout();
  // The cursor stays where it was, within the table and off the controls.
  if (model_.rowCount() > 0 && model_.columnCount() > 0) {
    int column = saved_column_;
    if (column < 0 || column >= model_.columnCount() || model_.HasControls(column)) {
      column = -1;
      for (int c = 0; c < model_.columnCount() && column < 0; ++c) {
        if (!model_.HasControls(c)) column = c;
      }
    }
    if (column >= 0) {
      const int row = std::clamp(saved_row_, 0, model_.rowCount() - 1);
      grid_->selectionModel()->setCurrentIndex(model_.index(row, column), QItemSelectionModel::ClearAndSelect);
    }
  }
  UpdateButtons();
}

// Each cell of a column with controls keeps its editor open, so its drop-down list or button is
// always shown.
void TTableForm::OpenControls() {
  for (int column = 0; column < model_.columnCount(); ++column) {
    if (!model_.HasControls(column)) continue;
    for (int row = 0; row < model_.rowCount(); ++row) grid_->openPersistentEditor(model_.index(row, column));
  }
}

// Collects the pixel sizes that GridWindowLayout works from. The model gives each column's width
// from the header text width and the logical dots per inch.
GridMetrics TTableForm::Measure() const {
  GridMetrics metrics;
  const QFontMetrics header_font = grid_->horizontalHeader()->fontMetrics();
  // A header section needs its style's margins besides its text.
  const int header_margin = 2 * grid_->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, grid_);
  const auto text_width = [&](const QString& text) { return header_font.horizontalAdvance(text) + header_margin; };
  const double dots_per_inch = logicalDpiX();
  for (int column = 0; column < model_.columnCount(); ++column) {
    metrics.column_widths.push_back(model_.ColumnWidth(column, text_width, dots_per_inch));
  }
  metrics.row_count = model_.rowCount();
  metrics.label_width = model_.LabelWidth(text_width, dots_per_inch);
  // Rows are high enough for the drop-down lists and buttons over them.
  const QComboBox list_probe;
  const QPushButton button_probe;
  metrics.row_height = std::max({grid_->fontMetrics().height() + 8, list_probe.sizeHint().height(),
                                 button_probe.sizeHint().height()});
  // A header without columns has no sections to size it, so its height comes from the font plus
  // the margins.
  metrics.header_height = model_.columnCount() > 0 ? grid_->horizontalHeader()->sizeHint().height()
                                                   : grid_->fontMetrics().height() + header_margin;
  metrics.frame = 2 * grid_->frameWidth();
  metrics.vertical_bar = grid_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, grid_);
  metrics.horizontal_bar = metrics.vertical_bar;

  const QMargins margins = layout()->contentsMargins();
  metrics.extra_width = margins.left() + margins.right();
  int below = margins.top() + margins.bottom();
  int content = 0;
  if (!button_row_->isHidden()) {
    below += layout()->spacing() + button_row_->sizeHint().height();
    content = std::max(content, button_row_->sizeHint().width());
  }
  if (!comments_->isHidden()) {
    below += layout()->spacing() + comments_->sizeHint().height();
    content = std::max(content, comments_->sizeHint().width());
  }
  // A framed window is wide enough for its caption beside the frame's
  // icon and buttons (four title-bar heights).
  if (host_ != nullptr && !windowTitle().isEmpty()) {
    const QFontMetrics title_font(QApplication::font("QMdiSubWindowTitleBar"));
    const int title_bar = host_->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, host_);
    // Example: a 200-pixel caption with 20-pixel title bars needs 280 pixels, less the frame's
    // width and the form's margins.
    const int title = title_font.horizontalAdvance(windowTitle()) + 4 * title_bar;
    content = std::max(content, title - host_frame_.width() - metrics.extra_width);
  }
  metrics.extra_height = below;
  metrics.minimum_content_width = content;
  return metrics;
}

void TTableForm::ApplyLayout() {
  // Set before Measure, which counts the button row only when it is shown.
  button_row_->setHidden(model_.Table() == nullptr || !model_.Table()->ShowsRowButtons());
  const GridMetrics metrics = Measure();
  for (int column = 0; column < static_cast<int>(metrics.column_widths.size()); ++column) {
    grid_->horizontalHeader()->resizeSection(column, metrics.column_widths[static_cast<std::size_t>(column)]);
  }
  grid_->verticalHeader()->setFixedWidth(metrics.label_width);
  grid_->verticalHeader()->setDefaultSectionSize(metrics.row_height);
  grid_->verticalHeader()->setMinimumSectionSize(metrics.row_height);
  // The viewport follows the pending row change: it grows from the previous row count after adding
  // or inserting (the flag marks adding), stays within the new rows after deleting, and takes the
  // opening size after any other reset. The change is then cleared, so the next reset opens
  // afresh.
  layout_ = GridWindowLayout(metrics);
  switch (row_change_) {
    case RowChange::Added: viewport_ = layout_.Grown(viewport_, previous_rows_, true); break;
    case RowChange::Inserted: viewport_ = layout_.Grown(viewport_, previous_rows_, false); break;
    case RowChange::Deleted: viewport_ = layout_.Within(viewport_); break;
    case RowChange::None: viewport_ = layout_.Opening(); break;
  }
  row_change_ = RowChange::None;
  ShowViewport();
  ResizeHost();
}

// Scroll bars are shown only when some rows or columns do not fit. The layout is activated before
// the scroll positions are set, so they apply to the grid at its new size.
void TTableForm::ShowViewport() {
  grid_->SetPreferredSize(layout_.GridSize(viewport_));
  grid_->setMinimumSize(layout_.GridSize(viewport_));
  const bool all_rows = viewport_.shown_rows >= model_.rowCount();
  const bool all_columns = viewport_.shown_columns >= model_.columnCount();
  grid_->setVerticalScrollBarPolicy(all_rows ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAlwaysOn);
  grid_->setHorizontalScrollBarPolicy(all_columns ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAlwaysOn);
  if (layout() != nullptr) layout()->activate();
  grid_->verticalScrollBar()->setValue(viewport_.top_row);
  grid_->horizontalScrollBar()->setValue(viewport_.left_column);
}

// Without a host the form resizes itself. With one, sizing_host_ marks the resize as the form's
// own so eventFilter ignores it, and host_geometry_ becomes the baseline for spotting dragged
// edges. The minimum is then dropped so the user can drag the frame smaller, and SnapHost picks
// the rows and columns that fit.
void TTableForm::ResizeHost() {
  const QSize size = layout_.WindowSize(viewport_);
  setMinimumSize(size);
  if (host_ == nullptr) {
    resize(size);
    updateGeometry();
    return;
  }
  sizing_host_ = true;
  host_->resize(size + host_frame_);
  host_geometry_ = host_->geometry();
  sizing_host_ = false;
  setMinimumSize(0, 0);
}

void TTableForm::UpdateButtons() {
  TGridTable* table = model_.Table();
  if (table == nullptr) return;
  // Adding and inserting both depend on CanAddRows.
  add_row_->setEnabled(table->CanAddRows());
  insert_row_->setEnabled(table->CanAddRows());
  delete_row_->setEnabled(table->CanDeleteRows());
}

void TTableForm::UpdateCaption() {
  if (model_.Table() != nullptr) setWindowTitle(model_.Table()->WindowCaption());
}

// Must run after the form is shown in its frame. The frame size is the host's adjusted size minus
// the form's, clamped to zero. Embedded forms and forms without a frame get no host, so they never
// snap.
void TTableForm::AttachHost() {
  if (placement_ == Placement::Embedded) return;
  host_ = placement_ == Placement::Document ? SubWindowOf(*this) : window();
  if (host_ == nullptr) return;
  host_->adjustSize();
  host_frame_ = host_->size() - size();
  host_frame_ = host_frame_.expandedTo(QSize(0, 0));
  ApplyLayout();
  host_->installEventFilter(this);
}

bool TTableForm::eventFilter(QObject* object, QEvent* event) {
  if (object == host_ && event->type() == QEvent::Resize && !sizing_host_ && host_->isVisible() &&
      !(host_->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen))) {
    const QRect now = host_->geometry();
    const QRect before = host_geometry_;
    // A moved left edge means the left edge was dragged; the right edge counts only when the left
    // one stayed. Example: left stays at 10 while the width grows from 300 to 340, which gives
    // Right. Top and bottom follow the same rule.
    DraggedEdges edges;
    if (now.left() != before.left()) edges |= DraggedEdge::Left;
    if (now.right() != before.right() && now.left() == before.left()) edges |= DraggedEdge::Right;
    if (now.top() != before.top()) edges |= DraggedEdge::Top;
    if (now.bottom() != before.bottom() && now.top() == before.top()) edges |= DraggedEdge::Bottom;
    if (edges && now.size() != before.size()) {
      // Snapped once the resize is over, never from inside it.
      QMetaObject::invokeMethod(this, [this, now, edges] { SnapHost(now, edges); }, Qt::QueuedConnection);
    }
  }
  return QWidget::eventFilter(object, event);
}

// The current scroll positions become the viewport's origin. The layout picks the viewport that
// fits the dragged size less the frame, and Anchored places the snapped size against the dragged
// rectangle according to the edges.
void TTableForm::SnapHost(const QRect& dragged, DraggedEdges edges) {
  if (host_ == nullptr || model_.columnCount() == 0) return;
  GridViewport current = viewport_;
  current.top_row = grid_->verticalScrollBar()->value();
  current.left_column = grid_->horizontalScrollBar()->value();
  const GridWindowLayout::Snap snap = layout_.SnapTo(current, dragged.size() - host_frame_, edges);
  viewport_ = snap.viewport;
  ShowViewport();
  sizing_host_ = true;
  host_->setGeometry(GridWindowLayout::Anchored(dragged, snap.size + host_frame_, edges));
  host_geometry_ = host_->geometry();
  sizing_host_ = false;
}

// Queued by ShowTable so it runs once the area has placed the window. Example: in an 800-pixel
// area, a 300-wide window at left 600 moves to 500; a 900-wide window moves to 0 and is then
// snapped to 800 as if its right and bottom edges were dragged.
void TTableForm::FitIntoArea() {
  auto* sub = qobject_cast<QMdiSubWindow*>(host_.data());
  if (sub == nullptr || sub->mdiArea() == nullptr || model_.columnCount() == 0) return;
  const QSize available = sub->mdiArea()->viewport()->size();
  QRect geometry = sub->geometry();
  // The baseline is refreshed so that the move below is not taken for a drag.
  host_geometry_ = geometry;
  // Moved left or up as far as needed, but never beyond the area's corner.
  geometry.moveLeft(std::max(0, std::min(geometry.left(), available.width() - geometry.width())));
  geometry.moveTop(std::max(0, std::min(geometry.top(), available.height() - geometry.height())));
  if (geometry != sub->geometry()) {
    sizing_host_ = true;
    sub->move(geometry.topLeft());
    host_geometry_ = sub->geometry();
    sizing_host_ = false;
  }
  if (geometry.width() <= available.width() && geometry.height() <= available.height()) return;
  const QRect fitted(geometry.topLeft(), geometry.size().boundedTo(available));
  SnapHost(fitted, DraggedEdges(DraggedEdge::Right) | DraggedEdge::Bottom);

}

// Puts the open editor's text into the model and updates the shared correction. When the model
// still holds a rejected entry, it shows the message, returns to the cell and reports false.
bool TTableForm::CommitEdits() {
  grid_->CommitOpenEditor();
  SyncCorrection();
  if (!model_.Rejected()) return true;
  Complain();
  return false;
}

void TTableForm::closeEvent(QCloseEvent* event) {
  // Once the table has let the window go, there is nothing left to check.
  if (!let_go_ && !CommitEdits()) {
    event->ignore();
    return;
  }
  QWidget::closeEvent(event);
}

void TTableForm::AddRowClick() {
  // RowsChangedBy comes before the model call so that a layout pass during the call grows the
  // window from the old row count. The change is cleared afterwards too, since ApplyLayout clears
  // it only when it runs.
  if (!CommitEdits() || model_.Table() == nullptr) return;
  RowsChangedBy(RowChange::Added);
  model_.AddRows();
  row_change_ = RowChange::None;
}

void TTableForm::InsertRowClick() {
  if (!CommitEdits() || model_.Table() == nullptr) return;
  const QModelIndex current = grid_->currentIndex();
  RowsChangedBy(RowChange::Inserted);
  try {
    // -1 when there is no cursor. A GridError from the model is shown as a message instead of
    // being passed on.
    model_.InsertRowsAt(current.isValid() ? current.row() : -1);
  } catch (const GridError& error) {
    Prompts().Information(window(), error.Message());
  }
  row_change_ = RowChange::None;
}

void TTableForm::DeleteRowClick() {
  if (!CommitEdits() || model_.Table() == nullptr) return;
  const QModelIndex current = grid_->currentIndex();
  RowsChangedBy(RowChange::Deleted);
  try {
    model_.DeleteRowsAt(current.isValid() ? current.row() : -1);
  } catch (const GridError& error) {
    Prompts().Information(window(), error.Message());
  }
  row_change_ = RowChange::None;
}

void TTableForm::RowsChangedBy(RowChange change) {
  row_change_ = change;
  previous_rows_ = model_.rowCount();
}

// Tells the shared correction whether this form is free of rejected entries.
void TTableForm::SyncCorrection() { EntryCorrection::Shared().Checked(this, !model_.Rejected().has_value()); }

bool TTableForm::InGrid(const QWidget* widget) const {
  // Counts the grid's open editors as part of the grid.
  return widget != nullptr && (widget == grid_ || grid_->isAncestorOf(widget));
}

// At most one complaint waits at a time, and none is queued while a message is showing. Queuing
// lets the focus or cursor change finish before the message box appears.
void TTableForm::QueueComplaint() {
  if (complaint_queued_ || complaining_) return;
  complaint_queued_ = true;
  QMetaObject::invokeMethod(this, [this] { Complain(); }, Qt::QueuedConnection);
}

// complaining_ keeps the message box's own focus change from queuing another complaint through
// FocusChanged or CurrentChanged.
void TTableForm::Complain() {
  complaint_queued_ = false;
  if (!model_.Rejected() || complaining_) return;
  complaining_ = true;
  Prompts().Information(window(), model_.Rejected()->message);
  complaining_ = false;
  BackToRejected();
}

// Brings the form's sub-window to the front, opens the rejected cell's editor and selects its
// text, so retyping replaces the wrong entry.
void TTableForm::BackToRejected() {
  if (!model_.Rejected()) return;
  const QModelIndex cell = model_.index(model_.Rejected()->row, model_.Rejected()->column);
  if (auto* sub = SubWindowOf(*this); sub != nullptr && sub->mdiArea() != nullptr) {
    sub->mdiArea()->setActiveSubWindow(sub);
  }
  grid_->setCurrentIndex(cell);
  grid_->setFocus(Qt::OtherFocusReason);
  grid_->edit(cell);
  if (auto* editor = qobject_cast<QLineEdit*>(grid_->OpenEditor())) editor->selectAll();
}

// Staying on the rejected cell is allowed; moving to any other cell queues a complaint.
void TTableForm::CurrentChanged(const QModelIndex& current, const QModelIndex& previous) {
  (void)previous;
  SyncCorrection();
  const auto& rejected = model_.Rejected();
  if (!rejected || complaining_) return;
  if (current.row() == rejected->row && current.column() == rejected->column) return;
  QueueComplaint();
}

// Only leaving the grid for another widget in the same window counts.
void TTableForm::FocusChanged(QWidget* old, QWidget* now) {
  if (!model_.Rejected() || complaining_ || old == nullptr || now == nullptr) return;
  if (!InGrid(old) || InGrid(now)) return;
  // Another program window or a message box taking the keyboard is no
  // leaving of the grid.
  if (now->window() != window()) return;
  QueueComplaint();
}

// Enter in an editor commits first, then either complains or moves on as Enter on a cell does.
void TTableForm::EnterInEditor(QWidget* editor) {
  (void)editor;
  grid_->CommitOpenEditor();
  SyncCorrection();
  if (model_.Rejected()) {
    Complain();
    return;
  }
  EnterOnCell();
}

// Escape on the rejected cell drops the rejected entry before the editor closes and reverts.
// Escape on any other cell only closes the editor.
void TTableForm::EscapeInEditor(QWidget* editor) {
  const QModelIndex cell = grid_->currentIndex();
  const auto& rejected = model_.Rejected();
  if (rejected && cell.row() == rejected->row && cell.column() == rejected->column) model_.DiscardRejected();
  SyncCorrection();
  emit delegate_->closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
}

void TTableForm::EnterOnCell() {
  // The model rechecks a rejected entry first; while it stays rejected, the cursor does not move.
  if (!model_.RecheckRejected()) {
    SyncCorrection();
    Complain();
    return;
  }
  const QModelIndex next = model_.NextOnEnter(grid_->currentIndex());
  if (next.isValid()) grid_->setCurrentIndex(next);
}

void TTableForm::ControlEntered(int row, int column) {
  (void)column;
  // The cursor follows to the list's row, in a typed column.
  int target = grid_->currentIndex().column();
  if (target < 0 || model_.HasControls(target)) {
    target = -1;
    for (int c = 0; c < model_.columnCount() && target < 0; ++c) {
      if (!model_.HasControls(c)) target = c;
    }
  }
  if (target >= 0) grid_->setCurrentIndex(model_.index(row, target));
}

// A row without a sub-table goes to OnButtonClick, with the column's index in the table and the
// row's object. From a modal form the sub-table opens as another modal dialog; otherwise it opens
// next to this form.
void TTableForm::OpenSubTable(int row, int column) {
  if (!CommitEdits() || model_.Table() == nullptr) return;
  TColumn& cells = model_.ColumnAt(column);
  TGridTable* sub_table = cells.GetTable(row);
  if (sub_table == nullptr) {
    TGridTable& table = *model_.Table();
    if (table.Events().OnButtonClick) {
      table.Events().OnButtonClick(table, model_.Table()->IndexOfColumn(&cells), row, cells.GetObject(row));
    }
    return;
  }
  if (placement_ == Placement::Modal) {
    ShowTableModal(*sub_table, window());
    return;
  }
  ShowTableFrom(*sub_table, *this);
}

// The model asked for the window to close. let_go_ makes closeEvent skip the check. A modal dialog
// lives on ShowTableModal's stack and is only closed here, while a separate dialog is also deleted
// later. A document frame is closed, and a form without a host deletes itself.
void TTableForm::TableLetGo() {
  let_go_ = true;
  EntryCorrection::Shared().Forget(this);
  if (auto* dialog = dynamic_cast<TableDialog*>(host_.data())) {
    dialog->CloseUnchecked();
    if (placement_ != Placement::Modal) dialog->deleteLater();
    return;
  }
  if (host_ != nullptr) {
    host_->close();
    return;
  }
  deleteLater();
}

// Finds the form through the table's view: a GridTableModel whose parent is the form, as model_ is
// built with the form as parent.
TTableForm* TableFormOf(const TGridTable& table) {
  auto* model = dynamic_cast<GridTableModel*>(table.View());
  if (model == nullptr) return nullptr;
  return qobject_cast<TTableForm*>(model->QObject::parent());
}

// A table without visible columns is not shown. An open form is reused: restored and activated in
// this area, or raised in its own window. Otherwise a new sub-window is added, and it is shown
// before AttachHost so the frame can be measured.
TTableForm* ShowTable(TGridTable& table, QMdiArea& area) {
  if (table.VisibleColumnCount() == 0) return nullptr;
  if (TTableForm* open = TableFormOf(table)) {
    if (auto* sub = SubWindowOf(*open); sub != nullptr && sub->mdiArea() == &area) {
      if (sub->isMinimized()) sub->showNormal();
      area.setActiveSubWindow(sub);
      return open;
    }
    open->window()->raise();
    open->window()->activateWindow();
    return open;
  }
  auto* form = new TTableForm(table, TTableForm::Placement::Document);
  QMdiSubWindow* sub = area.addSubWindow(form);
  sub->setAttribute(Qt::WA_DeleteOnClose);
  sub->show();
  form->AttachHost();
  // Once the area has placed the new window.
  QMetaObject::invokeMethod(form, &TTableForm::FitIntoArea, Qt::QueuedConnection);
  area.setActiveSubWindow(sub);
  return form;
}

// Prefers the MDI area of the window holding `from`, then the area of `from` itself when it is a
// sub-window, and otherwise a separate dialog over `from`'s window.
TTableForm* ShowTableFrom(TGridTable& table, QWidget& from) {
  if (auto* sub = SubWindowOf(from); sub != nullptr && sub->mdiArea() != nullptr) {
    return ShowTable(table, *sub->mdiArea());
  }
  if (auto* area = qobject_cast<QMdiSubWindow*>(&from); area != nullptr && area->mdiArea() != nullptr) {
    return ShowTable(table, *area->mdiArea());
  }
  return ShowTableSeparately(table, from.window());
}

// The dialog lives on the stack and exec() blocks until it closes; the form, placed in the
// dialog's layout, goes with it. An open form for the table is not looked for here.
void ShowTableModal(TGridTable& table, QWidget* parent) {
  if (table.VisibleColumnCount() == 0) return;
  TableDialog dialog(parent);
  // Modal before it is first shown: a shown window keeps its modality.
  dialog.setModal(true);
  auto* form = new TTableForm(table, TTableForm::Placement::Modal);
  dialog.SetForm(form);
  dialog.show();
  form->AttachHost();
  dialog.exec();
}

// Any open form for the table is reused, wherever it is shown.
TTableForm* ShowTableSeparately(TGridTable& table, QWidget* parent) {
  if (table.VisibleColumnCount() == 0) return nullptr;
  if (TTableForm* open = TableFormOf(table)) {
    open->window()->raise();
    open->window()->activateWindow();
    return open;
  }
  auto* dialog = new TableDialog(parent);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  auto* form = new TTableForm(table, TTableForm::Placement::Separate);
  dialog->SetForm(form);
  dialog->show();
  form->AttachHost();
  return form;
}

// An open form is reused only when it is already in this parent. Without a layout the form is
// placed at the parent's top-left corner. AttachHost sets no host for an embedded form, so it
// sizes only itself.
TTableForm* EmbedTable(TGridTable& table, QWidget& form_parent) {
  if (table.VisibleColumnCount() == 0) return nullptr;
  if (TTableForm* open = TableFormOf(table); open != nullptr && open->parentWidget() == &form_parent) return open;
  auto* form = new TTableForm(table, TTableForm::Placement::Embedded, &form_parent);
  if (form_parent.layout() != nullptr) {
    form_parent.layout()->addWidget(form);
  } else {
    form->move(0, 0);
  }
  form->show();
  form->AttachHost();
  return form;
}

}  // namespace orvex::shell::gui
