// The whole road of one analysis without a display: a project built in the
// document, saved, run by the real engine library through the launcher,
// its plot data file read into the plots and the GRLWeap file written; the
// curves must agree with the tables of the engine's report.

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include "components/grid_table.h"
#include "document/engine_launcher.h"
#include "document/plot_file.h"
#include "document_test_support.h"

namespace orvex::shell {
namespace {

using test::RecordingNotifier;

// One row of a capacity table of the report.
struct ReportRow {
  double depth;
  double skin;
  double tip;
  double total;
};

// The rows of the capacity table under the heading that contains `method`
// (the "*" that marks a plug-controlled end bearing is dropped).
std::vector<ReportRow> CapacityTable(const QStringList& report, const QString& method) {
  std::vector<ReportRow> rows;
  qsizetype i = 0;
  while (i < report.size() && !report[i].contains(method)) ++i;
  while (i < report.size() && !report[i].contains(QLatin1String("CAPACITY"))) ++i;
  for (i += 2; i < report.size(); ++i) {
    QString line = report[i];
    line.remove(u'*');
    const QStringList words = line.split(u' ', Qt::SkipEmptyParts);
    if (words.size() != 4) break;
    rows.push_back({words[0].toDouble(), words[1].toDouble(), words[2].toDouble(), words[3].toDouble()});
  }
  return rows;
}

// The nine points of the load versus settlement table: top load, top
// movement, tip load, tip movement.
std::vector<std::array<double, 4>> SettlementTable(const QStringList& report) {
  std::vector<std::array<double, 4>> points;
  qsizetype i = report.indexOf(QRegularExpression(QStringLiteral(".*LOAD VERSUS SETTLEMENT CURVE.*")));
  if (i < 0) return points;
  while (i < report.size() && !report[i].contains(QLatin1String("TOP MOVEMENT"))) ++i;
  for (i += 3; i < report.size() && points.size() < 9; ++i) {
    const QStringList words = report[i].split(u' ', Qt::SkipEmptyParts);
    if (words.size() != 4) break;
    points.push_back({words[0].toDouble(), words[1].toDouble(), words[2].toDouble(), words[3].toDouble()});
  }
  return points;
}

class EndToEndTest : public testing::Test {
 protected:
  void SetUp() override {
    TProgramData& p = context.ProjectData();
    p.Title = QStringLiteral("Steel pipe pile in sand over clay");
    p.FileName = folder.filePath(QStringLiteral("pipe.or6d"));
    p.OuterDiameter = 24;
    p.InnerDiameter = 22.5L;
    p.ElasticModulus = 29e6L;
    p.TotalLength = 80;
    p.Increment = 5;
    p.EndSectionInnerDiameter = 22.5L;
    p.CapacityMethods = {0, 1, 1, 0, 1, 0, 0, 0, 0, 0};
    p.LoadTransferMethod = 4;
    p.TzPrintFlag = 1;
    test::SetLayers(context, {
        {kSand, 30, 9999, 0, 1, 1, {57.6L, 32, 12, 0.8L, 20, 150000}, {57.6L, 32, 18, 0.8L, 20, 180000}},
        {kClay, 60, 0, 0, 1, 1, {50, 1000, 500, 25, 2, 20000}, {50, 1800, 900, 25, 1.5L, 30000}},
        {kSand, 100, 9999, 0, 1, 1, {62.6L, 36, 30, 0.8L, 40, 300000}, {62.6L, 36, 40, 0.8L, 40, 350000}},
    });
    TGridTable& depths = context.Tables().TblTZDepth();
    depths.SetRowCount(2);
    depths.Cells(0, 0).SetFloat(10);
    depths.Cells(0, 1).SetFloat(45);
  }

  RunOutcome Run() {
    EngineLauncher launcher(context, notifier);  // the engine library beside the test program
    return launcher.CompRunClick([this] {
      context.ProjectData().SaveProject();
      return SaveResult::Saved;
    });
  }

  QStringList Report() const {
    return QString::fromLatin1(test::ReadBytes(folder.filePath(QStringLiteral("pipe.or6o")))).split(u'\n');
  }

  QTemporaryDir folder;
  DocumentContext context;
  RecordingNotifier notifier;
};

TEST_F(EndToEndTest, CurvesAgreeWithTheReport) {
  ASSERT_EQ(Run(), RunOutcome::Completed) << notifier.Texts().join(u'|').toStdString();
  EXPECT_EQ(notifier.Texts(), QStringList({"Computations are completed. Please, check output file for results or error "
                                           "messages."}));
  ASSERT_TRUE(context.PlotsLoaded());
  EXPECT_TRUE(context.ResultsAvailable());
  EXPECT_FALSE(context.IsModified());

  ResultPlots& plots = context.Plots();
  TGraphPlot& skin = context.Plots().pltSkin();
  ASSERT_EQ(skin.LineCount(1), 3);
  EXPECT_EQ(skin.Lines(1, 0).Name(), "FHWA");
  EXPECT_EQ(skin.Lines(1, 2).Name(), "API");

  // Embedded 80 ft in steps of 5 ft: 17 printed rows, the same in the report
  // and in the plots (both to 0.1 kip, so equal within half a unit).
  const QStringList report = Report();
  struct Method {
    const char* heading;
    int line;
  } const methods[] = {{"FED. HWY. METHOD", 0}, {"API RP-2A (1994)", 2}};
  for (const Method& method : methods) {
    const std::vector<ReportRow> rows = CapacityTable(report, QLatin1String(method.heading));
    ASSERT_EQ(rows.size(), 17u) << method.heading;
    for (std::size_t j = 0; j < rows.size(); ++j) {
      const int row = static_cast<int>(j);
      EXPECT_NEAR(static_cast<double>(skin.Points(1, method.line, row).Y), rows[j].depth, 0.005);
      EXPECT_NEAR(static_cast<double>(skin.Points(1, method.line, row).X), rows[j].skin, 0.051) << method.heading << j;
      EXPECT_NEAR(static_cast<double>(context.Plots().pltTip().Points(1, method.line, row).X), rows[j].tip, 0.051);
      EXPECT_NEAR(static_cast<double>(context.Plots().pltTotal().Points(1, method.line, row).X), rows[j].total, 0.051);
    }
  }
  // The combined plot is the API curve; the deepest row is the pile tip.
  EXPECT_EQ(context.Plots().pltCombine().Lines(1, 2).Points(), context.Plots().pltTotal().Lines(1, 2).Points());
  EXPECT_NEAR(static_cast<double>(skin.Points(1, 2, 16).Y), 80, 0.005);

  // Load versus settlement: the report's four columns (E format, four
  // significant digits) against the plots' points 1 to 9.
  const auto settlement = SettlementTable(report);
  ASSERT_EQ(settlement.size(), 9u);
  for (int k = 0; k < 9; ++k) {
    const TFloatPoint top = context.Plots().pltAxial().Points(1, 0, k + 1);
    const TFloatPoint tip = context.Plots().PltQw().Points(1, 0, k + 1);
    const auto& expected = settlement[static_cast<std::size_t>(k)];
    EXPECT_NEAR(static_cast<double>(top.X), expected[0], std::abs(expected[0]) * 1e-3);
    EXPECT_NEAR(static_cast<double>(top.Y), expected[1], std::abs(expected[1]) * 1e-3);
    EXPECT_NEAR(static_cast<double>(tip.X), expected[2], std::abs(expected[2]) * 1e-3);
    EXPECT_NEAR(static_cast<double>(tip.Y), expected[3], std::abs(expected[3]) * 1e-3);
  }
  EXPECT_EQ(plots.PltExtraTZ().LineCount(1), 2);
  EXPECT_GT(plots.pltTZcurves().LineCount(1), 0);

  // The GRLWeap file: the template around one line per result row.
  const QStringList grlweap =
      QString::fromLatin1(test::ReadBytes(folder.filePath(QStringLiteral("pipe.gwi")))).split(QStringLiteral("\r\n"));
  EXPECT_EQ(grlweap.size(), 10 + 17 + 7 + 1);
  EXPECT_TRUE(grlweap[5].startsWith(QStringLiteral("  8.00E+01  5.48E+01  2.90E+04  4.92E+02  6.28E+00")))
      << grlweap[5].toStdString();
  // Nothing of the run is left in the project folder but its files.
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files),
            QStringList({"pipe.cpt", "pipe.gwi", "pipe.or6d", "pipe.or6o", "pipe.or6p"}));
}

TEST_F(EndToEndTest, ProfileTooShallowIsRefusedWithTheEnginesReason) {
  test::SetLayers(context, {{kSand, 50, 0, 0, 1, 1, {57.6L, 32, 12, 0.8L, 20}, {57.6L, 32, 12, 0.8L, 20}}});
  ASSERT_EQ(Run(), RunOutcome::Refused);
  ASSERT_EQ(notifier.shown.size(), 1u);
  EXPECT_EQ(notifier.shown[0].text,
            QStringLiteral("The analysis was refused:\r"
                           "COMPUTATION DOES NOT PROCEED BECAUSE THE DEEPEST SOIL PROFILE   50.00 FT.\r"
                           "IS LESS THAN PILE EMBEDDED LENGTH PLUS TWO TIMES THE PILE DIAMETER      84.00 FT."));
  EXPECT_FALSE(context.PlotsLoaded());
  EXPECT_FALSE(QFileInfo::exists(folder.filePath(QStringLiteral("pipe.gwi"))));
}

}  // namespace
}  // namespace orvex::shell
