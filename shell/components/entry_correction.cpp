/*
 * Tracks the one entry under correction for the whole program, and decides from it which focus
 * losses run a check.
 */
#include "components/entry_correction.h"

namespace orvex::shell {

EntryCorrection& EntryCorrection::Shared() {
  static EntryCorrection shared;
  return shared;
}

bool EntryCorrection::ChecksOnFocusOut(const void* entry, Qt::FocusReason reason, bool visible) const {
  if (!visible) return false;
  switch (reason) {
    case Qt::ActiveWindowFocusReason:
    case Qt::PopupFocusReason:
    case Qt::MenuBarFocusReason:
      return false;
    default:
      break;
  }
  // Only the entry under correction runs its check, or any entry when none is under correction.
  return current_ == nullptr || current_ == entry;
}

void EntryCorrection::Checked(const void* entry, bool valid) {
  // A failure replaces any earlier entry under correction.
  if (!valid) current_ = entry;
  else if (current_ == entry) current_ = nullptr;
}

void EntryCorrection::Forget(const void* entry) {
  if (current_ == entry) current_ = nullptr;
}

}  // namespace orvex::shell
