#include "output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

namespace orvex {

bool OutputFile::open(const char* path) {
  discard();
  const std::size_t length = std::strlen(path);
  if (length == 0 || length >= sizeof target_) return false;
  std::memcpy(target_, path, length + 1);
  std::snprintf(temporary_, sizeof temporary_, "%s.XXXXXX", path);
  const int fd = ::mkstemp(temporary_);
  if (fd < 0) {
    temporary_[0] = '\0';
    return false;
  }
  // Keep the permissions of the file being replaced, else the usual ones.
  struct stat existing;
  ::fchmod(fd, ::stat(path, &existing) == 0 ? (existing.st_mode & 07777) : 0644);
  file_ = ::fdopen(fd, "w");
  if (file_ == nullptr) {
    ::close(fd);
    ::unlink(temporary_);
    temporary_[0] = '\0';
    return false;
  }
  sink_.reset(file_);
  return true;
}

bool OutputFile::commit() {
  if (file_ == nullptr) return false;
  sink_.flush();
  // The results are derived from the project and written again by the next
  // run: they are renamed into place complete, but not forced to the disk.
  bool ok = !sink_.failed() && std::fflush(file_) == 0;
  ok = (std::fclose(file_) == 0) && ok;
  file_ = nullptr;
  sink_.reset(nullptr);
  if (ok) ok = std::rename(temporary_, target_) == 0;
  if (!ok) ::unlink(temporary_);
  temporary_[0] = '\0';
  return ok;
}

void OutputFile::discard() {
  if (file_ != nullptr) {
    std::fclose(file_);
    file_ = nullptr;
    sink_.reset(nullptr);
  }
  if (temporary_[0] != '\0') {
    ::unlink(temporary_);
    temporary_[0] = '\0';
  }
}

}  // namespace orvex
