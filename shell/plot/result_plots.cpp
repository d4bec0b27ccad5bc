#include "plot/result_plots.h"

namespace orvex::shell {

namespace {

// The captions, axis unit codes and axis position of one plot.
struct PlotSetup {
  const char* caption;
  const char* x_caption;
  const char* x_units;
  const char* y_caption;
  const char* y_units;
  bool x_on_top;
};

void SetUp(TGraphPlot& plot, const PlotSetup& setup) {
  plot.SetCaption(QString::fromLatin1(setup.caption));
  plot.SetXCaption(QString::fromLatin1(setup.x_caption));
  plot.SetXUnits(QString::fromLatin1(setup.x_units));
  plot.SetYCaption(QString::fromLatin1(setup.y_caption));
  plot.SetYUnits(QString::fromLatin1(setup.y_units));
  plot.SetXOnTop(setup.x_on_top);
}

// Depth plots put depth (ft or m) down the Y axis with the X labels at the
// top; the load-settlement, t-z and Q-w plots are ordinary graphs. The
// results loader sets the Y captions of the load-settlement and Q-w plots
// ("Settlement, in.", "Uplift, m", ...) and puts their X axis at the top for
// compression; the CPT import sets all captions of the CPT plot.
constexpr PlotSetup kSkin{"Accumulated Skin Friction vs Depth", "Accumulated Skin Friction", "F1", "Depth", "L2", true};
constexpr PlotSetup kTip{"Tip Resistance vs Depth", "Tip Resistance", "F1", "Depth", "L2", true};
constexpr PlotSetup kTotal{"Total Capacity vs Depth", "Total Capacity", "F1", "Depth", "L2", true};
constexpr PlotSetup kUnitSkin{"Unit Skin Friction vs Depth", "Unit Skin Friction", "F1/L2^2", "Depth", "L2", true};
constexpr PlotSetup kCombine{"Combine Plot", "Capacity", "F1", "Depth", "L2", true};
constexpr PlotSetup kTzCurves{"Internally-Generated t-z Curves", "z", "L", "t", "F/L^2", false};
constexpr PlotSetup kLoad{"Load Distribution", "Axial Load", "F1", "Depth", "L2", true};
constexpr PlotSetup kAxial{"Axial Load vs Settlement", "Top Load", "F1", "Settlement", "", true};
// The Q-w plot's Y caption carries its unit ("Settlement, in." or
// "Settlement, m", set by the loader), as the load-settlement plot's does: a
// unit code beside it would repeat the unit, and "L1" would even call the
// S.I. tip movement, which is in m, millimetres.
constexpr PlotSetup kQw{"Internally-Generated Q-w Curve", "Tip Load", "F1", "Tip Movement", "", true};
constexpr PlotSetup kExtraTz{"Extra t-z curves at User Specified Depths", "z", "L", "t", "F/L^2", false};
constexpr PlotSetup kMotionInput{"CPT Data", "Qc", "", "Depth", "", true};

}  // namespace

ResultPlots::ResultPlots() {
  SetUp(skin_, kSkin);
  SetUp(tip_, kTip);
  SetUp(total_, kTotal);
  SetUp(unit_skin_, kUnitSkin);
  SetUp(combine_, kCombine);
  SetUp(tz_curves_, kTzCurves);
  SetUp(load_, kLoad);
  SetUp(axial_, kAxial);
  SetUp(qw_, kQw);
  SetUp(extra_tz_, kExtraTz);
  SetUp(motion_input_, kMotionInput);
}

std::vector<TGraphPlot*> ResultPlots::All() {
  return {&skin_, &tip_, &total_, &unit_skin_, &combine_, &tz_curves_, &load_, &axial_, &qw_, &extra_tz_,
          &motion_input_};
}

}  // namespace orvex::shell
