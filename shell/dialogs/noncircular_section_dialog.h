#pragma once

#include <array>

#include "dialogs/input_dialog.h"
#include "dialogs/noncircular_section_state.h"

namespace orvex::shell::gui {

class SectionSketchWidget;

// "Noncircular Pile Properties": the perimeter and tip area of a
// noncircular section and the lengths of the pile, beside a sketch whose
// dimensions move the focus to their entries when clicked, and examples of
// how perimeter and area are worked out for common sections.
class NoncircularSectionDialog : public InputDialog {
  Q_OBJECT

 public:
  explicit NoncircularSectionDialog(DialogHost& host, QWidget* parent = nullptr);

  TDataEdit* Entry(NoncircularSectionState::Dimension dimension) const {
    return entries_[static_cast<std::size_t>(dimension)];
  }
  SectionSketchWidget* Sketch() const { return sketch_; }

 protected:
  void Load() override;
  bool Commit() override;

 private:
  NoncircularSectionState state_;
  std::array<TDataEdit*, NoncircularSectionState::kDimensionCount> entries_{};
  SectionSketchWidget* sketch_ = nullptr;
};

}  // namespace orvex::shell::gui
