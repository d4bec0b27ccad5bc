#pragma once

#include "dialogs/input_dialog.h"
#include "dialogs/tz_print_state.h"

class QCheckBox;
class QPushButton;

namespace orvex::shell::gui {

// "Option of Printing t-z Curves": whether the engine prints its t-z
// curves at depths of the user's, and the table of those depths.
class TzPrintDialog : public InputDialog {
  Q_OBJECT

 public:
  explicit TzPrintDialog(DialogHost& host, QWidget* parent = nullptr);

  QCheckBox* PrintBox() const { return print_; }
  QPushButton* EditDepthsButton() const { return edit_depths_; }

 protected:
  void Load() override;
  bool Commit() override;

 private:
  TzPrintState state_;
  QCheckBox* print_ = nullptr;
  QPushButton* edit_depths_ = nullptr;
};

}  // namespace orvex::shell::gui
