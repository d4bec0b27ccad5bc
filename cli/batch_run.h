#pragma once

#include <string>
#include <vector>

#include "command_line.h"

namespace orvex::cli {

// The project files a batch analyses: every file given and every .or6d file
// under every folder given, sorted by path, each once. False (and the
// reason in `error`) when a path given does not exist or names neither a
// file nor a folder, or when no project is found at all.
bool collect_projects(const std::vector<std::string>& inputs, std::vector<std::string>& projects,
                      std::string& error);

// The projects of one shard: every count-th from the index-th (1-based).
std::vector<std::string> shard_of(const std::vector<std::string>& projects, int index, int count);

// `orvex batch`: analyses the projects in worker processes, each with an
// engine state of its own, shows the progress on a terminal, prints the
// summary and writes it as CSV. Returns the command's exit status.
int run_batch(const CommandLine& line);

}  // namespace orvex::cli
