/*
 * Tests TWordReader and TWordContainer. TWordReader reads text line by line and hands out blank-
 * or tab-separated words as strings, integers or long doubles, and TWordContainer splits one line.
 * Every read moves one shared cursor. NextWord, ReadInteger and ReadFloat skip lines without
 * words, while ReadLine returns the whole current line and moves past it. Every failure is a
 * FileError whose message is either the fixed end-of-text message or a message naming a line and
 * an item. ErrorOf turns these into strings so the cases can compare them. A seeded fuzz test
 * checks that random input yields only those outcomes.
 */
#include "document/word_reader.h"

#include <clocale>
#include <cmath>
#include <random>
#include <string>

#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "../support/qt_printers.h"

namespace orvex::shell {
namespace {

// The message for reading past the end of the text, whatever kind of read was asked for.
const QString kIncomplete = QStringLiteral("This file either invalid or incomplete.");

// Line and item are 1-based, and \r splits the message into a position line and a reason line; the
// reader's messages are compared against this text exactly.
QString FloatExpected(int line, int item) {
  return QStringLiteral("Error on Line %1 Item %2\rA floating point number was expected but not found.")
      .arg(line)
      .arg(item);
}

QString IntegerExpected(int line, int item) {
  return QStringLiteral("Error on Line %1 Item %2\rAn integer was expected but not found.").arg(line).arg(item);
}

// Runs one read and returns the message of the FileError it throws. If nothing is thrown it
// returns a marker string, so a missing error fails the comparison instead of passing. Other
// exception types are not caught.
template <class Read>
QString ErrorOf(Read read) {
  try {
    read();
  } catch (const FileError& error) {
    return error.Message();
  }
  return QStringLiteral("(no error)");
}

// Only blanks and tabs split words, so commas and semicolons stay inside them. Control characters
// inside a word are kept, but at a word's ends they are dropped: "\x01a" becomes "a", and a lone
// "\x01" gives no word. Raw() returns the line unchanged in every case.
TEST(WordReader, SplitsLinesIntoWordsAtBlanksAndTabs) {
  struct Case {
    const char* line;
    QStringList words;
  } const cases[] = {
      {"  1.5\t2  3 ", {"1.5", "2", "3"}},
      {"", {}},
      {" \t ", {}},
      {"a,b ;c", {"a,b", ";c"}},  // commas belong to the words
      {"x\x01\x02y z", {"x\x01\x02y", "z"}},
      {"\x01" "a \x01 b\x01", {"a", "b"}},  // control characters only end words at the ends
  };
  for (const auto& c : cases) {
    const TWordContainer line(QString::fromLatin1(c.line));
    EXPECT_EQ(line.Words(), c.words) << c.line;
    EXPECT_EQ(line.Raw(), QString::fromLatin1(c.line));
  }
}

TEST(WordReader, ReadsWordsNumbersAndLinesInOrder) {
  // ReadLine takes the title. The next line yields 1.5, 2 and 3. The empty line is skipped, and
  // then 7 and 8 are read, which exhausts the text.
  TWordReader reader = TWordReader::FromText(QStringLiteral("Title of the project\n  1.5\t2  3 \n\n7 8\n"));
  EXPECT_EQ(reader.ReadLine(), QStringLiteral("Title of the project"));
  EXPECT_EQ(reader.WordCount(), 3);
  EXPECT_EQ(reader.ReadFloat(), 1.5L);
  EXPECT_EQ(reader.ReadInteger(), 2);
  EXPECT_EQ(reader.NextWord(), QStringLiteral("3"));
  EXPECT_EQ(reader.ReadInteger(), 7);  // past the line without words
  EXPECT_EQ(reader.NextWord(), QStringLiteral("8"));
  // AtEnd turns true only after a read has failed past the last line; taking the last word is not
  // enough.
  EXPECT_FALSE(reader.AtEnd());
  EXPECT_EQ(ErrorOf([&] { reader.NextWord(); }), kIncomplete);
  EXPECT_TRUE(reader.AtEnd());
  EXPECT_EQ(reader.WordCount(), 0);
}

// After two words of the first line are taken, ReadLine still returns that whole line and the next
// word comes from the following line. ReadLine on "f" returns it even though its only word was
// taken, and a third ReadLine finds no line.
TEST(WordReader, ReadLineReturnsTheWholeLineAndMovesOn) {
  TWordReader reader = TWordReader::FromText(QStringLiteral("a b c d e\nf\n"));
  reader.NextWord();
  reader.NextWord();
  EXPECT_EQ(reader.ReadLine(), QStringLiteral("a b c d e"));
  EXPECT_EQ(reader.NextWord(), QStringLiteral("f"));
  EXPECT_EQ(reader.ReadLine(), QStringLiteral("f"));  // the current line, though its word was taken
  EXPECT_EQ(ErrorOf([&] { reader.ReadLine(); }), kIncomplete);  // past the last line
}

// The item is the position of the word that failed, for reals and integers
// alike (reals used to be reported one item too far).
TEST(WordReader, ErrorsNameTheLineAndItemOfTheWord) {
  const QString text = QStringLiteral("1\n2\n3\n10 %1 12\n");
  struct Case {
    const char* word;
    bool integer;
    QString message;
  } const cases[] = {
      {"abc", false, FloatExpected(4, 2)},
      {"2.5", true, IntegerExpected(4, 2)},
      {"nan", false, FloatExpected(4, 2)},
      {"inf", false, FloatExpected(4, 2)},
      {"-Infinity", false, FloatExpected(4, 2)},
      {"0x1p3", false, FloatExpected(4, 2)},
      {"1,5", false, FloatExpected(4, 2)},
      {"1e99999", false, FloatExpected(4, 2)},
      {"2147483648", true, IntegerExpected(4, 2)},
      {"1e-99999", true, IntegerExpected(4, 2)},
      {"abc", true, IntegerExpected(4, 2)},
  };
  for (const auto& c : cases) {
    TWordReader reader = TWordReader::FromText(text.arg(QString::fromLatin1(c.word)));
    for (int i = 0; i < 4; ++i) reader.ReadInteger();
    const QString message = c.integer ? ErrorOf([&] { reader.ReadInteger(); }) : ErrorOf([&] { reader.ReadFloat(); });
    EXPECT_EQ(message, c.message) << c.word;
  }
}

// Integers accept a fractional or exponent form whose value is whole (3.0 and 3E0 give 3), the
// full 32-bit range and a leading +. Floats accept a missing digit before or after the point. An
// exponent that underflows reads as 0, unlike overflow, which fails above.
TEST(WordReader, NumberForms) {
  TWordReader reader = TWordReader::FromText(
      QStringLiteral("3 3.0 3E0 -2147483648 2147483647 +4\n1.5 -.25 1e-3 2. 1E-99999"));
  for (int expected : {3, 3, 3, INT32_MIN, INT32_MAX, 4}) EXPECT_EQ(reader.ReadInteger(), expected);
  for (long double expected : {1.5L, -0.25L, 0.001L, 2.0L, 0.0L}) {
    EXPECT_NEAR(static_cast<double>(reader.ReadFloat()), static_cast<double>(expected), 1e-18);
  }
}

// Once the only word is taken, NextWord, ReadFloat and ReadInteger each fail with the same
// end-of-text message.
TEST(WordReader, EndOfFileForEveryKindOfRead) {
  for (int kind = 0; kind < 3; ++kind) {
    TWordReader reader = TWordReader::FromText(QStringLiteral("1\n"));
    reader.NextWord();
    const QString message = kind == 0   ? ErrorOf([&] { reader.NextWord(); })
                            : kind == 1 ? ErrorOf([&] { reader.ReadFloat(); })
                                        : ErrorOf([&] { reader.ReadInteger(); });
    EXPECT_EQ(message, kIncomplete) << kind;
  }
}

// Empty text still counts as one line without words, so the first ReadLine returns an empty string
// and only then is the reader at its end.
TEST(WordReader, EmptyTextHasOneLineWithoutWords) {
  TWordReader reader = TWordReader::FromText(QString());
  EXPECT_FALSE(reader.AtEnd());
  EXPECT_EQ(reader.WordCount(), 0);
  EXPECT_EQ(reader.ReadLine(), QString());
  EXPECT_TRUE(reader.AtEnd());
}

// Lines of Windows files end in CR LF; the CR is not part of the line.
TEST(WordReader, WindowsLineEndsLoseTheirCarriageReturn) {
  // The CR before each LF is dropped, and after the two numbers NextWord fails, so the trailing
  // line end leaves no stray word.
  TWordReader reader = TWordReader::FromText(QStringLiteral("Pile A\r\n1 2\r\n"));
  EXPECT_EQ(reader.ReadLine(), QStringLiteral("Pile A"));
  EXPECT_EQ(reader.ReadInteger(), 1);
  EXPECT_EQ(reader.ReadInteger(), 2);
  EXPECT_EQ(ErrorOf([&] { reader.NextWord(); }), kIncomplete);
}

// "." is the decimal separator whatever the user's locale.
TEST(WordReader, PointIsTheDecimalSeparatorInEveryLocale) {
  // Both the Qt default locale and the C LC_NUMERIC locale are switched to ones that use a comma,
  // and both are restored at the end. A locale the system lacks is skipped. Under each locale that
  // exists, "1,5" must fail at item 2.
  const QLocale previous;
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  // The name is copied into a std::string because the pointer setlocale returns may be overwritten
  // by the next setlocale call.
  const std::string c_locale = std::setlocale(LC_NUMERIC, nullptr);
  for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8", "C"}) {
    if (std::setlocale(LC_NUMERIC, name) == nullptr) continue;
    TWordReader reader = TWordReader::FromText(QStringLiteral("1.5 1,5"));
    EXPECT_EQ(reader.ReadFloat(), 1.5L) << name;
    EXPECT_EQ(ErrorOf([&] { reader.ReadFloat(); }), FloatExpected(1, 2)) << name;
  }
  std::setlocale(LC_NUMERIC, c_locale.c_str());
  QLocale::setDefault(previous);
}

TEST(WordReader, ReadsFiles) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString path = folder.filePath(QStringLiteral("project.or6d"));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  // The bytes are written undecoded, and the reader must return the Latin-1 byte as the same code
  // point and end each line at CR LF.
  file.write("Pfahl \xE4\r\n 12.5  3\r\n");  // Latin-1, as older Windows files are
  file.close();
  TWordReader reader(path);
  EXPECT_EQ(reader.ReadLine(), QStringLiteral("Pfahl \u00E4"));
  EXPECT_EQ(reader.ReadFloat(), 12.5L);
  EXPECT_EQ(reader.ReadInteger(), 3);

  // Opening a path that does not exist throws FileError from the constructor itself.
  EXPECT_THROW(TWordReader(folder.filePath(QStringLiteral("missing.or6d"))), FileError);
}

// Random contents read with random requests: every outcome is a value or
// one of the reader's messages, and every read ends.
TEST(WordReaderFuzz, RandomFilesAndRequests) {
  // The alphabet mixes digits, signs, points, exponent letters, blanks, tabs, CR, LF and the
  // letters of nan and inf, so random text reaches the number-parsing edge cases. The fixed seed
  // makes every run draw the same 2500 texts of 0 to 120 characters, each followed by 40 random
  // requests.
  const std::string alphabet = "0123456789.eE+- \t\r\nabcxnfi,$";
  std::mt19937 random(4);
  std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
  std::uniform_int_distribution<int> length(0, 120);
  std::uniform_int_distribution<int> request(0, 4);
  static const QRegularExpression kPositioned(QStringLiteral(
      "^Error on Line [1-9][0-9]* Item [1-9][0-9]*\r(A floating point number|An integer) "
      "was expected but not found\\.$"));
  for (int i = 0; i < 2500; ++i) {
    std::string text;
    for (int n = length(random); n > 0; --n) text += alphabet[pick(random)];
    TWordReader reader = TWordReader::FromText(QString::fromLatin1(text));
    for (int step = 0; step < 40; ++step) {
      try {
        switch (request(random)) {
          case 0: reader.ReadLine(); break;
          case 1: reader.NextWord(); break;
          // A float that comes back must be finite; nan and infinities must come back as errors
          // instead.
          case 2: EXPECT_TRUE(std::isfinite(reader.ReadFloat())); break;
          case 3: reader.ReadInteger(); break;
          default: EXPECT_GE(reader.WordCount(), 0); break;
        }
      } catch (const FileError& error) {
        const QString& message = error.Message();
        // Every error must be the end-of-text message or a positioned message with 1-based line
        // and item; anything else fails here.
        EXPECT_TRUE(message == kIncomplete || kPositioned.match(message).hasMatch()) << error.what();
      }
    }
  }
}

}  // namespace
}  // namespace orvex::shell
