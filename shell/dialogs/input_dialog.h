#pragma once

#include <vector>

#include <QWidget>

#include "components/child_window.h"
#include "dialogs/shown_numbers.h"

class QBoxLayout;
class QCloseEvent;
class QLabel;

namespace orvex::shell {

class DialogHost;
class DocumentContext;
struct EntryDefinition;

namespace gui {

class TDataEdit;

// Makes a numeric entry wide enough to show a number with its 18
// significant digits, a sign and a decimal point, as the entries write them.
void FitNumberWidth(QWidget& entry);

// The protocol every input dialog follows, written once: the dialog loads
// its controls from the document each time it is activated (without
// marking the document modified), and when it is deactivated or closed it
// checks its entries and writes its values to the document; it refuses to
// close while an entry is wrong. The main window calls CommitEdits on the
// active dialog before any command. A dialog implements Load and Commit
// over its state object.
class InputDialog : public QWidget, public ChildWindow {
  Q_OBJECT

 public:
  InputDialog(DialogHost& host, const QString& caption, QWidget* parent = nullptr);

  // Activation: the controls show the document.
  void Activate();
  // Deactivation and the main window's question before a command: checks
  // the focused entry (and every other entry, which was checked when it was
  // left), then writes the values. False when an entry or the values are
  // wrong: the user has been told, and nothing was written.
  bool CommitEdits() override;
  // Whether one of the dialog's entries failed its check and is waiting for
  // the user's correction.
  bool HasEntryUnderCorrection() const;
  // Whether the dialog has accepted to close (and has committed).
  bool Closed() const { return closed_; }

 signals:
  // The dialog wrote its values to the document.
  void Committed();

 protected:
  // Fills the controls from the document through the state object.
  virtual void Load() = 0;
  // Reads the controls into the state object and writes it to the
  // document. False keeps the dialog open (the dialog has told the user
  // why).
  virtual bool Commit() = 0;

  void closeEvent(QCloseEvent* event) override;

  DialogHost& Host() const { return *host_; }
  DocumentContext& Document() const;

  // A numeric entry set up from its definition, with its label; it takes
  // part in the checks of CommitEdits. The label shows caption and units.
  TDataEdit* AddEntry(const EntryDefinition& definition, QLabel* label, QWidget* parent);
  // Shows a number of the document in an entry, and reads it back: the
  // very value shown while the user has not changed the entry's text.
  void ShowNumber(TDataEdit* entry, long double value) { shown_.Show(*entry, value); }
  long double ReadNumber(TDataEdit* entry) const { return shown_.Read(*entry); }
  // Every entry takes the project's unit system for its label.
  void SetEntryUnits(int units);
  // A "Close" button that closes the dialog's window.
  QWidget* CloseButton(QWidget* parent);
  // The Close button at the right end of a row of its own.
  QBoxLayout* CloseRow(QWidget* parent);

 private:
  DialogHost* host_;
  std::vector<TDataEdit*> entries_;
  ShownNumbers shown_;
  bool closed_ = false;
};

}  // namespace gui
}  // namespace orvex::shell
