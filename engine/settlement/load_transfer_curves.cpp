#include "load_transfer_curves.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "common/legacy_constants.h"
#include "../interpolation.h"

namespace orvex {

namespace {

// Pound-per-square-foot conversions of the hyperbolic sand curve, which is
// written in lb/ft2: 144 psf per psi, 20.89 psf per kPa.
constexpr double kPsfPerPsi = 144.0;
constexpr double kPsfPerKpa = 20.89;

// API RP-2A t-z curves. Sand: full friction at 0.1 in of movement, linear
// before it. Clay: peak at 1 % of the diameter, residual 0.9 tmax.
constexpr double kApiSandMovementIn[kCurvePoints] = {0, 0.01, 0.02, 0.04, 0.06, 0.08, 0.09, 0.1, 0.5, 2.0};
constexpr double kApiSandRatio[kCurvePoints] = {0, 0.1, 0.2, 0.4, 0.6, 0.8, 0.9, 1.0, 1.0, 1.0};
constexpr double kApiClayMovementPerDiameter[kCurvePoints] = {0,    0.0016, 0.0031, 0.0057, 0.0080,
                                                              0.01, 0.02,   0.03,   0.05,   0.2};
constexpr double kApiClayRatio[kCurvePoints] = {0, 0.3, 0.5, 0.75, 0.9, 1.0, 0.9, 0.9, 0.9, 0.9};

// API RP-2A Q-z curve of the tip: full end bearing at 10 % of the diameter.
constexpr double kApiTipMovementPerDiameter[kCurvePoints] = {0,     0.0005, 0.001, 0.002, 0.013,
                                                             0.042, 0.073,  0.1,   0.15,  0.2};
constexpr double kApiTipRatio[kCurvePoints] = {0, 0.0625, 0.125, 0.25, 0.5, 0.75, 0.9, 1.0, 1.0, 1.0};

// Normalized t-z curves: movements in inches for both kinds; the clay curve
// peaks at 0.08 in and keeps 0.93 tmax; sand follows the hyperbola.
constexpr double kNormalizedMovementIn[kCurvePoints] = {0, 0.01, 0.02, 0.04, 0.06, 0.08, 0.12, 0.16, 0.5, 10.0};
constexpr double kNormalizedClayRatio[kCurvePoints] = {0, 0.18, 0.38, 0.79, 0.97, 1.0, 0.97, 0.93, 0.93, 0.93};

// Normalized tip curve: movements in inches.
constexpr double kNormalizedTipMovementIn[kCurvePoints] = {0, 0.0001, 0.005, 0.01, 0.05, 0.1, 0.2, 0.5, 1.0, 2.0};

// Initial stiffness of the hyperbolic sand curve by friction angle, lb/ft2
// per inch: constant or rising 1333.3 per degree between the bounds; each
// bound belongs to the range below it, so K steps from 12666.6 to 14000 at
// 34 degrees.
struct StiffnessRange {
  double upper_phi;  // degrees, inclusive
  double base;       // K at base_phi
  double base_phi;
  double slope;      // per degree
};
constexpr StiffnessRange kSandStiffness[] = {
    {28.0, 6000.0, 28.0, 0.0},     {31.0, 6000.0, 28.0, 1333.3},  {32.0, 10000.0, 32.0, 0.0},
    {34.0, 10000.0, 32.0, 1333.3}, {35.0, 14000.0, 35.0, 0.0},    {38.0, 14000.0, 35.0, 1333.3},
    {std::numeric_limits<double>::infinity(), 18000.0, 38.0, 0.0},
};

// Layer ends lie this far apart at least (in / m) to carry curves; a
// thinner layer would put its bottom curve above its top curve.
constexpr double kMinimumLayerThickness = 0.11;
// Allowance for the binary representation of depths that are typed exactly
// 0.11 apart.
constexpr double kThicknessRoundoff = 1e-9;

// Depth tolerance of the engine's node and layer searches (ft / m).
constexpr double kDepthTolerance = 0.000001;

bool forms_layer(const SettlementFrame& frame, const SoilPointRecord& upper, const SoilPointRecord& lower) {
  const double thickness = (lower.depth - upper.depth) * frame.per_depth_unit();
  return thickness >= kMinimumLayerThickness - kThicknessRoundoff;
}

// The bottom curve of a layer stands 0.1 m (S.I.) or 0.5 in (English) above
// the lower point; the middle curve between them.
double bottom_offset(const SettlementFrame& frame) { return frame.english ? 0.5 : 0.1; }
double middle_offset(const SettlementFrame& frame) { return frame.english ? 1.1 : 0.1; }

void place_stickup_curves(const SettlementFrame& frame, LoadTransferCurves& curves) {
  const double psl = frame.stickup;
  const double depths[3] = {0.0, psl / 2.0, psl - 0.1};
  for (double depth : depths) {
    TzCurve& c = curves.curve[curves.count++];
    c = TzCurve{};
    c.kind = CurveKind::Clay;
    c.depth = depth;
    c.above_ground = true;
    shape_tz_curve(frame, c);  // tmax 0: all points carry no load
  }
}

// A curve of a layer at a depth below the ground in the settlement length
// unit; its tmax is read at that depth in ft / m.
void append_soil_curve(const SettlementInput& input, const SettlementFrame& frame, double depth_below_ground,
                       CurveKind kind, double phi, LoadTransferCurves& curves) {
  if (curves.count >= kMaxTzCurves) return;
  TzCurve& c = curves.curve[curves.count++];
  c = TzCurve{};
  c.kind = kind;
  c.phi = phi;
  c.depth = depth_below_ground + frame.stickup;
  c.tmax = maximum_unit_load_transfer(input, frame, depth_below_ground / frame.per_depth_unit());
  shape_tz_curve(frame, c);
}

// Soil type of the tip: that of the first soil point not above the tip.
SoilType tip_soil_type(const ProjectInput& project) {
  const double tip = project.embedded_length();
  for (int i = 0; i < project.soil_point_count; ++i) {
    if (project.points[i].depth - tip >= -kDepthTolerance) return project.points[i].soil_type;
  }
  return project.soil_point_count > 0 ? project.points[project.soil_point_count - 1].soil_type : SoilType::Clay;
}

// A layer gets sand curves only when both its points are sand.
CurveKind curve_kind(const SoilPointRecord& upper, const SoilPointRecord& lower) {
  return upper.soil_type == SoilType::Sand && lower.soil_type == SoilType::Sand ? CurveKind::Sand : CurveKind::Clay;
}

}  // namespace

SettlementFrame make_settlement_frame(const ProjectInput& project) {
  SettlementFrame frame;
  frame.english = project.english();
  frame.family = curve_family(project.load_transfer_method);
  // Diameters are read in inches or millimetres.
  const double diameter_unit = frame.english ? 1.0 : 1000.0;
  frame.diameter = project.outer_diameter / diameter_unit;
  frame.inner_diameter = project.inner_diameter / diameter_unit;
  frame.stickup = project.stickup_length * frame.per_depth_unit();
  frame.embedded_length = project.embedded_length() * frame.per_depth_unit();
  return frame;
}

CurveFamily curve_family(MethodCode load_transfer_method) {
  return load_transfer_method == MethodCode::Usace ? CurveFamily::Normalized : CurveFamily::Api;
}

double TzCurve::at(double movement) const { return interpolate(z, t, movement); }

double QwCurve::at(double movement) const { return interpolate(w, q, movement); }

int LoadTransferCurves::stickup_count() const {
  int n = 0;
  while (n < count && curve[n].above_ground) ++n;
  return n;
}

double maximum_unit_load_transfer(const SettlementInput& input, const SettlementFrame& frame,
                                  double depth_below_ground) {
  const int m = input.node_count;
  const double dz = input.increment;
  if (m < 2 || !(dz > 0.0) || !(frame.diameter > 0.0)) return 0.0;
  const double* q = input.cumulative_side_resistance;
  const auto node_depth = [dz](int k) { return (k - 1) * dz; };
  // First node below the depth; a depth below the tip uses the last step.
  int i = 2;
  while (i <= m && !(depth_below_ground < node_depth(i))) ++i;
  if (i > m) i = m;
  const double h = node_depth(i) - node_depth(i - 1);
  double per_length;  // kips/ft or kN/m of pile
  if (i == m) {
    per_length = (q[i] - q[i - 1]) / h;
  } else if (q[i - 1] > 0.00001) {
    per_length = (q[i + 1] - q[i - 1]) / (2.0 * h);
  } else {
    // Still within the zero friction length: a forward difference.
    per_length = (q[i + 1] - q[i]) / h;
  }
  // Spread over the shaft surface: kips/ft to psi with D in inches, kN/m
  // to kPa with D in metres.
  if (frame.english) return per_length * 1000.0 / frame.diameter / 12.0 / kPiToFourDecimals;
  return per_length / frame.diameter / kPiToFourDecimals;
}

double hyperbolic_sand_stiffness(double phi) {
  for (const StiffnessRange& range : kSandStiffness) {
    if (phi <= range.upper_phi) return range.base + range.slope * (phi - range.base_phi);
  }
  return kSandStiffness[std::size(kSandStiffness) - 1].base;  // a NaN angle
}

void shape_tz_curve(const SettlementFrame& frame, TzCurve& curve) {
  curve.points = kCurvePoints;
  const bool sand = curve.kind == CurveKind::Sand;
  if (frame.family == CurveFamily::Api) {
    for (int p = 0; p < kCurvePoints; ++p) {
      if (sand) {
        curve.z[p] = frame.movement(kApiSandMovementIn[p]);
        curve.t[p] = curve.tmax * kApiSandRatio[p];
      } else {
        curve.z[p] = frame.diameter * kApiClayMovementPerDiameter[p];
        curve.t[p] = curve.tmax * kApiClayRatio[p];
      }
    }
    return;
  }
  for (int p = 0; p < kCurvePoints; ++p) curve.z[p] = frame.movement(kNormalizedMovementIn[p]);
  if (!sand) {
    for (int p = 0; p < kCurvePoints; ++p) curve.t[p] = curve.tmax * kNormalizedClayRatio[p];
    return;
  }
  // Hyperbola t = z / (z / T + 1 / K) in lb/ft2 with z in inches, then back
  // to the settlement stress unit; the movements were converted above.
  const double psf = frame.english ? kPsfPerPsi : kPsfPerKpa;
  const double peak = curve.tmax * psf;
  curve.t[0] = 0.0;
  if (!(peak > 1e-9)) {
    for (int p = 1; p < kCurvePoints; ++p) curve.t[p] = 0.0;
    return;
  }
  const double k = hyperbolic_sand_stiffness(curve.phi);
  for (int p = 1; p < kCurvePoints; ++p) {
    const double z = kNormalizedMovementIn[p];
    curve.t[p] = z / (z / peak + 1.0 / k) / psf;
  }
}

void shape_qw_curve(const SettlementFrame& frame, double tip_end_bearing, SoilType tip_soil_type, double deepest_phi,
                    QwCurve& curve) {
  const double d = frame.diameter;
  if (frame.family == CurveFamily::Api) {
    for (int p = 0; p < kCurvePoints; ++p) {
      curve.w[p] = d * kApiTipMovementPerDiameter[p];
      curve.q[p] = tip_end_bearing * kApiTipRatio[p];
    }
    return;
  }
  const bool granular = tip_soil_type == SoilType::Sand || tip_soil_type == SoilType::Silt;
  // Power law of the sand tip by friction angle; reference movement 5 % of D.
  const double exponent = deepest_phi <= 31.0 ? 0.5 : deepest_phi <= 38.0 ? 0.333 : 0.25;
  const double reference = granular ? 0.05 * d : 2.0 * 0.005 * d;
  for (int p = 0; p < kCurvePoints; ++p) {
    const double w = frame.movement(kNormalizedTipMovementIn[p]);
    curve.w[p] = w;
    if (!(reference > 0.0)) {
      curve.q[p] = 0.0;
    } else if (granular) {
      curve.q[p] = tip_end_bearing * std::pow(w / reference, exponent);  // not cut at Qp
    } else {
      curve.q[p] = tip_end_bearing * std::min(0.5 * std::sqrt(w / reference), 1.0);
    }
  }
}

void generate_load_transfer_curves(const ProjectInput& project, const SettlementInput& input,
                                   const SettlementFrame& frame, LoadTransferCurves& curves) {
  curves.count = 0;
  if (project.stickup_length > 0.000001) place_stickup_curves(frame, curves);

  const double unit = frame.per_depth_unit();
  for (int i = 0; i + 1 < project.soil_point_count; ++i) {
    const SoilPointRecord& upper = project.points[i];
    const SoilPointRecord& lower = project.points[i + 1];
    if (!forms_layer(frame, upper, lower)) continue;
    const CurveKind kind = curve_kind(upper, lower);
    const double top = upper.depth * unit;
    const double bottom = lower.depth * unit - bottom_offset(frame);
    const double middle = (top + bottom + middle_offset(frame)) / 2.0;
    append_soil_curve(input, frame, top, kind, upper.friction_angle, curves);
    append_soil_curve(input, frame, middle, kind, (upper.friction_angle + lower.friction_angle) / 2.0,
                      curves);
    append_soil_curve(input, frame, bottom, kind, lower.friction_angle, curves);
  }
  for (int c = 0; c < curves.count; ++c) curves.curve[c].number = c + 1;

  // The deepest curve gives the friction angle of the sand tip.
  double deepest_phi = 0.0;
  double deepest = -std::numeric_limits<double>::infinity();
  for (int c = 0; c < curves.count; ++c) {
    if (curves.curve[c].depth >= deepest) {
      deepest = curves.curve[c].depth;
      deepest_phi = curves.curve[c].phi;
    }
  }
  // English end bearing is handed over in kips; the curve is in pounds.
  const double tip_end_bearing = input.tip_end_bearing * (frame.english ? 1000.0 : 1.0);
  shape_qw_curve(frame, tip_end_bearing, tip_soil_type(project), deepest_phi, curves.tip);
}

bool generate_verification_curve(const ProjectInput& project, const SettlementInput& input,
                                 const SettlementFrame& frame, double depth_below_ground, TzCurve& curve) {
  const int points = project.soil_point_count;
  if (points < 2) return false;
  const double z = depth_below_ground;
  if (!(z >= 0.0) || z > project.points[points - 1].depth) return false;
  for (int i = 0; i + 1 < points; ++i) {
    const SoilPointRecord& upper = project.points[i];
    const SoilPointRecord& lower = project.points[i + 1];
    if (!forms_layer(frame, upper, lower) || lower.depth < z) continue;
    curve = TzCurve{};
    curve.kind = curve_kind(upper, lower);
    // Friction angle linear in depth within the layer (the layer is at
    // least 0.11 thick, so the span is not zero).
    const double fraction = std::clamp((z - upper.depth) / (lower.depth - upper.depth), 0.0, 1.0);
    curve.phi = upper.friction_angle + (lower.friction_angle - upper.friction_angle) * fraction;
    curve.depth = z * frame.per_depth_unit() + frame.stickup;
    curve.tmax = maximum_unit_load_transfer(input, frame, z);
    shape_tz_curve(frame, curve);
    return true;
  }
  return false;
}

void generate_verification_curves(const ProjectInput& project, const SettlementInput& input,
                                  const SettlementFrame& frame, VerificationCurves& curves) {
  curves.depth_count = project.tz_print_flag == 1 ? std::clamp(project.tz_depth_count, 0, kMaxTzDepths) : 0;
  curves.printed_count = 0;
  for (int d = 0; d < curves.depth_count; ++d) {
    curves.depth[d] = project.tz_depths[d];
    curves.inside_soil_range[d] =
        generate_verification_curve(project, input, frame, curves.depth[d], curves.curve[d]);
    if (curves.inside_soil_range[d]) ++curves.printed_count;
  }
}

}  // namespace orvex
