/*
 * Builds the t-z print dialog: a verification text, a print checkbox with an edit-depths button
 * beside it, and the close row. Each toggle updates a TzPrintState, which decides whether the
 * button is enabled. The button opens the host's view of the t-z depth table. Load copies the
 * stored flag into the checkbox, and Commit writes it back.
 */
#include "dialogs/tz_print_dialog.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "dialogs/dialog_host.h"
#include "dialogs/dialog_texts.h"
#include "document/document_context.h"

namespace orvex::shell::gui {

namespace texts = dialog_texts;

TzPrintDialog::TzPrintDialog(DialogHost& host, QWidget* parent)
    : InputDialog(host, texts::TzPrintCaption(), parent), state_(host.Document()) {
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(texts::TzVerification(), this));
  print_ = new QCheckBox(texts::PrintInternallyGenerated(), this);
  edit_depths_ = new QPushButton(texts::EditDepths(), this);
  auto* row = new QHBoxLayout;
  row->addWidget(print_);
  row->addWidget(edit_depths_);
  row->addStretch();
  layout->addLayout(row);
  layout->addLayout(CloseRow(this));

  // Updating the state on every toggle, not only on Commit, keeps the button's enabled state in
  // step while the dialog is open.
  connect(print_, &QCheckBox::toggled, this, [this](bool checked) {
    state_.SetPrint(checked);
    edit_depths_->setEnabled(state_.EditDepthsEnabled());
  });
  connect(edit_depths_, &QPushButton::clicked, this, [this] { Host().ShowTable(Document().Tables().TblTZDepth()); });
}

void TzPrintDialog::Load() {
  state_.Load();
  print_->setChecked(state_.Print());
  edit_depths_->setEnabled(state_.EditDepthsEnabled());
}

bool TzPrintDialog::Commit() {
  state_.SetPrint(print_->isChecked());
  state_.Commit();
  return true;
}

}  // namespace orvex::shell::gui
