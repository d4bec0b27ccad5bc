/*
 * Runs the load-settlement steps in order through one shared state: the frame comes first because
 * every later step reads it, and each step's output feeds the next.
 */
#include "settlement_analysis.h"

#include "settlement_report.h"

namespace orvex {

void run_load_settlement(const ProjectInput& project, const SettlementInput& input, LoadSettlementState& state,
                         ReportWriter& report, ReportWriter& plot) {
  state.frame = make_settlement_frame(project);
  generate_load_transfer_curves(project, input, state.frame, state.curves);
  state.stiffness = make_axial_stiffness(project, state.frame);
  solve_load_settlement(state.curves, state.stiffness, state.frame, input.printed_row_count, state.results);
  write_settlement_section(report, plot, state.frame, state.curves, state.results);

  generate_verification_curves(project, input, state.frame, state.verification);
  // The verification section is written only when the project lists t-z depths.
  if (state.verification.depth_count > 0) write_verification_section(report, plot, state.frame, state.verification);
}

}  // namespace orvex
