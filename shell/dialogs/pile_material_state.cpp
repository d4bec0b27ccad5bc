/*
 * Keeps the pile material choices apart from the widgets and applies the rules that tie them
 * together. Load clamps the document's codes into range and blanks values the current choices
 * cannot use; setters change the held state, the enabling queries read it together with the
 * document's capacity methods, and Commit writes everything back through one DocumentEdit.
 * ComputedArea works from the document's diameters or tip area, not from values held here.
 */
#include "dialogs/pile_material_state.h"

#include <algorithm>

#include "dialogs/dialog_texts.h"
#include "dialogs/document_edit.h"
#include "document/document_context.h"

namespace orvex::shell {

namespace {

// Index of the FHWA method in CapacityMethods; a 1 there means it is selected.
constexpr int kFhwa = 1;
// The circle's area as the program has always computed it: pi to four
// decimals, so that the area shown matches the engine's.
constexpr long double kPi = 3.1416L;
// S.I. diameters are in mm; the area is shown in m2.
constexpr long double kSquareMillimetresPerSquareMetre = 1000.0L * 1000.0L;

}  // namespace

EntryDefinition PileMaterialState::TaperAngleEntry() {
  EntryDefinition entry;
  entry.caption = dialog_texts::TaperAngle();
  entry.min = 0;
  entry.max = 90;
  return entry;
}

EntryDefinition PileMaterialState::ModulusEntry() {
  EntryDefinition entry;
  entry.caption = dialog_texts::ElasticModulus();
  entry.units = entry_units::kModulus;
  entry.min = 0;
  return entry;
}

EntryDefinition PileMaterialState::AreaEntry() {
  EntryDefinition entry;
  entry.units = entry_units::kArea;
  entry.min = 0;
  return entry;
}

int PileMaterialState::Units() const { return context_->ProjectData().UnitSystem; }

void PileMaterialState::Load() {
  const TProgramData& data = context_->ProjectData();
  // Out-of-range codes are pulled to the nearest end, e.g. 0 becomes kSteelPipe and 9
  // kTaperedMonotube, so the dialog's radio arrays can be indexed by them.
  pile_type_ = std::clamp(data.PileType, kSteelPipe, kTaperedMonotube);
  concrete_circular_ = data.Circular;
  taper_angle_ = data.TaperAngle;
  elastic_modulus_ = data.ElasticModulus;
  area_mode_ = std::clamp(data.AreaMode, kAreaFromSection, kNonConstantArea);
  section_area_ = data.SectionArea;
  // These checks read pile_type_ and area_mode_, so they must come after both are assigned.
  if (!TaperAngleEnabled()) taper_angle_ = 0;
  if (!SectionAreaEnabled()) section_area_ = 0;
}

void PileMaterialState::SetPileType(int type) {
  if (type >= kSteelPipe && type <= kTaperedMonotube) pile_type_ = type;
}

void PileMaterialState::SetAreaMode(int mode) {
  if (mode >= kAreaFromSection && mode <= kNonConstantArea) area_mode_ = mode;
}

bool PileMaterialState::Circular() const {
  if (pile_type_ == kHPile) return false;
  if (pile_type_ == kPrecastConcrete) return concrete_circular_;
  return true;
}

bool PileMaterialState::TaperAngleEnabled() const {
  const bool tapered = pile_type_ == kTimber || pile_type_ == kRaymondStepTaper ||
                       pile_type_ == kRaymondUniformTaper || pile_type_ == kTaperedMonotube;
  return tapered && context_->ProjectData().CapacityMethods[kFhwa] == 1;
}

long double PileMaterialState::ComputedArea() const {
  const TProgramData& data = context_->ProjectData();
  // A noncircular section has no diameters to use, so the document's tip area is returned.
  if (!Circular()) return data.TipArea;
  const long double outer = data.OuterDiameter * data.OuterDiameter;
  // E.g. a steel pipe with OD 12 and ID 11 gives (144 − 121) × 3.1416 / 4 ≈ 18.06; a full circle
  // of OD 300 mm gives 70686 mm², or about 0.0707 m² after the division below.
  long double area = pile_type_ == kSteelPipe ? (outer - data.InnerDiameter * data.InnerDiameter) * kPi / 4
                                              : outer * kPi / 4;
  if (data.UnitSystem == 2) area /= kSquareMillimetresPerSquareMetre;
  return area;
}

void PileMaterialState::Commit() {
  TProgramData& data = context_->ProjectData();
  DocumentEdit edit(*context_);
  edit.Set(data.PileType, pile_type_);
  // Derived from the pile type, so an H-pile writes false even if the concrete shape was left on
  // circular.
  edit.Set(data.Circular, Circular());
  edit.Set(data.TaperAngle, TaperAngleEnabled() ? taper_angle_ : 0.0L);
  edit.Set(data.ElasticModulus, elastic_modulus_);
  edit.Set(data.AreaMode, area_mode_);
  edit.Set(data.SectionArea, section_area_);
  edit.Finish();
}

}  // namespace orvex::shell
