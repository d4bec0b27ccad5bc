#pragma once

#include <QPointer>
#include <QRect>
#include <QWidget>

#include "components/child_window.h"
#include "components/grid_table_model.h"
#include "components/grid_window_layout.h"

class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QPushButton;

namespace orvex::shell {
class TGridTable;
}

namespace orvex::shell::gui {

class GridCellDelegate;
class GridView;

// The editing window of a grid table: the grid with its header lines,
// group numbers and top-left text, drop-down lists over enumeration cells
// and buttons over sub-table cells, the Add Row, Insert Row and Delete Row
// buttons and the table's comments. A typed cell is checked when it is
// left; a wrong entry is reported with its column's message and the
// cursor stays in its cell. The window opens sized to its grid (at most 10
// rows shown) and snaps to whole columns and rows when the user resizes it.
// Its rules live in GridTableModel and GridWindowLayout; this binds them
// to widgets.
class TTableForm : public QWidget, public ChildWindow {
  Q_OBJECT

 public:
  // How the window is shown: as a document window of the main window's
  // area, modally, as a window of its own, or inside another window.
  enum class Placement { Document, Modal, Separate, Embedded };

  TTableForm(TGridTable& table, Placement placement, QWidget* parent = nullptr);
  ~TTableForm() override;

  // None once the table let go of its window.
  TGridTable* Table() const { return model_.Table(); }
  Placement WindowPlacement() const { return placement_; }
  GridTableModel& Model() { return model_; }
  GridView& Grid() { return *grid_; }
  QPushButton& AddRowButton() { return *add_row_; }
  QPushButton& InsertRowButton() { return *insert_row_; }
  QPushButton& DeleteRowButton() { return *delete_row_; }
  QLabel& CommentsLabel() { return *comments_; }
  // The columns and rows the grid shows.
  const GridViewport& Viewport() const { return viewport_; }
  const GridWindowLayout& Layout() const { return layout_; }
  // The window that frames this one (a document window, a dialog); this
  // window itself when embedded.
  QWidget& Host();

  // Checks the cell being typed into and passes it to the table. False
  // when it is wrong: the message was shown and the cursor is back in the
  // cell.
  bool CommitEdits() override;

  // Fills the window from its table again and sizes it to its grid, as
  // when it is shown anew; for changes the table does not announce, as
  // columns shown or hidden.
  void Refill();

  // Keeps a document window inside the area that holds it: a window that
  // would stick out moves to the area's corner and, when it is still too
  // large, shrinks to whole columns and rows with scroll bars, as when the
  // user drags its edges.
  void FitIntoArea();

 public slots:
  void AddRowClick();
  void InsertRowClick();
  void DeleteRowClick();

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* object, QEvent* event) override;

 private:
  friend TTableForm* ShowTable(TGridTable& table, QMdiArea& area);
  friend void ShowTableModal(TGridTable& table, QWidget* parent);
  friend TTableForm* ShowTableSeparately(TGridTable& table, QWidget* parent);
  friend TTableForm* EmbedTable(TGridTable& table, QWidget& form_parent);

  // What the next refill follows from: a change by the row buttons keeps
  // (or grows) what the grid shows; any other change of the table opens
  // the grid afresh, as when the window is shown again.
  enum class RowChange { None, Added, Inserted, Deleted };

  void BuildWidgets();
  // Fills the grid from the model after every reset.
  void Fill();
  void RowsChangedBy(RowChange change);
  // Measures the grid, sizes it for the viewport and sizes the host to it.
  void ApplyLayout();
  GridMetrics Measure() const;
  void ShowViewport();
  void ResizeHost();
  void UpdateButtons();
  void OpenControls();
  void UpdateCaption();
  // After the host is shown: remembers its frame and watches its resizing.
  void AttachHost();
  void SnapHost(const QRect& dragged, DraggedEdges edges);

  // The rules of a rejected entry.
  void QueueComplaint();
  void Complain();
  void BackToRejected();
  void SyncCorrection();
  bool InGrid(const QWidget* widget) const;
  void CurrentChanged(const QModelIndex& current, const QModelIndex& previous);
  void FocusChanged(QWidget* old, QWidget* now);
  void EnterInEditor(QWidget* editor);
  void EscapeInEditor(QWidget* editor);
  void EnterOnCell();
  void ControlEntered(int row, int column);
  void OpenSubTable(int row, int column);
  void TableLetGo();

  GridTableModel model_;
  Placement placement_;
  GridView* grid_ = nullptr;
  GridCellDelegate* delegate_ = nullptr;
  QWidget* button_row_ = nullptr;
  QPushButton* add_row_ = nullptr;
  QPushButton* insert_row_ = nullptr;
  QPushButton* delete_row_ = nullptr;
  QLabel* comments_ = nullptr;

  GridWindowLayout layout_{GridMetrics{}};
  GridViewport viewport_;
  RowChange row_change_ = RowChange::None;
  int previous_rows_ = 0;
  int saved_row_ = 0;
  int saved_column_ = 0;

  QPointer<QWidget> host_;
  QSize host_frame_;
  QRect host_geometry_;
  bool sizing_host_ = false;
  bool complaint_queued_ = false;
  bool complaining_ = false;
  bool let_go_ = false;
};

// Shows the window of `table` as a document window of `area`, one window
// per table: a window already open is shown again and activated. Nothing
// is shown (and none returned) for a table without a visible column.
TTableForm* ShowTable(TGridTable& table, QMdiArea& area);
// Shows the table's window from within another window `from` (an input
// dialog): in the area of the document window that holds `from`, or as a
// window of its own when `from` is not in one.
TTableForm* ShowTableFrom(TGridTable& table, QWidget& from);
// Shows the table's window modally over `parent` and returns when it is
// closed.
void ShowTableModal(TGridTable& table, QWidget* parent);
// Shows the table's window as a window of its own (modeless).
TTableForm* ShowTableSeparately(TGridTable& table, QWidget* parent);
// Puts the table's window inside `form_parent`, at its top-left corner and
// without a frame of its own (added to the parent's layout when it has
// one).
TTableForm* EmbedTable(TGridTable& table, QWidget& form_parent);
// The window open on a table, if any.
TTableForm* TableFormOf(const TGridTable& table);

}  // namespace orvex::shell::gui
