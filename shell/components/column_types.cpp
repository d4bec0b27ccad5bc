/*
 * Keeps a two-way map between column kinds, their stream keys and the readers of their
 * definitions. WithStandardKinds registers five kinds; writers ask KeyOf for a column's key, and
 * readers ask ReaderFor for the reader of a key met in a stream.
 */
#include "components/column_types.h"

#include <algorithm>
#include <typeinfo>

#include "components/enum_column.h"
#include "components/float_column.h"
#include "components/int_column.h"
#include "components/string_column.h"
#include "components/table_column.h"

namespace orvex::shell {

namespace {

// The kinds whose definitions need nothing but the stream.
template <std::unique_ptr<TColumn> (*Create)(TypedStream&)>
std::unique_ptr<TColumn> ReadPlain(TypedStream& stream, const ColumnReadContext&) {
  // Lets the factories that need only the stream serve as Readers; the read context is ignored.
  return Create(stream);
}

}  // namespace

ColumnTypeRegistry ColumnTypeRegistry::WithStandardKinds() {
  ColumnTypeRegistry registry;
  registry.Register(0, typeid(TEnumColumn), &ReadPlain<&TEnumColumn::CreateFromStream>);
  registry.Register(1, typeid(TIntColumn), &ReadPlain<&TIntColumn::CreateFromStream>);
  registry.Register(2, typeid(TFloatColumn), &ReadPlain<&TFloatColumn::CreateFromStream>);
  registry.Register(3, typeid(TTableColumn), &TTableColumn::CreateFromStream);
  registry.Register(4, typeid(TStringColumn), &ReadPlain<&TStringColumn::CreateFromStream>);
  return registry;
}

void ColumnTypeRegistry::Register(int key, std::type_index kind, Reader reader) {
  // Removing any entry with the same key or the same kind keeps keys and kinds one-to-one.
  std::erase_if(entries_, [&](const Entry& entry) { return entry.key == key || entry.kind == kind; });
  entries_.push_back({key, kind, std::move(reader)});
}

std::optional<int> ColumnTypeRegistry::KeyOf(const TColumn& column) const {
  // typeid of a reference gives the dynamic type, and the match is exact, so a subclass of a
  // registered kind is not found.
  const std::type_index kind(typeid(column));
  for (const Entry& entry : entries_) {
    if (entry.kind == kind) return entry.key;
  }
  return std::nullopt;
}

const ColumnTypeRegistry::Reader* ColumnTypeRegistry::ReaderFor(int key) const {
  for (const Entry& entry : entries_) {
    // The pointer is into entries_ and stays valid only until the next Register or Clear.
    if (entry.key == key) return &entry.reader;
  }
  return nullptr;
}

}  // namespace orvex::shell
