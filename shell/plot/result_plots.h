#pragma once

#include <vector>

#include "plot/graph_plot.h"

namespace orvex::shell {

// The plots the main window holds for the whole run: the result graphs that
// the results loader fills after every analysis and the CPT curve that the
// CPT import fills, each set up with its captions, axis unit codes and
// options. Accessors carry the names the rest of the shell uses for them.
class ResultPlots {
 public:
  ResultPlots();
  ResultPlots(const ResultPlots&) = delete;
  ResultPlots& operator=(const ResultPlots&) = delete;

  TGraphPlot& pltSkin() { return skin_; }            // accumulated skin friction vs depth
  TGraphPlot& pltTip() { return tip_; }              // tip resistance vs depth
  TGraphPlot& pltTotal() { return total_; }          // total capacity vs depth
  TGraphPlot& pltUSkin() { return unit_skin_; }      // unit skin friction vs depth
  TGraphPlot& pltCombine() { return combine_; }      // the load-transfer method's three curves
  TGraphPlot& pltTZcurves() { return tz_curves_; }   // internally generated t-z curves
  TGraphPlot& pltLoad() { return load_; }            // load distribution along the pile
  TGraphPlot& pltAxial() { return axial_; }          // top load vs top movement
  TGraphPlot& PltQw() { return qw_; }                // tip load vs tip movement
  TGraphPlot& PltExtraTZ() { return extra_tz_; }     // t-z curves at the user's depths
  TGraphPlot& MotionInput() { return motion_input_; }  // CPT data

  // Every plot above, in that order: for the commands that apply to all of
  // them (the units of a results file, closing their windows).
  std::vector<TGraphPlot*> All();

 private:
  TGraphPlot skin_;
  TGraphPlot tip_;
  TGraphPlot total_;
  TGraphPlot unit_skin_;
  TGraphPlot combine_;
  TGraphPlot tz_curves_;
  TGraphPlot load_;
  TGraphPlot axial_;
  TGraphPlot qw_;
  TGraphPlot extra_tz_;
  TGraphPlot motion_input_;
};

}  // namespace orvex::shell
