/*
 * Defines the ranges of the four CPT entries and copies the import settings between the project
 * data and the state. Load brings the counts into range and keeps the result in loaded_. Commit
 * writes the settings back and decides on modification against that copy. Import passes the
 * current settings and the document to ImportCptFile.
 */
#include "dialogs/cpt_data_state.h"

#include <algorithm>
#include <limits>

#include "dialogs/dialog_texts.h"
#include "document/document_context.h"

namespace orvex::shell {

namespace {

constexpr int kMinLineCount = 2;
constexpr int kMaxHeaderLines = 50;
constexpr int kMinColumnCount = 2;  // depth and qc
constexpr int kMaxColumnCount = 20;
constexpr long double kMaxUa = 1E+100L;

// Shared by the three count entries: whole numbers only, from min to max inclusive.
EntryDefinition WholeNumberEntry(const QString& caption, long double min, long double max) {
  EntryDefinition entry;
  entry.caption = caption;
  entry.min = min;
  entry.max = max;
  entry.integer_only = true;
  return entry;
}

}  // namespace

EntryDefinition CptDataState::LineCountEntry() {
  // The only upper bound is what an int holds.
  return WholeNumberEntry(dialog_texts::CptLineCount(), kMinLineCount, std::numeric_limits<int>::max());
}

EntryDefinition CptDataState::HeaderLinesEntry() {
  return WholeNumberEntry(dialog_texts::CptHeaderLines(), 0, kMaxHeaderLines);
}

EntryDefinition CptDataState::ColumnCountEntry() {
  return WholeNumberEntry(dialog_texts::CptColumnCount(), kMinColumnCount, kMaxColumnCount);
}

EntryDefinition CptDataState::UaEntry() {
  EntryDefinition entry;
  entry.caption = dialog_texts::CptUa();
  entry.max = kMaxUa;
  return entry;
}

void CptDataState::Load() {
  const TProgramData& data = context_->ProjectData();
  settings_.file = data.CptSourceFile;
  // Example: a stored line count of 0 loads as 2, and 60 header lines load as 50.
  settings_.line_count = std::max(data.CptLineCount, kMinLineCount);
  settings_.header_lines = std::clamp(data.CptHeaderLines, 0, kMaxHeaderLines);
  settings_.column_count = std::clamp(data.CptColumnCount, kMinColumnCount, kMaxColumnCount);
  // Taken after the clamping: a stored count of 0 that is shown as 2 and committed as 2 is written
  // without marking the document modified.
  loaded_ = settings_;
}

void CptDataState::Commit() {
  TProgramData& data = context_->ProjectData();
  data.CptSourceFile = settings_.file;
  data.CptLineCount = settings_.line_count;
  data.CptHeaderLines = settings_.header_lines;
  data.CptColumnCount = settings_.column_count;
  // Compared with what was shown, not with the document: a count brought
  // into its range when the dialog opened is no edit of the user's.
  if (settings_.file != loaded_.file || settings_.line_count != loaded_.line_count ||
      settings_.header_lines != loaded_.header_lines || settings_.column_count != loaded_.column_count) {
    context_->SetModified(true);
  }
  // The next Commit compares with what was just written, so committing twice without a change
  // marks the document only once.
  loaded_ = settings_;
}

TGraphPlot* CptDataState::Import(CptView view, Notifier& notifier) {
  // The settings are used as they stand; the dialog's ReadEntries has checked and copied the
  // entries just before.
  return ImportCptFile(*context_, settings_, view, notifier);
}

}  // namespace orvex::shell
