#include "method_context.h"

namespace orvex {

PileGeometry make_pile_geometry(const ProjectInput& project) {
  PileGeometry pile;
  pile.english = project.english();
  pile.pile_type = project.pile_type;
  pile.diameter = project.outer_diameter;
  pile.inner_diameter = project.inner_diameter;
  pile.end_inner_diameter = project.end_section_inner_diameter;
  pile.end_section_length = project.end_section_length;
  pile.tip_area = project.tip_area;  // the shell writes 0 for a circular section
  pile.length = project.embedded_length();
  pile.taper_angle = project.taper_angle;
  // The constant section area counts only in its own area mode.
  pile.section_area = project.area_mode == 1 ? project.section_area : 0.0;
  return pile;
}

}  // namespace orvex
