#pragma once

#include <cstdio>

#include "engine_limits.h"
#include "text_sink.h"

namespace orvex {

// A file written under a temporary name in the folder of its target and
// renamed over the target only when complete, so that a failed run never
// leaves a half-written file where a good one was.
class OutputFile {
 public:
  OutputFile() = default;
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;
  ~OutputFile() { discard(); }

  // Creates the temporary file beside `path`; false when that is impossible.
  bool open(const char* path);
  TextSink& sink() { return sink_; }
  // Flushes, closes and renames over the target; false (and the target left
  // as it was) when any write failed.
  bool commit();
  // Closes and removes the temporary file.
  void discard();

 private:
  FileSink sink_;
  std::FILE* file_ = nullptr;
  char target_[kMaxPathLength + 1] = {};
  char temporary_[kMaxPathLength + 16] = {};  // the target's path and a unique suffix
};

}  // namespace orvex
