#include "interpolation.h"

namespace orvex {

double interpolate(std::span<const double> xs, std::span<const double> ys, double x) {
  const std::size_t n = xs.size() < ys.size() ? xs.size() : ys.size();
  if (n == 0) return 0.0;
  if (!(x > xs[0])) return ys[0];  // also a NaN abscissa
  if (x >= xs[n - 1]) return ys[n - 1];
  // Largest i with xs[i] <= x; then xs[i] <= x < xs[i + 1].
  std::size_t lo = 0;
  std::size_t hi = n - 1;
  while (hi - lo > 1) {
    const std::size_t mid = lo + (hi - lo) / 2;
    if (xs[mid] <= x) lo = mid; else hi = mid;
  }
  return ys[lo] + (ys[hi] - ys[lo]) * (x - xs[lo]) / (xs[hi] - xs[lo]);
}

}  // namespace orvex
