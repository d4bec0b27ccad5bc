#pragma once

#include <array>
#include <vector>

#include "dialogs/entry_definition.h"

namespace orvex::shell {

class DocumentContext;

// What the circular pile properties dialog shows and edits, without its
// widgets: the diameters and lengths of a circular pile and, for an
// open-ended steel pipe, its lower end section and plug condition.
class CircularSectionState {
 public:
  // The dimensions, in the order of the dialog's entries.
  enum Dimension {
    kOuterDiameter,
    kInnerDiameter,
    kTotalLength,
    kEndSectionLength,
    kEndSectionInnerDiameter,
    kZeroFrictionLength,
    kStickupLength,
    kDimensionCount
  };

  explicit CircularSectionState(DocumentContext& context) : context_(&context) {}

  static EntryDefinition Entry(Dimension dimension);

  // Reads the document. For any pile but a steel pipe the inner diameter
  // and the end section are 0.
  void Load();
  // Writes the seven dimensions (the pipe-only ones as 0 for other piles)
  // and the plug option; every edit marks the document modified.
  void Commit();

  long double Value(Dimension dimension) const;
  void SetValue(Dimension dimension, long double value);
  int PlugOption() const { return plug_option_; }
  void SetPlugOption(int option);

  // Only a steel pipe has an inner diameter, a lower end section and a plug.
  bool SteelPipe() const { return steel_pipe_; }
  bool Enabled(Dimension dimension) const;
  bool PlugConditionsVisible() const { return steel_pipe_; }

  int Units() const;

 private:
  DocumentContext* context_;
  std::array<long double, kDimensionCount> values_{};
  int plug_option_ = 0;
  bool steel_pipe_ = true;
};

}  // namespace orvex::shell
