// Benchmark of the report writer: the fixed-column layouts every report and
// plot data file line goes through, at the size of the largest analysis.

#include <benchmark/benchmark.h>

#include <cstddef>
#include <string_view>

#include "report_writer.h"
#include "text_sink.h"

namespace {

// Counts what it is given and keeps nothing, so that only formatting is timed.
class CountingSink final : public orvex::TextSink {
 public:
  void put(std::string_view text) override { bytes_ += text.size(); }
  std::size_t bytes() const { return bytes_; }

 private:
  std::size_t bytes_ = 0;
};

// The capacity tables of the largest analysis: nine methods of 501 rows,
// each row once in the report's layout and once in the plot data file's.
void BM_ReportWriterCapacityTables(benchmark::State& state) {
  constexpr int kMethods = 9;
  constexpr int kRows = 501;
  CountingSink sink;
  orvex::ReportWriter writer(sink);
  for (auto _ : state) {
    for (int method = 0; method < kMethods; ++method) {
      for (int row = 0; row < kRows; ++row) {
        const double depth = 0.2 * row;
        const double skin = 1.7 * row;
        const double end = 0.9 * row + 3.0;
        writer.write("11X,F7.2,6X,F8.1,6X,F8.1,4X,F9.1", {depth, skin, end, skin + end});
        writer.write("2X,F7.2,2X,F8.1,2X,F8.1,2X,F9.1,2X,F9.3", {depth, skin, end, skin + end, 0.01 * row});
      }
    }
  }
  benchmark::DoNotOptimize(sink.bytes());
  state.SetItemsProcessed(state.iterations() * kMethods * kRows * 2);
}
BENCHMARK(BM_ReportWriterCapacityTables)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
