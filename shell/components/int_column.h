#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "components/grid_column.h"

namespace orvex::shell {

// A column of whole numbers with a range that typed entries must respect.
class TIntColumn : public TColumn {
 public:
  TIntColumn() = default;

  // Value of new rows.
  std::int32_t Default() const { return default_; }
  void SetDefault(std::int32_t value) { default_ = value; }
  // Range of typed entries, inclusive.
  std::int32_t Minimum() const { return minimum_; }
  void SetMinimum(std::int32_t value) { minimum_ = value; }
  std::int32_t Maximum() const { return maximum_; }
  void SetMaximum(std::int32_t value) { maximum_ = value; }

  std::int32_t GetInt(int row) const override;
  void SetInt(int row, std::int32_t value) override;
  QString GetText(int row) const override;
  // While the table is edited in its window the value must be whole (to
  // 1e-10) and within the range; at any time it must fit in 32 bits.
  void SetText(int row, const QString& text) override;
  long double MinimumWidthInches() const override { return 0.5L; }

  std::unique_ptr<TColumn> Clone() const override;
  void WriteData(TypedStream& stream) const override;
  bool SameDefinition(const TColumn& other) const override;
  static std::unique_ptr<TColumn> CreateFromStream(TypedStream& stream);

 protected:
  void InsertRows(int at, int count) override;
  void DeleteRow(int row) override;

 private:
  std::int32_t default_ = 0;
  std::int32_t minimum_ = INT32_MIN;
  std::int32_t maximum_ = INT32_MAX;
  std::vector<std::int32_t> values_;
};

}  // namespace orvex::shell
