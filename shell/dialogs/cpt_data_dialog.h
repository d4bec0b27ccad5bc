#pragma once

#include "dialogs/cpt_data_state.h"
#include "dialogs/input_dialog.h"

class QLineEdit;
class QPushButton;

namespace orvex::shell::gui {

// "Data of Cone Penetration Test": the field data file of a cone test, how
// to read it, and three buttons that import it and show qc, or the SPT blow
// counts or undrained shear strength converted from it, against depth.
class CptDataDialog : public InputDialog {
  Q_OBJECT

 public:
  explicit CptDataDialog(DialogHost& host, QWidget* parent = nullptr);

  QLineEdit* FileNameEdit() const { return file_name_; }
  QPushButton* BrowseButton() const { return browse_; }
  QPushButton* EditFileButton() const { return edit_file_; }
  TDataEdit* LineCountEntry() const { return line_count_; }
  TDataEdit* HeaderLinesEntry() const { return header_lines_; }
  TDataEdit* ColumnCountEntry() const { return column_count_; }
  TDataEdit* UaEntry() const { return ua_; }
  QPushButton* ViewButton(CptView view) const;

 protected:
  void Load() override;
  bool Commit() override;

 private:
  // The entries into the state; false when one is wrong (the user has been
  // told).
  bool ReadEntries();
  void Import(CptView view);

  CptDataState state_;
  QLineEdit* file_name_ = nullptr;
  QPushButton* browse_ = nullptr;
  QPushButton* edit_file_ = nullptr;
  TDataEdit* line_count_ = nullptr;
  TDataEdit* header_lines_ = nullptr;
  TDataEdit* column_count_ = nullptr;
  TDataEdit* ua_ = nullptr;
  QPushButton* qc_ = nullptr;
  QPushButton* spt_ = nullptr;
  QPushButton* su_ = nullptr;
};

}  // namespace orvex::shell::gui
