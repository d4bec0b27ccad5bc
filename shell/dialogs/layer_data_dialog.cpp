/*
 * Builds a modal dialog with one tab per soil type, each a grid of top and bottom numeric entries,
 * and keeps a LayerDataState between the widgets and the document. The constructor builds all
 * three pages and then calls Load, which reads the state, hides every tab but the layer's soil
 * type and fills that page through ShownNumbers. Refresh runs after Load and after each click on
 * the friction angle or blow count radios; it enables entries and their companion labels as the
 * state's Enabled decides, and it rewrites the sand group texts. Every way of closing goes through
 * done and then CommitEdits, which validates the shown page, copies its numbers into the state and
 * lets the state write the layer.
 */
#include "dialogs/layer_data_dialog.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "components/data_edit.h"
#include "dialogs/dialog_texts.h"
#include "dialogs/input_dialog.h"

namespace orvex::shell::gui {

namespace {

namespace texts = dialog_texts;
using namespace layer_column;

// The notes under a row, by soil type and column.
QStringList NotesOf(int soil_type, int column) {
  // The cone qc note goes under the qc row of every page that has one; the other notes belong to
  // one soil type only, so, for example, only sand gets the friction angle note.
  if (column == kQc) return {texts::ConeQcNote()};
  if (soil_type == kSand && column == kFrictionAngle) return {texts::FrictionAngleNote()};
  if (soil_type == kClay && column == kRemoldedShear) return texts::RemoldedShearNotes();
  if (soil_type == kSilt && column == kKo) return texts::SiltKoNotes();
  return {};
}

// The heading and note of the group a row starts, by soil type and column.
QStringList GroupOf(int soil_type, int column) {
  // Element 0 is the group's heading and the rest are notes; BuildPage relies on this order. The
  // user transfers group starts at the user skin friction row on both the sand and the clay page.
  if (column == kUserSkinFriction) return {texts::UserTransfersGroup(), texts::NotUsedInOtherMethods()};
  if (soil_type == kClay && column == kPlasticityIndex) return {texts::IcpGroup(), texts::NotUsedInOtherMethods()};
  return {};
}

QLabel* Heading(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  QFont font = label->font();
  font.setBold(true);
  label->setFont(font);
  return label;
}

}  // namespace

LayerDataDialog::LayerDataDialog(DocumentContext& context, int layer, QWidget* parent)
    : QDialog(parent), state_(context, layer) {
  setModal(true);
  auto* layout = new QVBoxLayout(this);
  pages_ = new QTabWidget(this);
  pages_->addTab(BuildPage(kSand), texts::SoilTypeName(kSand));
  pages_->addTab(BuildPage(kClay), texts::SoilTypeName(kClay));
  pages_->addTab(BuildPage(kSilt), texts::SoilTypeName(kSilt));
  layout->addWidget(pages_);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  auto* close = new QPushButton(texts::Close(), this);
  // With auto-default off, pressing Enter in an entry does not press Close and so does not close
  // the dialog.
  close->setAutoDefault(false);
  // accept ends in done, so the Close button commits like every other way of closing.
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
  buttons->addWidget(close);
  layout->addLayout(buttons);
  // Load runs only after all three pages exist, because it hides tabs and fills the page of the
  // layer's type.
  Load();
}

QWidget* LayerDataDialog::BuildPage(int soil_type) {
  // operator[] creates the page record of this soil type; each type's page is built once, in the
  // constructor.
  Page& page = page_of_type_[soil_type];
  page.widget = new QWidget;
  auto* grid = new QGridLayout(page.widget);
  int line = 0;
  // The header row takes row 0, over entry columns 1 and 2; column 0 holds the row labels.
  grid->addWidget(new QLabel(texts::ValuesAtTop(), page.widget), line, 1, Qt::AlignCenter);
  grid->addWidget(new QLabel(texts::ValuesAtBottom(), page.widget), line, 2, Qt::AlignCenter);
  ++line;

  for (const LayerDataRow& row : LayerDataState::Rows(soil_type)) {
    // On the sand and silt pages a pair of radios goes above the friction angle row. Id 0 means
    // friction angle and id 1 means blow counts; a click updates the state's choice, and Refresh
    // then enables exactly one of the two rows.
    if (soil_type != kClay && row.column == kFrictionAngle) {
      auto* choice = new QButtonGroup(page.widget);
      page.friction = new QRadioButton(texts::EnterFrictionAngle(), page.widget);
      page.blow_counts = new QRadioButton(texts::EnterBlowCounts(), page.widget);
      choice->addButton(page.friction, 0);
      choice->addButton(page.blow_counts, 1);
      connect(choice, &QButtonGroup::idClicked, this, [this](int id) {
        state_.ChooseBlowCounts(id == 1);
        Refresh();
      });
      auto* radios = new QHBoxLayout;
      radios->addWidget(page.friction);
      radios->addWidget(page.blow_counts);
      radios->addStretch();
      grid->addLayout(radios, line++, 0, 1, 3);
    }
    // Above the sand Ko row go a heading and three note labels. Refresh writes their texts,
    // because they name a selected method. They are registered as Ko companions, so they are
    // enabled along with the Ko entries.
    if (soil_type == kSand && row.column == kKo) {
      sand_heading_ = Heading(QString(), page.widget);
      grid->addWidget(sand_heading_, line++, 0, 1, 3);
      for (int note = 0; note < 3; ++note) {
        sand_notes_.push_back(new QLabel(page.widget));
        grid->addWidget(sand_notes_.back(), line++, 0, 1, 3);
        page.companions[kKo].push_back(sand_notes_.back());
      }
      page.companions[kKo].push_back(sand_heading_);
    }
    const QStringList group = GroupOf(soil_type, row.column);
    if (!group.isEmpty()) {
      QLabel* heading = Heading(group[0], page.widget);
      grid->addWidget(heading, line++, 0, 1, 3);
      page.companions[row.column].push_back(heading);
      for (qsizetype note = 1; note < group.size(); ++note) {
        auto* label = new QLabel(group[note], page.widget);
        grid->addWidget(label, line++, 0, 1, 3);
        page.companions[row.column].push_back(label);
      }
    }

    auto* label = new QLabel(page.widget);
    // Sets up an entry the way InputDialog::AddEntry does. Only the top entry gets the row label;
    // the bottom entry shares that row and has none.
    auto make_entry = [&row, page_widget = page.widget](QLabel* edit_label) {
      auto* entry = new TDataEdit(page_widget);
      FitNumberWidth(*entry);
      entry->SetCaption(row.entry.caption);
      entry->SetUnitsString(row.entry.units);
      entry->SetIntegerOnly(row.entry.integer_only);
      entry->SetMaxVal(row.entry.max);
      entry->SetMinVal(row.entry.min);
      if (edit_label != nullptr) entry->SetEditLabel(edit_label);
      return entry;
    };
    TDataEdit* top = make_entry(label);
    TDataEdit* bottom = make_entry(nullptr);
    // Load, Refresh, Entry and CommitEdits find entries through this map, which is keyed and
    // walked by column, not by display order.
    page.entries[row.column] = {top, bottom};
    grid->addWidget(label, line, 0);
    grid->addWidget(top, line, 1);
    grid->addWidget(bottom, line, 2);
    ++line;
    for (const QString& note : NotesOf(soil_type, row.column)) {
      auto* note_label = new QLabel(note, page.widget);
      grid->addWidget(note_label, line++, 0, 1, 3);
      page.companions[row.column].push_back(note_label);
    }
  }
  // The stretch row after the last row keeps the rows packed at the top, and column 0 takes the
  // extra width.
  grid->setRowStretch(line, 1);
  grid->setColumnStretch(0, 1);
  return page.widget;
}

// at(), unlike operator[], never adds an empty page. State::Load clamps the soil type into the
// built range.
const LayerDataDialog::Page& LayerDataDialog::Shown() const { return page_of_type_.at(state_.SoilType()); }

TDataEdit* LayerDataDialog::Entry(int column, int location) const {
  const Page& page = Shown();
  const auto found = page.entries.find(column);
  if (found == page.entries.end()) return nullptr;
  // Any location other than kTop gives the bottom entry.
  return location == LayerDataState::kTop ? found->second.first : found->second.second;
}

QRadioButton* LayerDataDialog::FrictionAngleRadio() const { return Shown().friction; }

QRadioButton* LayerDataDialog::BlowCountsRadio() const { return Shown().blow_counts; }

void LayerDataDialog::Load() {
  state_.Load();
  setWindowTitle(state_.Caption());
  // Only the tab of the layer's soil type is visible, so the layer cannot be edited here as
  // another type.
  for (const auto& [type, page] : page_of_type_) {
    pages_->setTabVisible(pages_->indexOf(page.widget), type == state_.SoilType());
  }
  pages_->setCurrentWidget(Shown().widget);
  const Page& page = Shown();
  for (const auto& [column, entries] : page.entries) {
    // Units are set before the numbers are shown, so the labels already name the project's unit
    // system.
    for (TDataEdit* entry : {entries.first, entries.second}) entry->SetUnits(state_.Units());
    shown_.Show(*entries.first, state_.Value(column, LayerDataState::kTop));
    shown_.Show(*entries.second, state_.Value(column, LayerDataState::kBottom));
  }
  // Only the sand and silt pages have radios; the clay page leaves them null.
  if (page.friction != nullptr) (state_.BlowCountsChosen() ? page.blow_counts : page.friction)->setChecked(true);
  Refresh();
}

void LayerDataDialog::Refresh() {
  const Page& page = Shown();
  for (const auto& [column, entries] : page.entries) {
    const bool enabled = state_.Enabled(column);
    entries.first->setEnabled(enabled);
    entries.second->setEnabled(enabled);
    const auto companions = page.companions.find(column);
    if (companions != page.companions.end()) {
      for (QWidget* companion : companions->second) companion->setEnabled(enabled);
    }
  }
  if (state_.SoilType() == kSand) {
    sand_heading_->setText(state_.SandGroupHeading());
    const QStringList notes = state_.SandGroupNotes();
    for (std::size_t i = 0; i < sand_notes_.size(); ++i) {
      // When the state gives fewer notes than there are labels, the rest are cleared. For example,
      // two notes leave the third label empty.
      sand_notes_[i]->setText(static_cast<qsizetype>(i) < notes.size() ? notes[static_cast<qsizetype>(i)] : QString());
    }
  }
}

bool LayerDataDialog::CommitEdits() {
  // Validates the focused entry first and then the rest. Only the shown page counts, since the
  // hidden pages are never loaded.
  auto* focused = dynamic_cast<TDataEdit*>(focusWidget());
  if (focused != nullptr && !focused->ValidateEntry()) return false;
  const Page& page = Shown();
  for (const auto& [column, entries] : page.entries) {
    for (TDataEdit* entry : {entries.first, entries.second}) {
      if (entry != focused && !entry->ValidateEntry()) return false;
    }
  }
  // Values are copied only after every entry has passed its check, so a wrong entry leaves the
  // state as it was. An entry the user did not change reads back as the very value shown, and
  // SetValue ignores that value, so the layer is not marked edited.
  for (const auto& [column, entries] : page.entries) {
    state_.SetValue(column, LayerDataState::kTop, shown_.Read(*entries.first));
    state_.SetValue(column, LayerDataState::kBottom, shown_.Read(*entries.second));
  }
  state_.Commit();
  return true;
}

void LayerDataDialog::done(int result) {
  // Returning without calling QDialog::done keeps the dialog open, whether the close came from
  // accept, from Escape or from the window's close button.
  if (!CommitEdits()) return;
  QDialog::done(result);
}

}  // namespace orvex::shell::gui
