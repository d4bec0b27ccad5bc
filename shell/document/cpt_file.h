#pragma once

#include <vector>

#include <QByteArray>
#include <QString>

#include "plot/graph_plot.h"

namespace orvex::shell {

class DocumentContext;
class Notifier;

// Most CPT points the engine holds, and therefore the most a project keeps.
inline constexpr int kMaxCptPoints = 1000;

// ---- The companion CPT file beside a project ---------------------------------

// The text of the companion file: " 1 " (English) or " 2 " (S.I.) and the
// number of points, then per point two blanks, the depth, two blanks and qc
// (ft and ksf, or m and kPa), in exponent form with 9 significant digits so
// that the depths and values the user imported survive a save.
QByteArray CptCompanionText(int units, const std::vector<TFloatPoint>& points);

// Reads a companion file back: the points (X qc, Y depth) in file order.
// FileError when the file cannot be read, a value is not a number, or the
// count is negative or above kMaxCptPoints.
std::vector<TFloatPoint> ReadCptCompanion(const QString& path);

// The project's CPT points: the first `count` points of line 0 of the CPT
// curve (fewer when the curve has fewer).
std::vector<TFloatPoint> CptCurvePoints(TGraphPlot& motion_input, int count);

// Puts qc points into the CPT curve (one line) with the captions of the qc
// view in the project's units.
void SetCptCurve(TGraphPlot& motion_input, const std::vector<TFloatPoint>& points, int units);

// ---- Importing a CPT field data file -------------------------------------------

// What the CPT dialog tells the import: the user's field data file, the
// data lines to read, the header lines to skip, the values per data line
// (depth and qc first) and the factor Ua that brings qc to ksf (English) or
// kPa (S.I.).
struct CptImportSettings {
  QString file;
  int line_count = 2;
  int header_lines = 0;
  int column_count = 2;
  long double ua = 1.0L;
};

// The three views of the imported data: qc itself, SPT blow counts and
// undrained shear strength converted from it.
enum class CptView { Qc, Spt, Su };

// The value a view shows for a cone resistance qc (ksf or kPa).
long double ConvertCptValue(CptView view, long double qc, int units);

// Reads the field data into qc points (X = Ua x qc, Y = depth). FileError
// with the token reader's texts, or when the settings are out of their
// ranges or the file would give more than kMaxCptPoints points.
std::vector<TFloatPoint> ReadCptFieldFile(const CptImportSettings& settings);

// One of the CPT dialog's three graphics buttons: reads the field data
// file, makes its qc the project's CPT curve (MotionInput, CptPointCount)
// and returns the plot to show: MotionInput for the qc view, the context's
// CPT view plot with the converted values for the SPT and Su views, whose
// conversions never reach the stored qc. A missing file or a read error is
// shown through the notifier and returns none; the CPT curve and its count
// are then as they were.
TGraphPlot* ImportCptFile(DocumentContext& context, const CptImportSettings& settings, CptView view,
                          Notifier& notifier);

}  // namespace orvex::shell
