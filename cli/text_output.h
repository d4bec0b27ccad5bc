#pragma once

#include <string>
#include <string_view>

namespace orvex::cli {

// Writes a whole text file the way the engine writes its report: under a
// temporary name in the target's folder, renamed over the target only when
// complete, so that a failure never leaves half a file in place of a good
// one. False (with the reason in `error`) when the file cannot be written.
bool write_text_file(const std::string& path, std::string_view text, std::string& error);

// A CSV field as RFC 4180 wants it: quoted, with its quotes doubled, when
// it holds a comma, a quote or a line end.
std::string csv_field(std::string_view text);

// A number for a data file: the shortest text that reads back as the same
// value, or an empty field for a value the engine could not print (NaN).
std::string data_number(double value);

}  // namespace orvex::cli
