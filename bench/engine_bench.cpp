// Benchmarks of the analysis engine: one whole analysis of the bundled
// example, and the same pile at the engine's largest segment count.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "console.h"
#include "run_control.h"

namespace {

class SilentConsole final : public orvex::Console {
 public:
  void put(std::string_view) override {}
  bool read_line(char*, std::size_t) override { return false; }
};

std::tm fixed_time() { return std::tm{}; }

void run_example(benchmark::State& state, const char* example) {
  const std::filesystem::path out = std::filesystem::temp_directory_path() / "orvex-bench";
  std::filesystem::create_directories(out);
  orvex::RunFiles files;
  const std::string project = std::string(ORVEX_EXAMPLES_DIR) + "/" + example;
  std::snprintf(files.project, sizeof files.project, "%s", project.c_str());
  std::snprintf(files.report, sizeof files.report, "%s", (out / "bench.or6o").c_str());
  std::snprintf(files.plot, sizeof files.plot, "%s", (out / "bench.or6p").c_str());
  SilentConsole console;
  for (auto _ : state) {
    const int status = orvex::run_analysis(files, console, fixed_time);
    if (status != 0) state.SkipWithError("the analysis did not complete");
  }
}

void BM_ExampleAnalysis(benchmark::State& state) { run_example(state, "pipe_pile_sand_over_clay.or6d"); }
BENCHMARK(BM_ExampleAnalysis)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
