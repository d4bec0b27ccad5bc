#pragma once

#include <cstdint>
#include <vector>

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "document/file_error.h"

namespace orvex::shell {

// One line of a text file: its words in order and its raw text.
class TWordContainer {
 public:
  explicit TWordContainer(const QString& raw);

  const QString& Raw() const { return raw_; }
  const QStringList& Words() const { return words_; }
  int Count() const { return static_cast<int>(words_.size()); }

 private:
  QString raw_;
  QStringList words_;
};

// Reads a whole text file at once into lines of words separated by blanks
// and tabs, then hands out in order whole lines, words, real numbers and
// integers. Every reader of the shell's text files (project, plot data, CPT
// field data) goes through it, so that none depends on column positions and
// all report a bad file in the same words: FileError with the texts below.
class TWordReader {
 public:
  // Reads the file; a file that cannot be opened (or is larger than any file
  // of the system could be) raises FileError. Lines end at a line feed; a
  // carriage return before it is not part of the line. A file that is not
  // valid UTF-8 is read as Latin-1, the encoding of older Windows files.
  explicit TWordReader(const QString& path);
  // The same for text already in memory.
  static TWordReader FromText(const QString& text);

  // The raw text of the current line, whatever was taken from it; the next
  // word is then the first of the following line.
  QString ReadLine();
  // The next word, on the current line or the next line that has words.
  QString NextWord();
  // The next word as a real number ("." as the decimal separator, whatever
  // the locale). "inf" and "nan" are not numbers.
  long double ReadFloat();
  // The next word as a whole number within the 32-bit signed range ("3",
  // "3.0" and "3E0" all give 3).
  std::int32_t ReadInteger();

  // Number of words of the current line (0 past the end).
  int WordCount() const;
  // Whether every line has been consumed.
  bool AtEnd() const { return line_ >= static_cast<int>(lines_.size()); }

  // Largest file the reader accepts: far beyond any project, plot data or
  // CPT file, small enough to hold in memory.
  static constexpr std::int64_t kMaxFileBytes = 64 * 1024 * 1024;

  // The texts of the errors.
  static QString IncompleteMessage();
  static QString FloatExpectedMessage(int line, int item);
  static QString IntegerExpectedMessage(int line, int item);

 private:
  TWordReader() = default;
  void SetText(const QString& text);

  std::vector<TWordContainer> lines_;
  int line_ = 0;  // index of the current line
  int word_ = 0;  // words of the current line already handed out
};

}  // namespace orvex::shell
