#pragma once

#include "methods/method_context.h"
#include "methods/method_workspace.h"
#include "project_input.h"
#include "report_writer.h"
#include "settlement/settlement_input.h"
#include "soil_profile.h"

namespace orvex {

// The nodes whose rows the capacity tables print: every PrintInterval-th
// node from the head, and the tip node when the interval skips it.
struct PrintedRows {
  int count = 0;
  int node[kMaxNodes + 1] = {};  // 0-based list of 1-based node numbers
};

PrintedRows printed_rows(int node_count, int print_interval);

// Moves the soil point depths so that every layer is either of zero
// thickness or at least one increment thick.
void snap_layers(ProjectInput& project);

// Number of soil segments of the profile (may exceed the engine's limit;
// the caller refuses the run then). Never overflows.
long long segment_count(const ProjectInput& project);

// Builds the segments and the nodes of the run from the soil points.
void build_soil_profile(const ProjectInput& project, int segment_count, SoilProfile& soil);

// Everything the capacity driver works on and produces during one run.
struct CapacityRun {
  ProjectInput& project;
  const CptData& cpt;
  SoilProfile& soil;
  MethodWorkspace* workspaces;  // indexed by MethodIndex, [0] unused
  SettlementInput& settlement;
};

// Runs both passes of the capacity driver: builds segments and nodes, runs
// every method with the capacity assembly, writes the tables to the report
// and the blocks to the plot data file, and fills the hand-over to the
// load-settlement analysis. Layers must be snapped and the segment count
// checked before.
void run_capacity_driver(CapacityRun& run, int segment_count, ReportWriter& report, ReportWriter& plot);

// Results heading of the report, written before the segment check.
void write_results_heading(ReportWriter& report);

}  // namespace orvex
