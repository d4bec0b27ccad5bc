/*
 * Declares the pile material window: a PileMaterialState plus the widgets that show it, with
 * getters for each widget. The constructor builds them, Load and Commit move values between the
 * state and the document, and the private Refresh reapplies the enabling rules after every radio
 * click.
 */
#pragma once

#include <array>

#include "dialogs/input_dialog.h"
#include "dialogs/pile_material_state.h"

class QLabel;
class QPushButton;
class QRadioButton;

namespace orvex::shell::gui {

// "Pile Material": the pile type (and with it the section kind), the taper
// angle of tapered piles, the modulus of elasticity and the cross-section
// area for the elastic shortening.
class PileMaterialDialog : public InputDialog {
  Q_OBJECT

 public:
  explicit PileMaterialDialog(DialogHost& host, QWidget* parent = nullptr);

  // Takes a pile type code from 1 to 7; index 0 of the array stays null.
  QRadioButton* PileTypeRadio(int type) const { return pile_types_[static_cast<std::size_t>(type)]; }
  QRadioButton* ConcreteCircularRadio() const { return concrete_circular_; }
  QRadioButton* ConcreteSquareRadio() const { return concrete_square_; }
  TDataEdit* TaperAngleEntry() const { return taper_angle_; }
  TDataEdit* ModulusEntry() const { return modulus_; }
  QRadioButton* AreaModeRadio(int mode) const { return area_modes_[static_cast<std::size_t>(mode)]; }
  TDataEdit* ComputedAreaEntry() const { return computed_area_; }
  TDataEdit* SectionAreaEntry() const { return section_area_; }
  QPushButton* DataButton() const { return data_button_; }

 protected:
  void Load() override;
  bool Commit() override;

 private:
  void Refresh();

  PileMaterialState state_;
  // Eight slots so the type codes 1 to 7 index it directly; slot 0 is unused.
  std::array<QRadioButton*, 8> pile_types_{};
  QRadioButton* concrete_circular_ = nullptr;
  QRadioButton* concrete_square_ = nullptr;
  TDataEdit* taper_angle_ = nullptr;
  QLabel* taper_label_ = nullptr;
  QLabel* degrees_ = nullptr;
  QLabel* taper_note_ = nullptr;
  TDataEdit* modulus_ = nullptr;
  std::array<QRadioButton*, 3> area_modes_{};
  TDataEdit* computed_area_ = nullptr;
  TDataEdit* section_area_ = nullptr;
  QPushButton* data_button_ = nullptr;
};

}  // namespace orvex::shell::gui
