/*
 * Builds the circular pile properties window: a sketch on the left, and on the right one labelled
 * entry per dimension, an end-section note, a three-way plug choice and the close row. Load takes
 * values and enabling from a CircularSectionState bound to the host's document. Plug clicks go
 * straight into that state. Entry values reach it only in Commit, which copies every entry and
 * then has the state write the document.
 */
#include "dialogs/circular_section_dialog.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include "components/data_edit.h"
#include "dialogs/dialog_host.h"
#include "dialogs/dialog_texts.h"
#include "dialogs/section_sketch_widget.h"

namespace orvex::shell::gui {

namespace texts = dialog_texts;
using State = CircularSectionState;

CircularSectionDialog::CircularSectionDialog(DialogHost& host, QWidget* parent)
    : InputDialog(host, texts::CircularCaption(), parent), state_(host.Document()) {
  auto* layout = new QHBoxLayout(this);
  sketch_ = new SectionSketchWidget(SectionSketch::Circular(), this);
  layout->addWidget(sketch_, 1);

  auto* column = new QVBoxLayout;
  auto* grid = new QGridLayout;
  // Entries are indexed by the Dimension enum, so entries_[i] and grid row i both belong to the
  // dimension with value i. AddEntry fills each label from the state's entry definition.
  for (int index = 0; index < State::kDimensionCount; ++index) {
    const auto dimension = static_cast<State::Dimension>(index);
    auto* label = new QLabel(this);
    entries_[index] = AddEntry(State::Entry(dimension), label, this);
    grid->addWidget(label, index, 0);
    grid->addWidget(entries_[index], index, 1);
  }
  column->addLayout(grid);
  end_section_note_ = new QLabel(texts::EndSectionNote(), this);
  column->addWidget(end_section_note_);

  plug_group_ = new QGroupBox(texts::PlugGroup(), this);
  auto* plug_layout = new QVBoxLayout(plug_group_);
  auto* plug_buttons = new QButtonGroup(this);
  // A button's id is both its index in plug_ and the plug option the state stores, so these texts
  // follow option order 0 to 2.
  const QString plug_texts[] = {texts::PlugComputed(), texts::Plugged(), texts::Unplugged()};
  for (int option = 0; option < 3; ++option) {
    plug_[static_cast<std::size_t>(option)] = new QRadioButton(plug_texts[option], plug_group_);
    plug_buttons->addButton(plug_[static_cast<std::size_t>(option)], option);
    plug_layout->addWidget(plug_[static_cast<std::size_t>(option)]);
  }
  connect(plug_buttons, &QButtonGroup::idClicked, this, [this](int option) { state_.SetPlugOption(option); });
  column->addWidget(plug_group_);
  column->addStretch();
  column->addLayout(CloseRow(this));
  layout->addLayout(column);

  // Clicking a dimension in the sketch selects its entry's text, ready for typing. A disabled
  // entry, which is a pipe-only dimension of a pile that is not a steel pipe, is left alone.
  connect(sketch_, &SectionSketchWidget::DimensionClicked, this, [this](int index) {
    TDataEdit* entry = entries_[static_cast<std::size_t>(index)];
    if (entry->isEnabled()) {
      entry->setFocus(Qt::MouseFocusReason);
      entry->selectAll();
    }
  });
}

void CircularSectionDialog::Load() {
  state_.Load();
  SetEntryUnits(state_.Units());
  for (int index = 0; index < State::kDimensionCount; ++index) {
    const auto dimension = static_cast<State::Dimension>(index);
    ShowNumber(entries_[index], state_.Value(dimension));
    entries_[index]->setEnabled(state_.Enabled(dimension));
  }
  // The note, the plug group's visibility and the sketch's drawing all follow whether the pile is
  // a steel pipe, which state_.Load() has just read.
  end_section_note_->setEnabled(state_.SteelPipe());
  plug_group_->setVisible(state_.PlugConditionsVisible());
  plug_[static_cast<std::size_t>(state_.PlugOption())]->setChecked(true);
  sketch_->SetSteelPipe(state_.SteelPipe());
}

bool CircularSectionDialog::Commit() {
  for (int index = 0; index < State::kDimensionCount; ++index) {
    // Disabled entries are read back too; the state writes them as 0 when the pile is not a steel
    // pipe.
    state_.SetValue(static_cast<State::Dimension>(index), ReadNumber(entries_[index]));
  }
  state_.Commit();
  return true;
}

}  // namespace orvex::shell::gui
