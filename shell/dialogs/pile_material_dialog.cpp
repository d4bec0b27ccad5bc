/*
 * Builds the pile material window and keeps its widgets in step with a PileMaterialState. Each
 * radio click passes its button id to the state and calls Refresh, which reapplies the state's
 * enabling rules and recomputes the shown area; typed numbers reach the state only in Commit. Load
 * fills every widget from the document through the state, and Commit writes the state back and
 * asks the host to update the shape menus.
 */
#include "dialogs/pile_material_dialog.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "components/data_edit.h"
#include "dialogs/dialog_host.h"
#include "dialogs/dialog_texts.h"
#include "document/document_context.h"

namespace orvex::shell::gui {

namespace {

namespace texts = dialog_texts;
using State = PileMaterialState;

// Indent of the precast concrete section radios under their pile type.
constexpr int kSubOptionIndent = 24;

}  // namespace

PileMaterialDialog::PileMaterialDialog(DialogHost& host, QWidget* parent)
    : InputDialog(host, texts::MaterialCaption(), parent), state_(host.Document()) {
  auto* layout = new QVBoxLayout(this);

  auto* types = new QGroupBox(texts::PileTypeGroup(), this);
  auto* types_layout = new QVBoxLayout(types);
  auto* type_group = new QButtonGroup(this);
  // Button ids are the pile type codes 1 to 7, so idClicked hands the state a code directly and
  // pile_types_ is indexed by the same code.
  for (int type = State::kSteelPipe; type <= State::kTaperedMonotube; ++type) {
    pile_types_[type] = new QRadioButton(texts::PileTypeRadio(type), types);
    type_group->addButton(pile_types_[type], type);
    types_layout->addWidget(pile_types_[type]);
    // The concrete shape radios get their own button group, so checking one does not uncheck the
    // pile type; they are placed directly below the precast concrete radio, indented.
    if (type == State::kPrecastConcrete) {
      auto* shape_group = new QButtonGroup(this);
      concrete_circular_ = new QRadioButton(texts::ConcreteCircular(), types);
      concrete_square_ = new QRadioButton(texts::ConcreteSquare(), types);
      // Id 1 means circular and 0 square; the handler below turns the id back into a bool.
      shape_group->addButton(concrete_circular_, 1);
      shape_group->addButton(concrete_square_, 0);
      for (QRadioButton* shape : {concrete_circular_, concrete_square_}) {
        auto* row = new QHBoxLayout;
        row->addSpacing(kSubOptionIndent);
        row->addWidget(shape);
        types_layout->addLayout(row);
      }
      connect(shape_group, &QButtonGroup::idClicked, this, [this](int circular) {
        state_.SetConcreteCircular(circular == 1);
        Refresh();
      });
    }
  }
  connect(type_group, &QButtonGroup::idClicked, this, [this](int type) {
    state_.SetPileType(type);
    Refresh();
  });

  taper_label_ = new QLabel(types);
  taper_angle_ = AddEntry(State::TaperAngleEntry(), taper_label_, types);
  degrees_ = new QLabel(texts::Degrees(), types);
  taper_note_ = new QLabel(texts::TaperAngleNote(), types);
  auto* taper_row = new QHBoxLayout;
  taper_row->addWidget(taper_label_);
  taper_row->addWidget(taper_angle_);
  taper_row->addWidget(degrees_);
  taper_row->addStretch();
  types_layout->addLayout(taper_row);
  types_layout->addWidget(taper_note_);
  layout->addWidget(types);

  // The grid has three columns: radio or caption, entry, units label; column 2 takes the spare
  // width so the entries keep theirs.
  auto* stiffness = new QGroupBox(texts::StiffnessGroup(), this);
  auto* grid = new QGridLayout(stiffness);
  grid->addWidget(new QLabel(texts::StiffnessGroupNote(), stiffness), 0, 0, 1, 3);
  auto* modulus_label = new QLabel(stiffness);
  modulus_ = AddEntry(State::ModulusEntry(), modulus_label, stiffness);
  grid->addWidget(modulus_label, 1, 0);
  grid->addWidget(modulus_, 1, 1);
  grid->addWidget(new QLabel(texts::CrossSectionArea(), stiffness), 2, 0);

  auto* area_group = new QButtonGroup(this);
  area_modes_[State::kAreaFromSection] = new QRadioButton(texts::AreaFromSection(), stiffness);
  area_modes_[State::kConstantArea] = new QRadioButton(texts::ConstantArea(), stiffness);
  area_modes_[State::kNonConstantArea] = new QRadioButton(texts::NonConstantArea(), stiffness);
  // Ids 0 to 2 match the state's area mode codes, which also index area_modes_.
  for (int mode = 0; mode < 3; ++mode) area_group->addButton(area_modes_[static_cast<std::size_t>(mode)], mode);
  connect(area_group, &QButtonGroup::idClicked, this, [this](int mode) {
    state_.SetAreaMode(mode);
    Refresh();
  });
  auto* computed_units = new QLabel(stiffness);
  computed_area_ = AddEntry(State::AreaEntry(), computed_units, stiffness);
  computed_area_->setReadOnly(true);
  auto* section_units = new QLabel(stiffness);
  section_area_ = AddEntry(State::AreaEntry(), section_units, stiffness);
  grid->addWidget(area_modes_[State::kAreaFromSection], 3, 0);
  grid->addWidget(computed_area_, 3, 1);
  grid->addWidget(computed_units, 3, 2);
  grid->addWidget(area_modes_[State::kConstantArea], 4, 0);
  grid->addWidget(section_area_, 4, 1);
  grid->addWidget(section_units, 4, 2);
  grid->addWidget(area_modes_[State::kNonConstantArea], 5, 0);
  data_button_ = new QPushButton(texts::DataButton(), stiffness);
  grid->addWidget(data_button_, 5, 1);
  grid->addWidget(new QLabel(texts::NonConstantAreaNote(), stiffness), 6, 0, 1, 3);
  grid->setColumnStretch(2, 1);
  // A non-constant area is given as a table of sectional data, which the host opens.
  connect(data_button_, &QPushButton::clicked, this,
          [this] { Host().ShowTable(Document().Tables().Sectionaldata()); });
  layout->addWidget(stiffness);

  layout->addLayout(CloseRow(this));
}

void PileMaterialDialog::Load() {
  state_.Load();
  SetEntryUnits(state_.Units());
  ShowNumber(taper_angle_, state_.TaperAngle());
  ShowNumber(modulus_, state_.ElasticModulus());
  ShowNumber(section_area_, state_.SectionArea());
  // Load has clamped the pile type and area mode, so these indexes fall inside the arrays.
  pile_types_[static_cast<std::size_t>(state_.PileType())]->setChecked(true);
  (state_.ConcreteCircular() ? concrete_circular_ : concrete_square_)->setChecked(true);
  area_modes_[static_cast<std::size_t>(state_.AreaMode())]->setChecked(true);
  // setChecked does not emit idClicked, so the enabling rules must be applied here explicitly.
  Refresh();
}

void PileMaterialDialog::Refresh() {
  const bool taper = state_.TaperAngleEnabled();
  taper_angle_->setEnabled(taper);
  degrees_->setEnabled(taper);
  taper_note_->setEnabled(taper);
  concrete_circular_->setEnabled(state_.ConcreteShapeEnabled());
  concrete_square_->setEnabled(state_.ConcreteShapeEnabled());
  section_area_->setEnabled(state_.SectionAreaEnabled());
  data_button_->setEnabled(state_.DataButtonEnabled());
  // The computed area is only shown, never typed.
  computed_area_->setEnabled(false);
  // Recomputed on each refresh because the checked pile type decides between ring, full circle and
  // tip area.
  computed_area_->SetNumber(state_.ComputedArea());
}

bool PileMaterialDialog::Commit() {
  // Only the typed numbers are read here; the radio choices already reached the state when
  // clicked.
  state_.SetTaperAngle(ReadNumber(taper_angle_));
  state_.SetElasticModulus(ReadNumber(modulus_));
  state_.SetSectionArea(ReadNumber(section_area_));
  state_.Commit();
  // The section dialog that no longer matches the pile is freed.
  Host().UpdateShapeMenus();
  return true;
}

}  // namespace orvex::shell::gui
