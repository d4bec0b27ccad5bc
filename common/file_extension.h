#pragma once

#include <cstddef>

namespace orvex {

// Where the extension of a path's file name begins: at the last "." of the
// name (the part after the last "/"), unless that dot is one of the dots the
// name begins with (".x" and "..x" have no extension, ".x.cpt" has ".cpt");
// the path's length when the name has none. The command line and the shell
// both replace extensions by this rule, so that they name the files of a
// project alike. `Text` is any string or string view of char or QChar.
template <typename Text>
constexpr std::size_t extension_start(const Text& path) {
  const std::size_t length = static_cast<std::size_t>(path.size());
  std::size_t name = length;
  while (name > 0 && path[name - 1] != u'/') --name;
  while (name < length && path[name] == u'.') ++name;  // the leading dots are part of the name
  for (std::size_t i = length; i > name; --i) {
    if (path[i - 1] == u'.') return i - 1;
  }
  return length;
}

}  // namespace orvex
