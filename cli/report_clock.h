#pragma once

#include <ctime>

namespace orvex::cli {

// Fixes the time that the reports of this command show in their date line:
// the moment the command started, so that every report of one batch shows
// the same time and a parallel run writes the same files as a serial one;
// or, when the environment variable SOURCE_DATE_EPOCH holds a number of
// seconds since 1970, that moment, so that runs can be reproduced byte for
// byte. Called once, before any analysis.
void fix_report_time();

// The fixed time, in local time; the engine's clock for every run.
std::tm report_time();

}  // namespace orvex::cli
