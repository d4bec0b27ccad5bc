#pragma once

#include <vector>

#include "components/column_types.h"

namespace orvex::shell {

class TGridTable;

// The tables of one shell (or of one test) in creation order, with the
// identifiers by which sub-table columns find their templates, and the
// column kinds their definitions may name. The registry must outlive its
// tables; tables still listed when it goes are detached from it.
class GridRegistry {
 public:
  GridRegistry() : column_types_(ColumnTypeRegistry::WithStandardKinds()) {}
  GridRegistry(const GridRegistry&) = delete;
  GridRegistry& operator=(const GridRegistry&) = delete;
  ~GridRegistry();

  ColumnTypeRegistry& ColumnTypes() { return column_types_; }
  const ColumnTypeRegistry& ColumnTypes() const { return column_types_; }

  int TableCount() const { return static_cast<int>(tables_.size()); }
  // The table at a position of the creation order; none out of range.
  TGridTable* TableAt(int position) const;
  // The table with an identifier; none when no table has it.
  TGridTable* FindTable(int identifier) const;

 private:
  friend class TGridTable;

  // Lists a new table and returns its identifier: the running counter,
  // moved past numbers that tables already have.
  int Add(TGridTable* table);
  void Remove(const TGridTable* table);

  ColumnTypeRegistry column_types_;
  std::vector<TGridTable*> tables_;
  int next_identifier_ = 0;
};

}  // namespace orvex::shell
