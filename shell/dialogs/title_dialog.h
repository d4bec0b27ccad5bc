/*
 * Declares the title dialog: an InputDialog owning a TitleState and the three line edits its
 * constructor creates, with accessors returning those edits.
 */
#pragma once

#include "dialogs/input_dialog.h"
#include "dialogs/title_state.h"

class QLineEdit;

namespace orvex::shell::gui {

// "Project Title": the project's title line, designer and job number.
class TitleDialog : public InputDialog {
  Q_OBJECT

 public:
  explicit TitleDialog(DialogHost& host, QWidget* parent = nullptr);

  QLineEdit* TitleEdit() const { return title_; }
  QLineEdit* DesignerEdit() const { return designer_; }
  QLineEdit* JobNumberEdit() const { return job_number_; }

 protected:
  void Load() override;
  bool Commit() override;

 private:
  // Built from the host's document; Load and Commit copy between it and the edits.
  TitleState state_;
  QLineEdit* title_;
  QLineEdit* designer_;
  QLineEdit* job_number_;
};

}  // namespace orvex::shell::gui
