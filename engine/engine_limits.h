#pragma once

#include "common/engine_contract.h"

namespace orvex {

// Maximum unit friction or bearing that stands for "no limit" (input 0).
inline constexpr double kNoLimit = 9999999.0;
// Maximum unit friction as written in the file that asks for the API table.
inline constexpr double kApiFrictionTableMarker = 9999.0;

// Depths compared across the project file agree to this relative
// tolerance: the file holds soil depths with 8 significant digits.
inline constexpr double kDepthRelativeTolerance = 1e-6;

}  // namespace orvex
