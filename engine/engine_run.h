#pragma once

#include "capacity_driver.h"
#include "methods/method_workspace.h"
#include "output_file.h"
#include "project_input.h"
#include "run_control.h"
#include "settlement/settlement_analysis.h"
#include "settlement/settlement_input.h"
#include "soil_profile.h"

namespace orvex {

// The whole working state of one analysis, created afresh for every call so
// that nothing survives from one run to the next. Sized once for the
// engine's fixed capacities; nothing else is allocated during the run.
struct EngineRun {
  RunFiles files;
  ProjectInput project;
  CptData cpt;
  SoilProfile soil;
  MethodWorkspace workspaces[kMethodCount + 1];  // by MethodIndex, [0] unused
  SettlementInput settlement;
  LoadSettlementState load_settlement;
  OutputFile report_file;
  OutputFile plot_file;
};

}  // namespace orvex
