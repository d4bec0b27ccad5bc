#pragma once

#include <cstddef>
#include <string_view>

#include "text_sink.h"

namespace orvex {

// The engine's console channel: the banner, progress and refusal lines go
// out, and the file names of the fallback come in when the run-control file
// is incomplete.
class Console : public TextSink {
 public:
  // Reads one line without its line end into `line` (size bytes with the
  // terminating zero; longer lines are refused). Returns false at the end of
  // the input, when it is closed, or when the line is too long.
  virtual bool read_line(char* line, std::size_t size) = 0;
};

// Standard output and standard input.
class StandardConsole final : public Console {
 public:
  void put(std::string_view text) override;
  bool read_line(char* line, std::size_t size) override;
};

// Reads one line from a C stream into a fixed buffer; false at the end of
// the stream or when the line does not fit (the rest of it is skipped).
bool read_stream_line(std::FILE* file, char* line, std::size_t size, bool* too_long = nullptr);

}  // namespace orvex
