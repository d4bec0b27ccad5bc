#pragma once

namespace orvex {

// Fixed capacities of the engine's tables; a project must stay within them.
inline constexpr int kMaxSoilPoints = 80;   // two per layer, 40 layers
inline constexpr int kMaxTzDepths = 100;
inline constexpr int kMaxAreaRows = 100;
inline constexpr int kMaxCptPoints = 1000;
inline constexpr int kMaxSegments = 500;
inline constexpr int kMaxNodes = kMaxSegments + 1;  // a node at each segment end
inline constexpr int kMethodCount = 9;

// Maximum unit friction or bearing that stands for "no limit" (input 0).
inline constexpr double kNoLimit = 9999999.0;
// Maximum unit friction as written in the file that asks for the API table.
inline constexpr double kApiFrictionTableMarker = 9999.0;

// Depths compared across the project file agree to this relative
// tolerance: the file holds soil depths with 8 significant digits.
inline constexpr double kDepthRelativeTolerance = 1e-6;

// Run status returned by the entry point.
inline constexpr int kStatusCompleted = 0;
inline constexpr int kStatusRefused = 1;     // profile too shallow, too many segments
inline constexpr int kStatusBadInput = 2;    // unusable files, values without meaning

}  // namespace orvex
