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

// The largest analysis the engine takes: 500 segments of 0.2 ft, a 96 ft
// open pipe with 481 nodes printed at every node, all nine methods, and t-z
// curves at 100 depths.
void BM_LargestAnalysis(benchmark::State& state) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "orvex-bench";
  std::filesystem::create_directories(dir);
  const std::filesystem::path project = dir / "largest.or6d";
  if (std::FILE* f = std::fopen(project.c_str(), "w")) {
    std::fputs("Largest analysis\nbench\nbench\n1 1 8\n0 0 24 22.5 29000000 96 0\n0 22.5\n"
               "0 0.2 1 0 4 1 0\n1 1 1 1 1 1 1 1 1 \n100 0\n", f);
    const char* layers[] = {
        "0.0 1 0.8 57.6 32 20 \n9999 0 0.0 12 0.0 0.0 150000 500 20000 1 1 \n",
        "30 1 0.8 57.6 32 20 \n9999 0 0.0 18 0.0 0.0 180000 800 30000 1 1 \n",
        "30 2 0.0 50 0.0 0.0 \n0 0 1000 500 2 25 20000 600 40000 1 1 \n",
        "60 2 0.0 50 0.0 0.0 \n0 0 1800 900 1.5 25 30000 900 50000 1 1 \n",
        "60 1 0.8 62.6 36 40 \n9999 0 0.0 30 0.0 0.0 300000 1000 60000 1 1 \n",
        "80 1 0.8 62.6 36 40 \n9999 0 0.0 35 0.0 0.0 320000 1200 70000 1 1 \n",
        "80 3 0.6 58 30 0.0 \n0 0 800 20 0.0 0.0 0.0 0.0 0.0 1 1 \n",
        "100 3 0.6 58 30 0.0 \n0 0 1200 25 0.0 0.0 0.0 0.0 0.0 1 1 \n",
    };
    for (const char* layer : layers) std::fputs(layer, f);
    std::fputs("1\n100\n", f);
    for (int i = 0; i < 100; ++i) std::fprintf(f, "%g \n", 0.95 * i);
    std::fputs("0 1\n0 0\n0 0\n0 0\n", f);
    std::fclose(f);
  }
  orvex::RunFiles files;
  std::snprintf(files.project, sizeof files.project, "%s", project.c_str());
  std::snprintf(files.report, sizeof files.report, "%s", (dir / "largest.or6o").c_str());
  std::snprintf(files.plot, sizeof files.plot, "%s", (dir / "largest.or6p").c_str());
  SilentConsole console;
  for (auto _ : state) {
    if (orvex::run_analysis(files, console, fixed_time) != 0) state.SkipWithError("the analysis did not complete");
  }
}
BENCHMARK(BM_LargestAnalysis)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
