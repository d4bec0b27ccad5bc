/*
 * Keeps the circular pile's seven dimensions and its plug option between the document and the
 * dialog. Load copies them from the project data, and the pile type decides which dimensions
 * apply. The setters guard their ranges. Commit writes every value back through one DocumentEdit
 * and zeroes the dimensions only a steel pipe has. A member-pointer table maps each dimension to
 * its project field, so Load and Commit share one loop.
 */
#include "dialogs/circular_section_state.h"

#include <algorithm>
#include <cmath>

#include "dialogs/dialog_texts.h"
#include "dialogs/document_edit.h"
#include "document/document_context.h"

namespace orvex::shell {

namespace {

// The PileType value that marks a steel pipe; any other value disables the pipe-only dimensions
// and hides the plug conditions.
constexpr int kSteelPipe = 1;

// The document's field of each dimension.
long double ProjectFields::*Field(CircularSectionState::Dimension dimension) {
  switch (dimension) {
    case CircularSectionState::kOuterDiameter: return &ProjectFields::OuterDiameter;
    case CircularSectionState::kInnerDiameter: return &ProjectFields::InnerDiameter;
    case CircularSectionState::kTotalLength: return &ProjectFields::TotalLength;
    case CircularSectionState::kEndSectionLength: return &ProjectFields::EndSectionLength;
    case CircularSectionState::kEndSectionInnerDiameter: return &ProjectFields::EndSectionInnerDiameter;
    case CircularSectionState::kZeroFrictionLength: return &ProjectFields::ZeroFrictionLength;
    // kStickupLength and any out-of-range value fall to the default, so Field never returns a null
    // member pointer.
    default: return &ProjectFields::StickupLength;
  }
}

bool PipeOnly(CircularSectionState::Dimension dimension) {
  return dimension == CircularSectionState::kInnerDiameter || dimension == CircularSectionState::kEndSectionLength ||
         dimension == CircularSectionState::kEndSectionInnerDiameter;
}

}  // namespace

EntryDefinition CircularSectionState::Entry(Dimension dimension) {
  namespace texts = dialog_texts;
  EntryDefinition entry;
  // Every dimension is a non-negative length. Diameters use the small-length unit and lengths the
  // ordinary one.
  entry.min = 0;
  switch (dimension) {
    case kOuterDiameter: entry.caption = texts::OuterDiameter(); entry.units = entry_units::kSmallLength; break;
    case kInnerDiameter: entry.caption = texts::InnerDiameter(); entry.units = entry_units::kSmallLength; break;
    case kTotalLength: entry.caption = texts::TotalLength(); entry.units = entry_units::kLength; break;
    case kEndSectionLength: entry.caption = texts::EndSectionLength(); entry.units = entry_units::kLength; break;
    case kEndSectionInnerDiameter:
      entry.caption = texts::EndSectionInnerDiameter();
      entry.units = entry_units::kSmallLength;
      break;
    case kZeroFrictionLength: entry.caption = texts::ZeroFrictionLength(); entry.units = entry_units::kLength; break;
    default: entry.caption = texts::StickupLength(); entry.units = entry_units::kLength; break;
  }
  return entry;
}

int CircularSectionState::Units() const { return context_->ProjectData().UnitSystem; }

void CircularSectionState::Load() {
  const TProgramData& data = context_->ProjectData();
  steel_pipe_ = data.PileType == kSteelPipe;
  for (int index = 0; index < kDimensionCount; ++index) {
    const auto dimension = static_cast<Dimension>(index);
    values_[index] = Enabled(dimension) ? data.*Field(dimension) : 0;
  }
  // A stored option out of range is clamped, e.g. 5 becomes 2, so the dialog's plug_[PlugOption()]
  // lookup stays within its three buttons.
  plug_option_ = std::clamp(data.PlugOption, 0, 2);
}

void CircularSectionState::Commit() {
  TProgramData& data = context_->ProjectData();
  // All fields, including the plug option, are set through this one edit, and Finish is called
  // only after the last of them.
  DocumentEdit edit(*context_);
  for (int index = 0; index < kDimensionCount; ++index) {
    const auto dimension = static_cast<Dimension>(index);
    const long double value = Enabled(dimension) ? values_[index] : 0;
    edit.Set(data.*Field(dimension), value);
  }
  edit.Set(data.PlugOption, plug_option_);
  edit.Finish();
}

long double CircularSectionState::Value(Dimension dimension) const {
  // An out-of-range dimension reads as 0 and is ignored by SetValue. SetValue also drops infinite
  // or NaN input and keeps the previous value.
  return dimension >= 0 && dimension < kDimensionCount ? values_[dimension] : 0;
}

void CircularSectionState::SetValue(Dimension dimension, long double value) {
  if (dimension >= 0 && dimension < kDimensionCount && std::isfinite(value)) values_[dimension] = value;
}

void CircularSectionState::SetPlugOption(int option) {
  // Options outside 0 to 2 are ignored here, whereas Load clamps them.
  if (option >= 0 && option <= 2) plug_option_ = option;
}

bool CircularSectionState::Enabled(Dimension dimension) const { return steel_pipe_ || !PipeOnly(dimension); }

}  // namespace orvex::shell
