// Loads arbitrary project files in both formats. A file either loads or
// gives FileError; a project that loads and can be saved is saved, loaded
// again and saved again, and both saves must be the same file: load, save,
// load gives the same document.

#include <cstdint>
#include <string_view>

#include <QByteArray>
#include <QString>

#include "document/document_context.h"
#include "document/file_error.h"
#include "document/project_file.h"
#include "fuzz_support.h"

namespace {

using orvex::shell::DocumentContext;
using orvex::shell::FileError;
using orvex::shell::ProjectFileContents;

// What saving the project read from `path` writes, or an empty array when
// the project cannot be saved.
QByteArray load_and_save(const std::string& path, bool current_format, DocumentContext& context) {
  ProjectFileContents contents = orvex::shell::ReadProjectFile(QString::fromStdString(path), current_format);
  orvex::shell::ApplyProjectFile(contents, context.Tables());
  context.Tables().EnsureMinimumRows();
  if (!orvex::shell::SaveProblem(contents.fields, context.Tables()).isEmpty()) return {};
  orvex::shell::PrepareForSave(contents.fields, context.Tables());
  return orvex::shell::ProjectFileText(contents.fields, context.Tables());
}

void round_trip(std::string_view bytes, bool current_format) {
  QByteArray first;
  {
    DocumentContext context;
    try {
      first = load_and_save(orvex::fuzz::write_scratch_file("project.or6d", bytes), current_format, context);
    } catch (const FileError&) {
      return;
    }
  }
  if (first.isEmpty()) return;
  DocumentContext context;
  QByteArray second;
  try {
    // What the shell saved it always reads, in the current format.
    second = load_and_save(orvex::fuzz::write_scratch_file("saved.or6d", std::string_view(first.constData(),
                                                                                          first.size())),
                           true, context);
  } catch (const FileError&) {
    orvex::fuzz::fail("a saved project cannot be loaded again");
  }
  if (second != first) orvex::fuzz::fail("load, save, load, save does not give the same file");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  round_trip(bytes, true);
  round_trip(bytes, false);
  return 0;
}
