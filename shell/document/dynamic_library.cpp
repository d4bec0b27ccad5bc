/*
 * Wraps dlopen, dlsym and dlclose for one library path, turning load failures into the EDLLError
 * subclasses with dlerror's text on a second line.
 */
#include "document/dynamic_library.h"

#include <dlfcn.h>

#include <QFile>
#include <QFileInfo>

#include "document/messages.h"

namespace orvex::shell {

void TDynamicLibrary::SetLibraryName(const QString& path) {
  // Unloading first means the handle never outlives the name it was opened from.
  Unload();
  library_name_ = path;
}

void TDynamicLibrary::Load() {
  if (Loaded()) return;
  if (!QFileInfo(library_name_).isFile()) throw EFileNotFoundError(messages::LibraryNotLocated());
  // Clears any stale dlerror state, so the text read after a failed dlopen belongs to this call.
  dlerror();
  handle_ = dlopen(QFile::encodeName(library_name_).constData(), RTLD_NOW | RTLD_LOCAL);
  if (handle_ != nullptr) return;
  const char* error = dlerror();
  const QString reason = error != nullptr ? QString::fromLocal8Bit(error) : QString();
  // The library itself is there: a missing file now is one it needs.
  if (reason.contains(QLatin1String("No such file or directory"))) {
    throw EFileNotFoundError(messages::LibraryNotLocated() + u'\r' + reason);
  }
  throw EInitError(reason.isEmpty() ? messages::LibraryFailedToInitialize()
                                    : messages::LibraryFailedToInitialize() + u'\r' + reason);
}

void* TDynamicLibrary::GetProc(const char* name) const {
  if (!Loaded()) throw EDLLNotOpenError(messages::LibraryNotOpen());
  return dlsym(handle_, name);
}

void TDynamicLibrary::Unload() {
  if (handle_ == nullptr) return;
  dlclose(handle_);
  handle_ = nullptr;
}

}  // namespace orvex::shell
