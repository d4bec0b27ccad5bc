#pragma once

#include <array>

#include "dialogs/circular_section_state.h"
#include "dialogs/input_dialog.h"

class QGroupBox;
class QLabel;
class QRadioButton;

namespace orvex::shell::gui {

class SectionSketchWidget;

// "Circular Pile Properties": the diameters and lengths of a circular pile,
// the lower end section and plug condition of a steel pipe, beside a sketch
// whose dimensions move the focus to their entries when clicked.
class CircularSectionDialog : public InputDialog {
  Q_OBJECT

 public:
  explicit CircularSectionDialog(DialogHost& host, QWidget* parent = nullptr);

  TDataEdit* Entry(CircularSectionState::Dimension dimension) const {
    return entries_[static_cast<std::size_t>(dimension)];
  }
  QGroupBox* PlugGroup() const { return plug_group_; }
  QRadioButton* PlugRadio(int option) const { return plug_[static_cast<std::size_t>(option)]; }
  SectionSketchWidget* Sketch() const { return sketch_; }

 protected:
  void Load() override;
  bool Commit() override;

 private:
  CircularSectionState state_;
  std::array<TDataEdit*, CircularSectionState::kDimensionCount> entries_{};
  QLabel* end_section_note_ = nullptr;
  QGroupBox* plug_group_ = nullptr;
  std::array<QRadioButton*, 3> plug_{};
  SectionSketchWidget* sketch_ = nullptr;
};

}  // namespace orvex::shell::gui
