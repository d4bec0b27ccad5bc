/*
 * Holds the five values of the noncircular pile properties dialog between the document and its
 * widgets. Load copies each dimension out of the project data through Field, the dialog reads and
 * changes them through Value and SetValue, and Commit writes all five back through one
 * DocumentEdit. Entry describes the caption, units and lower bound of each entry.
 */
#include "dialogs/noncircular_section_state.h"

#include <cmath>

#include "dialogs/dialog_texts.h"
#include "dialogs/document_edit.h"
#include "document/document_context.h"

namespace orvex::shell {

namespace {

// Maps a dimension to its member of the project fields, so Load and Commit can loop over indices
// instead of naming each field; kStickupLength and any value outside the enum take the default
// branch.
long double ProjectFields::*Field(NoncircularSectionState::Dimension dimension) {
  switch (dimension) {
    case NoncircularSectionState::kPerimeter: return &ProjectFields::Perimeter;
    case NoncircularSectionState::kTipArea: return &ProjectFields::TipArea;
    case NoncircularSectionState::kTotalLength: return &ProjectFields::TotalLength;
    case NoncircularSectionState::kZeroFrictionLength: return &ProjectFields::ZeroFrictionLength;
    default: return &ProjectFields::StickupLength;
  }
}

}  // namespace

EntryDefinition NoncircularSectionState::Entry(Dimension dimension) {
  namespace texts = dialog_texts;
  EntryDefinition entry;
  // Every dimension is a length or an area, so none may go below 0.
  entry.min = 0;
  switch (dimension) {
    case kPerimeter: entry.caption = texts::Perimeter(); entry.units = entry_units::kSmallLength; break;
    case kTipArea: entry.caption = texts::TipArea(); entry.units = entry_units::kArea; break;
    case kTotalLength: entry.caption = texts::TotalLength(); entry.units = entry_units::kLength; break;
    case kZeroFrictionLength: entry.caption = texts::NoncircularZeroFriction(); entry.units = entry_units::kLength; break;
    default: entry.caption = texts::StickupLength(); entry.units = entry_units::kLength; break;
  }
  return entry;
}

int NoncircularSectionState::Units() const { return context_->ProjectData().UnitSystem; }

void NoncircularSectionState::Load() {
  const TProgramData& data = context_->ProjectData();
  for (int index = 0; index < kDimensionCount; ++index) values_[index] = data.*Field(static_cast<Dimension>(index));
}

void NoncircularSectionState::Commit() {
  TProgramData& data = context_->ProjectData();
  DocumentEdit edit(*context_);
  for (int index = 0; index < kDimensionCount; ++index) edit.Set(data.*Field(static_cast<Dimension>(index)), values_[index]);
  edit.Finish();
}

long double NoncircularSectionState::Value(Dimension dimension) const {
  // An index outside 0 to 4 reads as 0 instead of indexing past the array.
  return dimension >= 0 && dimension < kDimensionCount ? values_[dimension] : 0;
}

void NoncircularSectionState::SetValue(Dimension dimension, long double value) {
  // Out-of-range dimensions and non-finite values (NaN, infinity) are ignored, so the previous
  // value stays.
  if (dimension >= 0 && dimension < kDimensionCount && std::isfinite(value)) values_[dimension] = value;
}

}  // namespace orvex::shell
