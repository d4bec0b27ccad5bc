/*
 * Builds the entry definitions of the control options dialog and moves the increment and print
 * interval between the project data and the state. Load brings stored values into range; Commit
 * validates, clamps and writes them back, marking the document modified only on a real change. The
 * editor path only passes through, and EditorProblem checks a chosen file with QFileInfo.
 */
#include "dialogs/control_options_state.h"

#include <algorithm>

#include <QFileInfo>

#include "dialogs/dialog_texts.h"
#include "document/document_context.h"

namespace orvex::shell {

EntryDefinition ControlOptionsState::IncrementEntry() {
  EntryDefinition entry;
  entry.caption = dialog_texts::Increment();
  entry.units = entry_units::kLength;
  entry.max = kMaxIncrement;
  return entry;
}

EntryDefinition ControlOptionsState::PrintIntervalEntry() {
  EntryDefinition entry;
  entry.caption = dialog_texts::PrintEvery();
  entry.min = 1;
  entry.max = kMaxPrintInterval;
  entry.integer_only = true;
  return entry;
}

int ControlOptionsState::Units() const { return context_->ProjectData().UnitSystem; }

void ControlOptionsState::Load(const QString& word_processor) {
  const TProgramData& data = context_->ProjectData();
  // Example: a stored increment of 0.0000005, or any negative one, loads as 1.0; 0.000001 itself
  // is kept.
  increment_ = data.Increment < kSmallestShownIncrement ? 1.0L : data.Increment;
  print_interval_ = std::clamp(data.PrintInterval, 1, kMaxPrintInterval);
  word_processor_ = word_processor;
}

QString ControlOptionsState::Validate() const {
  // Written as a negation, so a NaN increment fails the check too.
  if (!(increment_ > 0)) return dialog_texts::IncrementNotPositive();
  return QString();
}

bool ControlOptionsState::Commit() {
  if (!Validate().isEmpty()) return false;
  TProgramData& data = context_->ProjectData();
  // Clamped again because SetPrintInterval takes any int: 0 is written as 1, 700 as 500.
  const int interval = std::clamp(print_interval_, 1, kMaxPrintInterval);
  if (data.Increment != increment_ || data.PrintInterval != interval) {
    data.Increment = increment_;
    data.PrintInterval = interval;
    context_->SetModified(true);
  }
  return true;
}

QString ControlOptionsState::EditorProblem(const QString& path) {
  const QFileInfo file(path);
  if (file.isFile() && file.isExecutable()) return QString();
  return dialog_texts::EditorNotExecutable(path);
}

}  // namespace orvex::shell
