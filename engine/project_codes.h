#pragma once

#include "common/engine_contract.h"

namespace orvex {

// The codes of the project file as types, so that no code is ever compared
// as a number. The values are the file's codes.

enum class Units { English = 1, SI = 2 };

enum class SoilType { Sand = 1, Clay = 2, Silt = 3 };

enum class PileType {
  SteelPipe = 1,  // or the non-tapered portion of a monotube pile
  Timber = 2,
  PrecastConcrete = 3,
  RaymondStepTaper = 4,
  RaymondUniformTaper = 5,
  HPile = 6,  // or any other steel pile
  TaperedMonotube = 7,  // the tapered portion of a monotube pile
};

// The file's LoadingType: 1 is tension, any other value compression.
enum class Loading { Compression, Tension };

}  // namespace orvex
