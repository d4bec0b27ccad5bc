#include "text_sink.h"

#include <cstring>

namespace orvex {

void FileSink::put(std::string_view text) {
  if (file_ == nullptr || text.empty()) return;
  if (used_ + text.size() > kBufferSize) {
    flush();
    if (text.size() > kBufferSize) {
      if (std::fwrite(text.data(), 1, text.size(), file_) != text.size()) failed_ = true;
      return;
    }
  }
  std::memcpy(buffer_ + used_, text.data(), text.size());
  used_ += text.size();
}

void FileSink::flush() {
  if (file_ != nullptr && used_ > 0 && std::fwrite(buffer_, 1, used_, file_) != used_) failed_ = true;
  used_ = 0;
}

}  // namespace orvex
