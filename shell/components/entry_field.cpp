/*
 * Joins an entry widget to its headless NumericEntry. Every read or write of the model first
 * copies the widget's text in with PrepareEntry, then shows the model's text again, so the typed
 * text and the model agree. Checks run on Enter through ValidateEntry and on focus loss through
 * FocusLeft, which asks the shared EntryCorrection first and shows its message only after the
 * focus change. A failed check shows an information box and pulls the focus back. While that
 * message is pending, a ClickFilter eats mouse presses anywhere in the application.
 */
#include "components/entry_field.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMetaObject>
#include <QWidget>

#include "components/entry_correction.h"
#include "components/numeric_entry.h"
#include "components/user_prompts.h"

namespace orvex::shell::gui {

namespace {

// Eats mouse presses while installed on the application.
class ClickFilter : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    // Returning true drops the press or double click for every widget, since the filter is
    // installed on the application.
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) return true;
    return QObject::eventFilter(watched, event);
  }
};

}  // namespace

EntryField::EntryField(QWidget& widget, std::unique_ptr<NumericEntry> entry)
    : widget_(widget), entry_(std::move(entry)) {}

EntryField::~EntryField() {
  // A destroyed entry must not stay the one under correction, or no other entry would run its
  // check on focus loss again.
  EntryCorrection::Shared().Forget(this);
  EndSwallowing();
}

bool EntryField::IntegerOnly() const { return entry_->IntegerOnly(); }

void EntryField::SetIntegerOnly(bool integer_only) {
  // The typed text is taken in first, so the model reformats what the user sees and not an older
  // text.
  PrepareEntry();
  entry_->SetIntegerOnly(integer_only);
  ShowFieldText(entry_->Text());
}

long double EntryField::MinVal() const { return entry_->MinVal(); }

void EntryField::SetMinVal(long double bound) {
  PrepareEntry();
  entry_->SetMinVal(bound);
  ShowFieldText(entry_->Text());
}

long double EntryField::MaxVal() const { return entry_->MaxVal(); }

void EntryField::SetMaxVal(long double bound) {
  PrepareEntry();
  entry_->SetMaxVal(bound);
  ShowFieldText(entry_->Text());
}

long double EntryField::Number() {
  PrepareEntry();
  // The combo field puts the value of a list entry into its text here.
  const long double value = entry_->Number();
  ShowFieldText(entry_->Text());
  return value;
}

int EntryField::IntegerNumber() {
  PrepareEntry();
  const int value = entry_->IntegerNumber();
  ShowFieldText(entry_->Text());
  return value;
}

void EntryField::SetNumber(long double value) {
  PrepareEntry();
  entry_->SetNumber(value);
  ShowFieldText(entry_->Text());
}

const QString& EntryField::Caption() const { return entry_->Caption(); }

void EntryField::SetCaption(const QString& caption) {
  entry_->SetCaption(caption);
  UpdateLabel();
}

const QString& EntryField::UnitsString() const { return entry_->UnitsString(); }

void EntryField::SetUnitsString(const QString& units_string) {
  entry_->SetUnitsString(units_string);
  UpdateLabel();
}

int EntryField::Units() const { return entry_->Units(); }

void EntryField::SetUnits(int units) {
  entry_->SetUnits(units);
  UpdateLabel();
}

void EntryField::SetEditLabel(QLabel* label) {
  label_ = label;
  // As the label's buddy, the field receives the focus when the label's mnemonic is used.
  if (label != nullptr) label->setBuddy(&widget_);
  UpdateLabel();
}

void EntryField::UpdateLabel() {
  if (label_ == nullptr) return;
  label_->setEnabled(widget_.isEnabled());
  label_->setText(entry_->LabelText());
}

bool EntryField::ValidateEntry() {
  const QString message = Check();
  // Enter complains at once, unlike FocusLeft.
  if (!message.isEmpty()) Complain(message);
  return entry_->IsValid();
}

bool EntryField::IsValid() const { return entry_->IsValid(); }

void EntryField::PrepareEntry() { entry_->SetText(FieldText()); }

void EntryField::FocusLeft(Qt::FocusReason reason) {
  if (!EntryCorrection::Shared().ChecksOnFocusOut(this, reason, widget_.isVisible())) return;
  const QString message = Check();
  if (message.isEmpty()) return;
  // The message is shown once the focus change has finished, never from
  // inside it; the click that moved the focus must not act meanwhile.
  if (reason == Qt::MouseFocusReason) SwallowPendingClick();
  // Queued on the widget, the call is dropped if the widget is destroyed before it runs.
  QMetaObject::invokeMethod(
      &widget_,
      [this, message] {
        EndSwallowing();
        Complain(message);
      },
      Qt::QueuedConnection);
}

void EntryField::Hidden() { EntryCorrection::Shared().Forget(this); }

void EntryField::EnabledChanged() {
  if (!widget_.isEnabled()) EntryCorrection::Shared().Forget(this);
  UpdateLabel();
}

QString EntryField::Check() {
  PrepareEntry();
  const EntryCheck check = entry_->ProcessExit();
  ShowFieldText(entry_->Text());
  // Recording the outcome decides which later focus losses run their checks.
  EntryCorrection::Shared().Checked(this, check.valid);
  return check.valid ? QString() : check.message;
}

void EntryField::Complain(const QString& message) {
  Prompts().Information(widget_.window(), message);
  if (widget_.isVisible() && widget_.isEnabled()) {
    // The focus comes back to the failed entry, with its text selected for retyping.
    widget_.setFocus(Qt::OtherFocusReason);
    SelectFieldText();
  } else {
    // Nothing to correct where the user cannot reach it.
    EntryCorrection::Shared().Forget(this);
  }
}

void EntryField::SwallowPendingClick() {
  // Only one filter at a time, however many checks fail before the message shows.
  if (click_filter_ != nullptr) return;
  auto* filter = new ClickFilter(&widget_);
  QApplication::instance()->installEventFilter(filter);
  click_filter_ = filter;
}

void EntryField::EndSwallowing() {
  if (click_filter_ == nullptr) return;
  QApplication::instance()->removeEventFilter(click_filter_);
  delete click_filter_;
}

}  // namespace orvex::shell::gui
