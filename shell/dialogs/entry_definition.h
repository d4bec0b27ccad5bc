#pragma once

#include <QString>

#include "components/numeric_entry.h"

namespace orvex::shell {

// How a dialog's numeric entry is set up: the caption of its label, its
// unit code string (expanded in the project's unit system), its inclusive
// range and whether it takes whole numbers only. The state objects define
// their entries with it; the windows give it to the entry widgets.
struct EntryDefinition {
  QString caption;
  QString units;
  long double min = -kNoLimit;
  long double max = kNoLimit;
  bool integer_only = false;
};

// Unit code strings of the dialogs' entries.
namespace entry_units {
inline const QString kSmallLength = QStringLiteral("L1");  // in / mm
inline const QString kLength = QStringLiteral("L2");       // ft / m
inline const QString kArea = QStringLiteral("L^2");        // in^2 / m^2
inline const QString kModulus = QStringLiteral("F/L^2");   // lbs/in^2 / kN/m^2
inline const QString kStress = QStringLiteral("F/L2^2");   // lbs/ft^2 / kN/m^2
inline const QString kUnitWeight = QStringLiteral("F/L2^3");  // lbs/ft^3 / kN/m^3
}  // namespace entry_units

}  // namespace orvex::shell
