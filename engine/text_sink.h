#pragma once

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

// A sink over a C stream; remembers whether any write failed.
class FileSink final : public TextSink {
 public:
  explicit FileSink(std::FILE* file = nullptr) : file_(file) {}
  void reset(std::FILE* file) { file_ = file; failed_ = false; }
  bool failed() const { return failed_; }
  void put(std::string_view text) override;

 private:
  std::FILE* file_;
  bool failed_ = false;
};

}  // namespace orvex
