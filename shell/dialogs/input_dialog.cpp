#include "dialogs/input_dialog.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMetaObject>
#include <QPushButton>

#include "components/data_edit.h"
#include "components/entry_correction.h"
#include "dialogs/dialog_host.h"
#include "dialogs/dialog_texts.h"
#include "dialogs/entry_definition.h"

namespace orvex::shell::gui {

void FitNumberWidth(QWidget& entry) {
  // Room for "-0.304800000001219202" and the field's frame and margins.
  constexpr int kCharacters = 21;
  constexpr int kFrameAndMargins = 16;
  entry.setMinimumWidth(entry.fontMetrics().horizontalAdvance(QString(kCharacters, u'8')) + kFrameAndMargins);
}

InputDialog::InputDialog(DialogHost& host, const QString& caption, QWidget* parent)
    : QWidget(parent), host_(&host) {
  setWindowTitle(caption);
}

DocumentContext& InputDialog::Document() const { return host_->Document(); }

void InputDialog::Activate() {
  Load();
  // The focus comes with the activation: the focused entry's text is then
  // selected, so that what the user types replaces it rather than adding
  // to it (the activation has given the focus once events are handled).
  QMetaObject::invokeMethod(
      this,
      [this] {
        if (auto* edit = qobject_cast<QLineEdit*>(focusWidget())) edit->selectAll();
      },
      Qt::QueuedConnection);
}

bool InputDialog::CommitEdits() {
  auto* focused = dynamic_cast<TDataEdit*>(focusWidget());
  if (focused != nullptr && !focused->ValidateEntry()) return false;
  // The other entries were checked when they were left; an entry left
  // without a check (the window lost its activation meanwhile) is checked
  // here, so that no unchecked text is ever read as a number.
  for (TDataEdit* entry : entries_) {
    if (entry != focused && !entry->ValidateEntry()) return false;
  }
  if (!Commit()) return false;
  emit Committed();
  return true;
}

bool InputDialog::HasEntryUnderCorrection() const {
  const void* corrected = EntryCorrection::Shared().Current();
  if (corrected == nullptr) return false;
  for (const TDataEdit* entry : entries_) {
    if (corrected == static_cast<const EntryField*>(entry)) return true;
  }
  return false;
}

void InputDialog::closeEvent(QCloseEvent* event) {
  if (CommitEdits()) {
    closed_ = true;
    event->accept();
  } else {
    event->ignore();
  }
}

TDataEdit* InputDialog::AddEntry(const EntryDefinition& definition, QLabel* label, QWidget* parent) {
  auto* entry = new TDataEdit(parent);
  FitNumberWidth(*entry);
  entry->SetCaption(definition.caption);
  entry->SetUnitsString(definition.units);
  entry->SetIntegerOnly(definition.integer_only);
  entry->SetMaxVal(definition.max);
  entry->SetMinVal(definition.min);
  if (label != nullptr) entry->SetEditLabel(label);
  entries_.push_back(entry);
  return entry;
}

void InputDialog::SetEntryUnits(int units) {
  for (TDataEdit* entry : entries_) entry->SetUnits(units);
}

QWidget* InputDialog::CloseButton(QWidget* parent) {
  auto* button = new QPushButton(dialog_texts::Close(), parent);
  connect(button, &QPushButton::clicked, this, [this] {
    // The dialog lives in a child window of the main frame; closing that
    // window asks the dialog (closeEvent) before it goes.
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget())) {
      frame->close();
    } else {
      close();
    }
  });
  return button;
}

QBoxLayout* InputDialog::CloseRow(QWidget* parent) {
  auto* row = new QHBoxLayout;
  row->addStretch();
  row->addWidget(CloseButton(parent));
  return row;
}

}  // namespace orvex::shell::gui
