/*
 * Reads whitespace- and comma-separated values from a C file stream one character at a time,
 * keeping the current line number and whether the stream sits at a line start. get and unget keep
 * both in step across one character of pushback. next_token skips separators and gathers one token
 * into a fixed buffer; read_integer and read_real check the token's form before converting it.
 * begin_record aligns each record to a fresh line. Every failure throws InputError naming the file
 * and line.
 */
#include "free_format_reader.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "input_error.h"

namespace orvex {

namespace {

// Any of these ends a token, so "1,2" and "1 2" give the same two values.
bool is_separator(int c) {
  return c == ' ' || c == '\t' || c == ',' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// [+-]digits
bool is_integer_token(const char* t) {
  if (*t == '+' || *t == '-') ++t;
  if (!is_digit(*t)) return false;
  while (is_digit(*t)) ++t;
  return *t == '\0';
}

// [+-](digits[.digits] | .digits)([eEdD][+-]digits); nothing else (no inf,
// nan or hexadecimal forms).
bool is_real_token(const char* t) {
  if (*t == '+' || *t == '-') ++t;
  bool digits = false;
  while (is_digit(*t)) {
    ++t;
    digits = true;
  }
  if (*t == '.') {
    ++t;
    while (is_digit(*t)) {
      ++t;
      digits = true;
    }
  }
  // A lone sign or point has no digits and fails; "1." and ".5" both pass.
  if (!digits) return false;
  if (*t == 'e' || *t == 'E' || *t == 'd' || *t == 'D') {
    ++t;
    if (*t == '+' || *t == '-') ++t;
    // An exponent needs at least one digit: "1e" and "1e+" fail.
    if (!is_digit(*t)) return false;
    while (is_digit(*t)) ++t;
  }
  return *t == '\0';
}

}  // namespace

FreeFormatReader::FreeFormatReader(std::FILE* file, std::string_view file_name)
    : file_(file), file_name_(file_name) {
  token_[0] = '\0';
}

int FreeFormatReader::get() {
  const int c = std::fgetc(file_);
  // Only one step is remembered, so unget must follow a get directly and may not be repeated.
  was_at_line_start_ = at_line_start_;
  if (c == '\n') {
    ++line_;
    at_line_start_ = true;
  } else if (c != EOF) {
    at_line_start_ = false;
  }
  return c;
}

void FreeFormatReader::unget(int c) {
  if (c == EOF) return;
  // Undoes get's increment so that line_ stays the line of the next unread character.
  if (c == '\n') --line_;
  at_line_start_ = was_at_line_start_;
  std::ungetc(c, file_);
}

void FreeFormatReader::begin_record() {
  if (at_line_start_) return;
  int c;
  do {
    c = get();
  } while (c != '\n' && c != EOF);
  // Also set at end of file, so a further call returns at once.
  at_line_start_ = true;
}

bool FreeFormatReader::at_end() {
  int c;
  do {
    c = get();
  } while (c != EOF && is_separator(c));
  if (c == EOF) return true;
  unget(c);
  return false;
}

void FreeFormatReader::read_text_record(char* out, int width, const char* what) {
  begin_record();
  const int start_line = line_;
  int length = 0;
  int c = get();
  if (c == EOF) {
    throw InputError("FILE %.*s ENDS AT LINE %d WHERE THE %s WAS EXPECTED.",
                     static_cast<int>(file_name_.size()), file_name_.data(), start_line, what);
  }
  while (c != '\n' && c != EOF) {
    // Characters past `width` are read and dropped, and every carriage return is skipped.
    if (c != '\r' && length < width) out[length++] = static_cast<char>(c);
    c = get();
  }
  // A carriage return kept inside the first `width` characters would be text
  // only if it stood before the line end; drop a trailing one.
  while (length > 0 && out[length - 1] == '\r') --length;
  // Pads to `width`, so `out` must hold width + 1 bytes.
  std::memset(out + length, ' ', static_cast<std::size_t>(width - length));
  out[width] = '\0';
}

int FreeFormatReader::next_token(const char* what, const char* kind) {
  int c;
  do {
    c = get();
  } while (c != EOF && is_separator(c));
  if (c == EOF) {
    throw InputError("FILE %.*s ENDS AT LINE %d WHERE %s (%s) WAS EXPECTED.",
                     static_cast<int>(file_name_.size()), file_name_.data(), line_, kind, what);
  }
  // Taken after the first token character, so a token after blank lines reports its own line.
  const int token_line = line_;
  std::size_t length = 0;
  bool too_long = false;
  while (c != EOF && !is_separator(c)) {
    // Keeps room for the terminator: at most 71 characters are stored, but the rest of a long
    // token is still consumed.
    if (length + 1 < sizeof token_) {
      token_[length++] = static_cast<char>(c);
    } else {
      too_long = true;
    }
    c = get();
  }
  // The separator is put back, so a newline ending the token still marks the line start that
  // begin_record checks.
  unget(c);
  token_[length] = '\0';
  if (too_long) {
    throw InputError("FILE %.*s, LINE %d: %s (%s) WAS EXPECTED, FOUND A TOKEN OF MORE THAN %d CHARACTERS.",
                     static_cast<int>(file_name_.size()), file_name_.data(), token_line, kind, what,
                     static_cast<int>(sizeof token_) - 1);
  }
  return token_line;
}

int FreeFormatReader::read_integer(const char* what) {
  const int token_line = next_token(what, "AN INTEGER");
  if (!is_integer_token(token_)) {
    throw InputError("FILE %.*s, LINE %d: AN INTEGER (%s) WAS EXPECTED, FOUND \"%s\".",
                     static_cast<int>(file_name_.size()), file_name_.data(), token_line, what, token_);
  }
  errno = 0;
  const long long value = std::strtoll(token_, nullptr, 10);
  // For example, "3000000000" fits in long long but exceeds INT_MAX and is rejected.
  if (errno == ERANGE || value > INT_MAX || value < INT_MIN) {
    throw InputError("FILE %.*s, LINE %d: THE INTEGER \"%s\" (%s) IS OUT OF RANGE.",
                     static_cast<int>(file_name_.size()), file_name_.data(), token_line, token_, what);
  }
  return static_cast<int>(value);
}

double FreeFormatReader::read_real(const char* what) {
  const int token_line = next_token(what, "A NUMBER");
  if (!is_real_token(token_)) {
    throw InputError("FILE %.*s, LINE %d: A NUMBER (%s) WAS EXPECTED, FOUND \"%s\".",
                     static_cast<int>(file_name_.size()), file_name_.data(), token_line, what, token_);
  }
  for (char* p = token_; *p != '\0'; ++p) {
    // strtod has no D exponent, so "1.5D3" becomes "1.5e3", giving 1500.
    if (*p == 'd' || *p == 'D') *p = 'e';  // Fortran double-precision exponent
  }
  errno = 0;
  const double value = std::strtod(token_, nullptr);
  // Underflow also sets ERANGE but leaves a tiny value and is accepted: "1e-400" reads as about
  // zero, while "1e400" is infinite and rejected.
  if (!std::isfinite(value) || (errno == ERANGE && std::fabs(value) > 1.0)) {
    throw InputError("FILE %.*s, LINE %d: THE NUMBER \"%s\" (%s) IS OUT OF RANGE.",
                     static_cast<int>(file_name_.size()), file_name_.data(), token_line, token_, what);
  }
  return value;
}

}  // namespace orvex
