/*
 * Covers the CPT companion file and CPT import. CptCompanionText writes a header line of units and
 * point count, then one line per point in exponent form with the depth (Y) before the value (X);
 * ReadCptCompanion reads that back or throws FileError. ImportCptFile reads a field text file
 * according to its settings (path, data lines, header lines, columns, factor ua) and stores qc
 * against depth in the motion input curve and CptPointCount. It returns the plot to show: the
 * motion input for the Qc view, or CptView holding converted SPT or Su values. On failure it
 * notifies once, returns null, and leaves the curve, count and modified flag as they were.
 */
#include "document/cpt_file.h"

#include "document/file_error.h"
#include "document/number_format.h"
#include "document_test_support.h"

namespace orvex::shell {
namespace {

using test::RecordingNotifier;

TEST(CptCompanion, TextHoldsUnitsCountAndPoints) {
  // The header is the units number then the point count, so no points gives a count of 0.
  EXPECT_EQ(CptCompanionText(1, {}), QByteArray(" 1 0\r\n"));
  EXPECT_EQ(CptCompanionText(2, {}), QByteArray(" 2 0\r\n"));
  // Depth 12.34 keeps its digits (three significant digits would give
  // 1.23E+01); the exponent has a sign and at least two digits.
  EXPECT_EQ(CptCompanionText(1, {{450, 12.34L}, {0.0125L, 1234.5L}, {-3, 0}}),
            QByteArray(" 1 3\r\n"
                       "  1.23400000E+01  4.50000000E+02\r\n"
                       "  1.23450000E+03  1.25000000E-02\r\n"
                       "  0.00000000E+00  -3.00000000E+00\r\n"));
}

TEST(CptCompanion, ExponentFormats) {
  // The second argument is the number of decimals and the third is the minimum exponent width, so
  // 42 becomes 4.20E+01 at width two and 4.20E+1 at width one. A wider exponent such as 123 keeps
  // all its digits. -9.996 rounds to -10.0, so the mantissa renormalises to -1.00 and the exponent
  // to +01.
  EXPECT_EQ(FormatExponent(42, 2, 2), "4.20E+01");
  EXPECT_EQ(FormatExponent(42, 2, 1), "4.20E+1");
  EXPECT_EQ(FormatExponent(0.000123, 2, 1), "1.23E-4");
  EXPECT_EQ(FormatExponent(1e123L, 2, 2), "1.00E+123");
  EXPECT_EQ(FormatExponent(0, 2, 1), "0.00E+0");
  EXPECT_EQ(FormatExponent(-9.996L, 2, 2), "-1.00E+01");
}

TEST(CptCompanion, ReadsBackWhatItWrote) {
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("p.cpt"));
  // 12.25 and 475.5 are exact in binary, so the points can be compared exactly after the round
  // trip through text.
  const std::vector<TFloatPoint> points = {{450, 12.25L}, {475.5L, 13}};
  test::WriteBytes(path, CptCompanionText(2, points));
  EXPECT_EQ(ReadCptCompanion(path), points);
}

TEST(CptCompanion, BadCompanionFilesAreRefused) {
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("p.cpt"));
  // The refused texts are: an empty file, a negative count, a count of 1001, fewer point lines
  // than the count, and a non-number.
  for (const char* text : {"", " 1 -1\r\n", " 1 1001\r\n", " 1 2\r\n  1.0E+00  2.0E+01\r\n", " 1 1\r\n 1.0 x\r\n"}) {
    test::WriteBytes(path, QByteArray(text));
    EXPECT_THROW(ReadCptCompanion(path), FileError) << text;
  }
}

class CptImportTest : public testing::Test {
 protected:
  CptImportTest() { field_file = folder.filePath(QStringLiteral("field.txt")); }

  // The arguments are, in order, data lines, header lines and columns, with ua defaulting to 1.
  CptImportSettings Settings(int lines, int headers, int columns, long double ua = 1) const {
    return {field_file, lines, headers, columns, ua};
  }
  const std::vector<TFloatPoint>& Curve() { return context.MotionInput().Lines(1, 0).Points(); }

  QTemporaryDir folder;
  QString field_file;
  DocumentContext context;
  RecordingNotifier notifier;
};

TEST_F(CptImportTest, SkipsHeadersAndDropsFurtherColumns) {
  test::WriteBytes(field_file,
                   "CPT 7 at the north abutment\n"
                   "depth qc fs\n"
                   "ft ksf ksf\n"
                   "1.0 12.5 0.25\n"
                   "2.0\t20.0\t0.5\n"
                   "3.0 31.25 0.75 extra words\n"
                   "4.0 45 1.0\n"
                   "5.0 99 9.9\n");
  // After the three headers, four lines are read, so 5.0 99 9.9 is ignored. Tabs separate values
  // like spaces, and only the first two of the three columns are kept. Each point stores qc as X
  // and depth as Y.
  TGraphPlot* shown = ImportCptFile(context, Settings(4, 3, 3), CptView::Qc, notifier);
  EXPECT_EQ(shown, &context.MotionInput());
  EXPECT_TRUE(notifier.shown.empty());
  EXPECT_EQ(Curve(), (std::vector<TFloatPoint>{{12.5L, 1}, {20, 2}, {31.25L, 3}, {45, 4}}));
  EXPECT_EQ(context.ProjectData().CptPointCount, 4);
  EXPECT_EQ(context.MotionInput().Caption(), "CPT Profile");
  EXPECT_EQ(context.MotionInput().XCaption(), "Qc, ksf");
  EXPECT_EQ(context.MotionInput().YCaption(), "Depth, ft");
  EXPECT_EQ(context.MotionInput().Lines(1, 0).Name(), "CPT Data");
  EXPECT_TRUE(context.IsModified());
}

TEST_F(CptImportTest, FactorUaBringsMpaToKpa) {
  context.ProjectData().SetUnits(2);
  // With no headers, qc values of 2.5 and 3.75 times ua 1000 give 2500 and 3750. Units 2 label
  // them kPa, with depth in m.
  test::WriteBytes(field_file, "0.5 2.5\n1.0 3.75\n");
  ASSERT_NE(ImportCptFile(context, Settings(2, 0, 2, 1000), CptView::Qc, notifier), nullptr);
  EXPECT_EQ(Curve(), (std::vector<TFloatPoint>{{2500, 0.5L}, {3750, 1}}));
  EXPECT_EQ(context.MotionInput().XCaption(), "Qc, kPa");
  EXPECT_EQ(context.MotionInput().YCaption(), "Depth, m");
}

// SPT N = qc in kPa / 280 (47.875 kPa per ksf); Su = qc / 15.
TEST_F(CptImportTest, ConvertedViewsLeaveTheStoredQc) {
  struct Case {
    int units;
    CptView view;
    long double qc;
    long double shown;
    const char* caption;
    const char* x_caption;
    const char* line;
  } const cases[] = {
      {1, CptView::Spt, 280, 47.875L, "Converted SPT from CPT Data", "SPT, N", "Converted SPT"},
      {2, CptView::Spt, 2800, 10, "Converted SPT from CPT Data", "SPT, N", "Converted SPT"},
      {2, CptView::Su, 2800, 186.66666666666666667L, "Converted Undrained Shear Strength Su from CPT Data",
       "Undrained Shear Strength Su, kPa", "Converted Su"},
      {1, CptView::Su, 30, 2, "Converted Undrained Shear Strength Su from CPT Data",
       "Undrained Shear Strength Su, k/ft^2", "Converted Su"},
  };
  // Tracing the cases: 280 ksf is 280 × 47.875 kPa, and dividing by 280 gives N = 47.875. Next,
  // 2800 kPa / 280 = 10. Su is 2800 / 15 = 186.67 kPa, and in foot units 30 / 15 = 2 k/ft^2.
  for (const Case& c : cases) {
    DocumentContext project;
    project.ProjectData().SetUnits(c.units);
    // Each file holds two lines, the qc under test at depth 1.5 and 0 at depth 2, so CptPointCount
    // becomes 2.
    test::WriteBytes(field_file, QByteArray("1.5 ") + QByteArray::number(static_cast<double>(c.qc)) + "\n2 0\n");
    TGraphPlot* shown = ImportCptFile(project, Settings(2, 0, 2), c.view, notifier);
    ASSERT_EQ(shown, &project.CptView()) << c.caption;
    EXPECT_NEAR(static_cast<double>(shown->Lines(1, 0).Points()[0].X), static_cast<double>(c.shown), 1e-9);
    EXPECT_EQ(shown->Lines(1, 0).Points()[0].Y, 1.5L);
    EXPECT_EQ(shown->Caption(), c.caption);
    EXPECT_EQ(shown->XCaption(), c.x_caption);
    EXPECT_EQ(shown->Lines(1, 0).Name(), c.line);
    // The project's curve holds qc, which the next save writes.
    EXPECT_EQ(project.MotionInput().Lines(1, 0).Points()[0].X, c.qc);
    EXPECT_EQ(project.MotionInput().Caption(), "CPT Profile");
    EXPECT_EQ(project.ProjectData().CptPointCount, 2);
  }
}

TEST_F(CptImportTest, MissingFileLeavesTheCurve) {
  // The seeded point lets the test see that the curve survives a missing file. That failure is
  // reported as a Message, while read errors come as Information.
  SetCptCurve(context.MotionInput(), {{10, 1}}, 1);
  context.ProjectData().CptPointCount = 1;
  const QString missing = folder.filePath(QStringLiteral("none.txt"));
  EXPECT_EQ(ImportCptFile(context, {missing, 2, 0, 2, 1}, CptView::Qc, notifier), nullptr);
  ASSERT_EQ(notifier.shown.size(), 1u);
  EXPECT_EQ(notifier.shown[0].kind, RecordingNotifier::Kind::Message);
  EXPECT_EQ(notifier.shown[0].text, QStringLiteral("File ") + missing + QStringLiteral(" does not exists"));
  EXPECT_EQ(Curve(), (std::vector<TFloatPoint>{{10, 1}}));
}

// A failed import keeps the previous curve and count as they were.
TEST_F(CptImportTest, ReadErrorsLeaveTheCurve) {
  struct Case {
    const char* what;
    QByteArray text;
    CptImportSettings settings;
    QString message;
  } const cases[] = {
      {"letters", "1.0 12.5\n2.0 abc\n3.0 4\n", Settings(3, 0, 2), "There was an error reading the input CPT file."},
      {"ends early", "1.0 12.5\n2.0 13\n", Settings(3, 0, 2), "There was an error reading the input CPT file."},
      {"headers only", "a\nb\n", Settings(2, 5, 2), "There was an error reading the input CPT file."},
      {"too many columns", "1.0 12.5\n", Settings(1, 0, 21), "There was an error reading the input CPT file."},
      {"too many headers", "1.0 12.5\n", Settings(1, 51, 2), "There was an error reading the input CPT file."},
      {"overflow", "1.0 1e4900\n", Settings(1, 0, 2, 1e100L), "There was an error reading the input CPT file."},
      {"more than the engine holds", "1.0 12.5\n", Settings(1001, 0, 2),
       "There was an error reading the input CPT file.\rAt most 1000 points can be read from a CPT file."},
  };
  // Each case fails for its own reason: letters among numbers, fewer lines than asked, only
  // headers, 21 columns, 51 headers, a value that overflows when scaled by ua, and 1001 lines. The
  // last adds the 1000-point limit to the message.
  for (const Case& c : cases) {
    DocumentContext project;
    RecordingNotifier shown;
    SetCptCurve(project.MotionInput(), {{10, 1}, {11, 2}}, 1);
    project.ProjectData().CptPointCount = 2;
    test::WriteBytes(field_file, c.text);
    // The Spt view is asked for in every case, yet no line is added to CptView on failure.
    EXPECT_EQ(ImportCptFile(project, c.settings, CptView::Spt, shown), nullptr) << c.what;
    ASSERT_EQ(shown.shown.size(), 1u) << c.what;
    EXPECT_EQ(shown.shown[0].kind, RecordingNotifier::Kind::Information);
    EXPECT_EQ(shown.shown[0].text, c.message) << c.what;
    EXPECT_EQ(project.MotionInput().Lines(1, 0).Points(), (std::vector<TFloatPoint>{{10, 1}, {11, 2}})) << c.what;
    EXPECT_EQ(project.ProjectData().CptPointCount, 2) << c.what;
    EXPECT_EQ(project.CptView().LineCount(1), 0) << c.what;
    EXPECT_FALSE(project.IsModified()) << c.what;
  }
}

TEST_F(CptImportTest, ImportedPointsReachTheCompanionFile) {
  test::WriteBytes(field_file, "0.25 110.5\n0.5 120.25\n");
  ASSERT_NE(ImportCptFile(context, Settings(2, 0, 2), CptView::Su, notifier), nullptr);
  // Saving with FileName p.or6d writes p.cpt beside it. The Su view did not alter the stored
  // values, so 110.5 and 120.25 are written as imported.
  context.ProjectData().FileName = folder.filePath(QStringLiteral("p.or6d"));
  context.ProjectData().SaveProject();
  EXPECT_EQ(test::ReadBytes(folder.filePath(QStringLiteral("p.cpt"))),
            QByteArray(" 1 2\r\n  2.50000000E-01  1.10500000E+02\r\n  5.00000000E-01  1.20250000E+02\r\n"));
}

}  // namespace
}  // namespace orvex::shell
