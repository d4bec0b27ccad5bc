#pragma once

#include <cstddef>
#include <span>

namespace orvex {

// Linear interpolation in a table of ascending abscissae, constant beyond
// both ends. Equal abscissae make a step and never divide by zero: inside
// the table the later of the two rows holds from the repeated abscissa on.
// Every chart of the engine is read with it.
double interpolate(std::span<const double> xs, std::span<const double> ys, double x);

// A chart curve held as two fixed arrays of the same length.
template <std::size_t N>
struct ChartCurve {
  double x[N];
  double y[N];
  double operator()(double at) const { return interpolate(x, y, at); }
};

}  // namespace orvex
