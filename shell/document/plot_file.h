#pragma once

#include <QString>

#include "common/engine_contract.h"
#include "plot/graph_plot.h"

namespace orvex::shell {

class DocumentContext;
class Notifier;
class ProjectTables;

// Bounds on the counts of a plot data file, those of the engine's tables:
// nine methods, 501 printed rows (500 segments), three generated t-z curves
// per pair of soil points (80 points) and 100 listed t-z depths.
inline constexpr int kMaxPlotMethods = 9;
inline constexpr int kMaxPlotRows = orvex::kMaxNodes;
inline constexpr int kMaxGeneratedTzCurves = 240;
inline constexpr int kMaxListedTzDepths = orvex::kMaxTzDepths;

// Reads the plot data file of the current project into the result plots:
// the capacity curves by method (named in the order user-specified, FHWA,
// USACE, Lambda, API, NGI, MTD, FUGRO, UWA), the combined plot of the
// load-transfer method, the generated t-z curves, the load distribution,
// the load-settlement and Q-w curves, the t-z curves at the listed depths,
// and the soil layers of D in the depth plots' layer band. The document
// keeps the load-transfer method's depth, unit skin friction and tip
// resistance per row for the GRLWeap file. True on success.
//
// Nothing changes unless the whole file is read: a file that cannot be
// read, holds a word that is not the number expected, ends early, has
// counts beyond the bounds above, or was written for other selected
// methods or another load-transfer method than the project's (a stale
// file) leaves the plots and the results as they were. When `interactive`
// such a failure shows "An error occured in running the main program.";
// `reason`, when given, receives the cause. The project's input is never
// changed.
bool ReadPlotFile(DocumentContext& context, const QString& path, bool interactive, Notifier& notifier,
                  QString* reason = nullptr);

// The soil layers of D in the layer band (graph 2) of a plot that has at
// least one point: one line of one point per layer, named " SAND " (soil
// pattern X = 7), " CLAY " (X = 1) or "LAYER n" for silt (X = 0), at the
// layer's bottom depth.
void AddLayersGraphPlot(TGraphPlot& plot, ProjectTables& tables);

}  // namespace orvex::shell
