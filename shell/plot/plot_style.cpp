/*
 * Holds the curve colour table and the marker and pen rules used to paint curves. CurveColourIndex
 * counts the available curves of graph 1 before a line, and CurveColour wraps that count into the
 * 17-entry table. MarkerKind picks a shape from a line number, and MarkerVertices scales that
 * shape to the surface resolution. HasMarker thins markers along a curve, and PenWidth scales the
 * line width with resolution.
 */
#include "plot/plot_style.h"

#include <cmath>
#include <numbers>

#include "components/number_text.h"
#include "plot/graph_plot.h"

namespace orvex::shell {

namespace {

constexpr PlotColour kBlack{0, 0, 0};
constexpr PlotColour kBlue{0, 0, 255};
constexpr PlotColour kRed{255, 0, 0};
constexpr PlotColour kGreen{0, 128, 0};
constexpr PlotColour kPurple{128, 0, 128};
constexpr PlotColour kMaroon{128, 0, 0};
constexpr PlotColour kNavy{0, 0, 128};
constexpr PlotColour kFuchsia{255, 0, 255};
constexpr PlotColour kOlive{128, 128, 0};
constexpr PlotColour kTeal{0, 128, 128};
constexpr PlotColour kGrey{128, 128, 128};
constexpr PlotColour kLime{0, 255, 0};
constexpr PlotColour kSilver{192, 192, 192};
constexpr PlotColour kYellow{255, 255, 0};
constexpr PlotColour kAqua{0, 255, 255};

constexpr PlotColour kCurveColours[kCurveColourCount] = {
    kBlack, kBlue, kRed,  kGreen,  kPurple, kMaroon, kNavy,   kFuchsia, kOlive,
    kTeal,  kGrey, kLime, kGrey,   kSilver, kSilver, kYellow, kAqua,
};

constexpr int kMarkerKinds = 10;

// Half-to-even rounding, so 1.5 and 2.5 both become 2.
int Round(long double value) { return static_cast<int>(RoundHalfEven(value)); }

}  // namespace

PlotColour CurveColour(int index) {
  // Double modulo wraps negative indices too: -1 gives ((-1 % 17) + 17) % 17 = 16, aqua.
  const int position = ((index % kCurveColourCount) + kCurveColourCount) % kCurveColourCount;
  return kCurveColours[position];
}

int CurveColourIndex(const TGraphPlot& plot, int line) {
  int index = 0;
  // The bound on LineCount(1) means a line past the end gets the count of all available curves.
  for (int i = 0; i < line && i < plot.LineCount(1); ++i) {
    if (plot.Lines(1, i).Available()) ++index;
  }
  return index;
}

int MarkerKind(int line) {
  // Wraps like CurveColour: 12 gives 3, and -1 gives 10.
  return ((line % kMarkerKinds) + kMarkerKinds) % kMarkerKinds + 1;
}

std::vector<ScreenPoint> MarkerVertices(int kind, int ppi_x, int ppi_y) {
  constexpr long double kPi = std::numbers::pi_v<long double>;
  // The radius is a thirty-second of an inch on the surface, so at 96 ppi rx = ry = 3 pixels.
  const long double rx = static_cast<long double>(ppi_x) / 32;
  const long double ry = static_cast<long double>(ppi_y) / 32;
  std::vector<long double> angles;
  if (kind == 1) {
    // The angle pi gives (0, +3) at 96 ppi, the lowest vertex, because screen y grows downward;
    // this makes the triangle point down.
    angles = {kPi, kPi + 2 * kPi / 3, kPi + 4 * kPi / 3};
  } else if (kind == 2) {
    // Vertices at 45 degrees and then every 90; at 96 ppi the first is (round(2.12), -round(2.12))
    // = (2, -2).
    for (int j = 0; j < 4; ++j) angles.push_back(kPi / 4 + j * kPi / 2);
  } else if (kind >= 3 && kind <= kMarkerKinds) {
    // Angle 0 is the first vertex, (0, -ry), straight up. Any kind outside 1 to 10 leaves the
    // angles empty and gives no vertices.
    for (int j = 0; j < kind; ++j) angles.push_back(j * 2 * kPi / kind);
  }
  std::vector<ScreenPoint> vertices;
  for (long double angle : angles) {
    vertices.push_back({Round(std::sin(angle) * rx), -Round(std::cos(angle) * ry)});
  }
  return vertices;
}

// The check on markers comes first so the modulo never divides by zero.
bool HasMarker(int index, int markers) { return markers > 0 && index % markers == 0; }

int PenWidth(int ppi_x, int width_line) {
  // Example: 96 ppi gives round(0.32) + 1 = 1, 450 ppi gives round(1.5) + 1 = 3, each times
  // WidthLine.
  return (Round(static_cast<long double>(ppi_x) / 300) + 1) * width_line;
}

}  // namespace orvex::shell
