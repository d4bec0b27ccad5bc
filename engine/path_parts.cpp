/*
 * Splits a path into views over the caller's text, so that text must outlive the result; the drive
 * is never set.
 */
#include "path_parts.h"

namespace orvex {

std::string_view trim_right(std::string_view text) {
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

PathParts split_path(std::string_view path) {
  PathParts parts;
  path = trim_right(path);
  const std::size_t slash = path.find_last_of('/');
  std::string_view file = path;
  if (slash != std::string_view::npos) {
    parts.folder = path.substr(0, slash + 1);
    file = path.substr(slash + 1);
  }
  // Only the last dot counts: "b.c.dat" gives name "b.c" and extension ".dat"; with no dot the
  // extension stays empty.
  const std::size_t dot = file.find_last_of('.');
  if (dot != std::string_view::npos) {
    parts.name = file.substr(0, dot);
    parts.extension = file.substr(dot);
  } else {
    parts.name = file;
  }
  return parts;
}

}  // namespace orvex
