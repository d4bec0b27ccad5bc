#pragma once

#include <cstddef>
#include <cstdio>
#include <string_view>

namespace orvex {

// Destination of formatted engine text: a report file, a plot data file or
// the console. Writing never allocates.
//
// A sink may keep a buffer and lend its free part, so that the report
// writer lays its lines out in place there rather than handing over a copy
// of each: room() gives at least `count` free bytes, or null when the sink
// has no buffer (the writer then gathers its text itself and calls put());
// advance() takes what was written there. Both are plain calls: a line of
// a table costs a comparison and an addition, not a call through the
// table of virtual functions and a copy.
class TextSink {
 public:
  virtual ~TextSink() = default;
  virtual void put(std::string_view text) = 0;

  char* room(std::size_t count) {
    if (static_cast<std::size_t>(free_end_ - free_) >= count) return free_;
    return make_room(count);
  }
  void advance(std::size_t count) { free_ += count; }

 protected:
  // Called when the free part is smaller than `count`: a sink with a buffer
  // empties it and returns its free part, or null when it cannot.
  virtual char* make_room(std::size_t count) {
    (void)count;
    return nullptr;
  }

  char* free_ = nullptr;  // the free part of the sink's buffer, when it has one
  char* free_end_ = nullptr;
};

// A sink over a C stream that gathers the many small pieces of a layout in
// a buffer of its own and hands them to the stream in large blocks;
// remembers whether any write failed.
class FileSink final : public TextSink {
 public:
  explicit FileSink(std::FILE* file = nullptr) { reset(file); }
  FileSink(const FileSink&) = delete;
  FileSink& operator=(const FileSink&) = delete;

  // Starts over on another stream; what the buffer held is dropped, so
  // flush() first to keep it. Without a stream the sink drops what it gets
  // and lends no room.
  void reset(std::FILE* file) {
    file_ = file;
    free_ = file != nullptr ? buffer_ : nullptr;
    free_end_ = file != nullptr ? buffer_ + kBufferSize : nullptr;
    failed_ = false;
  }
  bool failed() const { return failed_; }
  void put(std::string_view text) override;
  // Hands what the buffer holds to the stream.
  void flush();

 private:
  static constexpr std::size_t kBufferSize = 64 * 1024;

  char* make_room(std::size_t count) override;

  std::FILE* file_ = nullptr;
  bool failed_ = false;
  char buffer_[kBufferSize];
};

}  // namespace orvex
