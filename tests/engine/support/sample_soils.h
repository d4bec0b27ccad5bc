#pragma once

#include "project_builder.h"

namespace orvex::test {

// The set-ups the method tests share, so that each hand calculation starts
// from the same few soils and piles.

// A sand as the soil records give it (file units): friction angle phi,
// effective unit weight gamma' (lb/ft3 or kN/m3), Ko, Nq 20.
inline SoilValues sand(double phi, double gamma = 60.0, double ko = 0.8) {
  SoilValues s;
  s.ko = ko;
  s.unit_weight = gamma;
  s.friction_angle = phi;
  s.nq = 20.0;
  return s;
}

// A clay: undrained strength Su (lb/ft2 or kPa), effective unit weight,
// remolded strength Su / 2, yield stress ratio 1.
inline SoilValues clay(double su, double gamma = 50.0) {
  SoilValues c;
  c.unit_weight = gamma;
  c.su = su;
  c.su_remolded = su / 2.0;
  c.ysr = 1.0;
  return c;
}

// The new project's 12 in closed steel pipe, `length` ft embedded, in one
// uniform layer down to `bottom` ft.
inline SampleProject one_layer_project(int soil_type, const SoilValues& values, double bottom = 100.0,
                                       double length = 80.0) {
  SampleProject p;
  p.total_length = length;
  p.layers.push_back(SampleLayer::uniform(soil_type, bottom, values));
  return p;
}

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
  SoilValues s = sand(30.0);
  s.qc = qc_psf;
  p.layers = {SampleLayer::uniform(1, 50.0, s)};
  return p;
}

}  // namespace orvex::test
