#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace orvex::test {

// The one rule by which the engine tests compare a number with the value
// they expect, in two forms for its two kinds of expected value:
//
// - agrees(actual, "0.1335685518"): a value worked out by hand, given as
//   the text of its working. The working was rounded at its last digit, so
//   the engine's value agrees when it lies within one unit of that digit
//   (1e-10 here); the tolerance follows from the digits written, never from
//   a number chosen for the test. A value worked out to be 0 is exactly 0.
// - agrees(actual, expected): a value the test states exactly or recomputes
//   from the formula in double precision. Only the order of the operations
//   differs, so the two agree to a relative 1e-12.
inline ::testing::AssertionResult agrees(double actual, const char* written) {
  char* end = nullptr;
  const double expected = std::strtod(written, &end);
  // One unit of the last digit written: 10^-(digits after the point), times
  // the power of ten of an exponent when there is one.
  const char* point = std::strchr(written, '.');
  const char* exponent = std::strpbrk(written, "eE");
  const char* digits_end = exponent != nullptr ? exponent : written + std::strlen(written);
  const int decimals = point != nullptr && point < digits_end ? static_cast<int>(digits_end - point - 1) : 0;
  const double unit = std::pow(10.0, -decimals) * (exponent != nullptr ? std::pow(10.0, std::atoi(exponent + 1)) : 1.0);
  if (end == written || *end != '\0') return ::testing::AssertionFailure() << "not a number: " << written;
  if (expected == 0.0 ? actual == 0.0 : std::fabs(actual - expected) <= unit) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << actual << " is not " << written << " to within " << unit;
}

inline ::testing::AssertionResult agrees(double actual, double expected) {
  if (std::fabs(actual - expected) <= 1e-12 * std::fabs(expected) || actual == expected) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << std::hexfloat << actual << " is not " << expected << std::defaultfloat
                                       << " (" << actual << " against " << expected << ") to a relative 1e-12";
}

}  // namespace orvex::test
