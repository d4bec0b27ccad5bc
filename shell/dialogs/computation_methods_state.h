#pragma once

#include <array>

#include "dialogs/entry_definition.h"
#include "document/program_data.h"

namespace orvex::shell {

class DocumentContext;

// What the computation methods dialog shows and edits, without its widgets:
// the method for unit load transfers, the capacity methods, the critical
// depth for sand, the drainage of clay, the loading type with its tension
// factor and the factor option of the t-z and Q-w curves, with the rules
// that tie them together. Load fills it from the document without touching
// the modified state; Commit writes it back.
class ComputationMethodsState {
 public:
  static constexpr int kFhwa = 1;
  static constexpr int kUsace = 2;
  static constexpr int kApi = 4;
  static constexpr int kIcpMtd = 7;

  explicit ComputationMethodsState(DocumentContext& context) : context_(&context) {}

  // The dialog's entries: the user-specified critical depth (in the
  // project's length unit) and the reduction factor for tension loading.
  static EntryDefinition CriticalDepthEntry();
  static EntryDefinition TensionFactorEntry();

  void Load();
  // Writes the choices to the document: the load-transfer method (any other
  // than FHWA resets the taper angle), the visibility of the user-specified
  // columns, the capacity methods, the loading type (compression resets the
  // tension factor to 1), drainage, t-z factors, critical depth; then every
  // silt layer becomes sand unless USACE is the only capacity method. Marks
  // the document modified when anything changed.
  void Commit();

  // The user's choices. A method chosen for load transfer is always also
  // computed for capacity: unchecking its box is undone at once.
  int LoadTransferMethod() const { return load_transfer_; }
  void ChooseLoadTransfer(int method);
  bool Capacity(int method) const;
  void SetCapacity(int method, bool selected);
  void SelectAll();
  // Unchecks every method but the load-transfer method.
  void ClearSelections();
  bool Tension() const { return tension_; }
  void SetTension(bool tension) { tension_ = tension; }
  long double TensionFactor() const { return tension_factor_; }
  void SetTensionFactor(long double factor) { tension_factor_ = factor; }
  bool ClayDrained() const { return clay_drained_; }
  void SetClayDrained(bool drained) { clay_drained_ = drained; }
  bool ReducedTzFactors() const { return reduced_tz_factors_; }
  void SetReducedTzFactors(bool reduced) { reduced_tz_factors_ = reduced; }
  int CriticalDepthOption() const { return critical_depth_option_; }
  void SetCriticalDepthOption(int option);
  long double CriticalDepth() const { return critical_depth_; }
  void SetCriticalDepth(long double depth) { critical_depth_ = depth; }

  // The enabling rules.
  // The "LS" mark stands beside the capacity method used for load transfer.
  bool ShowsLoadTransferMark(int method) const { return method == load_transfer_; }
  // The critical depth options concern USACE only; the depth itself only
  // the user-specified option.
  bool CriticalDepthOptionsEnabled() const { return Capacity(kUsace); }
  bool CriticalDepthEntryEnabled() const { return Capacity(kUsace) && critical_depth_option_ == 2; }
  // Drained or undrained clay matters to ICP/MTD only.
  bool DrainageEnabled() const { return Capacity(kIcpMtd); }
  // The tension factor is applied by API RP 2A to tension loading only.
  bool TensionFactorEnabled() const { return tension_ && Capacity(kApi); }

  // The unit system for the entries' labels: the project's.
  int Units() const;

 private:
  DocumentContext* context_;
  int load_transfer_ = kApi;
  std::array<bool, kMethodCount + 1> capacity_{};
  bool tension_ = false;
  long double tension_factor_ = 1.0L;
  bool clay_drained_ = false;
  bool reduced_tz_factors_ = false;
  int critical_depth_option_ = 0;
  long double critical_depth_ = 0;
};

}  // namespace orvex::shell
