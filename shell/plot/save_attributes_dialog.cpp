/*
 * Builds the save-attributes dialog: three numeric entries in a form, five radio buttons for
 * colour depth, and OK and Cancel. OK runs Confirm. Confirm validates the entries, derives the
 * pixel size with SavedPictureSize, and only when that succeeds writes settings_ and accepts. A
 * picture that is too large ends the dialog with kAbort instead.
 */
#include "plot/save_attributes_dialog.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "components/data_edit.h"
#include "components/number_text.h"
#include "plot/plot_texts.h"

namespace orvex::shell::gui {

namespace {

// The "Colors" choices, in the order of ColourDepth.
constexpr ColourDepth kDepths[5] = {ColourDepth::BlackAndWhite, ColourDepth::Colours16, ColourDepth::Colours256,
                                    ColourDepth::HighColour, ColourDepth::TrueColour};

// The label is created empty and passed to the entry through SetEditLabel before both are placed
// in one form row. Only pixels per inch passes whole as true.
TDataEdit* AddEntry(QWidget* parent, QFormLayout* form, const QString& caption, const QString& units,
                    long double value, long double minimum, bool whole) {
  auto* entry = new TDataEdit(parent);
  entry->SetCaption(caption);
  entry->SetUnitsString(units);
  entry->SetIntegerOnly(whole);
  entry->SetMinVal(minimum);
  entry->SetNumber(value);
  auto* label = new QLabel(parent);
  entry->SetEditLabel(label);
  form->addRow(label, entry);
  return entry;
}

}  // namespace

TDlgSaveAttributes::TDlgSaveAttributes(QWidget* parent) : QDialog(parent) {
  setWindowTitle(plot_texts::SaveAttributesCaption());
  auto* layout = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  height_ = AddEntry(this, form, plot_texts::Height(), plot_texts::Inches(), kDefaultPictureHeight, kMinPictureSide,
                     false);
  width_ = AddEntry(this, form, plot_texts::Width(), plot_texts::Inches(), kDefaultPictureWidth, kMinPictureSide,
                    false);
  pixels_per_inch_ = AddEntry(this, form, plot_texts::PixelsPerInch(), QString(), kDefaultPixelsPerInch,
                              kMinPixelsPerInch, true);
  layout->addLayout(form);

  auto* colours = new QGroupBox(plot_texts::Colors(), this);
  auto* choices = new QVBoxLayout(colours);
  const QString captions[5] = {plot_texts::BlackAndWhite(), plot_texts::Colours16(), plot_texts::Colours256(),
                               plot_texts::HighColour(), plot_texts::TrueColour()};
  for (int i = 0; i < 5; ++i) {
    depth_buttons_[i] = new QRadioButton(captions[i], colours);
    choices->addWidget(depth_buttons_[i]);
  }
  // Button 1 maps to kDepths[1], so 16 colours is checked by default.
  depth_buttons_[1]->setChecked(true);
  layout->addWidget(colours);

  auto* buttons = new QHBoxLayout;
  auto* ok = new QPushButton(plot_texts::PlainOk(), this);
  auto* cancel = new QPushButton(plot_texts::PlainCancel(), this);
  // Enter checks the entry being typed; it does not close the dialog.
  ok->setAutoDefault(false);
  cancel->setAutoDefault(false);
  buttons->addStretch(1);
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);
  connect(ok, &QPushButton::clicked, this, &TDlgSaveAttributes::Confirm);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TDlgSaveAttributes::Confirm() {
  // The first invalid entry returns with the dialog still open and settings_ unchanged.
  for (TDataEdit* entry : {height_, width_, pixels_per_inch_}) {
    if (!entry->ValidateEntry()) return;
  }
  const long double pixels_per_inch = pixels_per_inch_->Number();
  const auto size = SavedPictureSize(height_->Number(), width_->Number(), pixels_per_inch);
  // exec then returns kAbort (3), which differs from Rejected (0) and Accepted (1); settings_ is
  // not updated.
  if (!size || !FitsInt32(pixels_per_inch)) {
    done(kAbort);
    return;
  }
  settings_.size = *size;
  // FitsInt32 was checked above, so the value is within int range before the cast.
  settings_.pixels_per_inch = static_cast<int>(pixels_per_inch);
  // Radio buttons that share a parent are mutually exclusive by default. If none is checked, depth
  // keeps its earlier value.
  for (int i = 0; i < 5; ++i) {
    if (depth_buttons_[i]->isChecked()) settings_.depth = kDepths[i];
  }
  accept();
}

}  // namespace orvex::shell::gui
