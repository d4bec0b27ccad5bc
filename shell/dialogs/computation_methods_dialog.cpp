/*
 * Builds the two-page computation methods window and keeps its controls in step with a
 * ComputationMethodsState. Each click handler changes the state and then calls Refresh, which
 * rewrites every check, mark and enabled flag from the state. This makes coupled rules visible at
 * once, such as the load-transfer method staying selected for capacity. The two number entries are
 * read only in Commit, which then has the state write the document and asks the host to update its
 * offshore columns.
 */
#include "dialogs/computation_methods_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

#include "components/data_edit.h"
#include "dialogs/dialog_host.h"
#include "dialogs/dialog_texts.h"

namespace orvex::shell::gui {

namespace {

namespace texts = dialog_texts;

// A radio button in an exclusive group of its own.
QRadioButton* Radio(const QString& text, QButtonGroup* group, int id, QWidget* parent) {
  auto* radio = new QRadioButton(text, parent);
  group->addButton(radio, id);
  return radio;
}

}  // namespace

ComputationMethodsDialog::ComputationMethodsDialog(DialogHost& host, QWidget* parent)
    : InputDialog(host, texts::MethodsCaption(), parent), state_(host.Document()) {
  auto* layout = new QVBoxLayout(this);
  pages_ = new QTabWidget(this);
  // Each page builder stores its widgets in the member pointers that Refresh reads, so both pages
  // must be built before Load runs.
  pages_->addTab(LoadSettlementPage(), texts::LoadSettlementPage());
  pages_->addTab(PileCapacityPage(), texts::PileCapacityPage());
  layout->addWidget(pages_);
}

QWidget* ComputationMethodsDialog::LoadSettlementPage() {
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);

  auto* methods = new QGroupBox(texts::LoadTransferGroup(), page);
  auto* methods_layout = new QVBoxLayout(methods);
  methods_layout->addWidget(new QLabel(texts::LoadTransferGroupNote(), methods));
  auto* group = new QButtonGroup(this);
  // Methods are numbered from 1, so slot 0 of load_transfer_, capacity_ and marks_ stays null. The
  // button id is the method number that ChooseLoadTransfer receives.
  for (int method = 1; method <= kMethodCount; ++method) {
    load_transfer_[method] = Radio(texts::LoadTransferRadio(method), group, method, methods);
    methods_layout->addWidget(load_transfer_[method]);
  }
  // Choosing a method also checks its capacity box in the state; Refresh then shows that check and
  // moves the mark.
  connect(group, &QButtonGroup::idClicked, this, [this](int method) {
    state_.ChooseLoadTransfer(method);
    Refresh();
  });
  for (const QString& note : texts::CurveShapeNotes()) methods_layout->addWidget(new QLabel(note, methods));
  layout->addWidget(methods);

  auto* factors = new QGroupBox(texts::TzFactorGroup(), page);
  auto* factors_layout = new QVBoxLayout(factors);
  auto* factor_group = new QButtonGroup(this);
  // The ids map to the state's flag: 1 selects reduced t-z factors and 0 unfactored ones.
  unfactored_ = Radio(texts::UnfactoredTransfers(), factor_group, 0, factors);
  reduced_ = Radio(texts::ReducedTransfers(), factor_group, 1, factors);
  factors_layout->addWidget(unfactored_);
  factors_layout->addWidget(reduced_);
  connect(factor_group, &QButtonGroup::idClicked, this, [this](int id) {
    state_.SetReducedTzFactors(id == 1);
    Refresh();
  });
  layout->addWidget(factors);
  layout->addStretch();
  layout->addLayout(CloseRow(page));
  return page;
}

QWidget* ComputationMethodsDialog::PileCapacityPage() {
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);

  auto* methods = new QGroupBox(texts::CapacityGroup(), page);
  auto* grid = new QGridLayout(methods);
  grid->addWidget(new QLabel(texts::CapacityGroupNote(), methods), 0, 0, 1, 2);
  for (int method = 1; method <= kMethodCount; ++method) {
    capacity_[method] = new QCheckBox(texts::CapacityCheckBox(method), methods);
    marks_[method] = new QLabel(texts::LoadTransferMark(), methods);
    // The mark keeps its room while hidden, so the boxes never move.
    QSizePolicy policy = marks_[method]->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    marks_[method]->setSizePolicy(policy);
    grid->addWidget(capacity_[method], method, 0);
    grid->addWidget(marks_[method], method, 1);
    // When a click unchecks the load-transfer method, the state keeps it selected, and Refresh
    // then re-checks the box.
    connect(capacity_[method], &QCheckBox::clicked, this, [this, method](bool checked) {
      state_.SetCapacity(method, checked);
      Refresh();
    });
  }
  select_all_ = new QPushButton(texts::SelectAll(), methods);
  clear_ = new QPushButton(texts::ClearSelections(), methods);
  auto* selection_buttons = new QHBoxLayout;
  selection_buttons->addWidget(select_all_);
  selection_buttons->addWidget(clear_);
  selection_buttons->addStretch();
  // The selection buttons take the row after the last method. The empty row after them absorbs
  // spare height, which keeps the list at the top.
  grid->addLayout(selection_buttons, kMethodCount + 1, 0, 1, 2);
  grid->setColumnStretch(0, 1);
  grid->setRowStretch(kMethodCount + 2, 1);
  connect(select_all_, &QPushButton::clicked, this, [this] {
    state_.SelectAll();
    Refresh();
  });
  // Clearing keeps the load-transfer method checked, because the state's ClearSelections spares
  // it.
  connect(clear_, &QPushButton::clicked, this, [this] {
    state_.ClearSelections();
    Refresh();
  });

  // The options of the methods, beside the list.
  auto* options = new QVBoxLayout;
  options->addWidget(new QLabel(texts::CriticalDepthLabel(), page));
  auto* critical_group = new QButtonGroup(this);
  // Ids 0 to 2 are the state's critical depth options and also index critical_. Option 2,
  // user-specified, is the only one that can enable the depth entry.
  critical_[0] = Radio(texts::CriticalDepthByDensity(), critical_group, 0, page);
  critical_note_ = new QLabel(texts::CriticalDepthByDensityNote(), page);
  critical_[1] = Radio(texts::CriticalDepthByStress(), critical_group, 1, page);
  critical_[2] = Radio(texts::CriticalDepthByUser(), critical_group, 2, page);
  options->addWidget(critical_[0]);
  auto* note_row = new QHBoxLayout;
  // The indent, a radio button's height, sets the note and the depth entry in from the left edge
  // of the radios.
  note_row->addSpacing(critical_[0]->sizeHint().height());
  note_row->addWidget(critical_note_);
  options->addLayout(note_row);
  options->addWidget(critical_[1]);
  options->addWidget(critical_[2]);
  critical_depth_label_ = new QLabel(page);
  critical_depth_ = AddEntry(ComputationMethodsState::CriticalDepthEntry(), critical_depth_label_, page);
  auto* depth_row = new QHBoxLayout;
  depth_row->addSpacing(critical_[2]->sizeHint().height());
  depth_row->addWidget(critical_depth_);
  depth_row->addWidget(critical_depth_label_);
  depth_row->addStretch();
  options->addLayout(depth_row);
  connect(critical_group, &QButtonGroup::idClicked, this, [this](int option) {
    state_.SetCriticalDepthOption(option);
    Refresh();
  });

  auto* drainage_group = new QButtonGroup(this);
  // Drained clay has id 1 although it is listed first, and the handler maps id 1 to drained.
  drained_ = Radio(texts::DrainedClay(), drainage_group, 1, page);
  undrained_ = Radio(texts::UndrainedClay(), drainage_group, 0, page);
  // A gap the height of the note's line separates the drainage choice from the critical depth
  // options.
  options->addSpacing(critical_note_->sizeHint().height());
  options->addWidget(drained_);
  options->addWidget(undrained_);
  connect(drainage_group, &QButtonGroup::idClicked, this, [this](int id) {
    state_.SetClayDrained(id == 1);
    Refresh();
  });

  auto* loading = new QGroupBox(texts::LoadingGroup(), page);
  auto* loading_layout = new QGridLayout(loading);
  auto* loading_group = new QButtonGroup(this);
  // Compression is id 0 and tension id 1, matching the LoadingType values the state writes.
  compression_ = Radio(texts::Compression(), loading_group, 0, loading);
  tension_ = Radio(texts::Tension(), loading_group, 1, loading);
  loading_layout->addWidget(compression_, 0, 0);
  loading_layout->addWidget(tension_, 1, 0);
  auto* factor_label = new QLabel(loading);
  tension_factor_ = AddEntry(ComputationMethodsState::TensionFactorEntry(), factor_label, loading);
  tension_note_ = new QLabel(texts::TensionFactorNote(), loading);
  loading_layout->addWidget(factor_label, 2, 0);
  loading_layout->addWidget(tension_factor_, 2, 1);
  loading_layout->addWidget(tension_note_, 3, 0, 1, 2);
  connect(loading_group, &QButtonGroup::idClicked, this, [this](int id) {
    state_.SetTension(id == 1);
    Refresh();
  });
  options->addWidget(loading);
  options->addStretch();

  auto* columns = new QHBoxLayout;
  columns->addWidget(methods, 1);
  columns->addLayout(options);
  layout->addLayout(columns);
  layout->addLayout(CloseRow(page));
  return page;
}

void ComputationMethodsDialog::Load() {
  state_.Load();
  SetEntryUnits(state_.Units());
  ShowNumber(critical_depth_, state_.CriticalDepth());
  ShowNumber(tension_factor_, state_.TensionFactor());
  Refresh();
}

void ComputationMethodsDialog::Refresh() {
  for (int method = 1; method <= kMethodCount; ++method) {
    // The blockers silence both buttons while their checks are set from the state, so this sync
    // emits no signals.
    const QSignalBlocker radio_blocker(load_transfer_[method]);
    const QSignalBlocker box_blocker(capacity_[method]);
    load_transfer_[method]->setChecked(state_.LoadTransferMethod() == method);
    capacity_[method]->setChecked(state_.Capacity(method));
    marks_[method]->setVisible(state_.ShowsLoadTransferMark(method));
  }
  unfactored_->setChecked(!state_.ReducedTzFactors());
  reduced_->setChecked(state_.ReducedTzFactors());
  // The state clamps the option to 0..2, so the index stays inside critical_.
  critical_[static_cast<std::size_t>(state_.CriticalDepthOption())]->setChecked(true);
  drained_->setChecked(state_.ClayDrained());
  undrained_->setChecked(!state_.ClayDrained());
  compression_->setChecked(!state_.Tension());
  tension_->setChecked(state_.Tension());

  // Enabling follows the state's rules. For example, with USACE unchecked, all three critical
  // depth radios, the note and the depth entry are disabled, whichever option is chosen.
  const bool critical_options = state_.CriticalDepthOptionsEnabled();
  for (QRadioButton* radio : critical_) radio->setEnabled(critical_options);
  critical_note_->setEnabled(critical_options);
  critical_depth_->setEnabled(state_.CriticalDepthEntryEnabled());
  drained_->setEnabled(state_.DrainageEnabled());
  undrained_->setEnabled(state_.DrainageEnabled());
  tension_factor_->setEnabled(state_.TensionFactorEnabled());
  tension_note_->setEnabled(state_.TensionFactorEnabled());
}

bool ComputationMethodsDialog::Commit() {
  // The two numbers are taken from the entries only here; no click handler reads them.
  state_.SetCriticalDepth(ReadNumber(critical_depth_));
  state_.SetTensionFactor(ReadNumber(tension_factor_));
  state_.Commit();
  // After the state commits, which has already updated the document's tables, the host is asked to
  // update its offshore columns as well.
  Host().VisibleOffshoreColumns();
  return true;
}

}  // namespace orvex::shell::gui
