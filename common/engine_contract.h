#pragma once

namespace orvex {

// What the engine, its command line and the shell agree on, each fact once:
// the program's version, the request that runs an analysis, the statuses it
// returns, the capacities of the engine's tables, the longest path it takes
// and the codes of the capacity methods. A header only, so that the shell
// compiles none of the engine's code in.

// Line 1 of names.dat, shown in the report banner.
inline constexpr char kProgramVersion[] = "2014.6.7";

// The request code of the entry point that runs one analysis; every other
// code returns kStatusRefused at once.
inline constexpr int kAnalysisRequest = 6;

// Statuses of a run.
inline constexpr int kStatusCompleted = 0;
inline constexpr int kStatusRefused = 1;    // profile too shallow, too many segments
inline constexpr int kStatusBadInput = 2;   // unusable files, values without meaning

// Longest path (bytes) of a file the engine opens, in names.dat or on the
// command line.
inline constexpr int kMaxPathLength = 4096;

// Capacities of the engine's tables; a project must stay within them.
inline constexpr int kMaxSoilPoints = 80;   // two per layer, 40 layers
inline constexpr int kMaxSegments = 500;    // increments over the soil profile
inline constexpr int kMaxNodes = kMaxSegments + 1;  // a pile node at each segment end
inline constexpr int kMaxCptPoints = 1000;
inline constexpr int kMaxTzDepths = 100;
inline constexpr int kMaxAreaRows = 100;

// The capacity methods by the codes of the project file: the position of
// a method's flag in CapacityMethods and the code of LoadTransferMethod.
enum class MethodCode {
  Fhwa = 1,
  Usace = 2,
  RevisedLambda = 3,
  Api = 4,
  UserSpecified = 5,  // reported as the general method
  Ngi = 6,
  Icp = 7,
  Fugro = 8,
  Uwa = 9,
};
inline constexpr int kMethodCount = 9;

}  // namespace orvex
