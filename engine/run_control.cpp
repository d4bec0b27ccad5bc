/*
 * Runs one analysis: the file names come from the caller's RunFiles or from the run-control file
 * names.dat (with console prompts as a fallback), a fresh EngineRun is allocated, and Analysis
 * opens the report, reads the project and optional CPT input, refuses a profile that is too
 * shallow or too many segments, then hands the project to the capacity and load–settlement stages.
 * Every message is written as a ReportWriter layout to the console, the report or both. Input
 * failures give kStatusBadInput, refusals after reading give kStatusRefused, and a finished run
 * gives kStatusCompleted.
 */
#include "run_control.h"

#include <sys/stat.h>

#include <cctype>
#include <cstdarg>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>

#include "capacity_driver.h"
#include "engine_run.h"
#include "input_error.h"
#include "path_parts.h"
#include "report_header.h"
#include "report_writer.h"
#include "unit_labels.h"

namespace orvex {

namespace {

// A relative name, so it is looked up in the working directory.
constexpr const char* kRunControlFile = "names.dat";

// Closes a C stream when it goes out of scope.
class InputFile {
 public:
  InputFile() = default;
  InputFile(const InputFile&) = delete;
  InputFile& operator=(const InputFile&) = delete;
  ~InputFile() { close(); }
  // A directory is turned away with errno set to EISDIR, because fopen may open a directory for
  // reading and only the later reads fail; upper_reason then reports it like any other open
  // failure.
  bool open(const char* path) {
    close();
    struct stat info;
    if (::stat(path, &info) == 0 && S_ISDIR(info.st_mode)) {
      errno = EISDIR;
      return false;
    }
    file_ = std::fopen(path, "r");
    return file_ != nullptr;
  }
  void close() {
    if (file_ != nullptr) std::fclose(file_);
    file_ = nullptr;
  }
  std::FILE* get() const { return file_; }

 private:
  std::FILE* file_ = nullptr;
};

// The reason of the last failed system call, upper case as the report is.
const char* upper_reason(char* buffer, std::size_t size) {
  // errno is read here, so this must run before any other call can change it; snprintf truncates a
  // longer reason to the buffer.
  std::snprintf(buffer, size, "%s", std::strerror(errno));
  for (char* p = buffer; *p != '\0'; ++p) *p = static_cast<char>(std::toupper(static_cast<unsigned char>(*p)));
  return buffer;
}

// Empty names never match, so an absent CPT name clashes with nothing. Equal text matches without
// stat, which covers a report that does not exist yet; otherwise device and inode decide, and a
// failed stat means not the same.
bool same_file(const char* a, const char* b) {
  if (a[0] == '\0' || b[0] == '\0') return false;
  if (std::strcmp(a, b) == 0) return true;
  struct stat sa;
  struct stat sb;
  return ::stat(a, &sa) == 0 && ::stat(b, &sb) == 0 && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

// Trailing blanks are dropped; `out` must hold the trimmed path and its terminating zero.
void copy_path(char* out, std::string_view path) {
  path = trim_right(path);
  std::memcpy(out, path.data(), path.size());
  out[path.size()] = '\0';
}

// One analysis run from the opened report to the closed files.
class Analysis {
 public:
  Analysis(EngineRun& run, Console& console, LocalClock clock)
      : run_(run), files_(run.files), console_out_(console), clock_(clock) {}

  // The clash check comes before any file is opened, so the report or plot file can never be
  // created over an input file.
  int execute() {
    write_banner(console_out_, std::string_view(files_.version, 12));
    if (same_file(files_.report, files_.project) || same_file(files_.report, files_.cpt) ||
        same_file(files_.plot, files_.project) || same_file(files_.plot, files_.cpt) ||
        same_file(files_.report, files_.plot)) {
      console_out_.write("/,1X,'*** ERROR - THE REPORT AND THE PLOT DATA FILE MUST BE FILES OF THEIR OWN.'");
      return kStatusBadInput;
    }
    if (!run_.report_file.open(files_.report)) {
      char reason[256];
      console_out_.write("/,1X,'*** ERROR - THE REPORT FILE CANNOT BE WRITTEN: ',A,/,1X,A",
                         {files_.report, upper_reason(reason, sizeof reason)});
      return kStatusBadInput;
    }
    ReportWriter report(run_.report_file.sink());
    // report_ points at this local writer; fail and analyse use it, so they are valid only inside
    // this call.
    report_ = &report;
    write_banner(report, std::string_view(files_.version, 12));
    write_file_locations(report, files_.project, files_.report, files_.plot);
    write_date_line(report, clock_());

    int status = analyse();

    // plot_open_ is true only once analyse has opened the plot file. The plot is committed before
    // the report, so a failure here still reaches the report through fail.
    if (plot_open_ && !run_.plot_file.commit()) {
      status = fail("THE PLOT DATA FILE CANNOT BE WRITTEN: %s", files_.plot);
    }
    // A report that cannot be committed can only be announced on the console.
    if (!run_.report_file.commit()) {
      console_out_.write("/,1X,'*** ERROR - THE REPORT FILE CANNOT BE WRITTEN: ',A", {files_.report});
      status = kStatusBadInput;
    }
    return status;
  }

 private:
  // The message is cut to 1400 bytes, written as one A field to both report and console, and the
  // bad-input status is returned so callers can write `return fail(...)`.
  __attribute__((format(printf, 2, 3))) int fail(const char* format, ...) {
    char message[1400];
    va_list args;
    va_start(args, format);
    std::vsnprintf(message, sizeof message, format, args);
    va_end(args);
    constexpr const char* kLayout = "/,/,1X,'*** ERROR - THE ANALYSIS CANNOT PROCEED.',/,1X,A";
    report_->write(kLayout, {message});
    console_out_.write(kLayout, {message});
    return kStatusBadInput;
  }

  int analyse() {
    char reason[256];
    InputFile project_file;
    if (!project_file.open(files_.project)) {
      return fail("THE PROJECT INPUT FILE %s CANNOT BE READ: %s", files_.project,
                  upper_reason(reason, sizeof reason));
    }
    // The plot file is opened before the CPT file is checked, so a missing CPT file still leaves
    // an opened plot file, which execute commits.
    if (!run_.plot_file.open(files_.plot)) {
      return fail("THE PLOT DATA FILE %s CANNOT BE WRITTEN: %s", files_.plot, upper_reason(reason, sizeof reason));
    }
    plot_open_ = true;
    InputFile cpt_file;
    // An empty CPT name skips the CPT data; cpt_file then stays closed.
    if (files_.cpt[0] != '\0' && !cpt_file.open(files_.cpt)) {
      return fail("THE CPT DATA FILE %s CANNOT BE READ: %s", files_.cpt, upper_reason(reason, sizeof reason));
    }

    ProjectInput& project = run_.project;
    try {
      read_project_input(project_file.get(), files_.project, project);
      project_file.close();
      if (cpt_file.get() != nullptr) read_cpt_data(cpt_file.get(), files_.cpt, run_.cpt);
      cpt_file.close();
    } catch (const InputError& error) {
      // Any InputError from either reader ends the run with its message as the error text.
      return fail("%s", error.message());
    }

    const UnitLabels& labels = unit_labels(project.units);
    const double required = project.required_soil_depth();
    // The shell writes the profile bottom with 8 significant digits and the
    // pile's lengths with 10: a profile as deep as required in the digits
    // written is deep enough.
    const double tolerance = kDepthRelativeTolerance * (required > 1.0 ? required : 1.0);
    // The reader has matched the last soil point to the profile bottom, so
    // one comparison decides the console's warning and the report's refusal.
    if (project.profile_bottom_depth < required - tolerance) {
      console_out_.write(
          "/,/,/,10X,'COMPUTATION DOES NOT PROCEED BECAUSE NO SOIL INFORMATION',/,"
          "10X,'WAS PROVIDED AT THE DEPTH ',F10.2,1X,A3,/,"
          "10X,'PLEASE NOTE THAT SOIL SHOULD EXTEND AT LEAST THE ',/,"
          "10X,' PILE LENGTH PLUS TWO PILE DIAMETERS'",
          {required, labels.length});
      report_->write(
          "/,/,10X,'COMPUTATION DOES NOT PROCEED BECAUSE THE DEEPEST SOIL PROFILE ',F7.2,1X,A3,/,"
          "10X,'IS LESS THAN PILE EMBEDDED LENGTH PLUS TWO TIMES THE PILE DIAMETER ',F10.2,1X,A3",
          {project.profile_bottom_depth, labels.length, required, labels.length});
      return kStatusRefused;
    }

    console_out_.write("/,/,9X,'COMPUTATION IS PROCEEDING........'");
    write_input_echo(*report_, project);

    write_results_heading(*report_);
    // The count is compared as a long long, so the cast to int below is in range once the limit
    // check passes; a count above 9999 shows as asterisks in the I4 field.
    const long long segments = segment_count(project);
    if (segments > kMaxSegments) {
      constexpr const char* kLayout =
          "/,/,1X,'YOUR NUMBERS OF SEGMENT ',I4,' IS LARGER THAN',/,"
          "1X,'DEFAULT VALUE 500. YOU MIGHT WANT TO CHANGE THE LENGTH OF ',/,"
          "1X,'SEGMENT OR CONSULT QUENDO, INC. FOR CHANGING THE DEFAULT VALUE'";
      console_out_.write(kLayout, {segments});
      report_->write(kLayout, {segments});
      return kStatusRefused;
    }

    snap_layers(project);
    ReportWriter plot(run_.plot_file.sink());
    CapacityRun capacity{project, run_.cpt, run_.soil, run_.workspaces, run_.settlement};
    run_capacity_driver(capacity, static_cast<int>(segments), *report_, plot);
    run_load_settlement(project, run_.settlement, run_.load_settlement, *report_, plot);
    return kStatusCompleted;
  }

  EngineRun& run_;
  const RunFiles& files_;
  ReportWriter console_out_;
  LocalClock clock_;
  ReportWriter* report_ = nullptr;
  bool plot_open_ = false;
};

// Reads names.dat; false (after a console message) when the run cannot go on.
bool read_run_control(RunFiles& files, Console& console) {
  ReportWriter out(console);
  InputFile names;
  if (!names.open(kRunControlFile)) {
    out.write("/,1X,'*** ERROR - THE RUN-CONTROL FILE names.dat CANNOT BE READ.'");
    return false;
  }
  char line[kMaxPathLength + 2];
  bool too_long = false;
  for (int number = 1; number <= 4; ++number) {
    // too_long is checked only for the path lines; a long header line is simply cut.
    if (!read_stream_line(names.get(), line, sizeof line, &too_long)) {
      out.write("/,1X,'*** ERROR - THE RUN-CONTROL FILE names.dat ENDS BEFORE LINE ',I1,'.'", {number});
      return false;
    }
    if (number == 1) {
      format_text(files.version, 12, line);
    } else if (number == 4) {
      // The identification number is read and not used.
      char* end = nullptr;
      errno = 0;
      // Trailing blanks, tabs and commas are allowed after the number: "42, " passes, while "4x",
      // an empty line or a value outside int is refused.
      const long value = std::strtol(line, &end, 10);
      while (end != nullptr && (*end == ' ' || *end == '\t' || *end == ',')) ++end;
      if (end == line || end == nullptr || *end != '\0' || errno == ERANGE || value != static_cast<int>(value)) {
        out.write("/,1X,'*** ERROR - LINE 4 OF THE RUN-CONTROL FILE names.dat MUST HOLD AN INTEGER.'");
        return false;
      }
    }
  }
  char* paths[] = {files.project, files.report, files.plot, files.cpt};
  for (int i = 0; i < 4; ++i) {
    if (!read_stream_line(names.get(), line, sizeof line, &too_long)) {
      // An incomplete run-control file: ask for the names on the console.
      constexpr const char* kPrompts[] = {"ENTER A FILE NAME FOR YOUR INPUT FILE.",
                                          "ENTER A FILE NAME FOR YOUR OUTPUT FILE.",
                                          "ENTER A FILE NAME FOR YOUR GRAPHIC DATA FILE."};
      // The prompts replace any paths already read from the file. When the missing line is one of
      // the first three path lines, the CPT name is cleared and the run goes on without CPT data.
      for (int p = 0; p < 3; ++p) {
        out.write("/,/,7X,A,/,' ENTER >'", {kPrompts[p]});
        if (!console.read_line(line, sizeof line)) {
          out.write("/,1X,'*** ERROR - NO FILE NAME WAS ENTERED; THE RUN STOPS.'");
          return false;
        }
        copy_path(paths[p], line);
      }
      if (i < 3) files.cpt[0] = '\0';
      return true;
    }
    if (too_long) {
      // i + 5 gives the line number in the file, 5 to 8, which fits I1.
      out.write("/,1X,'*** ERROR - LINE ',I1,' OF THE RUN-CONTROL FILE names.dat HOLDS A PATH LONGER THAN ',I4,"
                "' CHARACTERS.'",
                {i + 5, kMaxPathLength});
      return false;
    }
    copy_path(paths[i], line);
  }
  return true;
}

}  // namespace

RunFiles::RunFiles() { format_text(version, 12, kProgramVersion); }

std::tm system_local_time() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  // If localtime_r fails, the zeroed value is returned.
  localtime_r(&now, &local);
  return local;
}

namespace {

// Creates the run state and runs the analysis with the files that `load`
// puts into it; false from `load` ends the run with status 2.
template <typename LoadFiles>
int run_with_fresh_state(Console& console, LocalClock clock, LoadFiles load) {
  // Each call gets its own heap EngineRun. Allocation failure is reported on the console, and any
  // exception escaping the analysis becomes kStatusBadInput.
  try {
    std::unique_ptr<EngineRun> run(new (std::nothrow) EngineRun);
    if (!run) {
      ReportWriter(console).write("/,1X,'*** ERROR - NOT ENOUGH MEMORY FOR THE ANALYSIS.'");
      return kStatusBadInput;
    }
    if (!load(run->files)) return kStatusBadInput;
    return Analysis(*run, console, clock).execute();
  } catch (...) {
    return kStatusBadInput;
  }
}

}  // namespace

int run_analysis(const RunFiles& files, Console& console, LocalClock clock) {
  // The caller's names are copied into the fresh state; loading never fails here.
  return run_with_fresh_state(console, clock, [&](RunFiles& into) {
    into = files;
    return true;
  });
}

int run_request(int request_code, Console& console, LocalClock clock) {
  // Any other request code is refused before names.dat is read.
  if (request_code != kAnalysisRequest) return kStatusRefused;
  return run_with_fresh_state(console, clock, [&](RunFiles& into) { return read_run_control(into, console); });
}

}  // namespace orvex
