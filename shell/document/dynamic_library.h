#pragma once

#include <stdexcept>

#include <QString>

namespace orvex::shell {

// Loading the engine library failed; the text says why.
class EDLLError : public std::runtime_error {
 public:
  explicit EDLLError(const QString& message) : std::runtime_error(message.toStdString()), message_(message) {}
  const QString& Message() const { return message_; }

 private:
  QString message_;
};

// The library was found but could not be loaded or initialised.
class EInitError : public EDLLError {
 public:
  using EDLLError::EDLLError;
};

// The library, or a library it needs, is not there.
class EFileNotFoundError : public EDLLError {
 public:
  using EDLLError::EDLLError;
};

// An export was asked of a library that is not loaded.
class EDLLNotOpenError : public EDLLError {
 public:
  using EDLLError::EDLLError;
};

// A shared library loaded at run time, as the shell binds the engine for
// one analysis: load, resolve an export by name, unload.
class TDynamicLibrary {
 public:
  TDynamicLibrary() = default;
  TDynamicLibrary(const TDynamicLibrary&) = delete;
  TDynamicLibrary& operator=(const TDynamicLibrary&) = delete;
  ~TDynamicLibrary() { Unload(); }

  const QString& LibraryName() const { return library_name_; }
  // Unloads a loaded library, then takes the new path.
  void SetLibraryName(const QString& path);

  // Loads the library unless one is loaded. EFileNotFoundError ("Library
  // could not be located") when the file, or a library it needs, does not
  // exist; EInitError ("Library failed to properly initialize") when it
  // cannot be loaded otherwise. Both carry the system's reason on a second
  // line where there is one.
  void Load();
  // The address of an export, none when the library has no such export;
  // EDLLNotOpenError ("Library is not open") when nothing is loaded.
  void* GetProc(const char* name) const;
  bool Loaded() const { return handle_ != nullptr; }
  void Unload();

 private:
  QString library_name_;
  void* handle_ = nullptr;
};

}  // namespace orvex::shell
