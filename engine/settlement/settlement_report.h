#pragma once

#include "../report_writer.h"
#include "load_settlement.h"
#include "load_transfer_curves.h"

namespace orvex {

// The settlement section of the report (generated t-z curves, the tip
// load-movement curve, the load versus settlement curve and any element
// that did not converge) and the matching blocks of the plot data file:
// the t-z curves, the load distribution and the load versus settlement
// curve. English loads, held in pounds, are written in kips.
void write_settlement_section(ReportWriter& report, ReportWriter& plot, const SettlementFrame& frame,
                              const LoadTransferCurves& curves, const LoadSettlementResults& results);

// The verification section of the report (t-z curves at the listed depths,
// or a line for a depth outside the soil range) and the last block of the
// plot data file.
void write_verification_section(ReportWriter& report, ReportWriter& plot, const SettlementFrame& frame,
                                const VerificationCurves& curves);

}  // namespace orvex
