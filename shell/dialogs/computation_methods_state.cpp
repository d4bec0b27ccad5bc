/*
 * Holds the computation method choices between the document and the dialog, and keeps the
 * load-transfer method among the capacity methods. Load copies and clamps the project data, and
 * every setter preserves that rule. Commit writes each choice through one DocumentEdit, then
 * converts silt layers when the chosen methods do not allow silt.
 */
#include "dialogs/computation_methods_state.h"

#include <algorithm>

#include "dialogs/dialog_texts.h"
#include "dialogs/document_edit.h"
#include "document/document_context.h"
#include "document/layer_operations.h"

namespace orvex::shell {

EntryDefinition ComputationMethodsState::CriticalDepthEntry() {
  EntryDefinition entry;
  entry.units = entry_units::kLength;
  entry.min = 0;
  return entry;
}

EntryDefinition ComputationMethodsState::TensionFactorEntry() {
  EntryDefinition entry;
  entry.caption = dialog_texts::TensionFactor();
  // The factor must lie between 0.001 and 10, so 0 is excluded.
  entry.min = 0.001L;
  entry.max = 10;
  return entry;
}

int ComputationMethodsState::Units() const { return context_->ProjectData().UnitSystem; }

void ComputationMethodsState::Load() {
  const TProgramData& data = context_->ProjectData();
  // A stored method outside 1..kMethodCount is clamped, e.g. 0 becomes 1. The result is then added
  // to the capacity methods even if the document left it unchecked.
  load_transfer_ = std::clamp(data.LoadTransferMethod, 1, kMethodCount);
  for (int method = 1; method <= kMethodCount; ++method) capacity_[method] = data.CapacityMethods[method] == 1;
  capacity_[load_transfer_] = true;
  tension_ = data.LoadingType == 1;
  tension_factor_ = data.TensionFactor;
  clay_drained_ = data.ClayDrained == 1;
  reduced_tz_factors_ = data.TzFactorOption == 1;
  critical_depth_option_ = std::clamp(data.CriticalDepthOption, 0, 2);
  critical_depth_ = data.CriticalDepth;
}

void ComputationMethodsState::ChooseLoadTransfer(int method) {
  if (method < 1 || method > kMethodCount) return;
  load_transfer_ = method;
  capacity_[method] = true;
}

bool ComputationMethodsState::Capacity(int method) const {
  return method >= 1 && method <= kMethodCount && capacity_[method];
}

void ComputationMethodsState::SetCapacity(int method, bool selected) {
  if (method < 1 || method > kMethodCount) return;
  // E.g. with load transfer 4 (API), SetCapacity(4, false) leaves it selected, while
  // SetCapacity(2, false) clears USACE.
  capacity_[method] = selected || method == load_transfer_;
}

void ComputationMethodsState::SelectAll() {
  for (int method = 1; method <= kMethodCount; ++method) capacity_[method] = true;
}

void ComputationMethodsState::ClearSelections() {
  for (int method = 1; method <= kMethodCount; ++method) capacity_[method] = method == load_transfer_;
}

// Out-of-range options are clamped here, whereas ChooseLoadTransfer ignores an out-of-range
// method.
void ComputationMethodsState::SetCriticalDepthOption(int option) { critical_depth_option_ = std::clamp(option, 0, 2); }

void ComputationMethodsState::Commit() {
  TProgramData& data = context_->ProjectData();
  DocumentEdit edit(*context_);

  edit.Set(data.LoadTransferMethod, load_transfer_);
  if (load_transfer_ > kFhwa) edit.Set(data.TaperAngle, 0.0L);
  // The tables are told directly, outside the DocumentEdit, before the capacity flags are written.
  context_->Tables().VisibleOffshoreColumns(load_transfer_);
  for (int method = 1; method <= kMethodCount; ++method) edit.Set(data.CapacityMethods[method], capacity_[method] ? 1 : 0);
  if (tension_) {
    edit.Set(data.LoadingType, 1);
    edit.Set(data.TensionFactor, tension_factor_);
  } else {
    edit.Set(data.LoadingType, 0);
    edit.Set(data.TensionFactor, 1.0L);
  }
  edit.Set(data.ClayDrained, clay_drained_ ? 1 : 0);
  edit.Set(data.TzFactorOption, reduced_tz_factors_ ? 1 : 0);
  edit.Set(data.CriticalDepthOption, critical_depth_option_);
  edit.Set(data.CriticalDepth, critical_depth_);
  edit.Finish();
  // Marks the document itself when it changes a layer.
  if (!SiltAllowed(data)) ConvertSiltLayersToSand(*context_);
}

}  // namespace orvex::shell
