#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace orvex::test {

// Hand-worked values carry 6 or more significant digits, so they are
// compared with a relative tolerance of 1e-5.
inline void expect_near_relative(double actual, double expected, const std::string& what) {
  EXPECT_NEAR(actual, expected, 1e-5 * std::fabs(expected)) << what;
}

}  // namespace orvex::test
