/*
 * Tests reading the engine's plot data file into the document's result plots and into the result
 * rows used for the GRLWeap file. PlotFileText writes a file whose every value encodes its block,
 * method, row or curve: a header of method count, rows per method, unit code and load-transfer
 * method, then capacity rows, t-z curves, nine load distributions, nine load-settlement points and
 * an optional block of listed-depth curves. The fixture selects methods, writes the file and calls
 * ReadPlotFile, whose notifier records any message shown. The tests cover curve names and points,
 * captions by loading and units, the layer band, refusal of unreadable or mismatching files
 * without disturbing earlier results, and a real engine run of the bundled example.
 */
#include "document/plot_file.h"

#include "document/engine_launcher.h"
#include "document/messages.h"
#include "document/word_reader.h"
#include "document_test_support.h"

namespace orvex::shell {
namespace {

using test::RecordingNotifier;

// A plot data file laid out as the engine writes it, with values that tell
// every block, method, row and curve apart:
//   capacity block b (0-based), row j: depth 5j, skin 10(b+1)+j,
//     tip 100(b+1)+j, total skin+tip, unit skin 0.5(b+1)+0.01j;
//   t-z curve c: depth 10(c+1), point p: t = c+p, z = 0.1p;
//   load distribution, movement m, row j: depth 80-j, load 10m+j;
//   load-settlement point k: top 100k / 0.1k, tip 50k / 0.05k.
struct PlotFileShape {
  // The defaults match the fixture's selection of three methods and load-transfer method 4, so
  // Read({}) writes a file the project accepts.
  int methods = 3;
  int rows = 2;
  int units = 1;
  int transfer = 4;
  int curves = 1;
  // Written in each curve header; exactly ten points follow whatever this says.
  int announced_points = 10;
  int listed = -1;  // t-z curves of block 6; -1 writes no block 6
};

QByteArray PlotFileText(const PlotFileShape& s) {
  // Header: method count, rows per method, unit code and load-transfer method, each right-aligned
  // in 12 columns.
  QString out = QStringLiteral("%1 %2 %3 %4\n").arg(s.methods, 12).arg(s.rows, 12).arg(s.units, 12).arg(s.transfer, 12);
  for (int b = 0; b < s.methods; ++b) {
    for (int j = 0; j < s.rows; ++j) {
      const double skin = 10 * (b + 1) + j;
      const double tip = 100 * (b + 1) + j;
      out += QStringLiteral("  %1  %2  %3  %4  %5\n")
                 .arg(5.0 * j, 7, 'f', 2)
                 .arg(skin, 8, 'f', 1)
                 .arg(tip, 8, 'f', 1)
                 .arg(skin + tip, 9, 'f', 1)
                 .arg(0.5 * (b + 1) + 0.01 * j, 9, 'f', 3);
    }
  }
  // Writes a count line, then for each curve a header of its number, the announced point count and
  // its depth 10(c + 1), followed by ten t, z pairs indented by 40 spaces.
  const auto curves = [&out, &s](int count) {
    out += QStringLiteral("%1\n").arg(count, 12);
    for (int c = 0; c < count; ++c) {
      out += QStringLiteral("        %1%2%3\n").arg(c + 1, 5).arg(s.announced_points, 11).arg(10.0 * (c + 1), 16, 'E', 4);
      for (int p = 0; p < 10; ++p) {
        out += QString(40, u' ') + QStringLiteral("%1%2\n").arg(double(c + p), 17, 'E', 4).arg(0.1 * p, 16, 'E', 4);
      }
    }
  };
  curves(s.curves);
  // Nine load distributions of s.rows rows each, with depth 80 - j, load 10m + j and a constant
  // third value.
  for (int m = 0; m < 9; ++m) {
    for (int j = 0; j < s.rows; ++j) {
      out += QStringLiteral("   %1   %2   %3\n").arg(80.0 - j, 10, 'E', 3).arg(10.0 * m + j, 10, 'E', 3).arg(0.001, 10, 'E', 3);
    }
  }
  // Points k = 1 to 9 with top and tip load and movement; pltAxial reads them as ten points,
  // starting at the origin.
  for (int k = 1; k <= 9; ++k) {
    out += QStringLiteral("%1%2%3%4\n")
               .arg(100.0 * k, 17, 'E', 4)
               .arg(0.1 * k, 16, 'E', 4)
               .arg(50.0 * k, 16, 'E', 4)
               .arg(0.05 * k, 16, 'E', 4);
  }
  if (s.listed >= 0) curves(s.listed);
  return out.toLatin1();
}

class PlotFileTest : public testing::Test {
 protected:
  // Every test starts with methods 1, 2 and 4 selected, read back as FHWA, USACE and API, and
  // load-transfer method 4, as PlotFileShape assumes.
  PlotFileTest() {
    path = folder.filePath(QStringLiteral("p.or6p"));
    Select({1, 2, 4}, 4);
  }

  // Clears every method first, so a later Select replaces the selection instead of adding to it;
  // each code indexes CapacityMethods directly.
  void Select(std::initializer_list<int> codes, int transfer) {
    TProgramData& p = context.ProjectData();
    p.CapacityMethods.fill(0);
    for (int code : codes) p.CapacityMethods[static_cast<std::size_t>(code)] = 1;
    p.LoadTransferMethod = transfer;
  }

  // Rewrites the file at path on each call, so one test can read several shapes in turn into the
  // same document.
  bool Read(const PlotFileShape& shape, bool interactive = true, QString* reason = nullptr) {
    test::WriteBytes(path, PlotFileText(shape));
    return ReadPlotFile(context, path, interactive, notifier, reason);
  }

  // Line names of one graph: graph 1 holds the curves read from the file and graph 2 the layer
  // band.
  static QStringList Names(const TGraphPlot& plot, int graph = 1) {
    QStringList names;
    for (int i = 0; i < plot.LineCount(graph); ++i) names.append(plot.Lines(graph, i).Name());
    return names;
  }

  QTemporaryDir folder;
  QString path;
  DocumentContext context;
  RecordingNotifier notifier;
  // Declared after context, so the reference binds to an already constructed document, since
  // members are built in declaration order.
  ResultPlots& plots = context.Plots();
};

// Blocks follow code order 1, 2, 4, so block 2 is API; each point is (value, depth), so Points(1,
// 2, 1) is API row 1, skin 31 at 5 ft; pltAxial holds only the load-transfer method, and
// pltCombine repeats its skin, tip and total.
TEST_F(PlotFileTest, CapacityCurvesAreNamedInMethodOrder) {
  ASSERT_TRUE(Read({}));
  EXPECT_TRUE(notifier.shown.empty());
  EXPECT_EQ(Names(plots.pltSkin()), QStringList({"FHWA", "USACE", "API"}));
  for (TGraphPlot* plot : {&plots.pltUSkin(), &plots.pltTip(), &plots.pltTotal()}) {
    EXPECT_EQ(Names(*plot), QStringList({"FHWA", "USACE", "API"}));
  }
  EXPECT_EQ(Names(plots.pltAxial()), QStringList({"API"}));
  EXPECT_EQ(Names(plots.pltCombine()), QStringList({"Skin Friction", "Tip Resistance", "Total Capacity"}));
  // Block 2 (API): skin 30+j, tip 300+j, total 330+2j, unit skin 1.5+0.01j.
  EXPECT_EQ(plots.pltSkin().Points(1, 2, 1), (TFloatPoint{31, 5}));
  EXPECT_EQ(plots.pltTip().Points(1, 0, 1), (TFloatPoint{101, 5}));
  // USACE row 0: skin 20 + tip 200 = 220 at depth 0.
  EXPECT_EQ(plots.pltTotal().Points(1, 1, 0), (TFloatPoint{220, 0}));
  EXPECT_EQ(plots.pltUSkin().Points(1, 2, 0), (TFloatPoint{1.5L, 0}));
  EXPECT_EQ(plots.pltCombine().Lines(1, 0).Points(), plots.pltSkin().Lines(1, 2).Points());
  EXPECT_EQ(plots.pltCombine().Lines(1, 1).Points(), plots.pltTip().Lines(1, 2).Points());
  EXPECT_EQ(plots.pltCombine().Lines(1, 2).Points(), plots.pltTotal().Lines(1, 2).Points());
  // The load-transfer method's rows for the GRLWeap file.
  const TProgramData& p = context.ProjectData();
  // The API block's second row gives ResultDepths[2] = 5 and ResultTip[1] = 300 + 1, and unit skin
  // 0.5 x 3 + 0.01 = 1.51.
  EXPECT_EQ(p.DepthCount, 2);
  EXPECT_EQ(p.ResultDepths[2], 5);
  EXPECT_EQ(p.ResultTip[1], 301);
  EXPECT_NEAR(static_cast<double>(p.ResultUnitSkin[1]), 1.51, 1e-12);
}

// Code 5 is read as User Spec. and is listed ahead of FHWA although its code is higher.
TEST_F(PlotFileTest, UserSpecifiedMethodComesFirst) {
  Select({1, 5}, 5);
  ASSERT_TRUE(Read({.methods = 2, .transfer = 5}));
  EXPECT_EQ(Names(plots.pltSkin()), QStringList({"User Spec.", "FHWA"}));
  EXPECT_EQ(Names(plots.pltAxial()), QStringList({"User Spec."}));
  EXPECT_EQ(plots.pltCombine().Lines(1, 0).Points(), plots.pltSkin().Lines(1, 0).Points());
}

// Loading type 1 gives uplift captions with the x axis at the bottom and names the middle combined
// curve Self Weight; unit code 1 gives inches and 2 metres, and every plot takes the file's unit
// code.
TEST_F(PlotFileTest, CompressionAndTensionCaptions) {
  struct Case {
    int loading;
    int units;
    const char* axial;
    bool on_top;
    const char* middle;
  } const cases[] = {
      {0, 1, "Settlement, in.", true, "Tip Resistance"},
      {0, 2, "Settlement, m", true, "Tip Resistance"},
      {1, 1, "Uplift, in.", false, "Self Weight"},
      {1, 2, "Uplift, m", false, "Self Weight"},
  };
  for (const Case& c : cases) {
    context.ProjectData().LoadingType = c.loading;
    ASSERT_TRUE(Read({.units = c.units}));
    EXPECT_EQ(plots.pltAxial().YCaption(), c.axial);
    EXPECT_EQ(plots.PltQw().YCaption(), c.units == 1 ? "Settlement, in." : "Settlement, m");
    EXPECT_EQ(plots.pltAxial().XOnTop(), c.on_top);
    EXPECT_EQ(plots.PltQw().XOnTop(), c.on_top);
    EXPECT_EQ(plots.pltCombine().Lines(1, 1).Name(), c.middle);
    for (TGraphPlot* plot : plots.All()) EXPECT_EQ(plot->Units(), c.units);
  }
}

TEST_F(PlotFileTest, CurvesLoadAndSettlement) {
  ASSERT_TRUE(Read({.curves = 2, .announced_points = 12}));
  // Twelve points announced, ten read: the file is read to its end.
  const TGraphPlot& tz = plots.pltTZcurves();
  ASSERT_EQ(tz.LineCount(1), 2);
  EXPECT_EQ(Names(tz), QStringList({"10 ft", "20 ft"}));
  EXPECT_EQ(tz.Lines(1, 1).Points().size(), 10u);
  EXPECT_NEAR(static_cast<double>(tz.Lines(1, 1).Points()[3].Y), 4, 1e-12);  // t
  EXPECT_NEAR(static_cast<double>(tz.Lines(1, 1).Points()[3].X), 0.3, 1e-12);  // z
  ASSERT_EQ(plots.pltLoad().LineCount(1), 9);
  EXPECT_EQ(plots.pltLoad().Points(1, 8, 1), (TFloatPoint{81, 79}));
  // Each load distribution is named by the top load of its tip movement.
  EXPECT_EQ(plots.pltLoad().Lines(1, 8).Name(), "Top Load 900 kips");
  const std::vector<TFloatPoint>& axial = plots.pltAxial().Lines(1, 0).Points();
  ASSERT_EQ(axial.size(), 10u);
  EXPECT_EQ(axial[0], (TFloatPoint{0, 0}));
  EXPECT_EQ(axial[9].X, 900);
  EXPECT_NEAR(static_cast<double>(axial[9].Y), 0.9, 1e-12);
  EXPECT_EQ(plots.PltQw().Points(1, 0, 2).X, 100);
  EXPECT_NEAR(static_cast<double>(plots.PltQw().Points(1, 0, 2).Y), 0.1, 1e-12);
}

// Block 6 goes to PltExtraTZ only while TzPrintFlag is set; with unit code 2 the names use metres.
TEST_F(PlotFileTest, ListedDepthCurves) {
  context.ProjectData().TzPrintFlag = 1;
  ASSERT_TRUE(Read({.units = 2, .listed = 2}));
  EXPECT_EQ(Names(plots.PltExtraTZ()), QStringList({"10 m", "20 m"}));
  // A project that lists no depth gets a file that ends after block 5.
  ASSERT_TRUE(Read({.listed = -1}));
  EXPECT_EQ(plots.PltExtraTZ().LineCount(1), 0);
  // Without the print flag a block 6 is not read.
  context.ProjectData().TzPrintFlag = 0;
  ASSERT_TRUE(Read({.listed = 3}));
  EXPECT_EQ(plots.PltExtraTZ().LineCount(1), 0);
}

// SetLayers gives each layer's type and bottom depth; each band line is one point whose Y is the
// bottom depth and whose X depends on the type, and silt is named by its position, LAYER 3; the
// t-z and axial plots get no band.
TEST_F(PlotFileTest, LayersGoToTheLayerBand) {
  test::SetLayers(context, {{kSand, 10}, {kClay, 25.5L}, {kSilt, 40}});
  ASSERT_TRUE(Read({}));
  for (TGraphPlot* plot : {&plots.pltUSkin(), &plots.pltSkin(), &plots.pltTip(), &plots.pltTotal(), &plots.pltLoad(),
                           &plots.pltCombine()}) {
    EXPECT_EQ(Names(*plot, 2), QStringList({" SAND ", " CLAY ", "LAYER 3"}));
    EXPECT_EQ(plot->Lines(2, 0).Points(), (std::vector<TFloatPoint>{{7, 10}}));
    EXPECT_EQ(plot->Lines(2, 1).Points(), (std::vector<TFloatPoint>{{1, 25.5L}}));
    EXPECT_EQ(plot->Lines(2, 2).Points(), (std::vector<TFloatPoint>{{0, 40}}));
  }
  EXPECT_EQ(plots.pltTZcurves().LineCount(2), 0);
  EXPECT_EQ(plots.pltAxial().LineCount(2), 0);
}

// The band is added only once graph 1 has a line holding at least one point.
TEST_F(PlotFileTest, LayerBandNeedsAPoint) {
  TGraphPlot plot;
  AddLayersGraphPlot(plot, context.Tables());
  EXPECT_EQ(plot.LineCount(2), 0);
  plot.SetLineCount(1, 1);
  AddLayersGraphPlot(plot, context.Tables());
  EXPECT_EQ(plot.LineCount(2), 0);
  plot.SetPointCount(1, 1);
  AddLayersGraphPlot(plot, context.Tables());
  EXPECT_EQ(plot.LineCount(2), 1);
}

// Reading does not derive a perimeter from the outer diameter, as WriteGrlweapFile does, and
// leaves the modified flag clear.
TEST_F(PlotFileTest, ReadingLeavesTheProjectAsItWas) {
  context.ProjectData().Perimeter = 0;
  context.ProjectData().OuterDiameter = 24;
  ASSERT_TRUE(Read({}));
  EXPECT_EQ(context.ProjectData().Perimeter, 0);
  EXPECT_FALSE(context.IsModified());
}

// A file that cannot be read leaves the plots and the results as they were.
TEST_F(PlotFileTest, BadFilesLeaveThePlots) {
  // A good file is read first, and every bad file after it must fail with its reason, show the
  // single error text and leave the three skin lines, the saved points, the two t-z curves and
  // DepthCount 2 as they were.
  ASSERT_TRUE(Read({.curves = 2}));
  const std::vector<TFloatPoint> skin = plots.pltSkin().Lines(1, 1).Points();
  const QByteArray good = PlotFileText({.curves = 2});
  const QString incomplete = TWordReader::IncompleteMessage();
  const QString stale = messages::PlotFileDoesNotMatch();
  struct Case {
    const char* what;
    QByteArray text;
    QString reason;
  } const cases[] = {
      {"empty", QByteArray(), incomplete},
      {"truncated", good.left(good.size() / 2), incomplete},
      {"letters", QByteArray(good).replace("  300.0", "  3x0.0"),
       QStringLiteral("Error on Line 6 Item 3\rA floating point number was expected but not found.")},
      {"asterisks", QByteArray(good).replace("  300.0", " ******"),
       QStringLiteral("Error on Line 6 Item 3\rA floating point number was expected but not found.")},
      {"ten methods", PlotFileText({.methods = 10}), incomplete},
      {"502 rows", PlotFileText({.rows = 502}), incomplete},
      {"units 3", PlotFileText({.units = 3}), incomplete},
      {"241 curves", PlotFileText({.curves = 241}), incomplete},
      {"other selection", PlotFileText({.methods = 2}), stale},
      {"other load-transfer method", PlotFileText({.transfer = 1}), stale},
  };
  for (const Case& c : cases) {
    test::WriteBytes(path, c.text);
    RecordingNotifier shown;
    QString reason;
    EXPECT_FALSE(ReadPlotFile(context, path, true, shown, &reason)) << c.what;
    EXPECT_EQ(reason, c.reason) << c.what;
    EXPECT_EQ(shown.Texts(), QStringList({"An error occured in running the main program."})) << c.what;
    EXPECT_EQ(plots.pltSkin().LineCount(1), 3) << c.what;
    EXPECT_EQ(plots.pltSkin().Lines(1, 1).Points(), skin) << c.what;
    EXPECT_EQ(plots.pltTZcurves().LineCount(1), 2) << c.what;
    EXPECT_EQ(context.ProjectData().DepthCount, 2) << c.what;
  }
  // Opening a project reads its plot file without a message.
  test::WriteBytes(path, QByteArray());
  RecordingNotifier silent;
  // Non-interactive reading of an empty file still fails but records nothing.
  EXPECT_FALSE(ReadPlotFile(context, path, false, silent));
  EXPECT_TRUE(silent.shown.empty());
}

TEST_F(PlotFileTest, LoadTransferMethodNotSelectedIsStale) {
  Select({1, 2}, 4);  // a hand-edited project: API drives the load transfer but is not computed
  QString reason;
  // The file matches both selected methods, but load-transfer method 4 is not among them, so it is
  // refused as not matching.
  EXPECT_FALSE(Read({.methods = 2}, false, &reason));
  EXPECT_EQ(reason, messages::PlotFileDoesNotMatch());
}

TEST_F(PlotFileTest, TooManyListedDepthsIsRefused) {
  context.ProjectData().TzPrintFlag = 1;
  QString reason;
  // 101 listed depths are more than the reader takes, so the read fails with the incomplete
  // message.
  EXPECT_FALSE(Read({.listed = 101}, false, &reason));
  EXPECT_EQ(reason, TWordReader::IncompleteMessage());
}

// The engine runs once in a separate document, then the fixture's document opens the same project
// and must load the results with no message; the second row is read from the file itself, so the
// check does not depend on the example's numbers.
TEST_F(PlotFileTest, ExampleProjectOpensWithItsResults) {
  // The bundled example, run by the real engine in a folder of its own.
  QTemporaryDir folder;
  const QString project = folder.filePath(QStringLiteral("example.or6d"));
  ASSERT_TRUE(QFile::copy(test::ExampleProject(), project));
  ASSERT_TRUE(QFile::copy(QStringLiteral(ORVEX_EXAMPLES_DIR "/pipe_pile_sand_over_clay.cpt"),
                          folder.filePath(QStringLiteral("example.cpt"))));
  {
    DocumentContext run;
    RecordingNotifier run_messages;
    ASSERT_TRUE(run.OpenProject(project, true, run_messages));
    EngineLauncher launcher(run, run_messages);
    ASSERT_EQ(launcher.CompRunClick([] { return SaveResult::Saved; }), RunOutcome::Completed);
  }
  // The second FHWA row of the plot file, read here word by word: depth,
  // skin friction, end bearing, capacity, unit skin friction.
  const QStringList lines =
      QString::fromLatin1(test::ReadBytes(folder.filePath(QStringLiteral("example.or6p")))).split(u'\n');
  ASSERT_GT(lines.size(), 3);
  const QStringList row = lines[2].split(u' ', Qt::SkipEmptyParts);
  ASSERT_EQ(row.size(), 5);

  RecordingNotifier shown;
  ASSERT_TRUE(context.OpenProject(project, true, shown));
  EXPECT_TRUE(shown.shown.empty());
  EXPECT_TRUE(context.PlotsLoaded());
  EXPECT_TRUE(context.ResultsAvailable());
  EXPECT_EQ(Names(plots.pltSkin()), QStringList({"FHWA", "USACE", "Lambda", "API", "NGI", "MTD", "FUGRO", "UWA"}));
  // 80 ft embedded printed every 5 ft: 17 rows.
  EXPECT_EQ(plots.pltSkin().Lines(1, 0).Points().size(), 17u);
  // Row 1 of the FHWA lines: Y is the depth and X the value in each capacity plot, matching the
  // five words of the file row.
  EXPECT_NEAR(static_cast<double>(plots.pltSkin().Points(1, 0, 1).Y), row[0].toDouble(), 1e-12);
  EXPECT_NEAR(static_cast<double>(plots.pltSkin().Points(1, 0, 1).X), row[1].toDouble(), 1e-12);
  EXPECT_NEAR(static_cast<double>(plots.pltTip().Points(1, 0, 1).X), row[2].toDouble(), 1e-12);
  EXPECT_NEAR(static_cast<double>(plots.pltTotal().Points(1, 0, 1).X), row[3].toDouble(), 1e-12);
  EXPECT_NEAR(static_cast<double>(plots.pltUSkin().Points(1, 0, 1).X), row[4].toDouble(), 1e-12);
  EXPECT_EQ(plots.pltTZcurves().LineCount(1), 9);  // three layers, three curves each
  EXPECT_EQ(plots.PltExtraTZ().LineCount(1), 3);
  EXPECT_EQ(Names(plots.PltExtraTZ()), QStringList({"10 ft", "45 ft", "75 ft"}));
  EXPECT_EQ(context.ProjectData().DepthCount, 17);
  EXPECT_FALSE(context.IsModified());
}

}  // namespace
}  // namespace orvex::shell
