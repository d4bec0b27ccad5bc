#pragma once

#include <functional>

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "common/engine_contract.h"
#include "document/program_data.h"

namespace orvex::shell {

class DocumentContext;
class Notifier;

// What the main window's Save command did for the run command.
enum class SaveResult {
  Saved,      // the project is on disk under FileName
  Cancelled,  // the user cancelled Save As: stop without a message
  Failed,     // writing failed: the run command says so
};

// How a Run Analysis command ended.
enum class RunOutcome {
  NotStarted,     // not saved, never named, the taper check, a run in progress, names.dat
  LibraryFailed,  // the engine library could not be loaded or has no entry point
  Refused,        // the engine returned a status other than 0; no results were loaded
  Completed,      // the engine completed; the plot data file was read when it exists
};

// The Run Analysis command without its window (CompRunClick): saves the
// project through the window's Save command, checks it, writes the
// run-control file names.dat in a private temporary folder, loads the
// engine library ORVEX2014_DLL.so from the program folder, calls its entry
// point once with request 6 while that folder is the current directory and
// the numbers of the C library use "." (LC_NUMERIC "C"), then reads the
// results back and writes the GRLWeap data file. The library is unloaded,
// names.dat and its folder removed, and the current directory and the
// numeric locale restored on every way out, exceptions included.
//
// Afterwards the window updates its result commands (ResultsAvailable) and
// closes its child windows.
class EngineLauncher {
 public:
  using SaveCommand = std::function<SaveResult()>;

  static constexpr char kLibraryFile[] = "ORVEX2014_DLL.so";
  static constexpr char kEntryPoint[] = "_IORVEX";
  static constexpr char kRunControlFile[] = "names.dat";
  static constexpr int kAnalysisRequest = orvex::kAnalysisRequest;

  EngineLauncher(DocumentContext& context, Notifier& notifier);

  // The folder of the engine library; the program's folder unless set.
  QString LibraryFolder() const;
  void SetLibraryFolder(const QString& folder) { library_folder_ = folder; }

  RunOutcome CompRunClick(const SaveCommand& save);

  // Whether an analysis is running in this process (the engine's state
  // exists once per loaded library, so two runs must never overlap).
  static bool RunInProgress();

 private:
  DocumentContext& context_;
  Notifier& notifier_;
  QString library_folder_;
};

// The taper check before a run, the engine's own rule: a pile with a
// positive taper angle must keep a diameter above 0 down to its deepest
// node (the engine applies the taper to every pile type and method);
// otherwise a warning gives the largest angle and the result is false.
bool ValidateRun(const ProjectFields& project, Notifier& notifier);

// The eight lines of names.dat for a project file (an absolute path).
// FileError when a path cannot stand on one line of it as the engine reads
// it (a line break, blanks at its end, or more than 4096 bytes).
QByteArray RunControlText(const QString& project_path);

// The reason the engine wrote into a report for a run it did not complete:
// the lines after "*** ERROR - THE ANALYSIS CANNOT PROCEED." or the lines of
// its refusal (profile too shallow, too many segments), trimmed; empty when
// the report holds none.
QStringList RefusalReason(const QString& report_text);

}  // namespace orvex::shell
