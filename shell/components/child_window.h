#pragma once

namespace orvex::shell::gui {

// What the main window asks of a child window (an input dialog, a table
// window) before any file, run or menu command uses the document: to check
// what the user typed in it and, when it is valid, to write it to the
// document. A child window that edits nothing need not implement it.
class ChildWindow {
 public:
  virtual ~ChildWindow() = default;

  // Checks the entry being edited and commits the window's values. False
  // when an entry is invalid: the window has told the user and put the
  // focus back on the entry, and nothing was written.
  virtual bool CommitEdits() = 0;
};

}  // namespace orvex::shell::gui
