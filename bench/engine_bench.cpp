// Benchmarks of the analysis engine: one whole analysis of the bundled
// example, and the engine's largest analysis (the regression project of 500
// segments of 0.2 ft, a 96 ft open pipe with 481 nodes printed at every
// node, all nine methods, and t-z curves at 100 depths). Each reports the
// allocations of one run, counted by the replaced global operator new: the
// engine makes one, its working state, afresh for every run.
//
// The result files go to the temporary folder, whose file system shares
// the work: on ext4 a rename over the previous file starts writing the new
// one out. BM_LargestAnalysisInMemory writes them to /dev/shm instead, so
// that the two figures part the engine's own time from the file system's.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <string>

#include "console.h"
#include "run_control.h"

namespace {

std::atomic<long long> allocations{0};

class SilentConsole final : public orvex::Console {
 public:
  void put(std::string_view) override {}
  bool read_line(char*, std::size_t) override { return false; }
};

std::tm fixed_time() { return std::tm{}; }

void run_project(benchmark::State& state, const std::string& project,
                 const std::filesystem::path& folder = std::filesystem::temp_directory_path()) {
  const std::filesystem::path out = folder / "orvex-bench";
  std::filesystem::create_directories(out);
  orvex::RunFiles files;
  std::snprintf(files.project, sizeof files.project, "%s", project.c_str());
  std::snprintf(files.report, sizeof files.report, "%s", (out / "bench.or6o").c_str());
  std::snprintf(files.plot, sizeof files.plot, "%s", (out / "bench.or6p").c_str());
  SilentConsole console;
  const long long before = allocations.load();
  long long runs = 0;
  for (auto _ : state) {
    if (orvex::run_analysis(files, console, fixed_time) != orvex::kStatusCompleted) {
      state.SkipWithError("the analysis did not complete");
      break;
    }
    ++runs;
  }
  if (runs > 0) {
    state.counters["allocations_per_run"] = static_cast<double>(allocations.load() - before) / static_cast<double>(runs);
  }
}

void BM_ExampleAnalysis(benchmark::State& state) {
  run_project(state, std::string(ORVEX_EXAMPLES_DIR) + "/pipe_pile_sand_over_clay.or6d");
}
BENCHMARK(BM_ExampleAnalysis)->Unit(benchmark::kMillisecond);

void BM_LargestAnalysis(benchmark::State& state) {
  run_project(state, std::string(ORVEX_REGRESSION_DIR) + "/largest_english_compression.or6d");
}
BENCHMARK(BM_LargestAnalysis)->Unit(benchmark::kMillisecond);

void BM_LargestAnalysisInMemory(benchmark::State& state) {
  std::error_code error;
  if (!std::filesystem::is_directory("/dev/shm", error)) {
    state.SkipWithError("no memory-backed folder /dev/shm on this machine");
    for (auto _ : state) {
    }
    return;
  }
  run_project(state, std::string(ORVEX_REGRESSION_DIR) + "/largest_english_compression.or6d", "/dev/shm");
}
BENCHMARK(BM_LargestAnalysisInMemory)->Unit(benchmark::kMillisecond);

}  // namespace

// Every allocation of the program passes here and is counted.
void* operator new(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  allocations.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(size == 0 ? 1 : size);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
// The matching release, kept out of line so that the compiler does not pair
// the replaced operators with the C library's functions.
[[gnu::noinline]] void release(void* p) noexcept { std::free(p); }
void operator delete(void* p) noexcept { release(p); }
void operator delete[](void* p) noexcept { release(p); }
void operator delete(void* p, std::size_t) noexcept { release(p); }
void operator delete[](void* p, std::size_t) noexcept { release(p); }

BENCHMARK_MAIN();
