#include "document/atomic_save.h"

#include "document/file_error.h"
#include "document/messages.h"

namespace orvex::shell {

AtomicFile::AtomicFile(const QString& path) : path_(path), file_(path) {}

void AtomicFile::Fail() {
  const QString reason = file_.errorString();
  file_.cancelWriting();
  throw FileError(messages::FileNotWritten(path_, reason));
}

void AtomicFile::Write(const QByteArray& content) {
  if (!opened_) {
    // Unbuffered: a short write (a full disk, a file size limit) then shows
    // in the count written, where a buffered save file can lose it and
    // still report success when it is committed.
    if (!file_.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) Fail();
    opened_ = true;
  }
  if (file_.write(content) != content.size()) Fail();
}

void AtomicFile::Commit() {
  if (!opened_) Write(QByteArray());
  if (!file_.commit()) {
    throw FileError(messages::FileNotWritten(path_, file_.errorString()));
  }
}

void SaveFileAtomically(const QString& path, const QByteArray& content) {
  AtomicFile file(path);
  file.Write(content);
  file.Commit();
}

}  // namespace orvex::shell
