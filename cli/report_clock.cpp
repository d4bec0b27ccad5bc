/*
 * Keeps the command's one report time in a file-scope tm that fix_report_time sets and report_time
 * copies out.
 */
#include "report_clock.h"

#include <cerrno>
#include <cstdlib>

namespace orvex::cli {

namespace {

std::tm fixed_time{};

}  // namespace

void fix_report_time() {
  std::time_t moment = std::time(nullptr);
  if (const char* epoch = std::getenv("SOURCE_DATE_EPOCH"); epoch != nullptr && *epoch != '\0') {
    char* end = nullptr;
    errno = 0;
    const long long seconds = std::strtoll(epoch, &end, 10);
    // Only a whole, non-negative number with nothing after it replaces the current time.
    if (*end == '\0' && errno == 0 && seconds >= 0) moment = static_cast<std::time_t>(seconds);
  }
  localtime_r(&moment, &fixed_time);
}

std::tm report_time() { return fixed_time; }

}  // namespace orvex::cli
