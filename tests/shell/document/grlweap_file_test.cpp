/*
 * Checks the GRLWeap input text built from a project's pile and result fields, both through a
 * document's WriteGrlweapFile and through GrlweapFileText on bare ProjectFields. Expected files
 * are built with Lines, one entry per file line, so each test states every line or picks out the
 * ones its inputs change. The shared constants hold lines and row tails that do not depend on the
 * pile. WriteGrlweapFile names the output after the project's FileName, fills in derived values
 * such as the perimeter, and writes nothing when there are no result rows.
 */
#include "document/grlweap_file.h"

#include <QFileInfo>

#include "document_test_support.h"

namespace orvex::shell {
namespace {

// Joins with CR LF and adds one more after the last line, so a file of n lines splits on CR LF
// into n + 1 entries, the last of them empty.
QByteArray Lines(const QStringList& lines) { return (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8(); }

// Lines the two example piles share, several of them repeated in the file; kEnglishRow and kSiRow
// are the fixed tails of each result row in the two unit systems.
const QString kZeroRows = QStringLiteral("     0.000     0.000       0.0    0.0000    0.0000     0.000     0.000     0.000");
const QString kZeros4 = QStringLiteral("    0.0000    0.0000    0.0000    0.0000");
const QString kOnes = QStringLiteral("  1.0000  1.0000  1.0000  1.0000  1.0000  0.0000  0.0000  0.0000  0.0000  0.0000");
const QString kQuarter = QStringLiteral("      0.00      0.00     0.000      0.00    0.0000    0.0000    0.0000");
const QString kEnglishRow = QStringLiteral("   0.100   0.600   0.200   0.150   2.000    6.56    1.00");
const QString kSiRow = QStringLiteral("   2.540   5.000   0.160   0.500   1.000    1.50    1.00");

// A steel pipe OD 24 in, ID 23 in with two result rows of the load-transfer
// method: A = (576 - 529) x 0.7854 = 36.9138 in2, W = 492 lb/ft3,
// P = 24 x 3.1416 / 12 = 6.2832 ft, E = 29000 ksi, L = 5 ft.
TEST(GrlweapFile, EnglishPipePile) {
  // Written through a document so that the call also sets GrlweapFileName and the perimeter, which
  // ProjectFields alone would not show.
  DocumentContext context;
  TProgramData& p = context.ProjectData();
  p.Title = QStringLiteral("ABCDEF");
  p.OuterDiameter = 24;
  p.InnerDiameter = 23;
  p.ElasticModulus = 29e6L;
  p.DepthCount = 2;
  // Depths are indexed from 1 while unit skin and tip are indexed from 0, so the second result row
  // pairs ResultDepths[2] = 5 with ResultUnitSkin[1] = 0.04 and ResultTip[1] = 3.2.
  p.ResultDepths[1] = 0;
  p.ResultDepths[2] = 5;
  p.ResultUnitSkin[1] = 0.04L;
  p.ResultTip[1] = 3.2L;
  QTemporaryDir folder;
  p.FileName = folder.filePath(QStringLiteral("pile.or6d"));
  ASSERT_TRUE(p.WriteGrlweapFile());
  EXPECT_EQ(p.GrlweapFileName, folder.filePath(QStringLiteral("pile.gwi")));
  // The perimeter comes from the outer diameter in inches, 24 x 3.1416 = 75.3984, and only the
  // header line divides it by 12.
  EXPECT_NEAR(static_cast<double>(p.Perimeter), 75.3984, 1e-12);
  // The title is padded with spaces to 40 characters before the version text, and the four
  // kQuarter lines step the 5 ft length in quarters: 1.25, 2.50, 3.75 and 5.00.
  EXPECT_EQ(test::ReadBytes(p.GrlweapFileName),
            Lines({QStringLiteral("ABCDEF") + QString(34, u' ') + QStringLiteral("  VER. 2000 1 0"),
                   QStringLiteral("-100   0   1   0   1   0   0   0   0   3   0   0   0   0   0   0   0   0     0.000"),
                   QStringLiteral("   32.1700   32.1700"),
                   QStringLiteral("      0.00      0.00      0.00    0.0000    0.0000    0.0100      0.00"),
                   QStringLiteral("   3600.00    207.00    0.0000    0.5000    3.0000         0"),
                   QStringLiteral("  5.00E+00  3.69E+01  2.90E+04  4.92E+02  6.28E+00     4.000     1.000     0.010"),
                   kZeroRows, kZeroRows, kZeros4, kZeros4,
                   QStringLiteral(" 0.00E+0 0.00E+0 0.00E+0") + kEnglishRow,
                   QStringLiteral(" 5.00E+0 4.00E-2 3.20E+0") + kEnglishRow,
                   kOnes, kOnes,
                   QStringLiteral("  1.25E+00") + kQuarter, QStringLiteral("  2.50E+00") + kQuarter,
                   QStringLiteral("  3.75E+00") + kQuarter, QStringLiteral("  5.00E+00") + kQuarter,
                   QStringLiteral("      0.00      0.00      0.00     0.000      0.00    0.0000    0.0000    0.0000")}));
}

// An S.I. timber pile OD 300 mm: A = 300^2 x 0.7854 / 100 = 706.86,
// W = 7.9 kN/m3, P = 0.94248 m, E = 11000 MPa.
TEST(GrlweapFile, SiTimberPile) {
  ProjectFields f;
  f.UnitSystem = 2;
  f.Title = QStringLiteral("A title of fifty characters, cut at the fortieth!!");
  ASSERT_EQ(f.Title.size(), 50);
  f.PileType = 2;
  f.OuterDiameter = 300;
  // Set by hand because the text is built straight from these fields; 942.48 mm appears in the
  // header as 9.42E-01 m.
  f.Perimeter = 300 * 3.1416L;
  f.ElasticModulus = 11e6L;
  f.DepthCount = 1;
  f.ResultDepths[1] = 12.5L;
  // Index 0 goes with ResultDepths[1], as in the English pile, and 1234.5 keeps three significant
  // digits, 1.23E+3.
  f.ResultUnitSkin[0] = 42;
  f.ResultTip[0] = 1234.5L;
  const QStringList lines = QString::fromUtf8(GrlweapFileText(f)).split(QStringLiteral("\r\n"));
  EXPECT_EQ(lines[0], QStringLiteral("A title of fifty characters, cut at the   VER. 2000 0 0"));
  // Gravity is 9.81 in S.I. against 32.17 in English units.
  EXPECT_EQ(lines[2], QStringLiteral("    9.8100    9.8100"));
  EXPECT_EQ(lines[5], QStringLiteral("  1.25E+01  7.07E+02  1.10E+04  7.90E+00  9.42E-01     4.000     1.000     0.010"));
  EXPECT_EQ(lines[10], QStringLiteral(" 1.25E+1 4.20E+1 1.23E+3") + kSiRow);
}

TEST(GrlweapFile, OneLinePerResultRow) {
  ProjectFields f;
  // 61 rows give 10 leading lines, one line per row, 2 kOnes lines, 4 quarter lines and the
  // closing line.
  f.DepthCount = 61;
  const QStringList lines = QString::fromUtf8(GrlweapFileText(f)).split(QStringLiteral("\r\n"));
  EXPECT_EQ(lines.size(), 10 + 61 + 2 + 4 + 1 + 1);  // the last entry is after the final line end
  EXPECT_EQ(lines[10 + 60].right(kEnglishRow.size()), kEnglishRow);
  EXPECT_EQ(lines[10 + 61], kOnes);
}

// A fresh document has no result rows, so nothing is written and GrlweapFileName stays empty.
TEST(GrlweapFile, NoResultRowsWritesNothing) {
  DocumentContext context;
  QTemporaryDir folder;
  context.ProjectData().FileName = folder.filePath(QStringLiteral("pile.or6d"));
  EXPECT_FALSE(context.ProjectData().WriteGrlweapFile());
  EXPECT_FALSE(QFileInfo::exists(folder.filePath(QStringLiteral("pile.gwi"))));
  EXPECT_TRUE(context.ProjectData().GrlweapFileName.isEmpty());
}

}  // namespace
}  // namespace orvex::shell
