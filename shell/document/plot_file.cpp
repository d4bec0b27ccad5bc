/*
 * Reads the engine's plot data file word by word into a PlotFileContents, checks it against the
 * project's selected methods, and only then copies it into the result plots and the project's
 * result arrays. Apply runs only after ReadContents returns, so a FileError raised while reading
 * leaves every plot and result as it was. ReadPlotFile turns that error into a false return, an
 * optional reason and an optional message. AddLayersGraphPlot adds the soil-layer band to each
 * depth plot that has points.
 */
#include "document/plot_file.h"

#include <array>
#include <vector>

#include "components/number_text.h"
#include "document/document_context.h"
#include "document/file_error.h"
#include "document/messages.h"
#include "document/notifier.h"
#include "document/word_reader.h"

namespace orvex::shell {

namespace {

// Order of the capacity blocks: the user-specified method first.
constexpr std::array<int, kMaxPlotMethods> kBlockOrder = {5, 1, 2, 3, 4, 6, 7, 8, 9};
// Every load-transfer curve of the file has ten points; the settlement
// analysis assumes nine tip movements.
constexpr int kCurvePoints = 10;
// The settlement curves get ten points: an origin at index 0, then these nine movements.
constexpr int kTipMovements = 9;
// Digits of the depth that names a t-z curve.
constexpr int kCurveNameDigits = 15;
// The top load in a load distribution's name, as the report prints it.
constexpr int kLoadNameDigits = 5;

// One row of a capacity block.
struct CapacityRow {
  long double depth = 0;
  long double skin = 0;       // accumulated skin friction
  long double tip = 0;        // end bearing, or self weight under tension
  long double total = 0;
  long double unit_skin = 0;  // unit skin friction at the node
};

// A load-transfer curve: its depth and (t, z) points.
struct TransferCurve {
  long double depth = 0;
  std::array<TFloatPoint, kCurvePoints> points{};  // X z, Y t
};

// One load-settlement point: top and tip.
struct SettlementPoint {
  long double top_load = 0;
  long double top_movement = 0;
  long double tip_load = 0;
  long double tip_movement = 0;
};

// Holds everything read from the file, so that nothing is applied until the last word has been
// read.
struct PlotFileContents {
  int units = 1;
  std::vector<int> methods;  // codes, in block order
  // Stays -1 when the file's load-transfer method is not among the selected methods, which
  // ReadContents rejects.
  int transfer_curve = 0;    // index of the load-transfer method in `methods`
  std::vector<std::vector<CapacityRow>> capacity;
  std::vector<TransferCurve> tz_curves;
  std::array<std::vector<TFloatPoint>, kTipMovements> load;  // X load, Y depth
  std::array<SettlementPoint, kTipMovements> settlement{};
  bool has_extra = false;
  std::vector<TransferCurve> extra_tz;
};

// A count outside [low, high] is reported with the same message as a file that ends early. For
// example, a units word of 3 fails here.
int ReadCount(TWordReader& reader, int low, int high) {
  const int value = reader.ReadInteger();
  if (value < low || value > high) throw FileError(TWordReader::IncompleteMessage());
  return value;
}

// Each curve is read as its running number, an announced point count that is read and discarded,
// and its depth. Exactly ten pairs follow, each with t before z, stored as Y and X.
std::vector<TransferCurve> ReadCurves(TWordReader& reader, int count) {
  std::vector<TransferCurve> curves(static_cast<std::size_t>(count));
  for (TransferCurve& curve : curves) {
    reader.ReadInteger();  // running number
    reader.ReadInteger();  // points announced; every curve has ten
    curve.depth = reader.ReadFloat();
    for (TFloatPoint& point : curve.points) {
      point.Y = reader.ReadFloat();
      point.X = reader.ReadFloat();
    }
  }
  return curves;
}

// The header is read in a fixed order: the method count, the row count, the units and the
// load-transfer method code. The capacity blocks, the generated t-z curves, the load
// distributions, the settlement points and the optional listed t-z curves follow.
PlotFileContents ReadContents(TWordReader& reader, const ProjectFields& project) {
  PlotFileContents contents;
  const int method_count = ReadCount(reader, 0, kMaxPlotMethods);
  const int rows = ReadCount(reader, 0, kMaxPlotRows);
  contents.units = ReadCount(reader, 1, 2);
  const int transfer = ReadCount(reader, 1, kMethodCount);

  // The file must be the results of the methods the project selects now;
  // otherwise its curves would be put under the wrong names.
  for (int code : kBlockOrder) {
    // Selected codes are collected in block order. If the project selects codes 4 and 5, `methods`
    // is {5, 4}.
    if (project.CapacityMethods[static_cast<std::size_t>(code)] == 1) contents.methods.push_back(code);
  }
  contents.transfer_curve = -1;
  // With methods {5, 4} and load-transfer method 4, transfer_curve becomes 1.
  for (std::size_t i = 0; i < contents.methods.size(); ++i) {
    if (contents.methods[i] == transfer) contents.transfer_curve = static_cast<int>(i);
  }
  // A mismatch in the number of selected methods, or a load-transfer method that is not among
  // them, rejects the whole file.
  if (static_cast<int>(contents.methods.size()) != method_count || transfer != project.LoadTransferMethod ||
      contents.transfer_curve < 0) {
    throw FileError(messages::PlotFileDoesNotMatch());
  }

  // Each method has one block of `rows` rows, and each row holds five floats.
  contents.capacity.assign(static_cast<std::size_t>(method_count), std::vector<CapacityRow>(static_cast<std::size_t>(rows)));
  for (auto& block : contents.capacity) {
    for (CapacityRow& row : block) {
      row.depth = reader.ReadFloat();
      row.skin = reader.ReadFloat();
      row.tip = reader.ReadFloat();
      row.total = reader.ReadFloat();
      row.unit_skin = reader.ReadFloat();
    }
  }

  contents.tz_curves = ReadCurves(reader, ReadCount(reader, 0, kMaxGeneratedTzCurves));

  // The nine load distributions each hold `rows` triples. The third value of each triple is read
  // only to keep the reader aligned.
  for (auto& movement : contents.load) {
    movement.resize(static_cast<std::size_t>(rows));
    for (TFloatPoint& point : movement) {
      point.Y = reader.ReadFloat();
      point.X = reader.ReadFloat();
      reader.ReadFloat();  // movement of the element
    }
  }
  for (SettlementPoint& point : contents.settlement) {
    point.top_load = reader.ReadFloat();
    point.top_movement = reader.ReadFloat();
    point.tip_load = reader.ReadFloat();
    point.tip_movement = reader.ReadFloat();
  }

  // Only an "incomplete" error on the count word means the block is absent. Any other error is
  // rethrown.
  if (project.TzPrintFlag == 1) {
    // The engine writes this block only when the project lists a depth.
    // The reader tells the end of its words only by that error.
    int count = 0;
    bool present = true;
    try {
      count = reader.ReadInteger();
    } catch (const FileError& error) {
      if (error.Message() != TWordReader::IncompleteMessage()) throw;
      present = false;
    }
    if (present && (count < 0 || count > kMaxListedTzDepths)) throw FileError(TWordReader::IncompleteMessage());
    // has_extra is set even when the block is absent. SetCurves then empties PltExtraTZ to zero
    // lines instead of leaving old curves in it.
    contents.has_extra = true;
    contents.extra_tz = ReadCurves(reader, count);
  }
  return contents;
}

// Each curve becomes one line of ten points, named by its depth written to 15 significant digits
// plus the unit suffix.
void SetCurves(TGraphPlot& plot, const std::vector<TransferCurve>& curves, bool si) {
  plot.SetLineCount(1, static_cast<int>(curves.size()));
  plot.SetPointCount(1, kCurvePoints);
  for (int i = 0; i < static_cast<int>(curves.size()); ++i) {
    const TransferCurve& curve = curves[static_cast<std::size_t>(i)];
    TLine& line = plot.Lines(1, i);
    line.SetName(FormatGeneral(curve.depth, kCurveNameDigits) + messages::DepthUnitSuffix(si));
    line.Points().assign(curve.points.begin(), curve.points.end());
  }
}

// Every plot is sized before any point is written by index, because Points(1, i, j) addresses
// slots that SetLineCount and SetPointCount must already have created.
void Apply(DocumentContext& context, const PlotFileContents& contents) {
  TProgramData& project = context.ProjectData();
  ResultPlots& plots = context.Plots();
  const bool si = contents.units == 2;
  const bool tension = project.LoadingType == 1;
  const int method_count = static_cast<int>(contents.methods.size());
  const int rows = contents.capacity.empty() ? 0 : static_cast<int>(contents.capacity.front().size());

  TGraphPlot& skin = plots.pltSkin();
  TGraphPlot& unit_skin = plots.pltUSkin();
  TGraphPlot& tip = plots.pltTip();
  TGraphPlot& total = plots.pltTotal();
  TGraphPlot& combine = plots.pltCombine();
  TGraphPlot& axial = plots.pltAxial();
  TGraphPlot& qw = plots.PltQw();
  TGraphPlot& load = plots.pltLoad();

  // The four depth plots get one line per method and one point per row.
  for (TGraphPlot* plot : {&skin, &unit_skin, &tip, &total}) {
    plot->SetLineCount(1, method_count);
    plot->SetPointCount(1, rows);
  }
  axial.SetLineCount(1, 1);
  axial.SetPointCount(1, kCurvePoints);
  qw.SetLineCount(1, 1);
  qw.SetPointCount(1, kCurvePoints);
  load.SetLineCount(1, kTipMovements);
  load.SetPointCount(1, rows);
  combine.SetLineCount(1, 3);
  combine.SetPointCount(1, rows);
  // The movement axis goes on top only under compression.
  axial.SetXOnTop(!tension);
  qw.SetXOnTop(!tension);
  axial.SetYCaption(tension ? messages::UpliftAxis(si) : messages::SettlementAxis(si));
  qw.SetYCaption(messages::SettlementAxis(si));

  for (int i = 0; i < method_count; ++i) {
    skin.Lines(1, i).SetName(messages::MethodLineName(contents.methods[static_cast<std::size_t>(i)]));
    // The other three plots reuse the title that the skin plot derives from the line name.
    const QString title = skin.LineTitle(skin.Lines(1, i));
    for (TGraphPlot* plot : {&unit_skin, &tip, &total}) plot->Lines(1, i).SetName(title);
    const auto& block = contents.capacity[static_cast<std::size_t>(i)];
    for (int j = 0; j < rows; ++j) {
      const CapacityRow& row = block[static_cast<std::size_t>(j)];
      // Each point holds the quantity as X and the depth as Y.
      skin.Points(1, i, j) = {row.skin, row.depth};
      tip.Points(1, i, j) = {row.tip, row.depth};
      total.Points(1, i, j) = {row.total, row.depth};
      unit_skin.Points(1, i, j) = {row.unit_skin, row.depth};
    }
  }
  axial.Lines(1, 0).SetName(messages::MethodLineName(project.LoadTransferMethod));
  combine.Lines(1, 0).SetName(messages::CombinedSkinFriction());
  combine.Lines(1, 1).SetName(tension ? messages::CombinedSelfWeight() : messages::CombinedTipResistance());
  combine.Lines(1, 2).SetName(messages::CombinedTotalCapacity());
  const int curve = contents.transfer_curve;
  // The combined plot copies the skin, tip and total lines of the load-transfer method.
  combine.Lines(1, 0).Points() = skin.Lines(1, curve).Points();
  combine.Lines(1, 1).Points() = tip.Lines(1, curve).Points();
  combine.Lines(1, 2).Points() = total.Lines(1, curve).Points();

  // The load-transfer method's results for the GRLWeap data file.
  const auto& transfer = contents.capacity[static_cast<std::size_t>(curve)];
  // DepthCount is always set to `rows`, while the loop below stops at kMaxResultRows.
  project.DepthCount = rows;
  for (int j = 0; j < rows && j < kMaxResultRows; ++j) {
    const CapacityRow& row = transfer[static_cast<std::size_t>(j)];
    // Depths are stored one slot higher than the other results, as ProjectFields documents.
    project.ResultDepths[static_cast<std::size_t>(j) + 1] = row.depth;
    project.ResultUnitSkin[static_cast<std::size_t>(j)] = row.unit_skin;
    project.ResultTip[static_cast<std::size_t>(j)] = row.tip;
  }

  SetCurves(plots.pltTZcurves(), contents.tz_curves, si);
  for (int m = 0; m < kTipMovements; ++m) load.Lines(1, m).Points() = contents.load[static_cast<std::size_t>(m)];
  // Index 0 is the origin, and indexes 1 to 9 take the nine settlement points.
  axial.Points(1, 0, 0) = {0, 0};
  qw.Points(1, 0, 0) = {0, 0};
  for (int k = 0; k < kTipMovements; ++k) {
    const SettlementPoint& point = contents.settlement[static_cast<std::size_t>(k)];
    axial.Points(1, 0, k + 1) = {point.top_load, point.top_movement};
    qw.Points(1, 0, k + 1) = {point.tip_load, point.tip_movement};
    // Each load distribution belongs to one assumed tip movement: its legend
    // names the load at the pile head it carries.
    load.Lines(1, k).SetName(messages::LoadDistributionLine(FormatGeneral(point.top_load, kLoadNameDigits), si));
  }
  if (contents.has_extra) SetCurves(plots.PltExtraTZ(), contents.extra_tz, si);

  // The layer band goes only on the depth plots. AddLayersGraphPlot skips any of them that has no
  // points.
  for (TGraphPlot* plot : {&unit_skin, &skin, &tip, &total, &load, &combine}) {
    AddLayersGraphPlot(*plot, context.Tables());
  }
  for (TGraphPlot* plot : plots.All()) plot->SetUnits(contents.units);
  context.CptView().SetUnits(contents.units);
}

}  // namespace

// Only FileError is caught here. Exceptions of any other kind pass through to the caller.
bool ReadPlotFile(DocumentContext& context, const QString& path, bool interactive, Notifier& notifier,
                  QString* reason) {
  try {
    TWordReader reader(path);
    const PlotFileContents contents = ReadContents(reader, context.ProjectData());
    Apply(context, contents);
    return true;
  } catch (const FileError& error) {
    if (reason != nullptr) *reason = error.Message();
    if (interactive) notifier.Information(messages::ErrorRunningMainProgram());
    return false;
  }
}

// Graph 2 is resized to one line per row of D, and each line gets a single point.
void AddLayersGraphPlot(TGraphPlot& plot, ProjectTables& tables) {
  bool has_point = false;
  // A plot whose lines are all empty gets no layer band.
  for (int i = 0; i < plot.LineCount(1); ++i) has_point = has_point || !plot.Lines(1, i).Points().empty();
  if (!has_point) return;

  // Soil pattern codes of the layer band.
  constexpr long double kSandPattern = 7.0L;
  constexpr long double kClayPattern = 1.0L;
  TGridTable& d = tables.D();
  plot.SetLineCount(2, d.RowCount());
  plot.SetPointCount(2, 1);
  for (int i = 0; i < d.RowCount(); ++i) {
    TLine& line = plot.Lines(2, i);
    const int type = d.Cells(soil_column::kSoilType, i).Int();
    long double pattern = 0;
    if (type == kSand) {
      line.SetName(messages::SandLayerLine());
      pattern = kSandPattern;
    } else if (type == kClay) {
      line.SetName(messages::ClayLayerLine());
      pattern = kClayPattern;
    } else {
      // A layer that is neither sand nor clay is named by its 1-based row number and keeps pattern
      // 0.
      line.SetName(messages::LayerLine(i + 1));
    }
    // The point holds the soil pattern as X and the layer's bottom depth as Y.
    plot.Points(2, i, 0) = {pattern, d.Cells(soil_column::kBottomDepth, i).Float()};
  }
}

}  // namespace orvex::shell
