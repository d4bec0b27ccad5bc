#pragma once

#include <Qt>

namespace orvex::shell {

// Which numeric entry is being corrected after its check failed, and so
// whether the focus leaving an entry runs that entry's check. An entry whose
// check fails takes the focus back; while it is being corrected, the checks
// of the other entries that the focus passes through on its way back do not
// run, so that two invalid entries never throw the focus back and forth.
class EntryCorrection {
 public:
  // The one instance that the entry widgets of the program share: the focus
  // is one for the whole program, and so is the entry being corrected.
  static EntryCorrection& Shared();

  // Whether the focus leaving `entry` for `reason` runs the entry's check.
  // Not for a hidden entry; not when the window merely lost its activation
  // or a menu or popup took the keyboard (the window's own validation covers
  // those, and a message box opening is such a case); not while another
  // entry is being corrected.
  bool ChecksOnFocusOut(const void* entry, Qt::FocusReason reason, bool visible) const;

  // The outcome of a check of `entry`: a failure makes it the entry being
  // corrected, a pass ends its correction.
  void Checked(const void* entry, bool valid);
  // `entry` can no longer take the focus (it was hidden, disabled or
  // destroyed): its correction, if any, ends.
  void Forget(const void* entry);

  // The entry being corrected; none when all checks passed.
  const void* Current() const { return current_; }

 private:
  const void* current_ = nullptr;
};

}  // namespace orvex::shell
