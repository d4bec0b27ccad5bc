/*
 * Tests the free-format reader on in-memory text. It covers records that run over several lines,
 * fixed-width text records, Fortran-style numbers, and error messages that name the file, the line
 * and what was expected. TextReader hands the reader a FILE opened over a string, and error_of
 * turns a thrown InputError into its message so that each case can compare plain strings.
 */
#include "free_format_reader.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>

#include "input_error.h"

namespace orvex {
namespace {

// A reader over an in-memory text.
class TextReader {
 public:
  // text_ is declared before file_, so it is built first and its buffer exists when fmemopen opens
  // the stream over it; the stream reads that buffer for as long as the object lives.
  explicit TextReader(std::string text) : text_(std::move(text)) {
    file_ = fmemopen(text_.data(), text_.size(), "r");
  }
  ~TextReader() { std::fclose(file_); }
  std::FILE* file() { return file_; }

 private:
  std::string text_;
  std::FILE* file_;
};

// Returns "no error" when nothing is thrown, so a missing error shows up as a readable mismatch.
std::string error_of(const std::function<void()>& read) {
  try {
    read();
  } catch (const InputError& e) {
    return e.message();
  }
  return "no error";
}

TEST(FreeFormatReader, RecordsSpreadOverLinesAndLeftoversSkipped) {
  // A record continues on the next lines; values left on a record's last
  // line are skipped because every record starts on a new line.
  TextReader text("1, 2\n\n 3 99 98\n4.5E1 -2 .5\n7\n");
  FreeFormatReader in(text.file(), "x.or6d");
  in.begin_record();
  EXPECT_EQ(in.read_integer("A"), 1);
  EXPECT_EQ(in.read_integer("B"), 2);
  EXPECT_EQ(in.read_integer("C"), 3);
  in.begin_record();
  EXPECT_DOUBLE_EQ(in.read_real("D"), 45.0);
  EXPECT_DOUBLE_EQ(in.read_real("E"), -2.0);  // an integer token is a real
  EXPECT_DOUBLE_EQ(in.read_real("F"), 0.5);
  in.begin_record();
  EXPECT_EQ(in.read_integer("G"), 7);
  EXPECT_TRUE(in.at_end());
}

TEST(FreeFormatReader, TextRecordsAreCutAndPadded) {
  // The 80 x's are cut to 72, while "short" gets 67 blanks added to reach 72, and the CR is not
  // kept.
  TextReader text(std::string(80, 'x') + "\r\nshort\r\n");
  FreeFormatReader in(text.file(), "x.or6d");
  // 73 leaves room for the terminator after 72 characters.
  char record[73];
  in.read_text_record(record, 72, "TITLE");
  EXPECT_EQ(std::string(record), std::string(72, 'x'));
  in.read_text_record(record, 72, "DESIGNER");
  EXPECT_EQ(std::string(record), "short" + std::string(67, ' '));  // no carriage return kept
}

TEST(FreeFormatReader, FortranExponentsAndSigns) {
  // The D exponent is read as E, so 1.5D2 gives 150.
  TextReader text("1.5D2 +3 -0.25e-1 1E+300\n");
  FreeFormatReader in(text.file(), "x");
  in.begin_record();
  EXPECT_DOUBLE_EQ(in.read_real("A"), 150.0);
  EXPECT_DOUBLE_EQ(in.read_real("B"), 3.0);
  EXPECT_DOUBLE_EQ(in.read_real("C"), -0.025);
  EXPECT_DOUBLE_EQ(in.read_real("D"), 1e300);
}

TEST(FreeFormatReader, ErrorsNameFileLineAndExpectation) {
  struct Case {
    const char* text;
    bool integer;
    const char* message;
  } cases[] = {
      {"\n\n1.5\n", true, "FILE p.or6d, LINE 3: AN INTEGER (PILE TYPE) WAS EXPECTED, FOUND \"1.5\"."},
      {"abc\n", false, "FILE p.or6d, LINE 1: A NUMBER (PILE TYPE) WAS EXPECTED, FOUND \"abc\"."},
      {"nan\n", false, "FILE p.or6d, LINE 1: A NUMBER (PILE TYPE) WAS EXPECTED, FOUND \"nan\"."},
      {"inf\n", false, "FILE p.or6d, LINE 1: A NUMBER (PILE TYPE) WAS EXPECTED, FOUND \"inf\"."},
      {"0x1p3\n", false, "FILE p.or6d, LINE 1: A NUMBER (PILE TYPE) WAS EXPECTED, FOUND \"0x1p3\"."},
      {"1e999\n", false, "FILE p.or6d, LINE 1: THE NUMBER \"1e999\" (PILE TYPE) IS OUT OF RANGE."},
      {"99999999999\n", true, "FILE p.or6d, LINE 1: THE INTEGER \"99999999999\" (PILE TYPE) IS OUT OF RANGE."},
      {"\n \n", true, "FILE p.or6d ENDS AT LINE 3 WHERE AN INTEGER (PILE TYPE) WAS EXPECTED."},
  };
  for (const Case& c : cases) {
    TextReader text(c.text);
    FreeFormatReader in(text.file(), "p.or6d");
    in.begin_record();
    // One lambda covers both kinds of read; the void casts discard the value that is read.
    EXPECT_EQ(error_of([&] { c.integer ? (void)in.read_integer("PILE TYPE") : (void)in.read_real("PILE TYPE"); }),
              c.message)
        << c.text;
  }
}

TEST(FreeFormatReader, MissingTextRecordIsAnError) {
  TextReader text("");
  FreeFormatReader in(text.file(), "p.or6d");
  char record[73];
  EXPECT_EQ(error_of([&] { in.read_text_record(record, 72, "TITLE"); }),
            "FILE p.or6d ENDS AT LINE 1 WHERE THE TITLE WAS EXPECTED.");
}

}  // namespace
}  // namespace orvex
