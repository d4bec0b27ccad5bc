#pragma once

#include "project_input.h"

namespace orvex {

// Unit labels of the report, chosen once from the units flag.
struct UnitLabels {
  const char* length;       // "FT." / "M. "
  const char* diameter;     // "IN." / "MM."
  const char* force;        // "KIP" / "KN."
  const char* stress;       // "KSF" / "KPA"
  const char* unit_weight;  // "LB/CF" / "KN/CM"
  const char* area;         // "IN2" / "M2 "
  const char* modulus;      // "PSI" / "KPA"
};

inline const UnitLabels& unit_labels(Units units) {
  static constexpr UnitLabels kEnglish{"FT.", "IN.", "KIP", "KSF", "LB/CF", "IN2", "PSI"};
  static constexpr UnitLabels kSi{"M. ", "MM.", "KN.", "KPA", "KN/CM", "M2 ", "KPA"};
  return units == Units::English ? kEnglish : kSi;
}

}  // namespace orvex
