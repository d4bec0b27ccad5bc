#pragma once

#include <memory>
#include <vector>

#include "components/grid_column.h"

namespace orvex::shell {

// A column of free texts, stored as typed.
class TStringColumn : public TColumn {
 public:
  TStringColumn() = default;

  // Text of new rows.
  const QString& DefaultText() const { return default_; }
  void SetDefaultText(const QString& text) { default_ = text; }
  // Width of the column in the table window, in inches (at least 0).
  long double WidthInches() const { return width_inches_; }
  void SetWidthInches(long double inches);

  QString GetText(int row) const override;
  void SetText(int row, const QString& text) override;
  long double MinimumWidthInches() const override { return width_inches_; }

  std::unique_ptr<TColumn> Clone() const override;
  void WriteData(TypedStream& stream) const override;
  bool SameDefinition(const TColumn& other) const override;
  static std::unique_ptr<TColumn> CreateFromStream(TypedStream& stream);

 protected:
  void InsertRows(int at, int count) override;
  void DeleteRow(int row) override;

 private:
  QString default_;
  long double width_inches_ = 0;
  std::vector<QString> values_;
};

}  // namespace orvex::shell
