#pragma once

#include <cstdio>
#include <string_view>

namespace orvex {

// Reads the numeric records of the project and CPT files the way the engine
// has always read them: values are separated by blanks, commas or line ends,
// a record that needs more values continues on the next lines, and every
// record starts on a new line (values left over on a record's last line are
// skipped). Integer fields require integer tokens. Failures raise InputError
// naming the file, the line and the value that was expected.
class FreeFormatReader {
 public:
  FreeFormatReader(std::FILE* file, std::string_view file_name);

  // A whole line as a text record of `width` characters: longer lines are
  // cut, shorter ones blank padded; `out` receives width + 1 bytes.
  void read_text_record(char* out, int width, const char* what);

  // Starts a record on a new line (skips the rest of the current one).
  void begin_record();
  int read_integer(const char* what);
  double read_real(const char* what);

  // True when only blanks and line ends remain.
  bool at_end();

  int line() const { return line_; }

 private:
  int get();
  void unget(int c);
  // Reads the next token into token_; returns its line number.
  int next_token(const char* what, const char* kind);

  std::FILE* file_;
  std::string_view file_name_;
  int line_ = 1;
  bool at_line_start_ = true;
  bool was_at_line_start_ = true;  // before the last get(), for unget()
  char token_[72];
};

}  // namespace orvex
