#include "plot/plot_saving.h"

#include <limits>

#include <gtest/gtest.h>

#include "../support/qt_printers.h"

namespace orvex::shell {
namespace {

TEST(PlotSaving, PictureSize) {
  // 4 in x 6 in at 72 pixels per inch: 288 rows of 432 pixels.
  EXPECT_EQ(SavedPictureSize(4, 6, 72), (BitmapSize{432, 288}));
  // Halves go to the even neighbour: 22.5 rows are 22, 27.5 columns 28.
  EXPECT_EQ(SavedPictureSize(2.25L, 2.75L, 10), (BitmapSize{28, 22}));
  // At the limit of a hundred million pixels, and one column beyond it.
  EXPECT_EQ(SavedPictureSize(20, 20, 500), (BitmapSize{10000, 10000}));
  EXPECT_FALSE(SavedPictureSize(20, 20.002L, 500).has_value());
  // A side beyond what the painter handles, however few pixels in all.
  EXPECT_FALSE(SavedPictureSize(2, 400, 100).has_value());
  EXPECT_FALSE(SavedPictureSize(1e300L, 6, 72).has_value());
  EXPECT_FALSE(SavedPictureSize(std::numeric_limits<long double>::infinity(), 6, 72).has_value());
  EXPECT_FALSE(SavedPictureSize(0.001L, 6, 72).has_value());
}

TEST(PlotSaving, TheExtensionDecidesTheFormat) {
  struct Case {
    const char* name;
    const char* filter;
    const char* path;
    SavedFormat format;
  } const cases[] = {
      {"/tmp/plot", "", "/tmp/plot.bmp", SavedFormat::Bmp},
      {"/tmp/plot", "PNG images (*.png)", "/tmp/plot.png", SavedFormat::Png},
      {"/tmp/plot.PNG", "Bitmap files (*.bmp)", "/tmp/plot.PNG", SavedFormat::Png},
      {"/tmp/plot.svg", "", "/tmp/plot.svg", SavedFormat::Svg},
      {"/tmp/plot.pdf", "", "/tmp/plot.pdf", SavedFormat::Pdf},
      {"/tmp/plot.bmp", "PDF documents (*.pdf)", "/tmp/plot.bmp", SavedFormat::Bmp},
      {"/tmp/plot.v2", "", "/tmp/plot.v2.bmp", SavedFormat::Bmp},
      {"/tmp/a.png/plot", "", "/tmp/a.png/plot.bmp", SavedFormat::Bmp},
      {"/tmp/plot", "All files (*)", "/tmp/plot.bmp", SavedFormat::Bmp},
  };
  for (const Case& c : cases) {
    const SaveTarget target = ResolveSaveTarget(QString::fromUtf8(c.name), QString::fromUtf8(c.filter));
    EXPECT_EQ(target.path, QString::fromUtf8(c.path)) << c.name;
    EXPECT_EQ(target.format, c.format) << c.name;
  }
}

}  // namespace
}  // namespace orvex::shell
