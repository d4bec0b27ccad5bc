#pragma once

#include <stdexcept>

#include <QString>

namespace orvex::shell {

// A misuse of a grid table or column by program code, or column definitions
// that cannot be read: data asked of the wrong kind, an index out of range,
// a definition stream that does not hold what it should. Mistakes in typed
// cells are EAssignError instead.
class GridError : public std::runtime_error {
 public:
  explicit GridError(const QString& message)
      : std::runtime_error(message.toStdString()), message_(message) {}

  const QString& Message() const { return message_; }

 private:
  QString message_;
};

}  // namespace orvex::shell
