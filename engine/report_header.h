#pragma once

#include <ctime>
#include <string_view>

#include "project_input.h"
#include "report_writer.h"

namespace orvex {

// The opening of every report: banner (also shown on the console), where
// the files are, when the analysis ran, and the echo of the input.
void write_banner(ReportWriter& out, std::string_view version);
void write_file_locations(ReportWriter& out, std::string_view project_path, std::string_view report_path,
                          std::string_view plot_path);
void write_date_line(ReportWriter& out, const std::tm& local_time);
void write_input_echo(ReportWriter& out, const ProjectInput& project);

// Text of a method for unit load transfers or for pile capacity.
const char* method_text(MethodCode code);

}  // namespace orvex
