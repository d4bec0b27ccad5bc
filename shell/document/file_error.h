#pragma once

#include <stdexcept>

#include <QString>

namespace orvex::shell {

// A file that cannot be read or written, or whose contents are not what was
// expected: one error type for every file and format problem of the shell,
// carrying a readable text that is shown to the user as it stands.
class FileError : public std::runtime_error {
 public:
  explicit FileError(const QString& message)
      : std::runtime_error(message.toStdString()), message_(message) {}

  const QString& Message() const { return message_; }

 private:
  QString message_;
};

}  // namespace orvex::shell
