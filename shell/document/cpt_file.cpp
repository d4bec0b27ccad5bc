#include "document/cpt_file.h"

#include <cmath>

#include <QFileInfo>

#include "document/document_context.h"
#include "document/file_error.h"
#include "document/messages.h"
#include "document/notifier.h"
#include "document/number_format.h"
#include "document/text_lines.h"
#include "document/word_reader.h"

namespace orvex::shell {

namespace {

// 8 decimals: 9 significant digits, as many as a measured depth or cone
// resistance ever carries (the engine reads the values free-format).
constexpr int kCptDecimals = 8;
constexpr int kCptExponentDigits = 2;

// The ranges of the CPT dialog's entries.
constexpr int kMaxHeaderLines = 50;
constexpr int kMinColumns = 2;
constexpr int kMaxColumns = 20;

// qc in kPa per qc in ksf, as the SPT conversion has it.
constexpr long double kKpaPerKsf = 47.875L;
// The SPT blow count is qc in kPa divided by 280; Su is qc over the cone
// factor 15.
constexpr long double kSptDivisor = 280.0L;
constexpr long double kConeFactor = 15.0L;

// Only unit system 2 counts as S.I.; any other value gets the English captions and the ksf
// conversion.
bool IsSi(int units) { return units == 2; }

void SetViewCaptions(TGraphPlot& plot, CptView view, int units) {
  const bool si = IsSi(units);
  plot.SetXUnits(QString());
  plot.SetYUnits(QString());
  plot.SetYCaption(messages::CptDepthAxis(si));
  switch (view) {
    case CptView::Qc:
      plot.SetCaption(messages::CptProfileCaption());
      plot.SetXCaption(messages::CptQcAxis(si));
      break;
    case CptView::Spt:
      plot.SetCaption(messages::CptSptCaption());
      plot.SetXCaption(messages::CptSptAxis());
      break;
    case CptView::Su:
      plot.SetCaption(messages::CptSuCaption());
      plot.SetXCaption(messages::CptSuAxis(si));
      break;
  }
}

QString LineName(CptView view) {
  switch (view) {
    case CptView::Qc: return messages::CptDataLine();
    case CptView::Spt: return messages::CptSptLine();
    case CptView::Su: return messages::CptSuLine();
  }
  // Reached only for a value outside the three enumerators, which gives an empty line name.
  return QString();
}

void FillLine(TGraphPlot& plot, const std::vector<TFloatPoint>& points, CptView view) {
  // Resizes to one line of exactly points.size() points before copying, so an earlier, longer
  // curve leaves no points behind.
  plot.SetLineCount(1, 1);
  plot.SetPointCount(1, static_cast<int>(points.size()));
  plot.Lines(1, 0).Points() = points;
  plot.Lines(1, 0).SetName(LineName(view));
}

}  // namespace

QByteArray CptCompanionText(int units, const std::vector<TFloatPoint>& points) {
  TextLines out;
  // The header is the units flag and the count, e.g. " 2 3" for three S.I. points; each point line
  // then writes depth before qc, the reverse of the X/Y order.
  out.Line(QStringLiteral(" %1 %2").arg(units).arg(points.size()));
  for (const TFloatPoint& point : points) {
    out.Line(QStringLiteral("  ") + FormatExponent(point.Y, kCptDecimals, kCptExponentDigits) + QStringLiteral("  ") +
             FormatExponent(point.X, kCptDecimals, kCptExponentDigits));
  }
  return out.Bytes();
}

std::vector<TFloatPoint> ReadCptCompanion(const QString& path) {
  TWordReader reader(path);
  reader.ReadInteger();  // the units flag; the values are in the project's units
  const int count = reader.ReadInteger();
  // Checked before reserve: a negative count would wrap when cast to size_t, and a corrupt large
  // one would ask for a huge allocation.
  if (count < 0 || count > kMaxCptPoints) throw FileError(TWordReader::IncompleteMessage());
  std::vector<TFloatPoint> points;
  points.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    const long double depth = reader.ReadFloat();
    const long double qc = reader.ReadFloat();
    // Stored as {X qc, Y depth}, swapping the file's depth-first order.
    points.push_back({qc, depth});
  }
  return points;
}

std::vector<TFloatPoint> CptCurvePoints(TGraphPlot& motion_input, int count) {
  std::vector<TFloatPoint> points;
  if (motion_input.LineCount(1) == 0 || count <= 0) return points;
  const std::vector<TFloatPoint>& line = motion_input.Lines(1, 0).Points();
  // Clamped to the line's length: a count of 5 on a 3-point line returns 3 points.
  const std::size_t n = std::min(line.size(), static_cast<std::size_t>(count));
  points.assign(line.begin(), line.begin() + static_cast<std::ptrdiff_t>(n));
  return points;
}

void SetCptCurve(TGraphPlot& motion_input, const std::vector<TFloatPoint>& points, int units) {
  SetViewCaptions(motion_input, CptView::Qc, units);
  FillLine(motion_input, points, CptView::Qc);
}

long double ConvertCptValue(CptView view, long double qc, int units) {
  switch (view) {
    case CptView::Qc: return qc;
    // Example: S.I. qc 560 kPa gives 560 / 280 = 2 blows; English qc 10 ksf gives 10 × 47.875 /
    // 280 ≈ 1.71.
    case CptView::Spt: return IsSi(units) ? qc / kSptDivisor : qc * kKpaPerKsf / kSptDivisor;
    // Example: qc 150 gives Su 10, in the same units as qc.
    case CptView::Su: return qc / kConeFactor;
  }
  return qc;
}

std::vector<TFloatPoint> ReadCptFieldFile(const CptImportSettings& settings) {
  // Every setting is range-checked before the file is opened; a non-finite Ua would turn every qc
  // into inf or NaN.
  if (settings.line_count < 1 || settings.header_lines < 0 || settings.header_lines > kMaxHeaderLines ||
      settings.column_count < kMinColumns || settings.column_count > kMaxColumns || !std::isfinite(settings.ua)) {
    throw FileError(messages::CptReadError());
  }
  // Tested after the range check, so an over-large line count gets its own message.
  if (settings.line_count > kMaxCptPoints) throw FileError(messages::CptTooManyPoints(kMaxCptPoints));
  TWordReader reader(settings.file);
  for (int i = 0; i < settings.header_lines; ++i) reader.ReadLine();
  std::vector<TFloatPoint> points;
  points.reserve(static_cast<std::size_t>(settings.line_count));
  for (int i = 0; i < settings.line_count; ++i) {
    long double depth = 0;
    long double value = 0;
    // Every column is read to stay in step with the tokens, but only column 0 (depth) and column 1
    // (raw value) are kept; with column_count 4, columns 2 and 3 are read and dropped.
    for (int column = 0; column < settings.column_count; ++column) {
      const long double read = reader.ReadFloat();
      if (column == 0) depth = read;
      if (column == 1) value = read;
    }
    reader.ReadLine();  // whatever else the line holds
    const long double qc = settings.ua * value;
    // Ua times a value can still overflow, and then the whole import fails.
    if (!std::isfinite(qc)) throw FileError(messages::CptReadError());
    points.push_back({qc, depth});
  }
  return points;
}

TGraphPlot* ImportCptFile(DocumentContext& context, const CptImportSettings& settings, CptView view,
                          Notifier& notifier) {
  // A missing file and too many lines are reported before any reading, and the document is left
  // untouched.
  if (!QFileInfo::exists(settings.file)) {
    notifier.Message(messages::CptFileMissing(settings.file));
    return nullptr;
  }
  if (settings.line_count > kMaxCptPoints) {
    notifier.Information(messages::CptTooManyPoints(kMaxCptPoints));
    return nullptr;
  }
  std::vector<TFloatPoint> points;
  try {
    points = ReadCptFieldFile(settings);
  } catch (const FileError&) {
    notifier.Information(messages::CptReadError());
    return nullptr;
  }

  TProgramData& data = context.ProjectData();
  TGraphPlot& motion_input = context.MotionInput();
  // Both tests are needed: CptCurvePoints clamps to the stored count, so a stored count larger
  // than its curve could match on the points alone.
  if (CptCurvePoints(motion_input, data.CptPointCount) != points || data.CptPointCount != static_cast<int>(points.size())) {
    context.SetModified(true);
  }
  SetCptCurve(motion_input, points, data.UnitSystem);
  // Set after the curve, so CptCurvePoints with this count returns exactly the imported points.
  data.CptPointCount = static_cast<int>(points.size());
  if (view == CptView::Qc) return &motion_input;

  TGraphPlot& converted = context.CptView();
  // A converted copy goes to the CPT view plot, so MotionInput keeps the raw qc.
  std::vector<TFloatPoint> shown = points;
  for (TFloatPoint& point : shown) point.X = ConvertCptValue(view, point.X, data.UnitSystem);
  SetViewCaptions(converted, view, data.UnitSystem);
  FillLine(converted, shown, view);
  return &converted;
}

}  // namespace orvex::shell
