/*
 * Tests EngineLauncher::CompRunClick and the helpers ValidateRun, RunControlText and
 * RefusalReason. The fixture points the launcher at the library in ORVEX_FAKE_ENGINE_DIR, steered
 * by environment variables. LOG names a file where it records its working folder, numeric locale,
 * a formatted number and the names.dat it read; STATUS sets the status it returns; REPORT sets its
 * report text; PLOT names a plot data file for its results. Record parses that log.
 * ExpectProcessStateRestored checks that the locale, the current folder and the in-progress flag
 * are back after every run, whatever its outcome.
 */
#include "document/engine_launcher.h"

#include <clocale>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include <QDir>
#include <QFileInfo>

#include "document/file_error.h"
#include "document/plot_file.h"
#include "document_test_support.h"

namespace orvex::shell {
namespace {

using test::ReadBytes;
using test::RecordingNotifier;
using test::WriteBytes;

// The single box a completed run shows.
const QString kCompleted =
    QStringLiteral("Computations are completed. Please, check output file for results or error messages.");

// A plot data file for a project that selects API RP-2A only: two rows, no
// t-z curves.
QByteArray ApiPlotFile() {
  // A header line, then two rows: the second puts depth 5.00 and 1.5 into pltSkin point 1 as X
  // 1.5, Y 5. Then come a count of 0, then 18 three-number rows and 9 four-number rows.
  QByteArray text = "           1           2           1           4\n"
                    "     0.00       0.0       0.0        0.0      0.000\n"
                    "     5.00       1.5       2.5        4.0      0.100\n"
                    "           0\n";
  for (int i = 0; i < 18; ++i) text += "   0.500E+01   0.100E+02   0.100E-02\n";
  for (int i = 1; i <= 9; ++i) text += "       0.1000E+02      0.1000E-01      0.5000E+01      0.5000E-02\n";
  return text;
}

// What the stand-in engine recorded of its call.
struct EngineRecord {
  // Stays false when the log file is missing, which means the engine entry point was never
  // reached.
  bool called = false;
  QString cwd;
  QString numeric;
  QString number;
  QStringList names;
};

class EngineLauncherTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder.isValid());
    log = folder.filePath(QStringLiteral("engine.log"));
    // The log goes into this test's own folder, so Record never sees an earlier test's call. The
    // other variables are cleared so each test starts from the engine's default behaviour.
    setenv("ORVEX_FAKE_ENGINE_LOG", log.toLocal8Bit().constData(), 1);
    unsetenv("ORVEX_FAKE_ENGINE_STATUS");
    unsetenv("ORVEX_FAKE_ENGINE_REPORT");
    unsetenv("ORVEX_FAKE_ENGINE_PLOT");
    // The prior locale is kept for TearDown, then C.UTF-8 is set, which is the value
    // ExpectProcessStateRestored expects after a run. The assertion stops the test if the system
    // lacks that locale.
    previous_numeric = std::setlocale(LC_NUMERIC, nullptr);
    ASSERT_NE(std::setlocale(LC_NUMERIC, "C.UTF-8"), nullptr);
    // Kept so TearDown can return to it and so each run can be checked to leave the current folder
    // unchanged.
    previous_folder = QDir::currentPath();
    project = folder.filePath(QStringLiteral("pile.or6d"));
    context.ProjectData().FileName = project;
    launcher.SetLibraryFolder(QStringLiteral(ORVEX_FAKE_ENGINE_DIR));
  }
  void TearDown() override {
    unsetenv("ORVEX_FAKE_ENGINE_LOG");
    unsetenv("ORVEX_FAKE_ENGINE_STATUS");
    unsetenv("ORVEX_FAKE_ENGINE_REPORT");
    unsetenv("ORVEX_FAKE_ENGINE_PLOT");
    std::setlocale(LC_NUMERIC, previous_numeric.c_str());
    QDir::setCurrent(previous_folder);
  }

  // Saves through TProgramData before reporting success, so a project file exists under the name
  // the engine is given.
  RunOutcome Run() {
    return launcher.CompRunClick([this] {
      context.ProjectData().SaveProject();
      return SaveResult::Saved;
    });
  }

  EngineRecord Record() const {
    EngineRecord record;
    const QByteArray text = ReadBytes(log);
    if (text == "(missing)") return record;
    record.called = true;
    // The log holds key=value lines up to a "names:" line, then the names.dat text; mid(names + 7)
    // skips the 7 characters of "names:\n", and the rest is split on CRLF.
    const qsizetype names = text.indexOf("names:\n");
    for (const QByteArray& line : text.left(names).split('\n')) {
      if (line.startsWith("cwd=")) record.cwd = QString::fromLocal8Bit(line.mid(4));
      if (line.startsWith("numeric=")) record.numeric = QString::fromLatin1(line.mid(8));
      if (line.startsWith("number=")) record.number = QString::fromLatin1(line.mid(7));
    }
    record.names = QString::fromLocal8Bit(text.mid(names + 7)).split(QStringLiteral("\r\n"));
    return record;
  }

  // Called after runs of every outcome to show that CompRunClick undid its change of locale and
  // folder and cleared the run flag.
  void ExpectProcessStateRestored() const {
    EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C.UTF-8");
    EXPECT_EQ(QDir::currentPath(), previous_folder);
    EXPECT_FALSE(EngineLauncher::RunInProgress());
  }

  QTemporaryDir folder;
  QString log;
  QString project;
  std::string previous_numeric;
  QString previous_folder;
  DocumentContext context;
  RecordingNotifier notifier;
  // Declared after context and notifier, which it refers to, because members are constructed in
  // declaration order.
  EngineLauncher launcher{context, notifier};
};

TEST_F(EngineLauncherTest, CompletedRunReadsTheResults) {
  const QString plot_source = folder.filePath(QStringLiteral("source.or6p"));
  WriteBytes(plot_source, ApiPlotFile());
  setenv("ORVEX_FAKE_ENGINE_PLOT", plot_source.toLocal8Bit().constData(), 1);

  // The plot file named by PLOT supplies the results that are read back below.
  EXPECT_EQ(Run(), RunOutcome::Completed);
  const EngineRecord record = Record();
  ASSERT_TRUE(record.called);
  // names.dat lay in a folder of the run's own, the current directory during
  // the call, which is gone afterwards; numbers were written with ".".
  EXPECT_NE(record.cwd, previous_folder);
  // The engine ran in a folder distinct from the starting folder, the library folder and the
  // project folder.
  EXPECT_NE(record.cwd, QStringLiteral(ORVEX_FAKE_ENGINE_DIR));
  EXPECT_NE(record.cwd, folder.path());
  EXPECT_FALSE(QFileInfo::exists(record.cwd));
  // During the call the numeric locale was "C", so 2.5 was written with a point whatever locale
  // the process had.
  EXPECT_EQ(record.numeric, "C");
  EXPECT_EQ(record.number, "2.5");
  // Eight CRLF-ended lines, with the trailing empty item coming from the final CRLF. The project
  // appears as a full path, and the report, plot and CPT names share its base with .or6o, .or6p
  // and .cpt.
  EXPECT_EQ(record.names, QStringList({"2014.6.7", "ORVEX6", "Analysis of a driven pile under axial load", "0", project,
                                       folder.filePath(QStringLiteral("pile.or6o")),
                                       folder.filePath(QStringLiteral("pile.or6p")),
                                       folder.filePath(QStringLiteral("pile.cpt")), ""}));
  ExpectProcessStateRestored();

  EXPECT_EQ(notifier.Texts(), QStringList({kCompleted}));
  // One busy cursor and one restore for the single run.
  EXPECT_EQ(notifier.busy, 1);
  EXPECT_EQ(notifier.restored, 1);
  EXPECT_TRUE(context.PlotsLoaded());
  EXPECT_TRUE(context.ResultsAvailable());
  EXPECT_EQ(context.Plots().pltSkin().Points(1, 0, 1), (TFloatPoint{1.5L, 5}));
  EXPECT_TRUE(QFileInfo::exists(folder.filePath(QStringLiteral("pile.gwi"))));
  // The GRLWeap file lies beside the project with the .gwi suffix, and its name is stored in the
  // project data.
  EXPECT_EQ(context.ProjectData().GrlweapFileName, folder.filePath(QStringLiteral("pile.gwi")));
  EXPECT_TRUE(QFileInfo::exists(project));
}

TEST_F(EngineLauncherTest, RefusedRunGivesTheEnginesReasonAndNoResults) {
  struct Case {
    const char* status;
    const char* report;
    QString message;
  } const cases[] = {
      {"1",
       "\n REPORT HEADER\n\n\n          COMPUTATION DOES NOT PROCEED BECAUSE THE DEEPEST SOIL PROFILE   50.00 FT.\n"
       "          IS LESS THAN PILE EMBEDDED LENGTH PLUS TWO TIMES THE PILE DIAMETER      84.00 FT.\n",
       QStringLiteral("The analysis was refused:\r"
                      "COMPUTATION DOES NOT PROCEED BECAUSE THE DEEPEST SOIL PROFILE   50.00 FT.\r"
                      "IS LESS THAN PILE EMBEDDED LENGTH PLUS TWO TIMES THE PILE DIAMETER      84.00 FT.")},
      {"2",
       " REPORT HEADER\n\n\n *** ERROR - THE ANALYSIS CANNOT PROCEED.\n"
       " THE INSIDE DIAMETER MUST BE AT LEAST 0 AND SMALLER THAN THE OUTSIDE DIAMETER.\n",
       QStringLiteral("The analysis was refused:\r"
                      "THE INSIDE DIAMETER MUST BE AT LEAST 0 AND SMALLER THAN THE OUTSIDE DIAMETER.")},
      {"1", " REPORT HEADER\n", QStringLiteral("The analysis was refused. The output file gives no reason; no results were loaded.")},
  };
  const QString plot_source = folder.filePath(QStringLiteral("source.or6p"));
  WriteBytes(plot_source, ApiPlotFile());
  setenv("ORVEX_FAKE_ENGINE_PLOT", plot_source.toLocal8Bit().constData(), 1);
  // Each case gets a fresh launcher and notifier so its boxes are counted alone. The context is
  // shared, so PlotsLoaded is set true first to show that a refusal clears it.
  for (const Case& c : cases) {
    RecordingNotifier shown;
    EngineLauncher run(context, shown);
    run.SetLibraryFolder(QStringLiteral(ORVEX_FAKE_ENGINE_DIR));
    setenv("ORVEX_FAKE_ENGINE_STATUS", c.status, 1);
    // The first two reports carry a reason: the first after blank lines and the second after an
    // error marker line; both lines reach the box joined by carriage returns. The third report
    // gives no reason, and a fixed text is shown.
    setenv("ORVEX_FAKE_ENGINE_REPORT", c.report, 1);
    context.SetPlotsLoaded(true);
    EXPECT_EQ(run.CompRunClick([] { return SaveResult::Saved; }), RunOutcome::Refused);
    EXPECT_EQ(shown.Texts(), QStringList({c.message}));
    EXPECT_FALSE(context.PlotsLoaded());
    EXPECT_EQ(context.Plots().pltSkin().LineCount(1), 0);
    EXPECT_FALSE(QFileInfo::exists(folder.filePath(QStringLiteral("pile.gwi"))));
    ExpectProcessStateRestored();
  }
}

// A report the run did not rewrite holds an earlier run's text.
TEST_F(EngineLauncherTest, ReportOfAnEarlierRunIsNotQuoted) {
  // A report holding a reason that this run does not rewrite, since REPORT is unset; the refusal
  // must not quote it.
  WriteBytes(folder.filePath(QStringLiteral("pile.or6o")),
             " *** ERROR - THE ANALYSIS CANNOT PROCEED.\n AN OLD REASON.\n");
  setenv("ORVEX_FAKE_ENGINE_STATUS", "2", 1);
  EXPECT_EQ(Run(), RunOutcome::Refused);
  EXPECT_EQ(notifier.Texts(),
            QStringList({"The analysis was refused. The output file gives no reason; no results were loaded."}));
}

TEST_F(EngineLauncherTest, MissingOrForeignLibraryIsNotCalled) {
  QTemporaryDir empty;
  // An empty folder holds no engine library, and ORVEX_NOT_ENGINE_DIR holds a library that is not
  // the engine; both give the same Information box.
  for (const QString& library_folder : {empty.path(), QStringLiteral(ORVEX_NOT_ENGINE_DIR)}) {
    RecordingNotifier shown;
    EngineLauncher run(context, shown);
    run.SetLibraryFolder(library_folder);
    EXPECT_EQ(run.CompRunClick([] { return SaveResult::Saved; }), RunOutcome::LibraryFailed);
    EXPECT_EQ(shown.Texts(), QStringList({"Attempt to initialize DLL failed"}));
    EXPECT_EQ(shown.shown[0].kind, RecordingNotifier::Kind::Information);
    // No busy cursor was shown, so the library check comes before the cursor changes.
    EXPECT_EQ(shown.busy, 0);
    EXPECT_FALSE(Record().called);
    ExpectProcessStateRestored();
  }
}

TEST_F(EngineLauncherTest, RunStopsWhenTheProjectIsNotSaved) {
  struct Case {
    const char* what;
    std::function<SaveResult()> save;
    QStringList shown;
  } const cases[] = {
      {"cancelled", [] { return SaveResult::Cancelled; }, {}},
      {"failed", [] { return SaveResult::Failed; }, {"An error occured during saving"}},
      {"error", []() -> SaveResult { throw FileError(QStringLiteral("disk full")); }, {"An error occured during saving"}},
  };
  // Cancelled shows nothing; a Failed result and a thrown FileError show the same saving message.
  // In none of these cases is the engine reached.
  for (const Case& c : cases) {
    RecordingNotifier shown;
    EngineLauncher run(context, shown);
    run.SetLibraryFolder(QStringLiteral(ORVEX_FAKE_ENGINE_DIR));
    EXPECT_EQ(run.CompRunClick(c.save), RunOutcome::NotStarted) << c.what;
    EXPECT_EQ(shown.Texts(), c.shown) << c.what;
    EXPECT_FALSE(Record().called) << c.what;
  }
  // A project that was never named is not run.
  context.ProjectData().FileName = kNewProjectFileName;
  EXPECT_EQ(launcher.CompRunClick([] { return SaveResult::Saved; }), RunOutcome::NotStarted);
  EXPECT_TRUE(notifier.shown.empty());
  EXPECT_FALSE(Record().called);
}

TEST_F(EngineLauncherTest, TaperCheckStopsTheRun) {
  // Timber (type 2), 50 ft long, 12 in = 1 ft across, 1 degree: 1 - tan(1 / 57.2958) x 100 = 1 -
  // 1.7455 is negative, so the Warning gives the 0.573 degree limit.
  TProgramData& p = context.ProjectData();
  p.CapacityMethods[1] = 1;
  p.PileType = 2;
  p.TotalLength = 50;
  p.OuterDiameter = 12;
  p.TaperAngle = 1;
  EXPECT_EQ(Run(), RunOutcome::NotStarted);
  ASSERT_EQ(notifier.shown.size(), 1u);
  EXPECT_EQ(notifier.shown[0].kind, RecordingNotifier::Kind::Warning);
  EXPECT_EQ(notifier.shown[0].text,
            "Taper angle is large since it generates a negative diameter at tip of pile.\r"
            "Taper angle should be smaller than 0.573 degrees.\rPlease check input data ");
  EXPECT_FALSE(Record().called);
}

// d = OD - tan(angle / 57.2958) x 2 L must stay above 0, the rule and the
// degree conversion of the engine, for every pile type with a taper (the
// engine applies a taper whatever the type and the methods); the largest
// angle is atan(OD / 2 / L) x 57.2958. With OD = 1 ft and L = 50 ft:
// atan(0.01) = 0.0099996667 rad, x 57.2958 = 0.57294 degrees.
TEST(ValidateRun, TaperedPilesKeepATipDiameter) {
  struct Case {
    const char* what;
    int pile_type;
    int units;
    long double length;
    long double diameter;
    long double perimeter;  // 0: a circular section
    long double angle;
    const char* limit;  // none when the run may go on
  } const cases[] = {
      {"timber 50 ft", 2, 1, 50, 12, 0, 1, "0.573"},
      {"steel pipe with a taper", 1, 1, 50, 12, 0, 1, "0.573"},
      // Perimeter 37.6992 in / 3.1416 = 12 in, the equivalent diameter.
      {"H-pile with a taper", 6, 1, 50, 0, 37.6992L, 1, "0.573"},
      {"step-taper, small angle", 4, 1, 50, 12, 0, 0.5L, nullptr},
      // OD 16 in = 1.3333 ft over 40 ft: atan(0.016667) x 57.2958 = 0.95482.
      {"uniform taper", 5, 1, 40, 16, 0, 1, "0.955"},
      {"tapered monotube S.I.", 7, 2, 15, 300, 0, 1, "0.573"},
      // OD 12.4 in = 1.03333 ft over 71 ft: atan(0.0072770) x 57.2958 =
      // 0.41693 degrees; the old factor 0.01745 let 0.417 pass.
      {"timber at 0.417 degrees", 2, 1, 71, 12.4L, 0, 0.417L, "0.417"},
      {"timber just below the limit", 2, 1, 71, 12.4L, 0, 0.4169L, nullptr},
      {"no taper", 2, 1, 50, 12, 0, 0, nullptr},
  };
  // A fresh ProjectFields for each case, so unset fields keep their defaults.
  for (const Case& c : cases) {
    ProjectFields p;
    p.PileType = c.pile_type;
    p.UnitSystem = c.units;
    p.TotalLength = c.length;
    p.OuterDiameter = c.diameter;
    // A perimeter of 0 marks a circular section, so only the H-pile case is non-circular, with
    // OuterDiameter 0.
    p.Circular = c.perimeter == 0;
    p.Perimeter = c.perimeter;
    p.TaperAngle = c.angle;
    RecordingNotifier shown;
    // ValidateRun returns true when the run may go on. A refused run shows exactly one box, which
    // holds the limit to three decimals.
    EXPECT_EQ(ValidateRun(p, shown), c.limit == nullptr) << c.what;
    if (c.limit != nullptr) {
      ASSERT_EQ(shown.shown.size(), 1u) << c.what;
      EXPECT_TRUE(shown.shown[0].text.contains(QStringLiteral("smaller than %1 degrees.").arg(QLatin1String(c.limit))))
          << c.what << ": " << shown.shown[0].text.toStdString();
    } else {
      EXPECT_TRUE(shown.shown.empty()) << c.what;
    }
  }
}

TEST_F(EngineLauncherTest, SecondRunDuringARunIsRefused) {
  RecordingNotifier nested_shown;
  RunOutcome nested = RunOutcome::Completed;
  // on_busy runs while the first run is underway, so the nested launcher finds RunInProgress set
  // and returns NotStarted with its own box; the outer run still completes.
  notifier.on_busy = [&] {
    EXPECT_TRUE(EngineLauncher::RunInProgress());
    EngineLauncher second(context, nested_shown);
    second.SetLibraryFolder(QStringLiteral(ORVEX_FAKE_ENGINE_DIR));
    nested = second.CompRunClick([] { return SaveResult::Saved; });
  };
  EXPECT_EQ(Run(), RunOutcome::Completed);
  EXPECT_EQ(nested, RunOutcome::NotStarted);
  EXPECT_EQ(nested_shown.Texts(), QStringList({"Attempt to reinitialize DLL"}));
  ExpectProcessStateRestored();
}

// An exception out of the window code (here the boxes the run shows) leaves
// the process as it was before the run.
TEST_F(EngineLauncherTest, ErrorDuringTheRunRestoresTheProcess) {
  // Thrown at the busy cursor, before the engine call, so no log is written.
  notifier.on_busy = [] { throw std::runtime_error("cursor failure"); };
  EXPECT_THROW(Run(), std::runtime_error);
  EXPECT_FALSE(Record().called);
  ExpectProcessStateRestored();

  notifier.on_busy = nullptr;
  // Thrown at the completion box, after the engine has run and written its log.
  notifier.on_information = [] { throw std::runtime_error("message box failure"); };
  EXPECT_THROW(Run(), std::runtime_error);
  EXPECT_TRUE(Record().called);
  EXPECT_EQ(notifier.busy, notifier.restored + 1);  // the cursor of the first attempt never changed
  ExpectProcessStateRestored();
}

TEST_F(EngineLauncherTest, RunControlFileThatCannotBeWrittenStopsTheRun) {
  // A newline in the folder name cannot go into names.dat, where each name takes one line. The run
  // therefore stops with a Message box before the engine is reached.
  ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("a\nb")));
  context.ProjectData().FileName = folder.filePath(QStringLiteral("a\nb/pile.or6d"));
  EXPECT_EQ(Run(), RunOutcome::NotStarted);
  EXPECT_EQ(notifier.Texts(), QStringList({"An error occured while writing file names"}));
  EXPECT_EQ(notifier.shown[0].kind, RecordingNotifier::Kind::Message);
  EXPECT_FALSE(Record().called);
  ExpectProcessStateRestored();
}

TEST_F(EngineLauncherTest, RelativeProjectNameReachesTheEngineInFull) {
  // The current folder becomes the project folder, and previous_folder follows it so the
  // restored-state check expects this folder.
  ASSERT_TRUE(QDir::setCurrent(folder.path()));
  previous_folder = folder.path();
  context.ProjectData().FileName = QStringLiteral("pile.or6d");
  EXPECT_EQ(Run(), RunOutcome::Completed);
  const EngineRecord record = Record();
  ASSERT_GE(record.names.size(), 8);
  // The fifth line, the project file, is made absolute against the current folder.
  EXPECT_EQ(record.names[4], QDir(folder.path()).filePath(QStringLiteral("pile.or6d")));
  ExpectProcessStateRestored();
}

TEST(RunControl, EightLinesForTheEngine) {
  // Four fixed lines, then the project, report, plot and CPT paths, each ending in CRLF. Only the
  // final .or6d is replaced, so "pile 1.v2" keeps its inner dot and space.
  EXPECT_EQ(RunControlText(QStringLiteral("/jobs/pile 1.v2.or6d")),
            QByteArray("2014.6.7\r\nORVEX6\r\nAnalysis of a driven pile under axial load\r\n0\r\n"
                       "/jobs/pile 1.v2.or6d\r\n/jobs/pile 1.v2.or6o\r\n/jobs/pile 1.v2.or6p\r\n/jobs/pile 1.v2.cpt\r\n"));
  // A CR or LF in the name, a name ending in a space, and a path of 1 + 4100 = 4101 characters
  // each raise FileError.
  for (const QString& path : {QStringLiteral("/jobs/a\nb.or6d"), QStringLiteral("/jobs/a\rb.or6d"),
                              QStringLiteral("/jobs/pile "), QStringLiteral("/") + QString(4100, u'x')}) {
    EXPECT_THROW(RunControlText(path), FileError) << path.left(20).toStdString();
  }
}

TEST(RunControl, ReasonOfARefusal) {
  // Each line is trimmed of surrounding spaces and CRLF, and blank lines are skipped.
  EXPECT_EQ(RefusalReason(QStringLiteral("\r\n YOUR NUMBERS OF SEGMENT  600 IS LARGER THAN\r\n"
                                         " DEFAULT VALUE 500. YOU MIGHT WANT TO CHANGE THE LENGTH OF \r\n"
                                         " SEGMENT OR CONSULT QUENDO, INC. FOR CHANGING THE DEFAULT VALUE\r\n")),
            QStringList({"YOUR NUMBERS OF SEGMENT  600 IS LARGER THAN",
                         "DEFAULT VALUE 500. YOU MIGHT WANT TO CHANGE THE LENGTH OF",
                         "SEGMENT OR CONSULT QUENDO, INC. FOR CHANGING THE DEFAULT VALUE"}));
  // The marker line is dropped, and the reason ends at the blank line after A and B, so C is left
  // out.
  EXPECT_EQ(RefusalReason(QStringLiteral(" *** ERROR - THE ANALYSIS CANNOT PROCEED.\n\n A\n B\n\n C\n")),
            QStringList({"A", "B"}));
  // A report of a completed run and an empty text both give no reason.
  EXPECT_TRUE(RefusalReason(QStringLiteral(" A REPORT OF A COMPLETED RUN\n")).isEmpty());
  EXPECT_TRUE(RefusalReason(QString()).isEmpty());
}

}  // namespace
}  // namespace orvex::shell
