#include "text_sink.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <string_view>

#include "engine_harness.h"
#include "report_writer.h"

namespace orvex {
namespace {

std::string contents_of(std::FILE* file) {
  std::string text;
  std::rewind(file);
  char block[4096];
  std::size_t read = 0;
  while ((read = std::fread(block, 1, sizeof block, file)) > 0) text.append(block, read);
  return text;
}

// The report writer lays its lines out in place in the file sink's buffer;
// a sink without one gets them handed over. Both must hold the same text,
// across many refills of the buffer, with pieces put by others in between
// and layouts longer than what is left of the buffer.
TEST(FileSink, LinesLaidOutInPlaceAreTheLinesHandedOver) {
  static constexpr Layout kRow("11X,F7.2,6X,F8.1,6X,F8.1,4X,F9.1");
  std::FILE* file = std::tmpfile();
  ASSERT_NE(file, nullptr);
  FileSink sink(file);
  test::StringSink expected;
  ReportWriter in_place(sink);
  ReportWriter handed_over(expected);
  for (int row = 0; row < 6000; ++row) {
    const double depth = 0.2 * row;
    in_place.write(kRow, {depth, 1.7 * row, 0.9 * row, 2.6 * row});
    handed_over.write(kRow, {depth, 1.7 * row, 0.9 * row, 2.6 * row});
    if (row % 7 == 0) {
      sink.put("a piece put by another\n");
      expected.put("a piece put by another\n");
    }
    if (row % 500 == 0) {
      const std::string long_text(3000, 'x');
      in_place.write("I5,A,/,1500('-')", {row, std::string_view(long_text)});
      handed_over.write("I5,A,/,1500('-')", {row, std::string_view(long_text)});
    }
  }
  sink.flush();
  EXPECT_FALSE(sink.failed());
  EXPECT_GT(expected.text().size(), 400000u);
  EXPECT_EQ(contents_of(file), expected.text());
  std::fclose(file);
}

// Without a stream the sink lends no room and drops what it gets.
TEST(FileSink, WithoutAStreamDropsTheText) {
  FileSink sink;
  EXPECT_EQ(sink.room(10), nullptr);
  ReportWriter out(sink);
  out.write("I3", {1});
  sink.put("dropped");
  sink.flush();
  EXPECT_FALSE(sink.failed());
}

// A stream that refuses the text marks the sink failed, whichever way the
// text came.
TEST(FileSink, AFailedWriteIsRemembered) {
  std::FILE* full = std::fopen("/dev/full", "w");
  if (full == nullptr) GTEST_SKIP() << "no /dev/full";
  FileSink sink(full);
  ReportWriter out(sink);
  for (int row = 0; row < 2000; ++row) out.write("F60.3", {1.0 * row});
  sink.flush();
  EXPECT_TRUE(sink.failed());
  std::fclose(full);
}

}  // namespace
}  // namespace orvex
