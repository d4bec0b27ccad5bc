#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace orvex::fuzz {

// A private folder for the files a target must hand to a reader by path,
// made once per process and reused by every input.
inline const std::string& scratch_folder() {
  static const std::string folder = [] {
    char pattern[] = "/tmp/orvex-fuzz-XXXXXX";
    const char* made = ::mkdtemp(pattern);
    if (made == nullptr) std::abort();
    return std::string(made);
  }();
  return folder;
}

// Writes bytes to a file of the scratch folder and returns its path.
inline std::string write_scratch_file(const char* name, std::string_view bytes) {
  const std::string path = scratch_folder() + "/" + name;
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) std::abort();
  if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size()) std::abort();
  std::fclose(file);
  return path;
}

// Splits an input at its first line feed: a line of settings that a target
// reads for itself, and the file the reader under test gets.
struct SettingsAndFile {
  std::string_view settings;
  std::string_view file;
};

inline SettingsAndFile split_first_line(const std::uint8_t* data, std::size_t size) {
  const std::string_view all(reinterpret_cast<const char*>(data), size);
  const std::size_t end = all.find('\n');
  if (end == std::string_view::npos) return {all, {}};
  return {all.substr(0, end), all.substr(end + 1)};
}

// A failed check: libFuzzer keeps the input that caused it.
[[noreturn]] inline void fail(const char* what) {
  std::fprintf(stderr, "fuzz check failed: %s\n", what);
  std::abort();
}

}  // namespace orvex::fuzz
