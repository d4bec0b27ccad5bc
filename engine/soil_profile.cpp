#include "soil_profile.h"

namespace orvex {

int SoilProfile::segment_above(double z) const {
  if (segment_count <= 1) return 1;
  // The bottoms rise from segment to segment, so "the bottom lies more than
  // 0.000001 above z" holds for the segments from some j on: find the first
  // of them among 1 .. N - 1 by bisection (the last segment takes every
  // depth below). The test is written exactly as the formulas state it.
  int low = 1;               // first candidate
  int high = segment_count;  // the answer when no candidate qualifies
  while (low < high) {
    const int mid = low + (high - low) / 2;
    if (segments[mid].bottom - z < -0.000001) {
      low = mid + 1;
    } else {
      high = mid;
    }
  }
  return low;
}

}  // namespace orvex
