#pragma once

#include <cstddef>
#include <cstdio>
#include <string_view>

namespace orvex {

// Destination of formatted engine text: a report file, a plot data file or
// the console. Writing never allocates.
class TextSink {
 public:
  virtual ~TextSink() = default;
  virtual void put(std::string_view text) = 0;
};

// A sink over a C stream that gathers the many small pieces of a layout in
// a buffer of its own and hands them to the stream in large blocks;
// remembers whether any write failed.
class FileSink final : public TextSink {
 public:
  explicit FileSink(std::FILE* file = nullptr) : file_(file) {}
  FileSink(const FileSink&) = delete;
  FileSink& operator=(const FileSink&) = delete;

  // Starts over on another stream; what the buffer held is dropped, so
  // flush() first to keep it.
  void reset(std::FILE* file) {
    file_ = file;
    used_ = 0;
    failed_ = false;
  }
  bool failed() const { return failed_; }
  void put(std::string_view text) override;
  // Hands what the buffer holds to the stream.
  void flush();

 private:
  static constexpr std::size_t kBufferSize = 64 * 1024;

  std::FILE* file_;
  bool failed_ = false;
  std::size_t used_ = 0;
  char buffer_[kBufferSize];
};

}  // namespace orvex
