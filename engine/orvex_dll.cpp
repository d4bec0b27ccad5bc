// The exported entry point of ORVEX2014_DLL. Request code 6 runs one
// analysis of the files named in names.dat in the current directory and
// returns 0 (completed), 1 (refused) or 2 (unusable input); every other
// code returns 1 at once. The same function is exported as IORVEX and
// _IORVEX.

#include <cstdint>

#include "console.h"
#include "run_control.h"

#define ORVEX_EXPORT __attribute__((visibility("default")))

extern "C" ORVEX_EXPORT std::int32_t IORVEX(std::int32_t request_code) {
  orvex::StandardConsole console;
  return orvex::run_request(request_code, console);
}

// The second name of the same function (a leading underscore and capital
// cannot be spelled as a C++ identifier, hence the assembler name).
extern "C" ORVEX_EXPORT std::int32_t IORVEX_underscored(std::int32_t request_code) __asm__("_IORVEX")
    __attribute__((alias("IORVEX")));
