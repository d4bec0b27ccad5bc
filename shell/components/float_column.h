#pragma once

#include <memory>
#include <vector>

#include "components/grid_column.h"

namespace orvex::shell {

// A column of real numbers with a unit code string: shown with 8 significant
// digits, typed as expressions, converted when the table changes its unit
// system. A TopDepth column holds the top depth of each row (layer) and the
// float column after it the bottom depth, kept contiguous: a row's top
// equals the bottom of the row above.
class TFloatColumn : public TColumn {
 public:
  TFloatColumn() = default;

  bool TopDepth() const { return top_depth_; }
  void SetTopDepth(bool top_depth) { top_depth_ = top_depth; }
  // Unit code string of the values, for example "F/L2^2".
  const QString& UnitsString() const { return units_; }
  void SetUnitsString(const QString& units) { units_ = units; }
  // Value of new rows (in the table's unit system); must be finite.
  long double Default() const { return default_; }
  void SetDefault(long double value);

  // The last header line carries the expanded units: "Weight, (lbs/ft^3)  ".
  QString GetHeader(int line) const override;
  long double GetFloat(int row) const override;
  void SetFloat(int row, long double value) override;
  QString GetText(int row) const override;
  void SetText(int row, const QString& text) override;
  long double MinimumWidthInches() const override { return 0.5L; }

  std::unique_ptr<TColumn> Clone() const override;
  void WriteData(TypedStream& stream) const override;
  bool SameDefinition(const TColumn& other) const override;
  static std::unique_ptr<TColumn> CreateFromStream(TypedStream& stream);

 protected:
  void InsertRows(int at, int count) override;
  void DeleteRow(int row) override;
  void SetUnits(int units) override;

 private:
  // The other column of a top-depth pair, when this column is the top
  // (BottomColumn) or the bottom (TopColumn) of one.
  TFloatColumn* BottomColumn() const;
  TFloatColumn* TopColumn() const;
  void Store(int row, long double value);

  bool top_depth_ = false;
  QString units_;
  long double default_ = 0;
  std::vector<long double> values_;
};

}  // namespace orvex::shell
