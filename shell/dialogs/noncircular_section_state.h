#pragma once

#include <array>

#include "dialogs/entry_definition.h"

namespace orvex::shell {

class DocumentContext;

// What the noncircular pile properties dialog shows and edits, without its
// widgets: the perimeter and tip area of a noncircular section and the
// lengths of the pile.
class NoncircularSectionState {
 public:
  // The dimensions, in the order of the dialog's entries.
  enum Dimension { kPerimeter, kTipArea, kTotalLength, kZeroFrictionLength, kStickupLength, kDimensionCount };

  explicit NoncircularSectionState(DocumentContext& context) : context_(&context) {}

  static EntryDefinition Entry(Dimension dimension);

  void Load();
  // Writes the five dimensions; marks the document modified when any
  // changed.
  void Commit();

  long double Value(Dimension dimension) const;
  void SetValue(Dimension dimension, long double value);

  int Units() const;

 private:
  DocumentContext* context_;
  std::array<long double, kDimensionCount> values_{};
};

}  // namespace orvex::shell
