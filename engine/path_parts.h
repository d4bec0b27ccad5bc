#pragma once

#include <string_view>

namespace orvex {

// A file path split the way the report shows it: drive (always empty on
// POSIX), folder with its trailing separator, name, extension with its dot.
struct PathParts {
  std::string_view drive;
  std::string_view folder;
  std::string_view name;
  std::string_view extension;
};

PathParts split_path(std::string_view path);

// The path without trailing blanks.
std::string_view trim_right(std::string_view text);

}  // namespace orvex
