/*
 * Writes the command line's output files through OutputFile, and formats text fields and numbers
 * for CSV. Only write_text_file touches the file system; the other two are pure string functions.
 */
#include "text_output.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>

#include "output_file.h"

namespace orvex::cli {

bool write_text_file(const std::string& path, std::string_view text, std::string& error) {
  OutputFile file;
  if (!file.open(path.c_str())) {
    error = "cannot write " + path + ": " + std::strerror(errno);
    return false;
  }
  file.sink().put(text);
  // Errors can also surface only at commit, and they are reported with the same message.
  if (!file.commit()) {
    error = "cannot write " + path + ": " + std::strerror(errno);
    return false;
  }
  return true;
}

std::string csv_field(std::string_view text) {
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
  std::string quoted = "\"";
  for (const char c : text) {
    // Each quote is doubled, so a"b becomes "a""b".
    if (c == '"') quoted += '"';
    quoted += c;
  }
  quoted += '"';
  return quoted;
}

std::string data_number(double value) {
  if (!std::isfinite(value)) return {};
  char buffer[32];
  // Without a format argument, to_chars gives the shortest text that reads back as the same
  // double.
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

}  // namespace orvex::cli
