/*
 * FileSink gathers text in its buffer and hands it to the C stream in blocks, setting the failure
 * flag on any short write; without a stream it drops the text.
 */
#include "text_sink.h"

#include <cstring>

namespace orvex {

void FileSink::put(std::string_view text) {
  if (file_ == nullptr || text.empty()) return;
  if (text.size() > static_cast<std::size_t>(free_end_ - free_)) {
    flush();
    // The buffer is flushed first, so text too big for it still reaches the stream in order.
    if (text.size() > kBufferSize) {
      if (std::fwrite(text.data(), 1, text.size(), file_) != text.size()) failed_ = true;
      return;
    }
  }
  std::memcpy(free_, text.data(), text.size());
  free_ += text.size();
}

char* FileSink::make_room(std::size_t count) {
  if (file_ == nullptr || count > kBufferSize) return nullptr;
  flush();
  return free_;
}

void FileSink::flush() {
  if (file_ == nullptr) return;
  const std::size_t used = static_cast<std::size_t>(free_ - buffer_);
  if (used > 0 && std::fwrite(buffer_, 1, used, file_) != used) failed_ = true;
  free_ = buffer_;
}

}  // namespace orvex
