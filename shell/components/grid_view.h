#pragma once

#include <QSize>
#include <QString>
#include <QTableView>

namespace orvex::shell::gui {

// The grid of a table window: a table view whose corner cell shows the
// table's top-left text, whose size is the one its window computed for the
// columns and rows it shows, and which reports Enter on a cell to the
// window (the window decides where the cursor goes).
class GridView : public QTableView {
  Q_OBJECT

 public:
  explicit GridView(QWidget* parent = nullptr);

  void SetCornerText(const QString& text);
  const QString& CornerText() const { return corner_text_; }
  // The size the window wants for the grid; an empty size lets the view
  // choose.
  void SetPreferredSize(QSize size);
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

  // The editor open on the current cell, if any.
  QWidget* OpenEditor() const;
  // Passes the text of the open editor to the model and closes the editor.
  void CommitOpenEditor();

 signals:
  void EnterPressed();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* object, QEvent* event) override;

 private:
  QString corner_text_;
  QSize preferred_size_;
};

}  // namespace orvex::shell::gui
