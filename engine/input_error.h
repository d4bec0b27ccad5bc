#pragma once

#include <cstdarg>
#include <cstdio>

namespace orvex {

// A project, CPT or run-control file the engine cannot use. Carries the
// upper-case message that the run writes into the report; holds its text in
// a fixed buffer so that raising it allocates nothing of its own.
class InputError {
 public:
  __attribute__((format(printf, 2, 3))) explicit InputError(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::vsnprintf(message_, sizeof message_, format, args);
    va_end(args);
  }
  const char* message() const { return message_; }

 private:
  char message_[1200];
};

}  // namespace orvex
