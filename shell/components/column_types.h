#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <typeindex>
#include <vector>

#include "components/table_column.h"

namespace orvex::shell {

class TColumn;
class TypedStream;

// The column kinds that column definitions may name, each under its stream
// key: TEnumColumn 0, TIntColumn 1, TFloatColumn 2, TTableColumn 3,
// TStringColumn 4 in a registry made with the standard kinds.
class ColumnTypeRegistry {
 public:
  using Reader = std::function<std::unique_ptr<TColumn>(TypedStream&, const ColumnReadContext&)>;

  // An empty registry; see WithStandardKinds.
  ColumnTypeRegistry() = default;
  static ColumnTypeRegistry WithStandardKinds();

  // Registers a kind under a key; a key or kind registered again is
  // replaced.
  void Register(int key, std::type_index kind, Reader reader);
  void Clear() { entries_.clear(); }
  int Count() const { return static_cast<int>(entries_.size()); }

  // The key of a column's kind; none when the kind is not registered.
  std::optional<int> KeyOf(const TColumn& column) const;
  // The reader of a key; none when the key is not registered.
  const Reader* ReaderFor(int key) const;

 private:
  // One registered kind.
  struct Entry {
    int key;
    std::type_index kind;
    Reader reader;
  };
  std::vector<Entry> entries_;
};

}  // namespace orvex::shell
