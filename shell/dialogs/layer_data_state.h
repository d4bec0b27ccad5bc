#pragma once

#include <array>
#include <vector>

#include <QString>
#include <QStringList>

#include "dialogs/entry_definition.h"
#include "document/project_tables.h"

namespace orvex::shell {

class DocumentContext;

// One row of the layer soil data dialog: the sub-table column it edits, at
// the top and at the bottom of the layer, and how its entries are set up.
struct LayerDataRow {
  int column;
  EntryDefinition entry;
};

// What the layer soil data dialog shows and edits for one layer, without its
// widgets: the values at the top and bottom of the layer for its soil type,
// the choice between friction angles and blow counts, and which values can
// be typed, which depends on the methods selected for the project so that
// only data a selected method uses is asked for.
class LayerDataState {
 public:
  static constexpr int kTop = 0;
  static constexpr int kBottom = 1;

  // The state of layer `layer` (0-based) of the context's layer list.
  LayerDataState(DocumentContext& context, int layer) : context_(&context), layer_(layer) {}

  // The rows of the page of a soil type, in the order shown.
  static std::vector<LayerDataRow> Rows(int soil_type);

  int Layer() const { return layer_; }
  // "Data for Layer n".
  QString Caption() const;
  int SoilType() const { return soil_type_; }
  // The project's unit system, for the labels of every page.
  int Units() const;

  // Reads the layer's type and values; blow counts are chosen when the
  // layer holds a blow count at its top or bottom and no friction angle.
  void Load();
  // Writes the page's values into the layer's sub-table: blow counts as
  // whole numbers, and the friction angles or the blow counts (whichever
  // were not chosen) as 0, so a layer entered here never holds both. Writes
  // nothing when no value and not the choice was changed since Load. Marks
  // the document modified when anything changed.
  void Commit();

  long double Value(int column, int location) const;
  void SetValue(int column, int location, long double value);
  bool BlowCountsChosen() const { return blow_counts_chosen_; }
  void ChooseBlowCounts(bool chosen) {
    edited_ = edited_ || chosen != blow_counts_chosen_;
    blow_counts_chosen_ = chosen;
  }

  // Whether the entries of a sub-table column (and their labels) can be
  // typed in.
  bool Enabled(int column) const;
  // The heading and notes of the sand page's group 3 (Ko and Nq), which
  // name the method that uses Ko; the group's texts are enabled with Ko.
  QString SandGroupHeading() const;
  QStringList SandGroupNotes() const;

 private:
  bool Selected(int method) const;

  DocumentContext* context_;
  int layer_;
  int soil_type_ = kSand;
  std::array<std::array<long double, 2>, layer_column::kCount> values_{};
  bool blow_counts_chosen_ = false;
  bool edited_ = false;  // a value or the choice changed since Load
};

}  // namespace orvex::shell
