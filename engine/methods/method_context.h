#pragma once

#include "../project_input.h"
#include "common/legacy_constants.h"
#include "../report_writer.h"
#include "../soil_profile.h"
#include "method_workspace.h"

namespace orvex {

// Pile dimensions as the capacity methods use them, derived once per run
// from the project input.
struct PileGeometry {
  bool english = true;
  PileType pile_type = PileType::SteelPipe;
  double diameter = 0.0;            // D, in / mm (equivalent diameter when noncircular)
  double inner_diameter = 0.0;      // ID, in / mm
  double end_inner_diameter = 0.0;  // ID of the enhanced end section, in / mm
  double end_section_length = 0.0;  // ft / m
  double tip_area = 0.0;            // tip area of a noncircular section, ft2 / m2
  double length = 0.0;              // embedded length L, ft / m
  double taper_angle = 0.0;         // degrees
  double section_area = 0.0;        // constant area (AreaMode 1), in2 / m2; 0 otherwise

  // Inches or millimetres per foot or metre.
  double per_length_unit() const { return english ? 12.0 : 1000.0; }
  // D in ft / m.
  double diameter_length() const { return diameter / per_length_unit(); }
  // Straight-shaft perimeter, ft / m.
  double perimeter() const { return kPiToFiveDecimals * diameter_length(); }
  bool has_tip_area() const { return tip_area > 0.0001; }
};

PileGeometry make_pile_geometry(const ProjectInput& project);

// What a capacity method works on: the project, the companion CPT points,
// the soil segments and pile nodes of the run, all read-only, and the
// report for the few messages a method writes while it computes.
struct MethodContext {
  const ProjectInput& project;
  const CptData& cpt;
  const SoilProfile& soil;  // read-only: what a method changes stays in its workspace
  const PileGeometry& pile;
  ReportWriter& report;

  bool english() const { return project.english(); }
  bool tension() const { return project.tension(); }
  double dz() const { return soil.increment; }
};

}  // namespace orvex
