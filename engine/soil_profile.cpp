#include "soil_profile.h"

namespace orvex {

int SoilProfile::segment_above(double z) const {
  if (segment_count <= 1) return 1;
  // Segments are contiguous and equally long; start from the estimate and
  // settle with the exact test so boundary nodes agree with the formulas.
  int j = 1;
  while (j < segment_count && segments[j].bottom - z < -0.000001) ++j;
  return j;
}

}  // namespace orvex
