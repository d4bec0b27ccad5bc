/*
 * Keeps one layer's soil data between the document's tables and the layer data dialog. Load reads
 * the layer's soil type from the layer list and its top and bottom values from the layer's
 * sub-table into values_, then derives the choice between friction angle and blow counts. SetValue
 * and ChooseBlowCounts change only this copy and set edited_. Commit writes back only when edited_
 * is set and the soil type has not changed meanwhile. Rows fixes each page's entries. Enabled
 * decides which entries can be typed in, from the selected capacity methods, the pile type and the
 * choice.
 */
#include "dialogs/layer_data_state.h"

#include <algorithm>
#include <cmath>

#include "components/grid_table.h"
#include "dialogs/dialog_texts.h"
#include "document/document_context.h"
#include "document/layer_operations.h"

namespace orvex::shell {

namespace {

// Method codes of CapacityMethods.
constexpr int kUsace = 2;
constexpr int kLambda = 3;
constexpr int kApi = 4;
constexpr int kUser = 5;
constexpr int kNgi = 6;
constexpr int kIcpMtd = 7;
constexpr int kFugro = 8;
constexpr int kUwa = 9;
// A PileType code, not a method code: Enabled compares it with the project's pile type for the
// remolded shear row.
constexpr int kSteelPipe = 1;
constexpr int kMaxBlowCount = 100;

// The default range, -kNoLimit to kNoLimit, leaves the entry unbounded and open to decimals; an
// empty units string goes unchanged into the entry.
EntryDefinition Entry(const QString& caption, const QString& units = QString()) {
  EntryDefinition entry;
  entry.caption = caption;
  entry.units = units;
  return entry;
}

// A blow count takes a whole number from 0 to 100, both included.
EntryDefinition BlowCountEntry() {
  EntryDefinition entry = Entry(dialog_texts::BlowCounts());
  entry.integer_only = true;
  entry.min = 0;
  entry.max = kMaxBlowCount;
  return entry;
}

}  // namespace

// The vector order is the display order. The default case covers sand and any other type code. The
// silt page has no user transfer or qc rows.
std::vector<LayerDataRow> LayerDataState::Rows(int soil_type) {
  using namespace layer_column;
  namespace texts = dialog_texts;
  const QString& stress = entry_units::kStress;
  switch (soil_type) {
    case kClay:
      return {{kUnitWeight, Entry(texts::EffectiveUnitWeight(), entry_units::kUnitWeight)},
              {kUndrainedShear, Entry(texts::UndrainedShear(), stress)},
              {kRemoldedShear, Entry(texts::RemoldedShear(), stress)},
              {kUserSkinFriction, Entry(texts::UserSkinFriction(), stress)},
              {kUserEndBearing, Entry(texts::UserEndBearing(), stress)},
              {kQc, Entry(texts::ConeQc(), stress)},
              {kPlasticityIndex, Entry(texts::PlasticityIndex())},
              {kYieldStressRatio, Entry(texts::YieldStressRatio())}};
    case kSilt:
      return {{kUnitWeight, Entry(texts::EffectiveUnitWeight(), entry_units::kUnitWeight)},
              {kFrictionAngle, Entry(texts::FrictionAngle())},
              {kBlowCount, BlowCountEntry()},
              {kKo, Entry(texts::SiltKo())},
              {kSiltUndrainedShear, Entry(texts::SiltUndrainedShear(), stress)}};
    default:
      return {{kUnitWeight, Entry(texts::EffectiveUnitWeight(), entry_units::kUnitWeight)},
              {kFrictionAngle, Entry(texts::FrictionAngle())},
              {kBlowCount, BlowCountEntry()},
              {kKo, Entry(texts::SandKo())},
              {kNq, Entry(texts::SandNq())},
              {kUserSkinFriction, Entry(texts::UserSkinFriction(), stress)},
              {kUserEndBearing, Entry(texts::UserEndBearing(), stress)},
              {kQc, Entry(texts::ConeQc(), stress)}};
  }
}

// layer_ counts from 0 and the caption from 1, so layer 0 shows as "Data for Layer 1".
QString LayerDataState::Caption() const { return dialog_texts::LayerDataCaption(layer_ + 1); }

int LayerDataState::Units() const { return context_->ProjectData().UnitSystem; }

void LayerDataState::Load() {
  ProjectTables& tables = context_->Tables();
  // For a layer outside the list, Load leaves the state as it was.
  if (layer_ < 0 || layer_ >= tables.D().RowCount()) return;
  // A stored type code outside kSand..kSilt is clamped to the nearer bound, so it still picks a
  // built page.
  soil_type_ = std::clamp(static_cast<int>(tables.D().Cells(soil_column::kSoilType, layer_).Int()), kSand, kSilt);
  const TGridTable& data = tables.LayerData(layer_);
  // Copies the first kCount columns, or fewer if the sub-table has fewer; any column beyond keeps
  // its earlier value, which starts at 0.
  for (int column = 0; column < layer_column::kCount && column < data.ColumnCount(); ++column) {
    for (int location : {kTop, kBottom}) values_[column][location] = LayerValue(data, column, location);
  }
  // Blow counts are chosen for a layer that holds them and no friction
  // angle: where a layer holds both, the engine uses the friction angle.
  const auto holds = [this](int column) { return values_[column][kTop] != 0 || values_[column][kBottom] != 0; };
  blow_counts_chosen_ = soil_type_ != kClay && holds(layer_column::kBlowCount) && !holds(layer_column::kFrictionAngle);
  edited_ = false;
}

void LayerDataState::Commit() {
  ProjectTables& tables = context_->Tables();
  if (layer_ < 0 || layer_ >= tables.D().RowCount()) return;
  // values_ holds the rows of the type that was loaded, so nothing is written once the layer's
  // type differs.
  if (tables.D().Cells(soil_column::kSoilType, layer_).Int() != soil_type_) return;  // the layer changed meanwhile
  // A layer looked at and left alone keeps what it holds, even a friction
  // angle beside blow counts from a project file.
  if (!edited_) return;
  TGridTable& data = tables.LayerData(layer_);
  bool changed = false;
  // Only the rows of the loaded type are written; every other column of the sub-table stays as it
  // is.
  for (const LayerDataRow& row : Rows(soil_type_)) {
    for (int location : {kTop, kBottom}) {
      long double value = values_[row.column][location];
      if (soil_type_ != kClay) {
        // The quantity not chosen is stored as 0. With blow counts chosen and a friction angle of
        // 30 at the top, 0 is written there.
        if (row.column == layer_column::kBlowCount && !blow_counts_chosen_) value = 0;
        if (row.column == layer_column::kFrictionAngle && blow_counts_chosen_) value = 0;
      }
      // Cells that already hold the value are not rewritten, and only a real change marks the
      // document modified.
      if (LayerValue(data, row.column, location) != value) {
        SetLayerValue(data, row.column, location, value);
        changed = true;
      }
      // After the write, values_ holds what the sub-table holds.
      values_[row.column][location] = LayerValue(data, row.column, location);
    }
  }
  if (changed) context_->SetModified(true);
}

long double LayerDataState::Value(int column, int location) const {
  // An out-of-range column or location reads as 0.
  if (column < 0 || column >= layer_column::kCount || (location != kTop && location != kBottom)) return 0;
  return values_[column][location];
}

void LayerDataState::SetValue(int column, int location, long double value) {
  if (column < 0 || column >= layer_column::kCount || (location != kTop && location != kBottom)) return;
  // Non-finite values are ignored, and so is a value equal to the stored one, which leaves edited_
  // unset.
  if (!std::isfinite(value) || values_[column][location] == value) return;
  values_[column][location] = value;
  edited_ = true;
}

// A method counts as selected only when its CapacityMethods flag equals 1.
bool LayerDataState::Selected(int method) const { return context_->ProjectData().CapacityMethods[method] == 1; }

bool LayerDataState::Enabled(int column) const {
  using namespace layer_column;
  // True when any one of kNgi, kIcpMtd, kFugro or kUwa is selected; only the qc rows depend on it.
  const bool offshore = Selected(kNgi) || Selected(kIcpMtd) || Selected(kFugro) || Selected(kUwa);
  if (column == kUnitWeight) return true;
  // The user transfer rows are on the sand and clay pages only and need kUser selected.
  if (column == kUserSkinFriction || column == kUserEndBearing) return soil_type_ != kSilt && Selected(kUser);
  switch (soil_type_) {
    case kClay:
      switch (column) {
        case kUndrainedShear: return true;
        case kRemoldedShear: return context_->ProjectData().PileType == kSteelPipe;
        case kQc: return offshore;
        case kPlasticityIndex:
        case kYieldStressRatio: return Selected(kIcpMtd);
        default: return false;
      }
    case kSilt:
      switch (column) {
        // On the silt and sand pages exactly one of friction angle and blow count is enabled, as
        // the choice says.
        case kFrictionAngle: return !blow_counts_chosen_;
        case kBlowCount: return blow_counts_chosen_;
        case kKo:
        case kSiltUndrainedShear: return true;
        default: return false;
      }
    default:
      switch (column) {
        case kFrictionAngle: return !blow_counts_chosen_;
        case kBlowCount: return blow_counts_chosen_;
        // For example, with only kLambda selected, Ko is enabled and Nq is not.
        case kKo: return Selected(kApi) || Selected(kUsace) || Selected(kLambda);
        case kNq: return Selected(kApi);
        case kQc: return offshore;
        default: return false;
      }
  }
}

QString LayerDataState::SandGroupHeading() const {
  // kApi wins, then kUsace, then kLambda. With kUsace and kLambda selected but not kApi, the
  // heading is USACE's; with none of the three selected, it is API's.
  if (!Selected(kApi) && Selected(kUsace)) return dialog_texts::UsaceGroup();
  if (!Selected(kApi) && Selected(kLambda)) return dialog_texts::LambdaGroup();
  return dialog_texts::ApiGroup();
}

QStringList LayerDataState::SandGroupNotes() const {
  // Uses the same order as SandGroupHeading, so the heading and the notes always name the same
  // method.
  if (!Selected(kApi) && Selected(kUsace)) return dialog_texts::UsaceGroupNotes();
  if (!Selected(kApi) && Selected(kLambda)) return dialog_texts::LambdaGroupNotes();
  return dialog_texts::ApiGroupNotes();
}

}  // namespace orvex::shell
