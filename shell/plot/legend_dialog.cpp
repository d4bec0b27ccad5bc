/*
 * Builds the legend dialog around a LegendNameList copy of the plot's titles. The list shows the
 * titles, and selecting a row copies that row's title into the edit line, drawn in that curve's
 * colour. Finishing an edit writes the text back into the copy and into the list row. OK stores
 * the pending edit before accepting. The plot changes only when the caller commits Names() after
 * an accepted close.
 */
#include "plot/legend_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "components/user_prompts.h"
#include "plot/plot_renderer.h"
#include "plot/plot_texts.h"

namespace orvex::shell::gui {

namespace {

// The dialog's smallest client area, and the spacing of its controls.
constexpr int kMinWidth = 195;
constexpr int kMinHeight = 167;
constexpr int kMargin = 10;
constexpr int kGap = 5;

}  // namespace

TDlgLegend::TDlgLegend(const TGraphPlot& plot, QWidget* parent)
    : QDialog(parent), names_(plot), list_(new QListWidget(this)), edit_(new QLineEdit(this)) {
  setWindowTitle(plot_texts::LegendCaption());
  setMinimumSize(kMinWidth, kMinHeight);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
  layout->setSpacing(kGap);
  auto* select_label = new QLabel(plot_texts::SelectLineToModify(), this);
  select_label->setBuddy(list_);
  layout->addWidget(select_label);
  list_->addItems(names_.Titles());
  layout->addWidget(list_, 1);
  layout->addWidget(new QLabel(plot_texts::TypeNewLegend(), this));
  layout->addWidget(edit_);
  auto* buttons = new QHBoxLayout;
  auto* ok = new QPushButton(plot_texts::Ok(), this);
  auto* cancel = new QPushButton(plot_texts::Cancel(), this);
  // Enter in the edit line stores the title; it must not close the dialog.
  ok->setAutoDefault(false);
  cancel->setAutoDefault(false);
  buttons->addWidget(ok);
  buttons->addStretch(1);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);

  connect(list_, &QListWidget::currentRowChanged, this, &TDlgLegend::SelectRow);
  // Clicking the row that is already current emits no currentRowChanged, so these two connections
  // reload its title anyway.
  connect(list_, &QListWidget::itemClicked, this, [this] { SelectRow(list_->currentRow()); });
  connect(list_, &QListWidget::itemDoubleClicked, this, [this] { SelectRow(list_->currentRow()); });
  // editingFinished fires both on Enter and when the edit line loses focus, so either one stores
  // the text.
  connect(edit_, &QLineEdit::editingFinished, this, &TDlgLegend::StoreEdit);
  connect(ok, &QPushButton::clicked, this, [this] {
    // The text in the edit line becomes the selected row's title before the dialog closes, even if
    // editingFinished has not fired for it.
    StoreEdit();
    accept();
  });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

  // Selecting row 0 emits currentRowChanged, so SelectRow fills the edit line. With no curves,
  // row_ stays -1 and StoreEdit does nothing.
  if (names_.Count() > 0) list_->setCurrentRow(0);
}

void TDlgLegend::SelectRow(int row) {
  // A row outside the list, such as -1 when there is no current item, leaves row_ and the edit
  // line as they were.
  if (row < 0 || row >= names_.Count()) return;
  row_ = row;
  edit_->setText(names_.Title(row));
  QPalette colours = edit_->palette();
  colours.setColor(QPalette::Text, CurveQColor(row));
  edit_->setPalette(colours);
}

void TDlgLegend::StoreEdit() {
  // storing_ stops a nested call. The information box can take focus from the edit line, which
  // emits editingFinished again while this call is still running.
  if (storing_ || row_ < 0) return;
  storing_ = true;
  QString message;
  if (names_.SetTitle(row_, edit_->text(), &message)) {
    list_->item(row_)->setText(names_.Title(row_));
  } else if (!message.isEmpty()) {
    edit_->setText(names_.Title(row_));
    Prompts().Information(this, message);
  }
  storing_ = false;
}

}  // namespace orvex::shell::gui
