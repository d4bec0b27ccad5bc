/*
 * Builds the CPT data window: a file row, four numeric entries whose ranges come from
 * CptDataState, the notes and three view buttons, and then connects them. Import and Commit both
 * go through ReadEntries, which checks every entry before it copies any of them into the state, so
 * a wrong entry leaves the state as it was. Import passes the state's settings to the import and
 * shows the plot it returns through the host.
 */
#include "dialogs/cpt_data_dialog.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "components/data_edit.h"
#include "components/user_prompts.h"
#include "dialogs/dialog_host.h"
#include "dialogs/dialog_texts.h"
#include "components/prompt_notifier.h"

namespace orvex::shell::gui {

namespace texts = dialog_texts;

CptDataDialog::CptDataDialog(DialogHost& host, QWidget* parent)
    : InputDialog(host, texts::CptCaption(), parent), state_(host.Document()) {
  auto* layout = new QVBoxLayout(this);

  auto* file_label = new QLabel(texts::CptFileName(), this);
  file_name_ = new QLineEdit(this);
  // Wide enough for about 40 average characters of a path.
  file_name_->setMinimumWidth(file_name_->fontMetrics().averageCharWidth() * 40);
  file_label->setBuddy(file_name_);
  browse_ = new QPushButton(texts::Browse(), this);
  edit_file_ = new QPushButton(texts::EditFile(), this);
  layout->addWidget(file_label);
  auto* file_row = new QHBoxLayout;
  file_row->addWidget(file_name_, 1);
  file_row->addWidget(browse_);
  file_row->addWidget(edit_file_);
  layout->addLayout(file_row);

  auto* grid = new QGridLayout;
  // Each definition becomes one grid row: the label in column 0 and the entry that AddEntry builds
  // in column 1.
  const auto add_row = [this, grid](const EntryDefinition& definition, int row) {
    auto* label = new QLabel(this);
    TDataEdit* entry = AddEntry(definition, label, this);
    grid->addWidget(label, row, 0);
    grid->addWidget(entry, row, 1);
    return entry;
  };
  line_count_ = add_row(CptDataState::LineCountEntry(), 0);
  header_lines_ = add_row(CptDataState::HeaderLinesEntry(), 1);
  column_count_ = add_row(CptDataState::ColumnCountEntry(), 2);
  ua_ = add_row(CptDataState::UaEntry(), 3);
  // Ua is set to 1 here, in the constructor only. Load leaves it alone, so a value the user typed
  // stays across reloads.
  ua_->SetNumber(1);
  // The empty column 2 takes the spare width, so the labels and entries keep their size.
  grid->setColumnStretch(2, 1);
  layout->addLayout(grid);
  for (const QString& note : texts::CptNotes()) layout->addWidget(new QLabel(note, this));

  qc_ = new QPushButton(texts::QcButton(), this);
  spt_ = new QPushButton(texts::SptButton(), this);
  su_ = new QPushButton(texts::SuButton(), this);
  for (QPushButton* button : {qc_, spt_, su_}) {
    button->setStyleSheet(QStringLiteral("text-align: left; padding: 4px 8px;"));
    layout->addWidget(button);
  }
  layout->addLayout(CloseRow(this));

  // Typing keeps the state's file name current, so Edit File is enabled exactly while the field is
  // not empty.
  connect(file_name_, &QLineEdit::textChanged, this, [this](const QString& name) {
    state_.SetFileName(name);
    edit_file_->setEnabled(state_.EditFileEnabled());
  });
  connect(browse_, &QPushButton::clicked, this, [this] {
    // The file dialog starts in the folder of the name typed. A cancelled choice returns empty and
    // leaves the field unchanged.
    const QString chosen = Prompts().OpenFileName(this, texts::CptFileDialogTitle(), QFileInfo(file_name_->text()).path(),
                                                  texts::CptFilter(), nullptr);
    if (!chosen.isEmpty()) file_name_->setText(chosen);
  });
  connect(edit_file_, &QPushButton::clicked, this, [this] { Host().OpenInEditor(file_name_->text()); });
  connect(qc_, &QPushButton::clicked, this, [this] { Import(CptView::Qc); });
  connect(spt_, &QPushButton::clicked, this, [this] { Import(CptView::Spt); });
  connect(su_, &QPushButton::clicked, this, [this] { Import(CptView::Su); });
}

// Any value other than Qc and Spt selects the Su button.
QPushButton* CptDataDialog::ViewButton(CptView view) const {
  switch (view) {
    case CptView::Qc: return qc_;
    case CptView::Spt: return spt_;
    default: return su_;
  }
}

void CptDataDialog::Load() {
  // The state loads first so each widget gets the values already brought into range. setText also
  // fires textChanged, which writes the same name back.
  state_.Load();
  file_name_->setText(state_.FileName());
  line_count_->SetNumber(state_.LineCount());
  header_lines_->SetNumber(state_.HeaderLines());
  column_count_->SetNumber(state_.ColumnCount());
  edit_file_->setEnabled(state_.EditFileEnabled());
}

bool CptDataDialog::ReadEntries() {
  // All four entries are checked before any is read, so the first wrong one stops here and nothing
  // reaches the state.
  for (TDataEdit* entry : {line_count_, header_lines_, column_count_, ua_}) {
    if (!entry->ValidateEntry()) return false;
  }
  state_.SetFileName(file_name_->text());
  state_.SetLineCount(line_count_->IntegerNumber());
  state_.SetHeaderLines(header_lines_->IntegerNumber());
  state_.SetColumnCount(column_count_->IntegerNumber());
  state_.SetUa(ua_->Number());
  return true;
}

void CptDataDialog::Import(CptView view) {
  if (!ReadEntries()) return;
  PromptNotifier notifier(this);
  // A null result means the file could not be read; the notifier has told the user, and no plot is
  // shown.
  if (TGraphPlot* plot = state_.Import(view, notifier)) Host().ShowPlot(*plot);
}

bool CptDataDialog::Commit() {
  if (!ReadEntries()) return false;
  // The entries were checked above, so the dialog reports success once the state has written them.
  state_.Commit();
  return true;
}

}  // namespace orvex::shell::gui
