/*
 * Builds the project title dialog: a title edit capped at TitleState's maximum length, designer
 * and job number edits in a two-row grid, and the close row. Load fills the edits from a
 * TitleState bound to the host's document. Commit pushes the edits back through the state's
 * setters, commits the state and always reports success.
 */
#include "dialogs/title_dialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "dialogs/dialog_host.h"
#include "dialogs/dialog_texts.h"

namespace orvex::shell::gui {

namespace {

// Room for a full title line of 80 characters.
constexpr int kTitleWidthInCharacters = 60;

}  // namespace

TitleDialog::TitleDialog(DialogHost& host, QWidget* parent)
    : InputDialog(host, dialog_texts::TitleCaption(), parent), state_(host.Document()) {
  auto* layout = new QVBoxLayout(this);
  auto* title_label = new QLabel(dialog_texts::TitlePrompt(), this);
  title_ = new QLineEdit(this);
  title_->setMaxLength(TitleState::kMaxTitleLength);
  // The minimum width is the font's average character width times the constant, so it scales with
  // the font.
  title_->setMinimumWidth(title_->fontMetrics().averageCharWidth() * kTitleWidthInCharacters);
  title_label->setBuddy(title_);
  layout->addWidget(title_label);
  layout->addWidget(title_);

  auto* names = new QGridLayout;
  designer_ = new QLineEdit(this);
  job_number_ = new QLineEdit(this);
  auto* designer_label = new QLabel(dialog_texts::DesignerPrompt(), this);
  auto* job_label = new QLabel(dialog_texts::JobNumberPrompt(), this);
  designer_label->setBuddy(designer_);
  job_label->setBuddy(job_number_);
  names->addWidget(designer_label, 0, 0);
  names->addWidget(designer_, 0, 1);
  names->addWidget(job_label, 1, 0);
  names->addWidget(job_number_, 1, 1);
  layout->addLayout(names);

  layout->addLayout(CloseRow(this));
}

void TitleDialog::Load() {
  state_.Load();
  title_->setText(state_.Title());
  designer_->setText(state_.Designer());
  job_number_->setText(state_.JobNumber());
}

bool TitleDialog::Commit() {
  // SetTitle keeps only the first line and the length limit, so the state may hold less than the
  // edit shows.
  state_.SetTitle(title_->text());
  state_.SetDesigner(designer_->text());
  state_.SetJobNumber(job_number_->text());
  state_.Commit();
  return true;
}

}  // namespace orvex::shell::gui
