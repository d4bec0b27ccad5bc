#pragma once

#include <ctime>

#include "console.h"
#include "engine_limits.h"

namespace orvex {

// The files of one analysis run and the program version shown in the
// banner (line 1 of names.dat), 12 characters blank padded.
struct RunFiles {
  RunFiles();
  char version[13] = {};
  char project[kMaxPathLength + 1] = {};
  char report[kMaxPathLength + 1] = {};
  char plot[kMaxPathLength + 1] = {};
  char cpt[kMaxPathLength + 1] = {};  // empty: no CPT file
};

using LocalClock = std::tm (*)();
std::tm system_local_time();

// The behaviour of the exported entry point: request code 6 reads names.dat
// from the current directory and runs one analysis; any other code returns 1
// at once and touches no file. Never throws.
int run_request(int request_code, Console& console, LocalClock clock = system_local_time);

// One analysis of the named files, without names.dat: the report and the
// plot data file are written, the CPT file read when one is named. Returns
// 0 when the run reached its end, 1 when it was refused (profile too
// shallow, too many segments), 2 when a file could not be read or written
// or held values the computation cannot use. Never throws.
int run_analysis(const RunFiles& files, Console& console, LocalClock clock = system_local_time);

}  // namespace orvex
