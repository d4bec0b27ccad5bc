#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "components/grid_column.h"

namespace orvex::shell {

// A column whose rows each choose one item of a list (shown as a drop-down
// list in the table window); the stored value is the 1-based index of the
// chosen item. When it is the first column of its table, choosing another
// item rebuilds the row of the table's sub-table column from the template
// of that item.
class TEnumColumn : public TColumn {
 public:
  TEnumColumn() = default;

  const QStringList& Items() const { return items_; }
  void SetItems(const QStringList& items);
  int ItemCount() const { return static_cast<int>(items_.size()); }

  std::int32_t GetInt(int row) const override;
  // Stores the 1-based item index in the row (or its group) where it
  // differs; an index outside 1 .. ItemCount raises EAssignError.
  void SetInt(int row, std::int32_t value) override;
  QString GetText(int row) const override;
  // The typed value must be a whole number naming an item.
  void SetText(int row, const QString& text) override;
  bool HasControls() const override { return true; }
  long double MinimumWidthInches() const override { return 1.5L; }

  std::unique_ptr<TColumn> Clone() const override;
  void WriteData(TypedStream& stream) const override;
  bool SameDefinition(const TColumn& other) const override;
  static std::unique_ptr<TColumn> CreateFromStream(TypedStream& stream);

 protected:
  void InsertRows(int at, int count) override;
  void DeleteRow(int row) override;

 private:
  QStringList items_;
  std::vector<std::int32_t> values_;  // new rows choose the first item
};

}  // namespace orvex::shell
