/*
 * Declares the computation methods window, an InputDialog that owns a ComputationMethodsState and
 * pointers to the widgets it builds. The public accessors return those widgets by method or option
 * number. The private page builders, Refresh, Load and Commit all share these pointers.
 */
#pragma once

#include <array>

#include "dialogs/computation_methods_state.h"
#include "dialogs/input_dialog.h"

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace orvex::shell::gui {

// "Computation Methods": the method for unit load transfers (and the shape
// of the t-z curves) on one page, the capacity methods with their options
// on the other.
class ComputationMethodsDialog : public InputDialog {
  Q_OBJECT

 public:
  explicit ComputationMethodsDialog(DialogHost& host, QWidget* parent = nullptr);

  QTabWidget* Pages() const { return pages_; }
  // Method numbers run from 1 to kMethodCount and critical depth options from 0 to 2. The
  // accessors use the number as an index without checking it.
  QRadioButton* LoadTransferRadio(int method) const { return load_transfer_[static_cast<std::size_t>(method)]; }
  QCheckBox* CapacityBox(int method) const { return capacity_[static_cast<std::size_t>(method)]; }
  QLabel* LoadTransferMark(int method) const { return marks_[static_cast<std::size_t>(method)]; }
  QPushButton* SelectAllButton() const { return select_all_; }
  QPushButton* ClearSelectionsButton() const { return clear_; }
  QRadioButton* CriticalDepthRadio(int option) const { return critical_[static_cast<std::size_t>(option)]; }
  TDataEdit* CriticalDepthEntry() const { return critical_depth_; }
  QRadioButton* DrainedRadio() const { return drained_; }
  QRadioButton* UndrainedRadio() const { return undrained_; }
  QRadioButton* CompressionRadio() const { return compression_; }
  QRadioButton* TensionRadio() const { return tension_; }
  TDataEdit* TensionFactorEntry() const { return tension_factor_; }
  QRadioButton* UnfactoredRadio() const { return unfactored_; }
  QRadioButton* ReducedRadio() const { return reduced_; }

 protected:
  void Load() override;
  bool Commit() override;

 private:
  // Each builder returns a parentless page that addTab takes over, and sets the member pointers
  // for its controls.
  QWidget* LoadSettlementPage();
  QWidget* PileCapacityPage();
  // The controls from the state: checks, marks and enabling.
  void Refresh();

  ComputationMethodsState state_;
  QTabWidget* pages_ = nullptr;
  // The method arrays have kMethodCount + 1 slots so that a method number indexes them directly;
  // slot 0 is never filled.
  std::array<QRadioButton*, kMethodCount + 1> load_transfer_{};
  std::array<QCheckBox*, kMethodCount + 1> capacity_{};
  std::array<QLabel*, kMethodCount + 1> marks_{};
  QPushButton* select_all_ = nullptr;
  QPushButton* clear_ = nullptr;
  // Indexed by the critical depth option: by density, by stress, or user-specified.
  std::array<QRadioButton*, 3> critical_{};
  QLabel* critical_note_ = nullptr;
  QLabel* critical_depth_label_ = nullptr;
  TDataEdit* critical_depth_ = nullptr;
  QRadioButton* drained_ = nullptr;
  QRadioButton* undrained_ = nullptr;
  QRadioButton* compression_ = nullptr;
  QRadioButton* tension_ = nullptr;
  TDataEdit* tension_factor_ = nullptr;
  QLabel* tension_note_ = nullptr;
  QRadioButton* unfactored_ = nullptr;
  QRadioButton* reduced_ = nullptr;
};

}  // namespace orvex::shell::gui
