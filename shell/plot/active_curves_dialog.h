#pragma once

#include <QDialog>

#include "plot/plot_curve_lists.h"

class QListWidget;
class QPushButton;

namespace orvex::shell {
class TGraphPlot;
}

namespace orvex::shell::gui {

// The active-curves dialog ("Active Curves", from "&Active Curves"): every
// curve with its state " yes : " or " no  : ", switched by double-click or
// the three buttons. It edits a copy; the window commits Curves() to the
// plot when the dialog is closed with OK.
class TDlgActiveCurves : public QDialog {
  Q_OBJECT

 public:
  TDlgActiveCurves(const TGraphPlot& plot, QWidget* parent);

  const ActiveCurveList& Curves() const { return curves_; }
  QListWidget* List() const { return list_; }
  QPushButton* ToggleSelectedButton() const { return toggle_selected_; }
  QPushButton* ActivateAllButton() const { return activate_all_; }
  QPushButton* DeactivateAllButton() const { return deactivate_all_; }

 private:
  void ShowStates();

  ActiveCurveList curves_;
  QListWidget* list_;
  QPushButton* toggle_selected_;
  QPushButton* activate_all_;
  QPushButton* deactivate_all_;
};

}  // namespace orvex::shell::gui
