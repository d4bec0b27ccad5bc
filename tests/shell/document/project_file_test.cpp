/*
 * Tests the reading and writing of project files and their companion CPT files. Saving goes
 * through TProgramData::SaveProject and is compared byte for byte with CRLF text records. Opening
 * goes through DocumentContext::OpenProject, or ReadProjectFile over a TWordReader, which restores
 * the fields and tables, takes legacy .ord files and derives what they lack. Any failure on open
 * is reported once through the notifier and leaves a new project. Each save failure throws
 * FileError without touching the previous files. Every test writes into its own QTemporaryDir, and
 * most of them start from SetEveryField, the bundled example or a small set of layers.
 */
#include "document/project_file.h"

#include <QFileInfo>
#include <QLocale>

#include "components/grid_table.h"
#include "document/cpt_file.h"
#include "document/file_error.h"
#include "document/file_names.h"
#include "document/word_reader.h"
#include "document_test_support.h"

namespace orvex::shell {
namespace {

using test::ReadBytes;
using test::RecordingNotifier;
using test::WriteBytes;

// Each record ends with CRLF, the last one too, matching the files the writer produces.
QByteArray Lines(std::initializer_list<const char*> lines) {
  QByteArray text;
  for (const char* line : lines) text += QByteArray(line) + "\r\n";
  return text;
}

// The every-field project of the test support, as the engine must read it.
const QByteArray kEveryFieldText = Lines({
    "Every field set",
    "A. Designer",
    "J-42",
    "1 2 6",
    "75.5 300.25 24 0 4200000 25.5 1.5",
    "2.25 0.5",
    "3.5 0.5 3 0.75 5 1 1",
    "1 1 1 1 1 1 1 1 1 ",
    "30 144.5",
    "0.0 1 0.8 110 30 20 ",
    "2000 100000 0.0 12 0.0 0.0 150000 500 60000 0.9 0.8 ",
    "10 1 0.9 115 32 25 ",
    "2000 100000 0.0 15 0.0 0.0 160000 600 70000 0.9 0.8 ",
    "10 2 0.0 120 0.0 0.0 ",
    "0 0 1000 500 2 25 20000 700 80000 1 0.95 ",
    "20 2 0.0 125 0.0 0.0 ",
    "0 0 1200 600 1.5 30 30000 800 90000 1 0.95 ",
    "20 3 0.7 105 28 0.0 ",
    "1500 50000 900 8 0.0 0.0 0.0 0.0 0.0 0.85 1 ",
    "30 3 0.75 108 29 0.0 ",
    "1500 50000 950 9 0.0 0.0 0.0 0.0 0.0 0.85 1 ",
    "1",
    "2",
    "5.5 ",
    "22 ",
    "1 0.7",
    "1 2",
    "3 2",
    "0 300.25",
    "12.5 250",
    "25.5 200.75",
    "2 12.125",
});

// The fixture gives each test an empty temporary folder, a new project and a notifier that records
// each message instead of showing it. The folder is removed with the fixture.
class ProjectFileTest : public testing::Test {
 protected:
  QString Path(const char* name) const { return folder.filePath(QLatin1String(name)); }
  TProgramData& Project() { return context.ProjectData(); }
  TGridTable& D() { return context.Tables().D(); }

  QTemporaryDir folder;
  DocumentContext context;
  RecordingNotifier notifier;
};

// The CPT points are written to a companion file next to the project file, with the same stem and
// the extension .cpt. Its first record carries a count of 3 for the three points, and each value
// is written in a fixed exponent format.
TEST_F(ProjectFileTest, SavesEveryFieldAsTheEngineReadsIt) {
  test::SetEveryField(context);
  Project().FileName = Path("every.or6d");
  Project().SaveProject();
  EXPECT_EQ(ReadBytes(Path("every.or6d")), kEveryFieldText);
  EXPECT_EQ(ReadBytes(Path("every.cpt")),
            Lines({" 1 3", "  5.00000000E-01  1.20500000E+02", "  1.23400000E+01  2.50250000E+02",
                   "  2.41250000E+01  3.10000000E+02"}));
  // Saving records the companion's path in the document and clears the modified state.
  EXPECT_EQ(Project().CptFileName, Path("every.cpt"));
  EXPECT_FALSE(context.IsModified());
}

// Save, open and save again: the second files are the first, byte for byte.
void ExpectSameAfterReopening(DocumentContext& context, RecordingNotifier& notifier, const QString& first,
                              const QString& second) {
  // On failure, the notifier's messages are joined into the assertion text so the reason shows in
  // the test output.
  ASSERT_TRUE(context.OpenProject(first, true, notifier)) << notifier.Texts().join(u'|').toStdString();
  context.ProjectData().FileName = second;
  context.ProjectData().SaveProject();
  EXPECT_EQ(ReadBytes(second), ReadBytes(first));
  // ChangeFileExt derives each companion from its project path, so both CPT files are compared as
  // well.
  EXPECT_EQ(ReadBytes(ChangeFileExt(second, QStringLiteral(".cpt"))), ReadBytes(ChangeFileExt(first, QStringLiteral(".cpt"))));
  // A clean round trip must not have shown any message.
  EXPECT_TRUE(notifier.shown.empty());
}

TEST_F(ProjectFileTest, EveryFieldSurvivesSaveOpenSave) {
  test::SetEveryField(context);
  Project().FileName = Path("first.or6d");
  Project().SaveProject();
  ExpectSameAfterReopening(context, notifier, Path("first.or6d"), Path("second.or6d"));
  // Opened, the project is the one that was saved.
  EXPECT_EQ(Project().Title, "Every field set");
  // These checks cover fields that the byte comparison alone would not tell apart, such as a
  // non-circular pile and load-transfer method 5.
  EXPECT_FALSE(Project().Circular);
  EXPECT_EQ(Project().LoadTransferMethod, 5);
  EXPECT_EQ(Project().CptPointCount, 3);
  EXPECT_EQ(Project().CriticalDepthOption, 2);
  EXPECT_EQ(context.Tables().Sectionaldata().RowCount(), 3);
  EXPECT_EQ(D().Cells(soil_column::kSoilType, 2).Int(), kSilt);
  EXPECT_EQ(context.Tables().LayerData(1).Cells(layer_column::kUserEndBearing, 1).Float(), 90000);
}

TEST_F(ProjectFileTest, BundledExampleSurvivesSaveOpenSave) {
  ASSERT_TRUE(context.OpenProject(test::ExampleProject(), true, notifier));
  Project().FileName = Path("example.or6d");
  Project().SaveProject();
  ExpectSameAfterReopening(context, notifier, Path("example.or6d"), Path("again.or6d"));
  // The example's records up to the section table are written back as the
  // example has them; its empty area table gets the table's two rows.
  const QByteArray original = ReadBytes(test::ExampleProject());
  const QByteArray saved = ReadBytes(Path("example.or6d"));
  // The saved and the original file must agree up to the first occurrence of this pair of records,
  // and only the tail after it may differ.
  const QByteArray common = "0 1\r\n0 0\r\n";
  ASSERT_TRUE(original.contains(common));
  EXPECT_EQ(saved.left(saved.indexOf(common)), original.left(original.indexOf(common)));
  EXPECT_TRUE(saved.endsWith("0 1\r\n0 0\r\n2 0\r\n0 0\r\n0 0\r\n0 0\r\n"));
}

TEST_F(ProjectFileTest, ThreeLayersGiveSixPointsAtTheirDepths) {
  test::SetLayers(context, {{kSand, 10}, {kClay, 20}, {kSand, 30}});
  Project().FileName = Path("layers.or6d");
  Project().SaveProject();
  const QStringList lines = QString::fromUtf8(ReadBytes(Path("layers.or6d"))).split(QStringLiteral("\r\n"));
  QStringList depths;
  for (int i = 0; i < 6; ++i) depths.append(lines[9 + 2 * i].section(u' ', 0, 0));
  EXPECT_EQ(depths, QStringList({"0.0", "10", "10", "20", "20", "30"}));
  EXPECT_EQ(lines[3], "1 1 6");
  // The first value of this record is 30, the bottom of the deepest layer.
  EXPECT_EQ(lines[8], "30 0");
}

// SaveProject corrects some values before writing them and keeps the correction in the document. A
// circular pile writes 0 for perimeter and tip area, and a print interval or increment of 0
// becomes 1. Without the user-specified method, the user values of sand and clay layers are
// written as 0.
TEST_F(ProjectFileTest, SavingForcesItsValues) {
  Project().Circular = true;
  Project().Perimeter = 37.7L;
  Project().TipArea = 452.4L;
  Project().PrintInterval = 0;
  Project().Increment = 0;
  test::SetLayers(context, {{kSand, 10, 0, 0, 1, 1, {110, 30, 12, 0.8L, 20, 0, 500, 60000}, {}},
                            {kClay, 20, 0, 0, 1, 1, {120, 1000, 0, 0, 0, 0, 700, 80000}, {}},
                            {kSilt, 30, 0, 0, 1, 1, {105, 28, 8, 0.7L, 900, 0, 300, 400}, {}}});
  Project().FileName = Path("forced.or6d");
  Project().SaveProject();
  const QStringList lines = QString::fromUtf8(ReadBytes(Path("forced.or6d"))).split(QStringLiteral("\r\n"));
  EXPECT_EQ(lines[3], "1 1 6");
  EXPECT_EQ(lines[4], "0 0 0 0 0 0 0");
  EXPECT_EQ(lines[6], "0 1 1 0 4 1 0");
  // The sand layer's user side and end values, 500 and 60000, come out as 0 here.
  EXPECT_EQ(lines[10], "0 0 0.0 12 0.0 0.0 0 0 0 1 1 ");
  EXPECT_EQ(lines[14], "0 0 1000 0 0 0 0 0 0 1 1 ");
  EXPECT_EQ(Project().TipArea, 0);
  EXPECT_EQ(Project().PrintInterval, 1);
  EXPECT_EQ(Project().Increment, 1);
  // Without the user-specified method the sand and clay user values are 0
  // in the document too; a silt layer's are not written and stay.
  for (int layer = 0; layer < 2; ++layer) {
    EXPECT_EQ(context.Tables().LayerData(layer).Cells(layer_column::kUserSkinFriction, 0).Float(), 0);
    EXPECT_EQ(context.Tables().LayerData(layer).Cells(layer_column::kUserEndBearing, 0).Float(), 0);
  }
  EXPECT_EQ(context.Tables().LayerData(2).Cells(layer_column::kUserSkinFriction, 0).Float(), 300);
}

TEST_F(ProjectFileTest, ReadsTheFileOfANewProjectBack) {
  Project().FileName = Path("new.or6d");
  Project().SaveProject();
  EXPECT_EQ(ReadBytes(Path("new.or6d")),
            Lines({"New Pile", "", "", "1 1 2", "0 0 0 0 0 0 0", "0 0", "0 1 1 0 4 1 0", "0 0 0 1 0 0 0 0 0 ", "0 0",
                   "0.0 1 0 0 0 0 ", "0 0 0.0 0 0.0 0.0 0 0 0 1 1 ", "0 1 0 0 0 0 ", "0 0 0.0 0 0.0 0.0 0 0 0 1 1 ",
                   "0", "0 1", "0 0", "2 0", "0 0", "0 0", "0 0"}));
  // A new project has no CPT points, so the companion holds only its header, with a count of 0.
  EXPECT_EQ(ReadBytes(Path("new.cpt")), Lines({" 1 0"}));
}

// A German default locale would format 12.5 with a comma. The default is put back before the
// check, so a failed check cannot leave the locale changed for later tests.
TEST_F(ProjectFileTest, NumbersUseAPointWhateverTheLocale) {
  const QLocale previous;
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  Project().TotalLength = 12.5L;
  Project().FileName = Path("locale.or6d");
  Project().SaveProject();
  QLocale::setDefault(previous);
  EXPECT_TRUE(ReadBytes(Path("locale.or6d")).contains("\r\n0 0 0 0 0 12.5 0\r\n"));
}

// The line breaks in the title become spaces, because each text record must take exactly one line
// of the file.
TEST_F(ProjectFileTest, TextRecordsStayOneLine) {
  Project().Title = QStringLiteral("two\nlines\rhere");
  Project().FileName = Path("title.or6d");
  Project().SaveProject();
  EXPECT_TRUE(ReadBytes(Path("title.or6d")).startsWith("two lines here\r\n\r\n\r\n1 1 2\r\n"));
}

// ---- Opening ---------------------------------------------------------------------

TEST_F(ProjectFileTest, LegacyFileLoadsWithTheDefaultsOfWhatItLacks) {
  // Legacy files are opened with false as the second argument and .or6d files with true. A legacy
  // open that succeeds shows no message.
  ASSERT_TRUE(context.OpenProject(test::TestData("legacy_two_layers.ord"), false, notifier));
  EXPECT_TRUE(notifier.shown.empty());
  const TProgramData& p = Project();
  EXPECT_EQ(p.Title, "Legacy pile from the previous edition");
  EXPECT_EQ(p.PrintInterval, 3);
  EXPECT_EQ(p.OuterDiameter, 18);
  EXPECT_EQ(p.InnerDiameter, 17.25L);
  EXPECT_EQ(p.TotalLength, 60);
  EXPECT_EQ(p.StickupLength, 0);
  EXPECT_EQ(p.LoadTransferMethod, 1);
  EXPECT_EQ(p.TzFactorOption, 0);
  EXPECT_EQ(p.CapacityMethods, (std::array<int, 10>{0, 1, 1, 1, 1, 0, 1, 1, 1, 1}));
  EXPECT_EQ(p.CriticalDepthOption, 0);
  EXPECT_EQ(p.AreaMode, 0);
  EXPECT_TRUE(p.Circular);
  EXPECT_TRUE(p.NeedsSaveAs());
  // The name proposed for Save As is the legacy path with its extension changed to .or6d.
  EXPECT_EQ(p.ProposedSaveAsName(), test::TestData("legacy_two_layers.or6d"));
  ASSERT_EQ(D().RowCount(), 2);
  EXPECT_EQ(D().Cells(soil_column::kSoilType, 1).Int(), kClay);
  EXPECT_EQ(D().Cells(soil_column::kBottomDepth, 1).Float(), 100);
  for (int layer = 0; layer < 2; ++layer) {
    // Side and end reduction factors are missing from the legacy file, so both are read as 1.
    EXPECT_EQ(D().Cells(soil_column::kSideFactor, layer).Float(), 1);
    EXPECT_EQ(D().Cells(soil_column::kEndFactor, layer).Float(), 1);
  }
  EXPECT_EQ(context.Tables().LayerData(0).Cells(layer_column::kBlowCount, 1).Int(), 24);
  EXPECT_EQ(context.Tables().LayerData(1).Cells(layer_column::kPlasticityIndex, 0).Float(), 20);
  EXPECT_EQ(context.Tables().LayerData(1).Cells(layer_column::kYieldStressRatio, 0).Float(), 2);

  // Saved in the current format, with every record the engine reads.
  Project().FileName = Path("legacy.or6d");
  Project().SaveProject();
  // The resave writes every record of the current format, defaults included. Each layer's side and
  // end factors of 1 appear as the last two values of its second record.
  EXPECT_EQ(ReadBytes(Path("legacy.or6d")),
            Lines({"Legacy pile from the previous edition", "R. Engineer", "OLD-7", "1 3 4", "0 0 18 17.25 29000000 60 0",
                   "0 17.25", "0 1 1 0 1 1 0", "1 1 1 1 0 1 1 1 1 ", "100 0", "0.0 1 1 115 33 25 ",
                   "0 0 0.0 20 0.0 0.0 0 0 0 1 1 ", "40 1 1 118 34 28 ", "0 0 0.0 24 0.0 0.0 0 0 0 1 1 ",
                   "40 2 0.0 110 0.0 0.0 ", "0 0 1500 800 2 20 0 0 0 1 1 ", "100 2 0.0 112 0.0 0.0 ",
                   "0 0 1800 900 2 20 0 0 0 1 1 ", "0", "0 1", "0 0", "2 0", "0 0", "0 0", "0 0"}));
}

TEST_F(ProjectFileTest, LegacyUserSpecifiedLoadTransferSelectsThatMethod) {
  QByteArray text = ReadBytes(test::TestData("legacy_two_layers.ord"));
  // The legacy load-transfer method is changed from 1 to 5. Reading then turns on capacity method
  // index 5 in addition to those the file already selects.
  text.replace("0 1 1 0 1 1\r\n", "0 1 1 0 5 1\r\n");
  TWordReader reader = TWordReader::FromText(QString::fromUtf8(text));
  const ProjectFileContents contents = ReadProjectFile(reader, false);
  EXPECT_EQ(contents.fields.CapacityMethods, (std::array<int, 10>{0, 1, 1, 1, 1, 1, 1, 1, 1, 1}));
}

// The old section record has only a row count and no area mode, so the reader derives the mode
// from the rows and the constant area. Two rows with area 0 give 2, no rows with area 15 give 1,
// and one row with area 0 gives 0. An explicit mode of 1 is kept.
TEST_F(ProjectFileTest, OlderSectionRecordDerivesTheAreaMode) {
  const QByteArray example = ReadBytes(test::ExampleProject());
  struct Case {
    const char* section;  // the section record and its rows
    const char* profile;  // the profile record, with the constant area
    int area_mode;
  } const cases[] = {
      {"2\r\n0 10\r\n80 10\r\n", "100 0", 2},
      {"0\r\n", "100 15", 1},
      {"1\r\n", "100 0", 0},
      {"3 1\r\n0 10\r\n40 9\r\n80 8\r\n", "100 15", 1},
  };
  for (const Case& c : cases) {
    QByteArray text = example;
    // The middle one of these three records is the section record, and it is replaced along with
    // its rows.
    text.replace("0 0\r\n0 0\r\n0 0\r\n", QByteArray("0 0\r\n") + c.section + "0 0\r\n");
    text.replace("100 0\r\n", QByteArray(c.profile) + "\r\n");
    TWordReader reader = TWordReader::FromText(QString::fromUtf8(text));
    const ProjectFileContents contents = ReadProjectFile(reader, true);
    EXPECT_EQ(contents.fields.AreaMode, c.area_mode) << c.section;
  }
}

// A file that cannot be read gives its reason and a clean new project, so
// that nothing half-read can be saved over it.
TEST_F(ProjectFileTest, BadFilesGiveTheirMessageAndANewProject) {
  // Each case damages the bundled example in a single place, so the one fault is all that makes
  // the open fail.
  const QByteArray example = ReadBytes(test::ExampleProject());
  const QString incomplete = TWordReader::IncompleteMessage();
  struct Case {
    const char* what;
    QByteArray text;
    QString message;
  } const cases[] = {
      {"empty", QByteArray(), incomplete},
      {"truncated after the layers", example.left(example.indexOf("1\r\n3\r\n10 \r\n")), incomplete},
      {"letters in a number", QByteArray(example).replace("0 0 24 22.5", "0 0 24 2x.5"),
       QStringLiteral("Error on Line 5 Item 4\rA floating point number was expected but not found.")},
      {"real count", QByteArray(example).replace("1 5 6\r\n", "1 5 6.5\r\n"),
       QStringLiteral("Error on Line 4 Item 3\rAn integer was expected but not found.")},
      {"odd point count", QByteArray(example).replace("1 5 6\r\n", "1 5 5\r\n"), incomplete},
      {"no points", QByteArray(example).replace("1 5 6\r\n", "1 5 0\r\n"), incomplete},
      {"82 points", QByteArray(example).replace("1 5 6\r\n", "1 5 82\r\n"), incomplete},
      {"negative point count", QByteArray(example).replace("1 5 6\r\n", "1 5 -2\r\n"), incomplete},
      {"units 3", QByteArray(example).replace("1 5 6\r\n", "3 5 6\r\n"), incomplete},
      {"soil type 4", QByteArray(example).replace("30 2 0.0 50", "30 4 0.0 50"), incomplete},
      {"soil type 0", QByteArray(example).replace("0.0 1 0.8 57.6", "0.0 0 0.8 57.6"), incomplete},
      {"layer of two types", QByteArray(example).replace("60 2 0.0 50", "60 1 0.0 50"), incomplete},
      {"pile type 8", QByteArray(example).replace("0 1 1 0 4 1 0\r\n", "0 1 8 0 4 1 0\r\n"), incomplete},
      {"method 10", QByteArray(example).replace("0 1 1 0 4 1 0\r\n", "0 1 1 0 10 1 0\r\n"), incomplete},
      {"101 t-z depths", QByteArray(example).replace("1\r\n3\r\n10 \r\n", "1\r\n101\r\n10 \r\n"), incomplete},
      {"101 section rows", QByteArray(example).replace("0 0\r\n0 0\r\n0 0\r\n", "0 0\r\n101 2\r\n0 0\r\n"), incomplete},
      {"negative section rows", QByteArray(example).replace("0 0\r\n0 0\r\n0 0\r\n", "0 0\r\n-1 0\r\n0 0\r\n"), incomplete},
      {"area mode 3", QByteArray(example).replace("0 0\r\n0 0\r\n0 0\r\n", "0 0\r\n0 3\r\n0 0\r\n"), incomplete},
  };
  // A fresh context per case keeps one failed open from affecting the next. The title is set to
  // Before so that the reset to New Pile can be seen.
  for (const Case& c : cases) {
    DocumentContext fresh;
    RecordingNotifier shown;
    const QString path = Path("bad.or6d");
    WriteBytes(path, c.text);
    fresh.ProjectData().Title = QStringLiteral("Before");
    EXPECT_FALSE(fresh.OpenProject(path, true, shown)) << c.what;
    ASSERT_EQ(shown.shown.size(), 1u) << c.what;
    EXPECT_EQ(shown.shown[0].kind, RecordingNotifier::Kind::Information);
    EXPECT_EQ(shown.shown[0].text, c.message) << c.what;
    const TProgramData& p = fresh.ProjectData();
    EXPECT_EQ(p.FileName, kNewProjectFileName) << c.what;
    EXPECT_EQ(p.Title, "New Pile") << c.what;
    EXPECT_EQ(fresh.Tables().D().RowCount(), 1) << c.what;
    EXPECT_EQ(fresh.Tables().TblTZDepth().RowCount(), 1) << c.what;
    EXPECT_FALSE(fresh.IsModified()) << c.what;
    // The failed open must leave the damaged file exactly as it was written.
    EXPECT_EQ(ReadBytes(path), c.text) << c.what;
  }
}

// The message for a missing file names that file's path, and the document is reset to a new
// project.
TEST_F(ProjectFileTest, MissingFileGivesItsReason) {
  EXPECT_FALSE(context.OpenProject(Path("none.or6d"), true, notifier));
  ASSERT_EQ(notifier.shown.size(), 1u);
  EXPECT_TRUE(notifier.shown[0].text.contains(Path("none.or6d")));
  EXPECT_EQ(Project().FileName, kNewProjectFileName);
}

// ---- The companion CPT file ----------------------------------------------------

TEST_F(ProjectFileTest, OpeningReadsTheCompanionCptFileBack) {
  Project().FileName = Path("cpt.or6d");
  // The project's two points are put on curve 1, so that saving writes them to the companion.
  SetCptCurve(context.MotionInput(), {{12.5L, 1.25L}, {30.125L, 2.5L}}, 1);
  Project().CptPointCount = 2;
  Project().SaveProject();
  const QByteArray companion = ReadBytes(Path("cpt.cpt"));

  DocumentContext reopened;
  ASSERT_TRUE(reopened.OpenProject(Path("cpt.or6d"), true, notifier));
  EXPECT_EQ(reopened.ProjectData().CptPointCount, 2);
  // The two points come back in full precision, and CptFileName points at the companion that was
  // read.
  EXPECT_EQ(CptCurvePoints(reopened.MotionInput(), 2), (std::vector<TFloatPoint>{{12.5L, 1.25L}, {30.125L, 2.5L}}));
  EXPECT_EQ(reopened.ProjectData().CptFileName, Path("cpt.cpt"));
  reopened.ProjectData().SaveProject();
  // Saving the reopened project must write the companion again unchanged.
  EXPECT_EQ(ReadBytes(Path("cpt.cpt")), companion);
}

TEST_F(ProjectFileTest, UnreadableCompanionKeepsTheProjectClosed) {
  Project().FileName = Path("cpt.or6d");
  Project().SaveProject();
  // The header says 2 points, but only one follows, so the companion is incomplete.
  const QByteArray bad = Lines({" 1 2", "  1.0E+00  2.0E+01"});  // one point of two
  WriteBytes(Path("cpt.cpt"), bad);
  EXPECT_FALSE(context.OpenProject(Path("cpt.or6d"), true, notifier));
  ASSERT_EQ(notifier.shown.size(), 1u);
  // The companion's own reading error is wrapped in a message that names its path. The whole open
  // then fails, even though the project file itself is sound.
  EXPECT_EQ(notifier.shown[0].text,
            QStringLiteral("The CPT data file %1 of this project could not be read:\r%2")
                .arg(Path("cpt.cpt"), TWordReader::IncompleteMessage()));
  EXPECT_EQ(Project().FileName, kNewProjectFileName);
  EXPECT_EQ(ReadBytes(Path("cpt.cpt")), bad);
}

// ---- Failures while saving --------------------------------------------------------

TEST_F(ProjectFileTest, FailedWriteLeavesThePreviousFilesIntact) {
  // A first, good save sets up the files that the failing save must not touch.
  Project().FileName = Path("kept.or6d");
  Project().SaveProject();
  const QByteArray project_before = ReadBytes(Path("kept.or6d"));
  const QByteArray cpt_before = ReadBytes(Path("kept.cpt"));

  test::SetEveryField(context);
  Project().FileName = Path("kept.or6d");
  context.SetModified(true);
  {
    // The size limit lasts only for this block, so the reads after it run without the limit.
    const test::FileSizeLimit full_disk(64);
    EXPECT_THROW(Project().SaveProject(), FileError);
  }
  EXPECT_EQ(ReadBytes(Path("kept.or6d")), project_before);
  EXPECT_EQ(ReadBytes(Path("kept.cpt")), cpt_before);
  // The failed save must leave the document marked as modified, so the changes are not taken as
  // saved.
  EXPECT_TRUE(context.IsModified());
  // Only the two earlier files are in the folder, so the failed save left no partial or extra file
  // behind.
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList({"kept.cpt", "kept.or6d"}));
}

TEST_F(ProjectFileTest, FolderThatDoesNotExistGivesAFileError) {
  Project().FileName = Path("missing/project.or6d");
  try {
    Project().SaveProject();
    ADD_FAILURE() << "no error";
  } catch (const FileError& error) {
    // The message starts with the path that failed and then gives the system's reason.
    EXPECT_TRUE(error.Message().startsWith(QStringLiteral("The file %1 could not be written: ").arg(Path("missing/project.or6d"))));
  }
  // Saving does not create the missing folder.
  EXPECT_FALSE(QFileInfo::exists(Path("missing")));
}

// Each limit is checked before anything is written. The FileError names the reason, and no file is
// created.
TEST_F(ProjectFileTest, ProjectThatItsFileCannotHoldIsNotSaved) {
  Project().FileName = Path("limits.or6d");
  struct Case {
    const char* what;
    std::function<void(DocumentContext&)> change;
    QString reason;
  } const cases[] = {
      {"41 layers", [](DocumentContext& c) { c.Tables().D().SetRowCount(41); }, "it has more than 40 soil layers"},
      {"101 t-z depths",
       [](DocumentContext& c) {
         c.ProjectData().TzPrintFlag = 1;
         c.Tables().TblTZDepth().SetRowCount(101);
       },
       "it lists more than 100 depths for t-z curves"},
      {"101 area rows", [](DocumentContext& c) { c.Tables().Sectionaldata().SetRowCount(101); },
       "its cross-section area table has more than 100 rows"},
      {"pile type 0", [](DocumentContext& c) { c.ProjectData().PileType = 0; }, "the pile type must be from 1 to 7"},
      {"method 10", [](DocumentContext& c) { c.ProjectData().LoadTransferMethod = 10; },
       "the load-transfer method must be from 1 to 9"},
      {"infinite length", [](DocumentContext& c) { c.ProjectData().TotalLength = std::numeric_limits<long double>::infinity(); },
       "the total pile length is not a number"},
  };
  // A new context per case means that only the one change under test can break the limits.
  for (const Case& c : cases) {
    DocumentContext project;
    project.ProjectData().FileName = Path("limits.or6d");
    c.change(project);
    try {
      project.ProjectData().SaveProject();
      ADD_FAILURE() << c.what;
    } catch (const FileError& error) {
      EXPECT_EQ(error.Message(), QStringLiteral("The project cannot be saved: ") + c.reason) << c.what;
    }
    EXPECT_FALSE(QFileInfo::exists(Path("limits.or6d"))) << c.what;
  }
}

}  // namespace
}  // namespace orvex::shell
