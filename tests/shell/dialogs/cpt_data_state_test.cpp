/*
 * Tests CptDataState: Load reads the CPT file name and the line, header and column counts from the
 * document and brings the counts into their ranges, Commit writes them back, and Import reads the
 * named text file with the settings shown into the context's MotionInput plot and records the
 * point count in the document. Import reports problems through the notifier passed to it, which a
 * test reads back instead of a message box.
 */
#include "dialogs/cpt_data_state.h"

#include <QTemporaryDir>

#include "document_test_support.h"
#include "plot/graph_plot.h"

namespace orvex::shell {
namespace {

TEST(CptDataState, LoadBringsTheDocumentsCountsIntoTheirRanges) {
  struct Case {
    int lines, headers, columns;
    int shown_lines, shown_headers, shown_columns;
  };
  // Lines are raised to at least 2, headers kept between 0 and 50, columns kept between 2 and 20:
  // {5, 70, 40} shows 5, 50, 20 and {1, -4, 1} shows 2, 0, 2.
  const Case cases[] = {{0, 0, 0, 2, 0, 2}, {120, 3, 3, 120, 3, 3}, {5, 70, 40, 5, 50, 20}, {1, -4, 1, 2, 0, 2}};
  for (const Case& c : cases) {
    DocumentContext context;
    TProgramData& data = context.ProjectData();
    data.CptLineCount = c.lines;
    data.CptHeaderLines = c.headers;
    data.CptColumnCount = c.columns;
    data.CptSourceFile = QStringLiteral("field.txt");
    CptDataState state(context);
    state.Load();
    EXPECT_EQ(state.LineCount(), c.shown_lines);
    EXPECT_EQ(state.HeaderLines(), c.shown_headers);
    EXPECT_EQ(state.ColumnCount(), c.shown_columns);
    EXPECT_EQ(state.FileName(), "field.txt");
    EXPECT_EQ(state.Ua(), 1) << "Ua is no document value";

    // A count brought into range is written back but is no edit.
    state.Commit();
    EXPECT_EQ(data.CptLineCount, c.shown_lines);
    EXPECT_FALSE(context.IsModified());
  }
}

TEST(CptDataState, EditsOfTheFileAndCountsMarkTheDocument) {
  // Each of the four edits, done alone, must mark the document.
  const std::function<void(CptDataState&)> edits[] = {
      [](CptDataState& s) { s.SetFileName(QStringLiteral("other.txt")); },
      [](CptDataState& s) { s.SetLineCount(40); },
      [](CptDataState& s) { s.SetHeaderLines(2); },
      [](CptDataState& s) { s.SetColumnCount(4); },
  };
  for (const auto& edit : edits) {
    DocumentContext context;
    CptDataState state(context);
    state.Load();
    edit(state);
    state.Commit();
    EXPECT_TRUE(context.IsModified());
  }
}

// A fresh document has no CPT file, so Edit File stays disabled until a name is set.
TEST(CptDataState, EditFileNeedsAName) {
  DocumentContext context;
  CptDataState state(context);
  state.Load();
  EXPECT_FALSE(state.EditFileEnabled());
  state.SetFileName(QStringLiteral("a.txt"));
  EXPECT_TRUE(state.EditFileEnabled());
}

TEST(CptDataState, ImportsTheFieldFileWithTheSettingsShown) {
  QTemporaryDir folder;
  const QString field = folder.filePath(QStringLiteral("sounding.txt"));
  // Three header lines, four data lines of depth, qc (MPa) and sleeve
  // friction; with Ua = 1000 qc comes in as kPa for an S.I. project.
  test::WriteBytes(field,
                   "CPT 7\nsite\ndepth qc fs\n"
                   "1.0 2.5 0.01\n2.0 3.0 0.02\n3.0 4.5 0.03\n4.0 6.0 0.04\n");
  DocumentContext context;
  context.ProjectData().SetUnits(2);
  CptDataState state(context);
  state.Load();
  state.SetFileName(field);
  state.SetLineCount(4);
  state.SetHeaderLines(3);
  state.SetColumnCount(3);
  // Ua multiplies qc, so 2.5 in the file becomes X = 2500 for point 0, with the depth 1.0 as Y.
  state.SetUa(1000);
  test::RecordingNotifier notifier;
  TGraphPlot* plot = state.Import(CptView::Qc, notifier);
  ASSERT_NE(plot, nullptr);
  EXPECT_EQ(plot, &context.MotionInput());
  EXPECT_TRUE(notifier.shown.empty());
  ASSERT_EQ(context.ProjectData().CptPointCount, 4);
  const long double qc_kpa[] = {2500, 3000, 4500, 6000};
  for (int point = 0; point < 4; ++point) {
    EXPECT_EQ(plot->Points(1, 0, point).Y, point + 1);
    EXPECT_NEAR(static_cast<double>(plot->Points(1, 0, point).X), static_cast<double>(qc_kpa[point]), 1e-9);
  }

  // For a missing file Import returns null, reports the path, and leaves the earlier point count
  // of 4.
  state.SetFileName(folder.filePath(QStringLiteral("missing.txt")));
  EXPECT_EQ(state.Import(CptView::Su, notifier), nullptr);
  EXPECT_EQ(notifier.Texts(), QStringList{"File " + folder.filePath(QStringLiteral("missing.txt")) + " does not exists"});
  EXPECT_EQ(context.ProjectData().CptPointCount, 4) << "the curve is untouched";
}

}  // namespace
}  // namespace orvex::shell
