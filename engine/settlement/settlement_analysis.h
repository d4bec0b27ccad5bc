#pragma once

#include "../project_input.h"
#include "../report_writer.h"
#include "load_settlement.h"
#include "load_transfer_curves.h"
#include "settlement_input.h"

namespace orvex {

// The working state of the load-settlement analysis of one run, in fixed
// arrays: the curves, the axial stiffness, the results of every tip
// movement and the verification curves.
struct LoadSettlementState {
  SettlementFrame frame;
  LoadTransferCurves curves;
  AxialStiffness stiffness;
  LoadSettlementResults results;
  VerificationCurves verification;
};

// The second half of a run, after the capacity tables: generates the t-z
// and Q-w curves from what the capacity driver handed over, solves the
// load distribution for every assumed tip movement, and writes the
// settlement section and, when the project lists t-z depths, the
// verification section to the report and the plot data file. `project`
// holds the soil points as the driver snapped them.
void run_load_settlement(const ProjectInput& project, const SettlementInput& input, LoadSettlementState& state,
                         ReportWriter& report, ReportWriter& plot);

}  // namespace orvex
