#pragma once

#include <stdexcept>

#include <QString>

namespace orvex::shell {

// A typed entry that cannot be accepted: raised by the expression evaluator
// and by the validation of grid cells, carrying the final message text that
// the entry field or the table window shows to the user.
class EAssignError : public std::runtime_error {
 public:
  explicit EAssignError(const QString& message)
      : std::runtime_error(message.toStdString()), message_(message) {}

  const QString& Message() const { return message_; }

 private:
  QString message_;
};

}  // namespace orvex::shell
