#include "document/engine_launcher.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <clocale>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "common/engine_contract.h"
#include "common/pile_taper.h"
#include "components/number_text.h"
#include "document/atomic_save.h"
#include "document/document_context.h"
#include "document/dynamic_library.h"
#include "document/file_error.h"
#include "document/file_names.h"
#include "document/messages.h"
#include "document/notifier.h"
#include "document/plot_file.h"
#include "document/text_lines.h"

namespace orvex::shell {

namespace {

using EntryPoint = std::int32_t (*)(std::int32_t);

// The library of the run in progress (EngineLibrary); none between runs.
TDynamicLibrary* EngineLibrary = nullptr;

// Significant digits with which the project file holds the pile's reals
// (section, lengths, taper, options).
constexpr int kProjectFileDigits = 10;
// A perimeter above this makes the section noncircular for the engine.
constexpr double kNoncircularPerimeter = 1e-10;


// The engine's report texts that lead to the reason of a refused run.
constexpr char kCannotProceed[] = "*** ERROR - THE ANALYSIS CANNOT PROCEED.";
constexpr char kProfileRefusal[] = "COMPUTATION DOES NOT PROCEED BECAUSE THE DEEPEST SOIL PROFILE";
constexpr char kSegmentRefusal[] = "YOUR NUMBERS OF SEGMENT";
// A reason is a few lines; a report is read up to this size for it.
constexpr int kMaxReasonLines = 4;
constexpr qint64 kMaxReportBytes = 64 * 1024 * 1024;

// The numbers of the C library (which the engine uses for its files) are
// written and read with "." while the engine runs; the numeric locale of
// the process is put back afterwards.
class NumericLocaleGuard {
 public:
  NumericLocaleGuard() {
    const char* current = std::setlocale(LC_NUMERIC, nullptr);
    if (current != nullptr) previous_ = current;
    std::setlocale(LC_NUMERIC, "C");
  }
  NumericLocaleGuard(const NumericLocaleGuard&) = delete;
  NumericLocaleGuard& operator=(const NumericLocaleGuard&) = delete;
  ~NumericLocaleGuard() {
    if (previous_) std::setlocale(LC_NUMERIC, previous_->c_str());
  }

 private:
  std::optional<std::string> previous_;
};

// Makes a folder the current directory and returns to the previous one,
// kept open by a descriptor so that it is found again even when renamed.
class CurrentFolderGuard {
 public:
  explicit CurrentFolderGuard(const QString& folder) {
    previous_ = ::open(".", O_PATH | O_DIRECTORY | O_CLOEXEC);
    previous_path_ = QDir::currentPath();
    entered_ = ::chdir(QFile::encodeName(folder).constData()) == 0;
  }
  CurrentFolderGuard(const CurrentFolderGuard&) = delete;
  CurrentFolderGuard& operator=(const CurrentFolderGuard&) = delete;
  ~CurrentFolderGuard() {
    if (previous_ >= 0) {
      if (::fchdir(previous_) != 0) QDir::setCurrent(previous_path_);
      ::close(previous_);
    } else {
      QDir::setCurrent(previous_path_);
    }
  }
  bool Entered() const { return entered_; }

 private:
  int previous_ = -1;
  QString previous_path_;
  bool entered_ = false;
};

// Marks the run in progress for as long as it lasts.
class RunMark {
 public:
  explicit RunMark(TDynamicLibrary& library) { EngineLibrary = &library; }
  RunMark(const RunMark&) = delete;
  RunMark& operator=(const RunMark&) = delete;
  ~RunMark() { EngineLibrary = nullptr; }
};

// The hourglass while the engine runs.
class BusyCursor {
 public:
  explicit BusyCursor(Notifier& notifier) : notifier_(notifier) { notifier_.BusyCursor(); }
  BusyCursor(const BusyCursor&) = delete;
  BusyCursor& operator=(const BusyCursor&) = delete;
  ~BusyCursor() { notifier_.RestoreCursor(); }

 private:
  Notifier& notifier_;
};

// Removes a file when the scope ends.
class RemoveOnExit {
 public:
  explicit RemoveOnExit(QString path) : path_(std::move(path)) {}
  RemoveOnExit(const RemoveOnExit&) = delete;
  RemoveOnExit& operator=(const RemoveOnExit&) = delete;
  ~RemoveOnExit() { QFile::remove(path_); }

 private:
  QString path_;
};

// Identity of a file on disk: a report that the run did not rewrite still
// holds an earlier run's text, which must not be quoted as this run's reason.
struct FileIdentity {
  bool exists = false;
  dev_t device = 0;
  ino_t inode = 0;
  std::int64_t size = 0;
  std::int64_t modified_seconds = 0;
  std::int64_t modified_nanoseconds = 0;

  friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

FileIdentity IdentityOf(const QString& path) {
  struct stat info;
  FileIdentity identity;
  if (::stat(QFile::encodeName(path).constData(), &info) != 0) return identity;
  identity.exists = true;
  identity.device = info.st_dev;
  identity.inode = info.st_ino;
  identity.size = info.st_size;
  identity.modified_seconds = info.st_mtim.tv_sec;
  identity.modified_nanoseconds = info.st_mtim.tv_nsec;
  return identity;
}

QStringList ReasonOfRun(const QString& report, const FileIdentity& before) {
  const FileIdentity after = IdentityOf(report);
  if (!after.exists || after == before) return {};
  QFile file(report);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return RefusalReason(QString::fromLocal8Bit(file.read(kMaxReportBytes)));
}

void CheckEnginePath(const QString& path) {
  const QByteArray bytes = QFile::encodeName(path);
  const bool fits = !bytes.isEmpty() && bytes.size() <= orvex::kMaxPathLength && !bytes.contains('\n') &&
                    !bytes.contains('\r') && bytes.back() != ' ' && bytes.back() != '\t';
  if (!fits) throw FileError(messages::ErrorWritingFileNames());
}

}  // namespace

bool ValidateRun(const ProjectFields& project, Notifier& notifier) {
  // The engine computes a taper for every pile type and method, so the
  // check holds whenever there is a taper; it takes the values as the
  // project file holds them, which is what the engine reads.
  const auto as_written = [](long double value) { return FormatGeneral(value, kProjectFileDigits).toDouble(); };
  const double angle = as_written(project.TaperAngle);
  if (!(angle > 0)) return true;
  const double per_length_unit = project.UnitSystem == 2 ? 1000.0 : 12.0;  // mm or in per m or ft
  // A noncircular section is computed with the diameter of its perimeter.
  const double perimeter = project.Circular ? 0.0 : as_written(project.Perimeter);
  const double diameter =
      (perimeter > kNoncircularPerimeter ? perimeter / kPiToFourDecimals : as_written(project.OuterDiameter)) /
      per_length_unit;
  // The whole pile length, stick-up included: at least as deep as the
  // engine's deepest node, so that a project that passes here runs there.
  const double depth = deepest_node_depth(as_written(project.TotalLength), as_written(project.Increment));
  if (taper_admissible(diameter, depth, angle)) return true;
  const double largest = largest_admissible_taper_angle(diameter, depth);
  notifier.Warning(messages::TaperAngleTooLarge(QString::number(largest, 'f', 3)));
  return false;
}

QByteArray RunControlText(const QString& project_path) {
  const QStringList paths = {project_path, ChangeFileExt(project_path, QLatin1String(kReportExtension)),
                             ChangeFileExt(project_path, QLatin1String(kPlotExtension)),
                             ChangeFileExt(project_path, QLatin1String(kCptExtension))};
  for (const QString& path : paths) CheckEnginePath(path);
  TextLines out;
  out.Line(QLatin1String(orvex::kProgramVersion));
  // Identification lines: read and not used by the engine.
  out.Line(QStringLiteral("ORVEX6"));
  out.Line(QStringLiteral("Analysis of a driven pile under axial load"));
  out.Line(QStringLiteral("0"));
  for (const QString& path : paths) out.Line(path);
  // The engine opens the paths as they are spelled in the file system.
  return QFile::encodeName(out.Text());
}

QStringList RefusalReason(const QString& report_text) {
  QStringList lines = report_text.split(u'\n');
  for (QString& line : lines) {
    if (line.endsWith(u'\r')) line.chop(1);
  }
  // Non-empty lines from `first`, at most `count`, up to the next empty line.
  const auto take = [&lines](qsizetype first, int count) {
    QStringList reason;
    for (qsizetype i = first; i < lines.size() && reason.size() < count; ++i) {
      const QString text = lines[i].trimmed();
      if (text.isEmpty()) break;
      reason.append(text);
    }
    return reason;
  };
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const QString& line = lines[i];
    if (line.contains(QLatin1String(kCannotProceed))) {
      qsizetype next = i + 1;
      while (next < lines.size() && lines[next].trimmed().isEmpty()) ++next;
      return take(next, kMaxReasonLines);
    }
    if (line.contains(QLatin1String(kProfileRefusal))) return take(i, 2);
    if (line.contains(QLatin1String(kSegmentRefusal))) return take(i, 3);
  }
  return {};
}

EngineLauncher::EngineLauncher(DocumentContext& context, Notifier& notifier)
    : context_(context), notifier_(notifier) {}

QString EngineLauncher::LibraryFolder() const {
  return library_folder_.isEmpty() ? ProgramFolder() : library_folder_;
}

bool EngineLauncher::RunInProgress() { return EngineLibrary != nullptr; }

RunOutcome EngineLauncher::CompRunClick(const SaveCommand& save) {
  SaveResult saved = SaveResult::Failed;
  try {
    saved = save();
  } catch (const FileError&) {
    saved = SaveResult::Failed;
  }
  if (saved == SaveResult::Failed) {
    notifier_.Message(messages::ErrorDuringSaving());
    return RunOutcome::NotStarted;
  }
  if (saved == SaveResult::Cancelled) return RunOutcome::NotStarted;
  TProgramData& project = context_.ProjectData();
  if (project.FileName == kNewProjectFileName) return RunOutcome::NotStarted;
  if (!ValidateRun(project, notifier_)) return RunOutcome::NotStarted;
  if (RunInProgress()) {
    notifier_.Information(messages::AttemptToReinitializeDll());
    return RunOutcome::NotStarted;
  }

  // Absolute before the current directory changes.
  const QString project_path = QFileInfo(project.FileName).absoluteFilePath();
  const QString report_path = ChangeFileExt(project_path, QLatin1String(kReportExtension));
  const QString plot_path = ChangeFileExt(project_path, QLatin1String(kPlotExtension));

  TDynamicLibrary library;
  const RunMark mark(library);
  const NumericLocaleGuard numeric_locale;

  // names.dat goes into a folder of this run only: the program folder may be
  // read-only, and two shells must not share one.
  QTemporaryDir run_folder;
  if (!run_folder.isValid()) {
    notifier_.Message(messages::ErrorWritingFileNames());
    return RunOutcome::NotStarted;
  }
  const QString run_control = run_folder.filePath(QLatin1String(kRunControlFile));
  const RemoveOnExit remove_run_control(run_control);
  try {
    SaveFileAtomically(run_control, RunControlText(project_path));
  } catch (const FileError&) {
    notifier_.Message(messages::ErrorWritingFileNames());
    return RunOutcome::NotStarted;
  }
  const CurrentFolderGuard current_folder(run_folder.path());
  if (!current_folder.Entered()) {
    notifier_.Message(messages::ErrorWritingFileNames());
    return RunOutcome::NotStarted;
  }

  EntryPoint entry = nullptr;
  try {
    library.SetLibraryName(QDir(LibraryFolder()).filePath(QLatin1String(kLibraryFile)));
    library.Load();
    entry = reinterpret_cast<EntryPoint>(library.GetProc(kEntryPoint));
  } catch (const EDLLError&) {
    entry = nullptr;
  }
  if (entry == nullptr) {
    notifier_.Information(messages::AttemptToInitializeDllFailed());
    return RunOutcome::LibraryFailed;
  }

  const FileIdentity report_before = IdentityOf(report_path);
  std::int32_t status = 0;
  {
    const BusyCursor busy(notifier_);
    status = entry(kAnalysisRequest);
  }

  if (status != 0) {
    // The plot data file holds nothing of this run: the results of an
    // earlier one must not stay on show.
    context_.SetPlotsLoaded(false);
    const QStringList reason = ReasonOfRun(report_path, report_before);
    notifier_.Information(reason.isEmpty() ? messages::AnalysisRefusedWithoutReason()
                                           : messages::AnalysisRefused(reason));
    return RunOutcome::Refused;
  }

  notifier_.Information(messages::ComputationsCompleted());
  if (QFileInfo::exists(plot_path)) {
    const bool loaded = ReadPlotFile(context_, plot_path, true, notifier_);
    context_.SetPlotsLoaded(loaded);
    if (loaded) {
      try {
        project.WriteGrlweapFile();
      } catch (const FileError& error) {
        notifier_.Message(error.Message());
      }
    }
  }
  return RunOutcome::Completed;
}

}  // namespace orvex::shell
