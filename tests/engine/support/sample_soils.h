#pragma once

#include "project_builder.h"

namespace orvex::test {

// The sand the cone-method tests work their hand values on: a 24 in closed
// steel pipe, 40 ft embedded, in 50 ft of uniform sand with gamma' = 60 pcf
// (sigma' = 0.06 z ksf), Ko 0.8, phi = 30, Nq 20 and the given cone
// resistance (lb/ft2 as in the file); only the method of `method_code` is
// selected.
inline SampleProject cone_method_sand_project(int method_code, double qc_psf) {
  SampleProject p;
  p.outer_diameter = 24.0;
  p.total_length = 40.0;
  p.only({method_code});
  SoilValues sand;
  sand.ko = 0.8;
  sand.unit_weight = 60.0;
  sand.friction_angle = 30.0;
  sand.nq = 20.0;
  sand.qc = qc_psf;
  p.layers = {SampleLayer::uniform(1, 50.0, sand)};
  return p;
}

}  // namespace orvex::test
