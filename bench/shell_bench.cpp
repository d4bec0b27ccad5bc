// Benchmarks of the shell's document layer: the expression evaluator behind
// every typed number, and loading the largest project (40 layers, the most
// the engine holds) into the document.

#include <benchmark/benchmark.h>

#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include "components/expression_evaluator.h"
#include "document/document_context.h"
#include "document/program_data.h"

namespace {

void BM_EvaluateExpression(benchmark::State& state) {
  const QString text = QStringLiteral("(12.5*2+sqrt(16))/4-3^2+pi*0.25^2");
  for (auto _ : state) benchmark::DoNotOptimize(orvex::shell::EvaluateExpression(text));
}
BENCHMARK(BM_EvaluateExpression)->Unit(benchmark::kMicrosecond);

// A project of 40 sand and clay layers, 5 ft each, with t-z depths and a
// cross-section table.
QByteArray forty_layer_project() {
  constexpr int kLayers = 40;
  QByteArray text = "Forty layers\nBenchmark\nB-40\n1 1 80\n0 0 24 22.5 29000000 150 0\n0 22.5\n"
                    "0 1 1 0 4 1 0\n1 1 1 1 0 1 1 1 1 \n200 0\n";
  for (int layer = 0; layer < kLayers; ++layer) {
    const bool sand = layer % 2 == 0;
    for (int point = 0; point < 2; ++point) {
      const int depth = 5 * (layer + point);
      if (sand) {
        text += QByteArray::number(depth) + " 1 0.8 57.6 32 20 \n9999 0 0.0 12 0.0 0.0 150000 0 0 1 1 \n";
      } else {
        text += QByteArray::number(depth) + " 2 0.0 50 0.0 0.0 \n0 0 1000 500 2 25 20000 0 0 1 1 \n";
      }
    }
  }
  text += "1\n3\n10 \n45 \n75 \n0 1\n0 0\n3 2\n0 300\n50 300\n150 250\n0 0\n";
  return text;
}

void BM_LoadFortyLayerProject(benchmark::State& state) {
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("forty.or6d"));
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(forty_layer_project()) < 0) {
    state.SkipWithError("cannot write the project");
    return;
  }
  file.close();
  orvex::shell::DocumentContext context;
  for (auto _ : state) {
    auto project = orvex::shell::TProgramData::LoadProject(context, path, true);
    benchmark::DoNotOptimize(project.get());
  }
}
BENCHMARK(BM_LoadFortyLayerProject)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
