/*
 * Keeps a list of tables that it does not own and hands out identifiers that no listed table
 * holds. Its destructor clears each remaining table's back-pointer so that those tables stop
 * reaching it.
 */
#include "components/grid_registry.h"

#include <algorithm>

#include "components/grid_table.h"

namespace orvex::shell {

GridRegistry::~GridRegistry() {
  for (TGridTable* table : tables_) table->registry_ = nullptr;
}

TGridTable* GridRegistry::TableAt(int position) const {
  if (position < 0 || position >= TableCount()) return nullptr;
  return tables_[static_cast<std::size_t>(position)];
}

TGridTable* GridRegistry::FindTable(int identifier) const {
  // Negative identifiers never match a table.
  if (identifier < 0) return nullptr;
  for (TGridTable* table : tables_) {
    if (table->Identifier() == identifier) return table;
  }
  return nullptr;
}

// Example: with the counter at 2 and tables holding 2 and 3, the loop moves to 4, returns 4 and
// leaves the counter at 5.
int GridRegistry::Add(TGridTable* table) {
  // At most one step past each listed table.
  while (FindTable(next_identifier_) != nullptr) ++next_identifier_;
  tables_.push_back(table);
  return next_identifier_++;
}

void GridRegistry::Remove(const TGridTable* table) {
  // Removes every entry equal to the pointer.
  std::erase(tables_, table);
}

}  // namespace orvex::shell
