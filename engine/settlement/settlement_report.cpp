#include "settlement_report.h"

namespace orvex {

namespace {

// Labels of the settlement tables: depth, unit load transfer, movement and
// force.
struct SettlementLabels {
  const char* depth;
  const char* load_transfer;
  const char* movement;
  const char* force;
};

SettlementLabels labels_of(const SettlementFrame& frame) {
  if (frame.english) return {"FT.", "PSI", "IN.", "KIP"};
  return {"M. ", "KPA", "M. ", "KN."};
}

// Pounds per reported force unit (kips in English runs).
double force_scale(const SettlementFrame& frame) { return frame.english ? 1000.0 : 1.0; }

void write_tz_heading(ReportWriter& report, const SettlementLabels& labels) {
  report.write(
      "/,/,8X,'T-Z CURVE   NO. OF   DEPTH TO CURVE   LOAD ','TRANSFER   PILE MOVEMENT',/,"
      "10X,'NO.',7X,'POINTS',11X,A3,14X,A3,13X,A3,/",
      {labels.depth, labels.load_transfer, labels.movement});
}

// A curve's line (running number, point count, depth below the ground)
// and its points (unit load transfer, movement), in the report and in the
// plot data file alike.
void write_curve(ReportWriter& out, int number, const TzCurve& curve, double depth_below_ground) {
  static constexpr Layout kCurveLine("8X,I5,I11,E16.4");
  static constexpr Layout kPoint("40X,E17.4,E16.4");
  out.write(kCurveLine, {number, curve.points, depth_below_ground});
  for (int p = 0; p < curve.points; ++p) out.write(kPoint, {curve.t[p], curve.z[p]});
}

void write_generated_curves(ReportWriter& out, const SettlementFrame& frame, const LoadTransferCurves& curves) {
  int number = 0;
  for (int c = curves.stickup_count(); c < curves.count; ++c) {
    const TzCurve& curve = curves.curve[c];
    write_curve(out, ++number, curve, frame.depth_below_ground(curve.depth));
  }
}

// One point of the load versus settlement curve. The top of a tip movement
// that could not be followed to the head has no value: its fields show
// asterisks, one group per field so that the line keeps its count of
// values for a reader that takes the file as a stream of values.
void write_settlement_point(ReportWriter& out, const SettlementFrame& frame, const TipMovementResult& r) {
  const double scale = force_scale(frame);
  if (r.stopped) {
    out.write("7X,10('*'),6X,10('*'),2E16.4", {r.tip_load / scale, r.tip_movement});
  } else {
    out.write("E17.4,3E16.4", {r.top_load / scale, r.top_movement, r.tip_load / scale, r.tip_movement});
  }
}

const char* warning_text(ElementStatus status) {
  switch (status) {
    case ElementStatus::IterationLimit: return "NO CONVERGENCE IN 1000 ITERATIONS; ITS LAST ITERATE IS KEPT.";
    case ElementStatus::NotFinite:
      return "THE ITERATION GAVE A VALUE THAT IS NOT A FINITE NUMBER; THIS TIP MOVEMENT IS NOT FOLLOWED FURTHER.";
    case ElementStatus::NoStiffness:
      return "THE AXIAL STIFFNESS IS NOT A POSITIVE NUMBER; THIS TIP MOVEMENT IS NOT FOLLOWED FURTHER.";
    case ElementStatus::Converged: break;
  }
  return "";
}

// One line per element that did not converge, after an empty line.
void write_warnings(ReportWriter& report, const SettlementLabels& labels, const LoadSettlementResults& results) {
  for (int i = 0; i < results.warning_count; ++i) {
    const ElementWarning& w = results.warning[i];
    report.write(i == 0 ? "/,1X,'*** WARNING - TIP MOVEMENT ',I1,' (',E10.4,1X,A3,'), ELEMENT ',I3,' FROM THE TIP: ',A"
                        : "1X,'*** WARNING - TIP MOVEMENT ',I1,' (',E10.4,1X,A3,'), ELEMENT ',I3,' FROM THE TIP: ',A",
                 {w.movement, results.movement[w.movement - 1].tip_movement, labels.movement, w.element,
                  warning_text(w.status)});
  }
}

}  // namespace

void write_settlement_section(ReportWriter& report, ReportWriter& plot, const SettlementFrame& frame,
                              const LoadTransferCurves& curves, const LoadSettlementResults& results) {
  const SettlementLabels labels = labels_of(frame);
  const double scale = force_scale(frame);

  report.write(
      "/,/,12X,'AN ASTERISK WILL BE PLACED IN THE END-BEARING COLUMN',/,"
      "12X,'IF THE TIP RESISTANCE IS CONTROLLED BY THE FRICTION',/,"
      "12X,'OF SOIL PLUG INSIDE AN OPEN-ENDED PIPE PILE.'");
  report.write(
      "/,/,16X,49('*'),/,"
      "16X,'* COMPUTE LOAD-DISTRIBUTION AND LOAD-SETTLEMENT *',/,"
      "16X,'* CURVES FOR AXIAL LOADING                      *',/,"
      "16X,49('*')");

  // Generated t-z curves below the ground.
  write_tz_heading(report, labels);
  write_generated_curves(report, frame, curves);

  // Tip load against tip movement.
  report.write("/,/,8X,'TIP   LOAD',7X,'TIP MOVEMENT',/,15X,A3,16X,A3,/", {labels.force, labels.movement});
  for (int p = 0; p < kCurvePoints; ++p) {
    report.write("E18.4,E19.4", {curves.tip.q[p] / scale, curves.tip.w[p]});
  }

  // Top load and movement for each assumed tip movement.
  report.write("/,/,/,22X,'LOAD VERSUS SETTLEMENT CURVE',/,22X,28('*')");
  report.write(
      "/,/,/,8X,'TOP  LOAD     TOP MOVEMENT       TIP  LOAD ',5X,'TIP MOVEMENT',/,"
      "14X,A3,13X,A3,13X,A3,13X,A3,/",
      {labels.force, labels.movement, labels.force, labels.movement});
  for (const TipMovementResult& r : results.movement) write_settlement_point(report, frame, r);
  write_warnings(report, labels, results);

  // Plot data file: the printed t-z curves, the load distribution from the
  // tip up for every tip movement, then the load versus settlement curve.
  plot.write_free_integers({curves.count - curves.stickup_count()});
  write_generated_curves(plot, frame, curves);
  const double per_depth = frame.per_depth_unit();
  static constexpr Layout kElementLine("3X,E10.3,3X,E10.3,3X,E10.3");
  for (const TipMovementResult& r : results.movement) {
    for (int m = 1; m <= results.element_count; ++m) {
      if (m <= r.solved_elements) {
        const ElementResult& e = r.element[m];
        plot.write(kElementLine, {e.mid_depth / per_depth, e.average_load / scale, e.mid_movement});
      } else {
        // Not reached: the movement stopped below this element.
        const double mid_depth = frame.total_length() - (m - 0.5) * results.element_length;
        plot.write("3X,E10.3,3X,10('*'),3X,10('*')", {mid_depth / per_depth});
      }
    }
  }
  for (const TipMovementResult& r : results.movement) write_settlement_point(plot, frame, r);
}

void write_verification_section(ReportWriter& report, ReportWriter& plot, const SettlementFrame& frame,
                                const VerificationCurves& curves) {
  const SettlementLabels labels = labels_of(frame);
  report.write(
      "/,/,16X,49('*'),/,"
      "16X,'* COMPUTE INTERNALLY-GENERATED LOAD-TRANSFER    *',/,"
      "16X,'* (t-z) CURVES FOR VERIFICATION                 *',/,"
      "16X,49('*')");
  write_tz_heading(report, labels);
  int number = 0;
  for (int d = 0; d < curves.depth_count; ++d) {
    if (curves.inside_soil_range[d]) {
      write_curve(report, ++number, curves.curve[d], curves.depth[d]);
    } else {
      report.write("15X,'CURVE NOT PRINTED SINCE DEPTH OUTSIDE SOIL RANGE'");
    }
  }

  plot.write_free_integers({curves.printed_count});
  number = 0;
  for (int d = 0; d < curves.depth_count; ++d) {
    if (curves.inside_soil_range[d]) write_curve(plot, ++number, curves.curve[d], curves.depth[d]);
  }
}

}  // namespace orvex
