#include "document/word_reader.h"

#include <algorithm>
#include <cmath>

#include <QFile>
#include <QStringDecoder>

#include "components/number_text.h"

namespace orvex::shell {

namespace {

// Blanks, tabs and control characters end a line's words on both sides.
bool IsSpaceOrControl(QChar c) { return c.unicode() <= 32; }

QString Decode(const QByteArray& bytes) {
  QStringDecoder utf8(QStringDecoder::Utf8);
  QString text = utf8.decode(bytes);
  if (utf8.hasError()) text = QString::fromLatin1(bytes);
  return text;
}

}  // namespace

TWordContainer::TWordContainer(const QString& raw) : raw_(raw) {
  qsizetype begin = 0;
  qsizetype end = raw.size();
  while (begin < end && IsSpaceOrControl(raw[begin])) ++begin;
  while (end > begin && IsSpaceOrControl(raw[end - 1])) --end;
  // A word runs to the first blank or tab; whatever follows it up to the
  // next word (blanks, tabs, control characters) is skipped.
  while (begin < end) {
    qsizetype stop = begin;
    while (stop < end && raw[stop] != u' ' && raw[stop] != u'\t') ++stop;
    words_.append(raw.mid(begin, stop - begin));
    begin = stop;
    while (begin < end && IsSpaceOrControl(raw[begin])) ++begin;
  }
}

TWordReader::TWordReader(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    throw FileError(QStringLiteral("The file %1 could not be opened: %2").arg(path, file.errorString()));
  }
  if (file.size() > kMaxFileBytes) {
    throw FileError(QStringLiteral("The file %1 is too large to be read.").arg(path));
  }
  // Ask for no more than the file holds: read() sets aside the whole
  // amount asked for before it reads, 64 MiB for every small file.
  const qint64 wanted = file.isSequential() ? kMaxFileBytes + 1 : std::min<qint64>(file.size() + 1, kMaxFileBytes + 1);
  const QByteArray bytes = file.read(wanted);
  if (bytes.size() > kMaxFileBytes) {
    throw FileError(QStringLiteral("The file %1 is too large to be read.").arg(path));
  }
  SetText(Decode(bytes));
}

TWordReader TWordReader::FromText(const QString& text) {
  TWordReader reader;
  reader.SetText(text);
  return reader;
}

void TWordReader::SetText(const QString& text) {
  qsizetype begin = 0;
  while (begin < text.size()) {
    qsizetype end = text.indexOf(u'\n', begin);
    const qsizetype next = end < 0 ? text.size() : end + 1;
    if (end < 0) end = text.size();
    if (end > begin && text[end - 1] == u'\r') --end;
    lines_.emplace_back(text.mid(begin, end - begin));
    begin = next;
  }
  // An empty file still has one line, without words.
  if (lines_.empty()) lines_.emplace_back(QString());
  line_ = 0;
  word_ = 0;
}

QString TWordReader::ReadLine() {
  if (AtEnd()) throw FileError(IncompleteMessage());
  const QString raw = lines_[static_cast<std::size_t>(line_)].Raw();
  ++line_;
  word_ = 0;
  return raw;
}

QString TWordReader::NextWord() {
  while (!AtEnd() && word_ >= lines_[static_cast<std::size_t>(line_)].Count()) {
    ++line_;
    word_ = 0;
  }
  if (AtEnd()) throw FileError(IncompleteMessage());
  return lines_[static_cast<std::size_t>(line_)].Words()[word_++];
}

long double TWordReader::ReadFloat() {
  const QString word = NextWord();
  long double value = 0;
  switch (ParseDecimal(word.toStdString(), value)) {
    case NumberParse::Ok:
    case NumberParse::Underflow:
      return value;
    case NumberParse::OutOfRange:
    case NumberParse::Invalid:
      break;
  }
  // The word just taken is word `word_` (1-based) of line `line_ + 1`.
  throw FileError(FloatExpectedMessage(line_ + 1, word_));
}

std::int32_t TWordReader::ReadInteger() {
  const QString word = NextWord();
  long double value = 0;
  if (ParseDecimal(word.toStdString(), value) == NumberParse::Ok && value == std::trunc(value) &&
      FitsInt32(value)) {
    return static_cast<std::int32_t>(value);
  }
  throw FileError(IntegerExpectedMessage(line_ + 1, word_));
}

int TWordReader::WordCount() const {
  return AtEnd() ? 0 : lines_[static_cast<std::size_t>(line_)].Count();
}

QString TWordReader::IncompleteMessage() {
  return QStringLiteral("This file either invalid or incomplete.");
}

QString TWordReader::FloatExpectedMessage(int line, int item) {
  return QStringLiteral("Error on Line %1 Item %2\rA floating point number was expected but not found.")
      .arg(line)
      .arg(item);
}

QString TWordReader::IntegerExpectedMessage(int line, int item) {
  return QStringLiteral("Error on Line %1 Item %2\rAn integer was expected but not found.")
      .arg(line)
      .arg(item);
}

}  // namespace orvex::shell
