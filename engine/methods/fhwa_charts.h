#pragma once

#include "../project_codes.h"

namespace orvex {

// The design charts of the FHWA driven-pile procedure (Nordlund's method in
// sand, Tomlinson's adhesion in clay), held in the English units in which
// they were drawn: displacement volume in ft3/ft, undrained strength in ksf,
// limiting tip resistance in tsf. Callers convert S.I. values before a
// look-up. Every chart reads between its tabulated points linearly and
// holds its end values beyond them.

// Soil profile above the clay that selects Tomlinson's adhesion chart.
enum class TomlinsonCase {
  SandOverStiffClay = 1,
  SoftClayOverStiffClay = 2,
  StiffClay = 3,  // stiff clay without overlying strata
};

// Volume class of the K_delta charts: 1 below 1.0 ft3/ft, 2 from 1.0 to
// below 10.0, 3 from 10.0 up.
int displacement_volume_class(double volume_ft3_per_ft);

// delta / phi of the pile-soil interface for pile type 1..7 at the
// displacement volume V (ft3/ft).
double nordlund_delta_ratio(PileType pile_type, double volume_ft3_per_ft);

// Correction factor C_F of K_delta when delta differs from phi.
double nordlund_correction_factor(double delta_ratio, double friction_angle);

// Coefficient of lateral earth pressure K_delta at the friction angle and
// the taper angle (degrees) for a volume class.
double nordlund_k_delta(double friction_angle, double taper_angle, int volume_class);

// Tomlinson's adhesion factor at Su (ksf) and the embedment ratio D/b
// (embedded length over pile width).
double tomlinson_adhesion(TomlinsonCase profile, double su_ksf, double embedment_ratio);

// Dimensionless tip coefficient alpha_t at the friction angle and the
// embedment ratio D/b.
double tip_coefficient(double friction_angle, double embedment_ratio);

// Bearing capacity factor N'q of the pile tip.
double tip_bearing_factor(double friction_angle);

// Limiting unit tip resistance qL (tsf).
double limiting_tip_resistance_tsf(double friction_angle);

}  // namespace orvex
