// Benchmarks of the report writer: the fixed-column layouts every report and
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

constexpr int kMethods = 9;
constexpr int kRows = 501;

// The capacity tables of the largest analysis: nine methods of 501 rows,
// each row once in the report's layout and once in the plot data file's,
// with the layouts read when the program is compiled, as the engine has them.
void BM_ReportWriterCapacityTables(benchmark::State& state) {
  static constexpr orvex::Layout kRow("11X,F7.2,6X,F8.1,6X,F8.1,4X,F9.1");
  static constexpr orvex::Layout kPlotRow("2X,F7.2,2X,F8.1,2X,F8.1,2X,F9.1,2X,F9.3");
  CountingSink sink;
  orvex::ReportWriter writer(sink);
  for (auto _ : state) {
    for (int method = 0; method < kMethods; ++method) {
      for (int row = 0; row < kRows; ++row) {
        const double depth = 0.2 * row;
        const double skin = 1.7 * row;
        const double end = 0.9 * row + 3.0;
        writer.write(kRow, {depth, skin, end, skin + end});
        writer.write(kPlotRow, {depth, skin, end, skin + end, 0.01 * row});
      }
    }
  }
  benchmark::DoNotOptimize(sink.bytes());
  state.SetItemsProcessed(state.iterations() * kMethods * kRows * 2);
}
BENCHMARK(BM_ReportWriterCapacityTables)->Unit(benchmark::kMillisecond);

// The same rows of the report with the layout read at every line, as a
// layout that is not a compiled constant is: the cost of reading one.
void BM_ReportWriterLayoutReadEachLine(benchmark::State& state) {
  CountingSink sink;
  orvex::ReportWriter writer(sink);
  for (auto _ : state) {
    for (int row = 0; row < kRows; ++row) {
      const double depth = 0.2 * row;
      const double skin = 1.7 * row;
      const double end = 0.9 * row + 3.0;
      writer.write("11X,F7.2,6X,F8.1,6X,F8.1,4X,F9.1", {depth, skin, end, skin + end});
    }
  }
  benchmark::DoNotOptimize(sink.bytes());
  state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_ReportWriterLayoutReadEachLine)->Unit(benchmark::kMillisecond);

// The settlement rows of the largest analysis in E fields: the load
// distribution (nine tip movements of 481 elements) and the points of the
// t-z curves (112 curves of 10 points, in the report and the plot data file).
void BM_ReportWriterSettlementRows(benchmark::State& state) {
  static constexpr orvex::Layout kElementLine("3X,E10.3,3X,E10.3,3X,E10.3");
  static constexpr orvex::Layout kPoint("40X,E17.4,E16.4");
  constexpr int kMovements = 9;
  constexpr int kElements = 481;
  constexpr int kCurvePoints = 2 * 112 * 10;
  CountingSink sink;
  orvex::ReportWriter writer(sink);
  for (auto _ : state) {
    for (int movement = 1; movement <= kMovements; ++movement) {
      for (int element = 0; element < kElements; ++element) {
        writer.write(kElementLine, {0.2 * element + 0.1, 1.3e3 * movement - 2.1 * element, 1.7e-3 * movement});
      }
    }
    for (int point = 0; point < kCurvePoints; ++point) {
      writer.write(kPoint, {0.37 * (point % 10), 2.5e-3 * (point % 10)});
    }
  }
  benchmark::DoNotOptimize(sink.bytes());
  state.SetItemsProcessed(state.iterations() * (kMovements * kElements + kCurvePoints));
}
BENCHMARK(BM_ReportWriterSettlementRows)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
