#pragma once

#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

#include <QList>
#include <QString>
#include <QStringList>

namespace orvex::shell {

// A sequence of typed values (integer, string, Boolean, extended, list of
// strings, list of integers) written and read in order: the carrier of the
// column definitions of a grid table (its "Col" property), with a text form
// in which table definitions can be stored. Reading a value of another type
// than the next one, or past the end, raises GridError.
class TypedStream {
 public:
  enum class Type { Integer, String, Boolean, Extended, StringList, IntegerList };
  // The alternatives are in the order of Type.
  using Value = std::variant<std::int32_t, QString, bool, long double, QStringList, QList<std::int32_t>>;

  void WriteInteger(std::int32_t value) { values_.emplace_back(value); }
  void WriteString(const QString& value) { values_.emplace_back(value); }
  void WriteBoolean(bool value) { values_.emplace_back(value); }
  void WriteExtended(long double value) { values_.emplace_back(value); }
  void WriteStringList(const QStringList& value) { values_.emplace_back(value); }
  void WriteIntegerList(const QList<std::int32_t>& value) { values_.emplace_back(value); }

  std::int32_t ReadInteger();
  QString ReadString();
  bool ReadBoolean();
  long double ReadExtended();
  QStringList ReadStringList();
  QList<std::int32_t> ReadIntegerList();

  // The type of the next value to be read; none at the end.
  std::optional<Type> NextType() const;
  bool AtEnd() const { return position_ >= values_.size(); }
  std::size_t Size() const { return values_.size(); }
  // Reading starts again from the first value.
  void Rewind() { position_ = 0; }

  // One value per line: "I 7", "S \"text\"", "B True", "X 0.5",
  // "L 2 \"a\" \"b\"", "N 3 1 2 19". Strings are in double quotes with
  // backslash escapes for quote, backslash, CR, LF and tab; extended values
  // are written so that they read back exactly.
  QString ToText() const;
  // Raises GridError naming the line of the first value it cannot read.
  static TypedStream FromText(const QString& text);

  friend bool operator==(const TypedStream& a, const TypedStream& b) { return a.values_ == b.values_; }

 private:
  template <class T>
  T Read(Type type);

  std::vector<Value> values_;
  std::size_t position_ = 0;
};

}  // namespace orvex::shell
