// Runs whole analyses of arbitrary project files: every run must end with a
// status, never a crash, a hang or undefined behaviour.

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "console.h"
#include "run_control.h"

namespace {

class SilentConsole final : public orvex::Console {
 public:
  void put(std::string_view) override {}
  bool read_line(char*, std::size_t) override { return false; }
};

std::tm no_time() { return std::tm{}; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::string folder = [] {
    char pattern[] = "/tmp/orvex-fuzz-XXXXXX";
    return std::string(mkdtemp(pattern));
  }();
  orvex::RunFiles files;
  std::snprintf(files.project, sizeof files.project, "%s/p.or6d", folder.c_str());
  std::snprintf(files.report, sizeof files.report, "%s/p.or6o", folder.c_str());
  std::snprintf(files.plot, sizeof files.plot, "%s/p.or6p", folder.c_str());
  std::FILE* file = std::fopen(files.project, "wb");
  if (file == nullptr) return 0;
  std::fwrite(data, 1, size, file);
  std::fclose(file);
  SilentConsole console;
  orvex::run_analysis(files, console, no_time);
  return 0;
}
