/*
 * Writes console text to standard output and reads lines from standard input or any C stream into
 * fixed buffers. put flushes at each line end so that lines appear at once, and read_line treats
 * an overlong line as a failure.
 */
#include "console.h"

#include <cstdio>

namespace orvex {

void StandardConsole::put(std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), stdout);
  if (!text.empty() && text.back() == '\n') std::fflush(stdout);
}

bool StandardConsole::read_line(char* line, std::size_t size) {
  bool too_long = false;
  return read_stream_line(stdin, line, size, &too_long) && !too_long;
}

bool read_stream_line(std::FILE* file, char* line, std::size_t size, bool* too_long) {
  std::size_t length = 0;
  bool overflow = false;
  int c = std::fgetc(file);
  // End of input before any character is the only end signal; a last line without a newline still
  // returns true.
  if (c == EOF) return false;
  while (c != EOF && c != '\n') {
    // One byte is kept for the terminator; the rest of an overlong line is read and dropped, so
    // the next call starts on the next line.
    if (length + 1 < size) {
      line[length++] = static_cast<char>(c);
    } else {
      overflow = true;
    }
    c = std::fgetc(file);
  }
  // A carriage return before the newline is removed, so CRLF input reads like LF input.
  if (length > 0 && line[length - 1] == '\r') --length;
  line[length] = '\0';
  if (too_long != nullptr) *too_long = overflow;
  return true;
}

}  // namespace orvex
