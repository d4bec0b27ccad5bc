#pragma once

#include <QByteArray>
#include <QSaveFile>
#include <QString>

namespace orvex::shell {

// Every file the shell writes goes through this helper: the content is
// written under a temporary name beside the target and put in its place only
// when complete, so that a failure (a full disk, a folder that cannot be
// written) leaves the previous file exactly as it was.
class AtomicFile {
 public:
  explicit AtomicFile(const QString& path);
  AtomicFile(const AtomicFile&) = delete;
  AtomicFile& operator=(const AtomicFile&) = delete;
  // Discards the temporary file unless Commit succeeded.
  ~AtomicFile() = default;

  const QString& Path() const { return path_; }
  // Writes the whole content to the temporary file; FileError when it
  // cannot be created or written.
  void Write(const QByteArray& content);
  // Puts the file in place of the target; FileError when that fails, and
  // the target is then unchanged.
  void Commit();

 private:
  [[noreturn]] void Fail();

  QString path_;
  QSaveFile file_;
  bool opened_ = false;
};

// Writes one file atomically; FileError when it fails.
void SaveFileAtomically(const QString& path, const QByteArray& content);

}  // namespace orvex::shell
