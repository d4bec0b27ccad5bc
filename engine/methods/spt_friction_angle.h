#pragma once

namespace orvex {

// Friction angle (degrees) of sand from the SPT blow count N and the
// overburden stress S in psi, by the chart of three reference curves: no
// overburden, 20 psi and 40 psi.
double friction_angle_from_spt(double blow_count, double overburden_psi);

}  // namespace orvex
