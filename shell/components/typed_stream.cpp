/*
 * Implements the typed reads of TypedStream and its line-based text form. Read<T> checks the
 * variant index of the next value against the requested Type, which works because the variant's
 * alternatives are in Type order. ToText writes one tagged line per value using Quote and
 * ExtendedText. FromText splits the text into lines and lets a LineScanner take each line apart
 * into a tag, its items and an end check. Any item that cannot be read throws GridError naming its
 * line, so a bad text yields no stream at all.
 */
#include "components/typed_stream.h"

#include <charconv>
#include <cmath>
#include <string>

#include "components/grid_error.h"
#include "components/number_text.h"

namespace orvex::shell {

namespace {

// Names the type with its article for the GridError messages of Read.
QString TypeName(TypedStream::Type type) {
  switch (type) {
    case TypedStream::Type::Integer: return QStringLiteral("an integer");
    case TypedStream::Type::String: return QStringLiteral("a string");
    case TypedStream::Type::Boolean: return QStringLiteral("a Boolean");
    case TypedStream::Type::Extended: return QStringLiteral("a real number");
    case TypedStream::Type::StringList: return QStringLiteral("a list of strings");
    case TypedStream::Type::IntegerList: return QStringLiteral("a list of integers");
  }
  // Only reached for a value outside the enumeration.
  return QString();
}

// Escapes exactly the five characters that LineScanner::String decodes and keeps all others,
// spaces included, as they are; for example a"b becomes "a\"b".
QString Quote(const QString& text) {
  QString quoted = QStringLiteral("\"");
  for (const QChar c : text) {
    switch (c.unicode()) {
      case u'"': quoted += QStringLiteral("\\\""); break;
      case u'\\': quoted += QStringLiteral("\\\\"); break;
      case u'\r': quoted += QStringLiteral("\\r"); break;
      case u'\n': quoted += QStringLiteral("\\n"); break;
      case u'\t': quoted += QStringLiteral("\\t"); break;
      default: quoted += c;
    }
  }
  return quoted + u'"';
}

// std::to_chars with neither format nor precision writes the shortest text that reads back to the
// same value. Only the characters up to result.ptr are taken, since nothing is terminated.
QString ExtendedText(long double value) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return QString::fromLatin1(buffer, static_cast<qsizetype>(result.ptr - buffer));
}

// Reads the items of one line of the text form.
class LineScanner {
 public:
  // `number` is the line's 1-based number in the whole text and only appears in the failure
  // message; reading starts at the line's first character.
  LineScanner(QStringView line, int number) : line_(line), number_(number) {}

  // Every malformed item ends here, so the stream being built in FromText is dropped along with
  // the exception.
  [[noreturn]] void Fail() const {
    throw GridError(QStringLiteral("Column definitions cannot be read: line %1 is not a value").arg(number_));
  }

  // Only the space character separates items; a tab counts as part of a token.
  void SkipBlanks() {
    while (pos_ < line_.size() && line_[pos_] == u' ') ++pos_;
  }

  // A token is a run of non-space characters. An empty run means the line ended where an item was
  // expected, which is reported as a failure.
  QStringView Token() {
    SkipBlanks();
    const qsizetype begin = pos_;
    while (pos_ < line_.size() && line_[pos_] != u' ') ++pos_;
    if (pos_ == begin) Fail();
    return line_.mid(begin, pos_ - begin);
  }

  // The whole token must convert: "7x" stops at x and fails, and a value outside the int32 range
  // makes from_chars report an error, which also fails.
  std::int32_t Integer() {
    const std::string token = Token().toString().toStdString();
    std::int32_t value = 0;
    const auto result = std::from_chars(token.data(), token.data() + token.size(), value);
    if (result.ec != std::errc() || result.ptr != token.data() + token.size()) Fail();
    return value;
  }

  // Any result of ParseDecimal other than Ok fails the line.
  long double Extended() {
    long double value = 0;
    if (ParseDecimal(Token().toString().toStdString(), value) != NumberParse::Ok) Fail();
    return value;
  }

  // Strings are not split at spaces but read up to the next unescaped quote, so their items may
  // hold blanks.
  QString String() {
    SkipBlanks();
    if (pos_ >= line_.size() || line_[pos_] != u'"') Fail();
    ++pos_;
    QString text;
    while (pos_ < line_.size() && line_[pos_] != u'"') {
      QChar c = line_[pos_++];
      if (c == u'\\') {
        if (pos_ >= line_.size()) Fail();
        const QChar escaped = line_[pos_++];
        switch (escaped.unicode()) {
          case u'"': c = u'"'; break;
          case u'\\': c = u'\\'; break;
          case u'r': c = u'\r'; break;
          case u'n': c = u'\n'; break;
          case u't': c = u'\t'; break;
          // An escape other than the five written by Quote fails the line.
          default: Fail();
        }
      }
      text += c;
    }
    // The line ended before a closing quote.
    if (pos_ >= line_.size()) Fail();
    ++pos_;  // closing quote
    return text;
  }

  // A list count, which cannot exceed the items the line could hold.
  std::int32_t Count() {
    const std::int32_t count = Integer();
    // A negative count, or one larger than the line's length, is refused before any item is read;
    // for example "L 100 \"a\"" fails here. A count of 0 gives an empty list.
    if (count < 0 || count > line_.size()) Fail();
    return count;
  }

  // Trailing blanks are allowed, but any other leftover fails; for example the 8 in "I 7 8".
  void End() {
    SkipBlanks();
    if (pos_ != line_.size()) Fail();
  }

 private:
  QStringView line_;
  int number_;
  qsizetype pos_ = 0;
};

}  // namespace

// position_ only advances after both checks pass, so a failed read leaves the next value where it
// was.
template <class T>
T TypedStream::Read(Type type) {
  if (AtEnd()) {
    throw GridError(QStringLiteral("Unexpected end of column definitions: %1 was expected").arg(TypeName(type)));
  }
  const Value& value = values_[position_];
  if (value.index() != static_cast<std::size_t>(type)) {
    throw GridError(QStringLiteral("Column definitions of the wrong type: %1 was expected").arg(TypeName(type)));
  }
  ++position_;
  return std::get<T>(value);
}

std::int32_t TypedStream::ReadInteger() { return Read<std::int32_t>(Type::Integer); }
QString TypedStream::ReadString() { return Read<QString>(Type::String); }
bool TypedStream::ReadBoolean() { return Read<bool>(Type::Boolean); }
long double TypedStream::ReadExtended() { return Read<long double>(Type::Extended); }
QStringList TypedStream::ReadStringList() { return Read<QStringList>(Type::StringList); }
QList<std::int32_t> TypedStream::ReadIntegerList() { return Read<QList<std::int32_t>>(Type::IntegerList); }

std::optional<TypedStream::Type> TypedStream::NextType() const {
  if (AtEnd()) return std::nullopt;
  // Casting the index back to Type relies on the alternatives being in Type order.
  return static_cast<Type>(values_[position_].index());
}

// Each value becomes one LF-terminated line made of a tag letter and its payload. Lists write
// their count first, so an empty string list becomes "L 0".
QString TypedStream::ToText() const {
  QString text;
  for (const Value& value : values_) {
    switch (static_cast<Type>(value.index())) {
      case Type::Integer:
        text += QStringLiteral("I %1\n").arg(std::get<std::int32_t>(value));
        break;
      case Type::String:
        text += QStringLiteral("S ") + Quote(std::get<QString>(value)) + u'\n';
        break;
      case Type::Boolean:
        text += std::get<bool>(value) ? QStringLiteral("B True\n") : QStringLiteral("B False\n");
        break;
      case Type::Extended:
        text += QStringLiteral("X ") + ExtendedText(std::get<long double>(value)) + u'\n';
        break;
      case Type::StringList: {
        const QStringList& list = std::get<QStringList>(value);
        text += QStringLiteral("L %1").arg(list.size());
        for (const QString& item : list) text += u' ' + Quote(item);
        text += u'\n';
        break;
      }
      case Type::IntegerList: {
        const QList<std::int32_t>& list = std::get<QList<std::int32_t>>(value);
        text += QStringLiteral("N %1").arg(list.size());
        for (std::int32_t item : list) text += QStringLiteral(" %1").arg(item);
        text += u'\n';
        break;
      }
    }
  }
  return text;
}

// Lines are counted from 1, blank ones included, so the number in a message matches the text.
// Values are added with the Write methods, which leaves the result positioned at its first value.
TypedStream TypedStream::FromText(const QString& text) {
  TypedStream stream;
  int number = 0;
  for (QStringView line : QStringView(text).split(u'\n')) {
    ++number;
    // Accepts CR LF line ends as well as plain LF.
    if (line.endsWith(u'\r')) line.chop(1);
    if (line.trimmed().isEmpty()) continue;
    LineScanner scanner(line, number);
    const QStringView tag = scanner.Token();
    // Tags are single, case-sensitive letters; any other token fails the line.
    if (tag == u"I") {
      stream.WriteInteger(scanner.Integer());
    } else if (tag == u"S") {
      stream.WriteString(scanner.String());
    } else if (tag == u"B") {
      const QStringView word = scanner.Token();
      // Only the exact words True and False are accepted.
      if (word != u"True" && word != u"False") scanner.Fail();
      stream.WriteBoolean(word == u"True");
    } else if (tag == u"X") {
      stream.WriteExtended(scanner.Extended());
    } else if (tag == u"L") {
      const std::int32_t count = scanner.Count();
      QStringList list;
      for (std::int32_t i = 0; i < count; ++i) list.append(scanner.String());
      stream.WriteStringList(list);
    } else if (tag == u"N") {
      const std::int32_t count = scanner.Count();
      QList<std::int32_t> list;
      for (std::int32_t i = 0; i < count; ++i) list.append(scanner.Integer());
      stream.WriteIntegerList(list);
    } else {
      scanner.Fail();
    }
    // Runs after every value, so no value line may carry extra items.
    scanner.End();
  }
  return stream;
}

}  // namespace orvex::shell
