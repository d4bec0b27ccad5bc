#pragma once

#include <QDialog>

#include "plot/plot_curve_lists.h"

class QLineEdit;
class QListWidget;

namespace orvex::shell {
class TGraphPlot;
}

namespace orvex::shell::gui {

// The legend dialog ("Legend", from "&Edit Legend"): the titles of all
// curves in a list and an edit line in which the selected one is renamed,
// written in that row's curve colour. It edits a copy; the window commits
// Names() to the plot when the dialog is closed with OK.
class TDlgLegend : public QDialog {
  Q_OBJECT

 public:
  TDlgLegend(const TGraphPlot& plot, QWidget* parent);

  const LegendNameList& Names() const { return names_; }
  QListWidget* List() const { return list_; }
  QLineEdit* Edit() const { return edit_; }

 private:
  // Copies the selected row's title into the edit line and recolours it.
  void SelectRow(int row);
  // Enter in the edit line, or leaving it: its text becomes the selected
  // row's title; an empty text is refused with "The line must have a
  // name!" and the title is put back.
  void StoreEdit();

  LegendNameList names_;
  QListWidget* list_;
  QLineEdit* edit_;
  int row_ = -1;
  bool storing_ = false;
};

}  // namespace orvex::shell::gui
