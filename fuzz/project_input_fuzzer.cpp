// Feeds arbitrary bytes to the project file reader: it must either read a
// project or raise InputError, never crash or hang.

#include <cstdint>
#include <cstdio>
#include <memory>

#include "input_error.h"
#include "project_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::FILE* file = fmemopen(const_cast<std::uint8_t*>(data), size, "r");
  if (file == nullptr) return 0;
  auto project = std::make_unique<orvex::ProjectInput>();
  try {
    orvex::read_project_input(file, "fuzz.or6d", *project);
  } catch (const orvex::InputError&) {
  }
  std::fclose(file);
  return 0;
}
