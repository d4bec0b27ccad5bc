#pragma once

#include <array>
#include <utility>
#include <vector>

#include <QByteArray>
#include <QString>

#include "document/program_data.h"
#include "document/project_tables.h"

namespace orvex::shell {

class TWordReader;

// One soil layer as a project file holds it: its type, bottom depth, the
// values of its sub-table at the top (row 0) and bottom (row 1), and the
// values of its row of D (by soil_column; the soil type, depth and sub-table
// places are unused).
struct LayerRecord {
  int soil_type = kSand;
  long double bottom_depth = 0;
  std::array<std::array<long double, layer_column::kCount>, 2> values{};
  std::array<long double, 7> layer{0, 0, 0, 0, 0, 1.0L, 1.0L};
};

// Everything a project file holds, read and checked, before any of it
// reaches the document.
struct ProjectFileContents {
  ProjectFields fields;
  std::vector<LayerRecord> layers;
  std::vector<long double> tz_depths;  // read when fields.TzPrintFlag is 1
  int section_row_count = 0;           // as the file gives it (0 to 100)
  std::vector<std::pair<long double, long double>> section_rows;  // distance, area
};

// Reads a project file: the current format, or the previous edition's when
// `current_format` is false (no stick-up, t-z factor option, method flags
// or critical-depth record; nine values on line B of sand and clay points).
// FileError with the token reader's texts when a value is missing or not a
// number, and "This file either invalid or incomplete." when a count or a
// code is out of range: a unit system other than 1 or 2, a soil point count
// that is odd or outside 2 to 80, a soil type outside 1 to 3 or different
// at the top and bottom of a layer, a pile type outside 1 to 7, a method
// outside 1 to 9, more than 100 t-z depths, more than 100 or fewer than 0
// cross-section rows, an area mode outside 0 to 2.
ProjectFileContents ReadProjectFile(const QString& path, bool current_format);
ProjectFileContents ReadProjectFile(TWordReader& reader, bool current_format);

// Puts what a project file held into the tables: units first, then the
// layers, the t-z depths and the cross-section rows; every table ends with
// at least its minimum number of rows.
void ApplyProjectFile(const ProjectFileContents& contents, ProjectTables& tables);

// Why the project cannot be saved in a file that can be read back (too many
// rows for the engine's tables, a code out of range, a value that is not a
// number), or empty when it can.
QString SaveProblem(const ProjectFields& fields, ProjectTables& tables);

// The values that saving forces: a print interval and increment of 0
// become 1, the tip area of a circular section 0 and, unless the
// load-transfer method is 5, the user-specified unit skin friction and end
// bearing of every sand and clay layer 0.
void PrepareForSave(ProjectFields& fields, ProjectTables& tables);

// The project input file exactly as the engine reads it.
QByteArray ProjectFileText(const ProjectFields& fields, ProjectTables& tables);

}  // namespace orvex::shell
