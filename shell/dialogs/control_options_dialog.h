#pragma once

#include "dialogs/control_options_state.h"
#include "dialogs/input_dialog.h"

class QLineEdit;
class QPushButton;

namespace orvex::shell::gui {

// "Control Options": the length of each computation increment, the print
// interval and the external text editor.
class ControlOptionsDialog : public InputDialog {
  Q_OBJECT

 public:
  explicit ControlOptionsDialog(DialogHost& host, QWidget* parent = nullptr);

  TDataEdit* IncrementEntry() const { return increment_; }
  TDataEdit* PrintIntervalEntry() const { return print_interval_; }
  QLineEdit* EditorPath() const { return editor_; }
  QPushButton* BrowseButton() const { return browse_; }

 protected:
  void Load() override;
  bool Commit() override;

 private:
  void Browse();

  ControlOptionsState state_;
  TDataEdit* increment_ = nullptr;
  TDataEdit* print_interval_ = nullptr;
  QLineEdit* editor_ = nullptr;
  QPushButton* browse_ = nullptr;
};

}  // namespace orvex::shell::gui
