/*
 * Builds the active-curves dialog: a list with one row per curve and buttons that switch curve
 * states in the dialog's own ActiveCurveList. Every action changes that list first and then calls
 * ShowStates, which rewrites the text of each row from it; the widgets hold no state of their own.
 * OK and Cancel only close the dialog, and the caller decides what to do with Curves().
 */
#include "plot/active_curves_dialog.h"

#include <vector>

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "plot/plot_texts.h"

namespace orvex::shell::gui {

namespace {

// The dialog's smallest client area, and the spacing of its controls.
constexpr int kMinWidth = 190;
constexpr int kMinHeight = 234;
constexpr int kSpacing = 10;

}  // namespace

TDlgActiveCurves::TDlgActiveCurves(const TGraphPlot& plot, QWidget* parent)
    : QDialog(parent),
      curves_(plot),
      list_(new QListWidget(this)),
      toggle_selected_(new QPushButton(plot_texts::ToggleSelected(), this)),
      activate_all_(new QPushButton(plot_texts::ActivateAll(), this)),
      deactivate_all_(new QPushButton(plot_texts::DeactivateAll(), this)) {
  setWindowTitle(plot_texts::ActiveCurvesCaption());
  setMinimumSize(kMinWidth, kMinHeight);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(kSpacing, kSpacing, kSpacing, kSpacing);
  layout->setSpacing(kSpacing);
  layout->addWidget(new QLabel(plot_texts::SelectCurveToActivate(), this));
  auto* headings = new QHBoxLayout;
  headings->addWidget(new QLabel(plot_texts::ActiveHeading(), this));
  headings->addWidget(new QLabel(plot_texts::CurveHeading(), this));
  headings->addStretch(1);
  layout->addLayout(headings);
  list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  // Empty rows are added, one per curve, so that row k is curve k; ShowStates fills in their text.
  for (int row = 0; row < curves_.Count(); ++row) list_->addItem(QString());
  layout->addWidget(list_, 1);
  layout->addWidget(toggle_selected_);
  layout->addWidget(activate_all_);
  layout->addWidget(deactivate_all_);
  auto* buttons = new QHBoxLayout;
  auto* ok = new QPushButton(plot_texts::Ok(), this);
  auto* cancel = new QPushButton(plot_texts::Cancel(), this);
  ok->setDefault(true);
  buttons->addWidget(ok);
  buttons->addStretch(1);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);
  // Shows the starting states before any signal can fire.
  ShowStates();

  // Double-clicking a row switches that single curve.
  connect(list_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    curves_.Toggle(list_->row(item));
    ShowStates();
  });
  connect(toggle_selected_, &QPushButton::clicked, this, [this] {
    // Collects the selected rows in ascending order, together with the current row, for the curve
    // list to act on.
    std::vector<int> selected;
    for (int row = 0; row < list_->count(); ++row) {
      if (list_->item(row)->isSelected()) selected.push_back(row);
    }
    curves_.ToggleSelected(selected, list_->currentRow());
    ShowStates();
  });
  connect(activate_all_, &QPushButton::clicked, this, [this] {
    curves_.SetAll(true);
    ShowStates();
  });
  connect(deactivate_all_, &QPushButton::clicked, this, [this] {
    curves_.SetAll(false);
    ShowStates();
  });
  // Both buttons just close the dialog; nothing here writes to the plot.
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TDlgActiveCurves::ShowStates() {
  // Relies on the list having exactly Count() items, as the constructor made and nothing else adds
  // or removes.
  for (int row = 0; row < curves_.Count(); ++row) list_->item(row)->setText(curves_.RowText(row));
}

}  // namespace orvex::shell::gui
