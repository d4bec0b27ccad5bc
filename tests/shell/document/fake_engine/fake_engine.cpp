// A stand-in for the engine library in the launcher's tests: it records
// what the launcher gave it (the current directory, the numeric locale and
// the run-control file) and answers as the test asks, through environment
// variables:
//   ORVEX_FAKE_ENGINE_LOG     file that receives the record
//   ORVEX_FAKE_ENGINE_STATUS  the status to return (default 0)
//   ORVEX_FAKE_ENGINE_REPORT  text written to the report named in names.dat
//   ORVEX_FAKE_ENGINE_PLOT    file copied to the plot data file named there
// Without the entry point (FAKE_ENGINE_NO_ENTRY) it stands for a library
// that is not the engine.

#include <unistd.h>

#include <clocale>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

std::string ReadAll(const char* path) {
  std::string text;
  if (std::FILE* file = std::fopen(path, "rb")) {
    char buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, n);
    std::fclose(file);
  }
  return text;
}

void WriteAll(const std::string& path, const std::string& text) {
  if (std::FILE* file = std::fopen(path.c_str(), "wb")) {
    std::fwrite(text.data(), 1, text.size(), file);
    std::fclose(file);
  }
}

// Line `number` (1-based) of names.dat without its line end.
std::string NamesLine(const std::string& names, int number) {
  std::size_t begin = 0;
  for (int i = 1; i < number; ++i) {
    begin = names.find('\n', begin);
    if (begin == std::string::npos) return std::string();
    ++begin;
  }
  std::size_t end = names.find('\n', begin);
  std::string line = names.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

std::int32_t Run(std::int32_t request) {
  const std::string names = ReadAll("names.dat");
  if (const char* log = std::getenv("ORVEX_FAKE_ENGINE_LOG")) {
    char cwd[4096] = {};
    if (getcwd(cwd, sizeof cwd) == nullptr) cwd[0] = '\0';
    const char* numeric = std::setlocale(LC_NUMERIC, nullptr);
    char number[32];
    std::snprintf(number, sizeof number, "%.1f", 2.5);
    std::string record = "request=" + std::to_string(request) + "\ncwd=" + cwd +
                         "\nnumeric=" + (numeric != nullptr ? numeric : "") + "\nnumber=" + number + "\nnames:\n" + names;
    WriteAll(log, record);
  }
  if (const char* report = std::getenv("ORVEX_FAKE_ENGINE_REPORT")) WriteAll(NamesLine(names, 6), report);
  if (const char* plot = std::getenv("ORVEX_FAKE_ENGINE_PLOT")) WriteAll(NamesLine(names, 7), ReadAll(plot));
  const char* status = std::getenv("ORVEX_FAKE_ENGINE_STATUS");
  return status != nullptr ? static_cast<std::int32_t>(std::atoi(status)) : 0;
}

}  // namespace

#ifndef FAKE_ENGINE_NO_ENTRY
extern "C" __attribute__((visibility("default"))) std::int32_t FakeEngineEntry(std::int32_t request) __asm__("_IORVEX");
extern "C" std::int32_t FakeEngineEntry(std::int32_t request) { return Run(request); }
#else
extern "C" __attribute__((visibility("default"))) std::int32_t NotTheEngine(std::int32_t request) { return Run(request); }
#endif
