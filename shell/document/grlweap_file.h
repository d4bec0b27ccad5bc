#pragma once

#include <QByteArray>

#include "document/program_data.h"

namespace orvex::shell {

// The GRLWeap data file (the "VER. 2000" input layout of that program) for
// a project and its last results: the pile's length, area, modulus, unit
// weight and perimeter, and per result row the depth, unit skin friction and
// tip resistance of the load-transfer method; the rest is fixed template
// text. Rows beyond the kept results are not written.
QByteArray GrlweapFileText(const ProjectFields& fields);

}  // namespace orvex::shell
