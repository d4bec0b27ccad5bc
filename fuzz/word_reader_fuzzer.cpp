// Reads arbitrary files with the token reader and takes lines, words, reals
// and integers from them in an order the input chooses: every request gives
// a value or FileError, and what comes out keeps the reader's promises.

#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "document/file_error.h"
#include "document/word_reader.h"
#include "fuzz_support.h"

namespace {

constexpr int kMaxRequests = 256;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using orvex::fuzz::fail;
  using orvex::shell::FileError;
  using orvex::shell::TWordReader;
  FuzzedDataProvider input(data, size);
  // The requests come from the front of the input, the file from the rest.
  const std::string requests = input.ConsumeRandomLengthString(kMaxRequests);
  const std::string bytes = input.ConsumeRemainingBytesAsString();
  const std::string path = orvex::fuzz::write_scratch_file("words.txt", bytes);
  try {
    TWordReader reader(QString::fromStdString(path));
    for (const char request : requests) {
      try {
        switch (static_cast<unsigned char>(request) % 4) {
          case 0:
            reader.ReadLine();
            break;
          case 1: {
            const QString word = reader.NextWord();
            if (word.isEmpty() || word.contains(u' ') || word.contains(u'\t')) fail("a word is empty or holds a blank");
            break;
          }
          case 2:
            if (!std::isfinite(reader.ReadFloat())) fail("a real number is not finite");
            break;
          default:
            reader.ReadInteger();
            break;
        }
      } catch (const FileError& error) {
        if (error.Message().isEmpty()) fail("an error without a text");
      }
      if (reader.WordCount() < 0) fail("a negative word count");
    }
  } catch (const FileError&) {
    // A file that cannot be read at all.
  }
  return 0;
}
