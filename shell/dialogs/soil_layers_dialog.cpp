/*
 * Builds the soil layers window around a SoilLayersModel shown in a table where each cell carries
 * a persistent control from SoilLayersDelegate. The table itself only displays; all editing
 * happens in those controls, which LayOutControls recreates after each load, list edit or layer
 * data dialog. Each list action, and Commit, first writes edited entries back with WriteCells and
 * stops at the first bad entry. It then restores the current layer, which writing moves, and only
 * then acts on it. UpdateButtons then enables the buttons from the model's limits.
 */
#include "dialogs/soil_layers_dialog.h"

#include <algorithm>

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

#include "components/user_prompts.h"
#include "dialogs/dialog_host.h"
#include "dialogs/dialog_texts.h"
#include "dialogs/layer_data_dialog.h"
#include "dialogs/soil_layers_delegate.h"

namespace orvex::shell::gui {

namespace {

namespace texts = dialog_texts;

// Rows the table shows without scrolling.
constexpr int kShownRows = 6;
// The least widths of the columns, in average characters: room for
// "Edit Layer 40", for "Sand" with the list's arrow, and for numbers.
constexpr int kColumnCharacters[SoilLayersModel::kColumnCount] = {14, 9, 0, 0, 0, 0, 0};

}  // namespace

SoilLayersDialog::SoilLayersDialog(DialogHost& host, QWidget* parent)
    : InputDialog(host, texts::SoilLayersCaption(), parent), model_(host.Document()) {
  auto* layout = new QVBoxLayout(this);
  auto* group = new QGroupBox(texts::LayersGroup(), this);
  auto* group_layout = new QVBoxLayout(group);

  table_ = new QTableView(group);
  table_->setModel(&model_);
  delegate_ = new SoilLayersDelegate(model_, table_);
  table_->setItemDelegate(delegate_);
  table_->verticalHeader()->hide();
  table_->setSelectionMode(QAbstractItemView::NoSelection);
  // The view never starts editing; cells are edited only through the persistent controls.
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
  const int character = fontMetrics().averageCharWidth();
  const QFontMetrics header_metrics(table_->horizontalHeader()->font());
  for (int column = 0; column < SoilLayersModel::kColumnCount; ++column) {
    int header = 0;
    for (const QString& line : model_.headerData(column, Qt::Horizontal).toString().split(u'\n')) {
      header = std::max(header, header_metrics.horizontalAdvance(line.trimmed()));
    }
    // A column fits its widest header line plus two characters, and is at least its
    // kColumnCharacters count wide. With 7-pixel characters and a 60-pixel header line, the edit
    // column gets max(74, 98) = 98.
    int width = std::max(header + 2 * character, kColumnCharacters[column] * character);
    if (column >= SoilLayersModel::kBottomColumn) {
      // A throwaway entry, sized by FitNumberWidth, sets the least width of the numeric columns.
      QLineEdit sample;
      FitNumberWidth(sample);
      width = std::max(width, sample.minimumWidth());
    }
    table_->setColumnWidth(column, width);
  }
  // Rows are at least as tall as a line edit, so the entries laid over them fit.
  const int row_height = std::max(table_->verticalHeader()->defaultSectionSize(), QLineEditHeight());
  table_->verticalHeader()->setDefaultSectionSize(row_height);
  // Leaves room for the header, kShownRows rows and both frame edges.
  table_->setMinimumHeight(table_->horizontalHeader()->sizeHint().height() + kShownRows * row_height +
                           2 * table_->frameWidth());
  int width = 2 * table_->frameWidth();
  for (int column = 0; column < SoilLayersModel::kColumnCount; ++column) width += table_->columnWidth(column);
  // The scroll bar's width is added so that the bar does not cover the last column once it
  // appears.
  table_->setMinimumWidth(width + table_->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
  group_layout->addWidget(table_, 1);

  auto* notes = new QVBoxLayout;
  for (const QString& note : texts::SoilLayersNotes()) {
    auto* label = new QLabel(note, group);
    label->setWordWrap(true);
    notes->addWidget(label);
  }
  group_layout->addLayout(notes);

  insert_ = new QPushButton(texts::InsertLayer(), group);
  add_ = new QPushButton(texts::AddLayer(), group);
  delete_ = new QPushButton(texts::DeleteLayer(), group);
  confirm_ = new QCheckBox(texts::ConfirmDeletion(), group);
  confirm_->setChecked(true);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(insert_);
  buttons->addWidget(add_);
  buttons->addWidget(delete_);
  buttons->addWidget(confirm_);
  buttons->addStretch();
  buttons->addWidget(CloseButton(group));
  group_layout->addLayout(buttons);
  layout->addWidget(group);

  connect(insert_, &QPushButton::clicked, this, &SoilLayersDialog::InsertLayer);
  connect(add_, &QPushButton::clicked, this, &SoilLayersDialog::AddLayer);
  connect(delete_, &QPushButton::clicked, this, &SoilLayersDialog::DeleteLayer);
  connect(delegate_, &SoilLayersDelegate::EditLayerClicked, this, &SoilLayersDialog::EditLayer);
}

int SoilLayersDialog::QLineEditHeight() const { return QLineEdit().sizeHint().height(); }

QWidget* SoilLayersDialog::CellControl(int row, int column) const {
  return table_->indexWidget(model_.index(row, column));
}

void SoilLayersDialog::Load() {
  model_.Load();
  LayOutControls();
  UpdateButtons();
}

void SoilLayersDialog::LayOutControls() {
  for (int row = 0; row < model_.rowCount(); ++row) {
    for (int column = 0; column < SoilLayersModel::kColumnCount; ++column) {
      const QModelIndex cell = model_.index(row, column);
      // Each control is closed and opened again, so it is made anew for whatever row now sits
      // there, with that row's label, choices and value.
      if (table_->isPersistentEditorOpen(cell)) table_->closePersistentEditor(cell);
      table_->openPersistentEditor(cell);
      // The view selects the text of a new entry as if it were being typed.
      if (auto* entry = qobject_cast<LayerCellEdit*>(CellControl(row, column))) entry->deselect();
    }
  }
}

void SoilLayersDialog::UpdateButtons() {
  add_->setEnabled(model_.CanAdd());
  insert_->setEnabled(model_.CanInsert());
  delete_->setEnabled(model_.CanDelete());
}

bool SoilLayersDialog::WriteCells() {
  for (int row = 0; row < model_.rowCount(); ++row) {
    for (int column = SoilLayersModel::kBottomColumn; column < SoilLayersModel::kColumnCount; ++column) {
      auto* entry = qobject_cast<LayerCellEdit*>(CellControl(row, column));
      if (entry == nullptr) continue;
      // Stops at the first bad entry; the entries before it have been written already.
      if (!entry->ValidateEntry()) return false;
      // Only edited entries are written, so unchanged ones keep their full-precision values.
      if (entry->Edited()) model_.SetValue(row, column, entry->Value());
    }
  }
  return true;
}

bool SoilLayersDialog::Commit() {
  const int current = model_.CurrentLayer();
  // SetValue makes each written row current, so the current layer is restored afterwards. With
  // current layer 2 and an edit in row 4, layer 2 stays current.
  if (!WriteCells()) return false;
  model_.SetCurrentLayer(current);
  return true;
}

void SoilLayersDialog::EditLayer(int row) {
  if (!WriteCells()) return;
  model_.SetCurrentLayer(row);
  // WA_DeleteOnClose frees the dialog when it closes, and the QPointer then reads null.
  layer_data_ = new LayerDataDialog(Document(), row, this);
  layer_data_->setAttribute(Qt::WA_DeleteOnClose);
  // The layer's data may have changed, so the controls are rebuilt.
  connect(layer_data_, &QDialog::finished, this, [this] { LayOutControls(); });
  // open() shows the dialog window-modal and returns at once.
  layer_data_->open();
}

void SoilLayersDialog::AddLayer() {
  const int current = model_.CurrentLayer();
  if (!WriteCells()) return;
  model_.SetCurrentLayer(current);
  const int row = model_.Add();
  LayOutControls();
  UpdateButtons();
  // Add gives -1 when nothing was added, and nothing is scrolled then.
  if (row >= 0) table_->scrollTo(model_.index(row, 0));
}

void SoilLayersDialog::InsertLayer() {
  const int current = model_.CurrentLayer();
  if (!WriteCells()) return;
  model_.SetCurrentLayer(current);
  model_.Insert();
  LayOutControls();
  UpdateButtons();
}

void SoilLayersDialog::DeleteLayer() {
  const int current = model_.CurrentLayer();
  if (!WriteCells()) return;
  model_.SetCurrentLayer(current);
  // The question is asked only while Confirm Deletion is checked. Any answer but Yes keeps the
  // layer, though the cells have been written already.
  if (confirm_->isChecked() &&
      Prompts().Question(this, model_.DeleteQuestion(), QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes) {
    return;
  }
  model_.DeleteCurrent();
  LayOutControls();
  UpdateButtons();
}

}  // namespace orvex::shell::gui
