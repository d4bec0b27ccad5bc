/*
 * Turns the name and filter chosen in the save dialog into a file path and format, and turns a
 * picture's size in inches and its pixels per inch into a bitmap size within the memory limits.
 * ResolveSaveTarget and SavedPictureSize share no state and may be called in either order.
 */
#include "plot/plot_saving.h"

#include <cmath>

#include <QFileInfo>

#include "components/number_text.h"

namespace orvex::shell {

namespace {

struct FormatName {
  const char* extension;
  SavedFormat format;
};
constexpr FormatName kFormats[] = {
    {"bmp", SavedFormat::Bmp}, {"png", SavedFormat::Png}, {"svg", SavedFormat::Svg}, {"pdf", SavedFormat::Pdf}};

// Compares case-insensitively, so "PNG" and "png" both give Png; an empty suffix matches no entry.
std::optional<SavedFormat> FormatOfExtension(const QString& extension) {
  for (const FormatName& entry : kFormats) {
    if (extension.compare(QLatin1String(entry.extension), Qt::CaseInsensitive) == 0) return entry.format;
  }
  return std::nullopt;
}

}  // namespace

SaveTarget ResolveSaveTarget(const QString& chosen_name, const QString& selected_filter) {
  // Starting as Bmp means a filter that names none of the four types still yields a BMP target.
  SaveTarget target{chosen_name, SavedFormat::Bmp};
  // Only the file's own name counts: a folder "a.png/" does not give it a type.
  if (const auto format = FormatOfExtension(QFileInfo(chosen_name).suffix())) {
    target.format = *format;
    return target;
  }
  // Used when the filter lists none of the four, e.g. "All files (*)": "plot" becomes "plot.bmp",
  // and "plot.txt" becomes "plot.txt.bmp".
  QString extension = QStringLiteral("bmp");
  // The first table entry whose "*.ext" pattern appears in the filter wins, so the table's order
  // decides between filters naming several types.
  for (const FormatName& entry : kFormats) {
    if (selected_filter.contains(QStringLiteral("*.") + QLatin1String(entry.extension), Qt::CaseInsensitive)) {
      extension = QLatin1String(entry.extension);
      target.format = entry.format;
      break;
    }
  }
  target.path = chosen_name + u'.' + extension;
  return target;
}

std::optional<BitmapSize> SavedPictureSize(long double height_inches, long double width_inches,
                                           long double pixels_per_inch) {
  // Example: 72 ppi at 4 by 6 inches gives 288 rows and 432 columns; 10 ppi at 2.25 inches gives
  // 22.5, which rounds to 22.
  const long double rows = RoundHalfEven(pixels_per_inch * height_inches);
  const long double columns = RoundHalfEven(pixels_per_inch * width_inches);
  // The finiteness tests come first so that NaN or infinite sizes are refused rather than
  // compared; the product of the sides is formed in long double, so it cannot overflow.
  if (!std::isfinite(rows) || !std::isfinite(columns) || rows < 1 || columns < 1) return std::nullopt;
  if (rows > kMaxPictureSide || columns > kMaxPictureSide || rows * columns > kMaxPicturePixels) return std::nullopt;
  return BitmapSize{static_cast<int>(columns), static_cast<int>(rows)};
}

}  // namespace orvex::shell
