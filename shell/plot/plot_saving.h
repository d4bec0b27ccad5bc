#pragma once

#include <optional>

#include <QString>

namespace orvex::shell {

// The formats "Save To Disk" writes: a bitmap (BMP, as the program always
// did, or PNG) painted at the screen's resolution, or a vector drawing
// (SVG, PDF) painted by the same routine.
enum class SavedFormat { Bmp, Png, Svg, Pdf };

// The file to write and its format. The extension of the name chosen
// decides; a name without a known extension gets the extension of the
// filter chosen (".bmp" when none), so that "plot" is saved as "plot.bmp".
struct SaveTarget {
  QString path;
  SavedFormat format = SavedFormat::Bmp;
};
SaveTarget ResolveSaveTarget(const QString& chosen_name, const QString& selected_filter);

// The size of a saved picture in pixels.
struct BitmapSize {
  int width = 0;
  int height = 0;

  friend bool operator==(const BitmapSize&, const BitmapSize&) = default;
};

// The entries of the save-attributes dialog: height and width in inches,
// pixels per inch as a whole number.
inline constexpr long double kDefaultPictureHeight = 4;
inline constexpr long double kDefaultPictureWidth = 6;
inline constexpr long double kMinPictureSide = 2;
inline constexpr int kDefaultPixelsPerInch = 72;
inline constexpr int kMinPixelsPerInch = 10;

// A picture beyond these is refused as "There is not enough memory to
// complete this task." before anything is allocated: a hundred million
// pixels (400 MB at four bytes a pixel) and sides the painter handles.
inline constexpr long long kMaxPicturePixels = 100'000'000;
inline constexpr int kMaxPictureSide = 32767;

// round(ppi x width) columns and round(ppi x height) rows (halves to
// even); none when a side is below one pixel or the picture is beyond the
// limits above.
std::optional<BitmapSize> SavedPictureSize(long double height_inches, long double width_inches,
                                           long double pixels_per_inch);

// The "Colors" choice of the save-attributes dialog, applied to BMP and PNG
// files; 16 colours (the plot's own colour sequence) unless chosen
// otherwise.
enum class ColourDepth { BlackAndWhite, Colours16, Colours256, HighColour, TrueColour };

}  // namespace orvex::shell
