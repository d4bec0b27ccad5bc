/*
 * Builds the control options window: the print increment and interval, and the text editor's path
 * with a browse button. Load fills the widgets from a ControlOptionsState given the host's current
 * word processor. Browse only checks a chosen file before showing it. Commit copies the widgets
 * into the state and lets it validate. Only when validation passes does it write the document and
 * hand the editor path back to the host.
 */
#include "dialogs/control_options_dialog.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "components/data_edit.h"
#include "components/user_prompts.h"
#include "dialogs/dialog_host.h"
#include "dialogs/dialog_texts.h"

namespace orvex::shell::gui {

namespace texts = dialog_texts;

ControlOptionsDialog::ControlOptionsDialog(DialogHost& host, QWidget* parent)
    : InputDialog(host, texts::OptionsCaption(), parent), state_(host.Document()) {
  auto* layout = new QVBoxLayout(this);

  auto* print = new QGroupBox(texts::PrintControlsGroup(), this);
  auto* grid = new QGridLayout(print);
  auto* increment_label = new QLabel(print);
  increment_ = AddEntry(ControlOptionsState::IncrementEntry(), increment_label, print);
  grid->addWidget(increment_label, 0, 0);
  grid->addWidget(increment_, 0, 1);
  auto* interval_label = new QLabel(print);
  print_interval_ = AddEntry(ControlOptionsState::PrintIntervalEntry(), interval_label, print);
  grid->addWidget(interval_label, 1, 0);
  grid->addWidget(print_interval_, 1, 1);
  grid->addWidget(new QLabel(texts::PrintEverySuffix(), print), 1, 2);
  grid->setColumnStretch(3, 1);
  layout->addWidget(print);

  auto* editor = new QGroupBox(texts::TextEditorGroup(), this);
  auto* editor_layout = new QHBoxLayout(editor);
  editor_ = new QLineEdit(editor);
  // Room for about forty average characters, so typical paths show without scrolling.
  editor_->setMinimumWidth(editor_->fontMetrics().averageCharWidth() * 40);
  browse_ = new QPushButton(texts::Browse(), editor);
  editor_layout->addWidget(editor_, 1);
  editor_layout->addWidget(browse_);
  connect(browse_, &QPushButton::clicked, this, &ControlOptionsDialog::Browse);
  layout->addWidget(editor);

  layout->addLayout(CloseRow(this));
}

void ControlOptionsDialog::Load() {
  state_.Load(Host().WordProcessor());
  SetEntryUnits(state_.Units());
  ShowNumber(increment_, state_.Increment());
  // The interval is a whole count, so it is set and read as an integer rather than through
  // ShowNumber and ReadNumber.
  print_interval_->SetNumber(state_.PrintInterval());
  editor_->setText(state_.WordProcessor());
}

void ControlOptionsDialog::Browse() {
  const QString current = editor_->text();
  // The file dialog opens in the current path's folder. Cancelling gives an empty name and leaves
  // the field unchanged.
  const QString chosen = Prompts().OpenFileName(this, texts::EditorDialogTitle(), QFileInfo(current).path(),
                                                texts::EditorFilter(), nullptr);
  if (chosen.isEmpty()) return;
  const QString problem = ControlOptionsState::EditorProblem(chosen);
  if (!problem.isEmpty()) {
    Prompts().Information(this, problem);
    return;
  }
  editor_->setText(chosen);
}

bool ControlOptionsDialog::Commit() {
  state_.SetIncrement(ReadNumber(increment_));
  state_.SetPrintInterval(print_interval_->IntegerNumber());
  state_.SetWordProcessor(editor_->text());
  const QString problem = state_.Validate();
  if (!problem.isEmpty()) {
    Prompts().Information(this, problem);
    increment_->setFocus(Qt::OtherFocusReason);
    increment_->selectAll();
    // On a failed validation nothing reaches the document or the host, and the increment entry is
    // selected whichever value the message concerns.
    return false;
  }
  state_.Commit();
  Host().SetWordProcessor(state_.WordProcessor());
  return true;
}

}  // namespace orvex::shell::gui
