#pragma once

#include <memory>

#include <QLabel>
#include <QPointer>
#include <QString>
#include <Qt>

class QObject;
class QWidget;

namespace orvex::shell {
class NumericEntry;
}

namespace orvex::shell::gui {

// What the numeric edit and the numeric combo widgets share: their
// settings, passed to the headless field they show; the buddy label with
// the caption and units, following the field's enabled state; and the exit
// processing with its information box, after which the focus goes back to
// the field. Mixed into each widget beside its Qt base.
class EntryField {
 public:
  EntryField(const EntryField&) = delete;
  EntryField& operator=(const EntryField&) = delete;
  virtual ~EntryField();

  // Only whole numbers are accepted; the bounds are then held inside the
  // 32-bit signed range.
  bool IntegerOnly() const;
  void SetIntegerOnly(bool integer_only);
  // Inclusive bounds. A bound set beyond the other is stored as the other;
  // a bound that excludes the current value moves the value onto it.
  long double MinVal() const;
  void SetMinVal(long double bound);
  long double MaxVal() const;
  void SetMaxVal(long double bound);

  // The value of the text, which may be an expression; raises EAssignError
  // when it cannot be evaluated (program code reads it after ValidateEntry).
  long double Number();
  // The value rounded to a whole number (halves to even), for settings the
  // program keeps as int; raises as Number does.
  int IntegerNumber();
  // Shows a value, held within the bounds.
  void SetNumber(long double value);

  // The label's text without units, the unit code string ("F/L2^2") and the
  // unit system it is expanded for (1 English, 2 S.I., 3 codes as written).
  const QString& Caption() const;
  void SetCaption(const QString& caption);
  const QString& UnitsString() const;
  void SetUnitsString(const QString& units_string);
  int Units() const;
  void SetUnits(int units);
  // The label that shows caption and units; the field becomes its buddy.
  QLabel* EditLabel() const { return label_; }
  void SetEditLabel(QLabel* label);
  // Brings the label's text and enabled state in step with the field.
  void UpdateLabel();

  // Runs the exit processing as if the field had been left: on a failure
  // the information box tells why and the focus goes back to the field.
  // True when the entry was accepted. Windows call it on their focused
  // field before they close or commit.
  bool ValidateEntry();
  // The outcome of the last exit processing (false before the first).
  bool IsValid() const;

 protected:
  EntryField(QWidget& widget, std::unique_ptr<NumericEntry> entry);

  NumericEntry& Entry() { return *entry_; }
  const NumericEntry& Entry() const { return *entry_; }

  // The text the widget shows, a new text for it, and selecting all of it.
  virtual QString FieldText() const = 0;
  virtual void ShowFieldText(const QString& text) = 0;
  virtual void SelectFieldText() = 0;
  // Hands the widget's state (its text, and what else the field reads) to
  // the headless field before it is asked anything.
  virtual void PrepareEntry();

  // For the widget's event handlers, after the base class's: the focus
  // left the field; the field was hidden or its enabled state changed.
  void FocusLeft(Qt::FocusReason reason);
  void Hidden();
  void EnabledChanged();

 private:
  // Exit processing without the message: the field's check, its text
  // rewritten, the correction state updated. Returns the message of a
  // failure, or an empty text.
  QString Check();
  // Shows the message of a failed check and puts the focus back.
  void Complain(const QString& message);
  // Keeps the mouse press that took the focus from an invalid field from
  // acting (a button it would press, a field it would place the caret in)
  // until the message has been shown.
  void SwallowPendingClick();
  void EndSwallowing();

  QWidget& widget_;
  std::unique_ptr<NumericEntry> entry_;
  QPointer<QLabel> label_;
  QPointer<QObject> click_filter_;
};

}  // namespace orvex::shell::gui
