#include "plot/plot_layout.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace orvex::shell {
namespace {

void ExpectRect(const PlotRect& rect, PlotRect expected) {
  EXPECT_EQ(rect.left, expected.left);
  EXPECT_EQ(rect.top, expected.top);
  EXPECT_EQ(rect.right, expected.right);
  EXPECT_EQ(rect.bottom, expected.bottom);
}

LayoutOptions Screen() { return {}; }  // 96 x 96 pixels per inch, H = 14

TEST(PlotLayout, TextSizeFollowsTheSurfaceAndSizeFont) {
  EXPECT_EQ(SurfaceFontHeight(96), 14);
  EXPECT_EQ(SurfaceFontHeight(600), 88);  // 87.5 to even
  EXPECT_EQ(SurfaceFontHeight(72), 10);   // 10.5 to even
  EXPECT_EQ(TextHeight(14, 10), 14);
  EXPECT_EQ(TextHeight(14, 25), 35);
}

// On an 800 x 600 window at 96 pixels per inch with H = 14:
// left 2H + 96/8 + H/8 = 28 + 12 + 1 = 41, right 800 - 96/4 - H/2 = 769;
// with XOnTop top 41 and bottom 600 - 24 - 7 = 569, otherwise top
// 7 + 24 = 31 and bottom 600 - 41 = 559. A title takes H/8 + H = 15 at the
// top, H = 14 at the bottom.
TEST(PlotLayout, ScreenPlotRectangle) {
  const PlotRect area{0, 0, 800, 600};
  LayoutOptions options = Screen();
  PlotLayout layout = ComputeLayout(area, options);
  EXPECT_TRUE(layout.drawable);
  ExpectRect(layout.plot, {41, 41, 769, 569});
  ExpectRect(layout.panels[0], {41, 41, 769, 569});
  EXPECT_EQ(layout.x_caption_top, 0);
  EXPECT_EQ(layout.x_labels_top, 41 - 3 - 14);   // ending ppi/32 above the plot
  EXPECT_EQ(layout.y_labels_left[0], 41 - 3 - 14);
  EXPECT_EQ(layout.y_caption_left[0], 0);

  options.has_title = true;
  layout = ComputeLayout(area, options);
  ExpectRect(layout.plot, {41, 56, 769, 569});
  EXPECT_EQ(layout.title_top, 0);
  EXPECT_EQ(layout.x_caption_top, 15);

  options.x_on_top = false;
  options.has_title = false;
  layout = ComputeLayout(area, options);
  ExpectRect(layout.plot, {41, 31, 769, 559});
  EXPECT_EQ(layout.x_caption_top, 600 - 14);
  EXPECT_EQ(layout.x_labels_top, 559 + 6);  // ppi/16 below the plot

  options.has_title = true;
  options.title_at_top = false;
  layout = ComputeLayout(area, options);
  ExpectRect(layout.plot, {41, 31, 769, 545});
  EXPECT_EQ(layout.title_top, 600 - 14);
  EXPECT_EQ(layout.x_caption_top, 600 - 14 - 15);
}

TEST(PlotLayout, LayerBandOnScreenAndInAPicture) {
  const PlotRect area{0, 0, 800, 600};
  LayoutOptions options = Screen();
  options.show_layers = true;
  PlotLayout layout = ComputeLayout(area, options);
  // An inch on screen: the plot ends at 769 - 96; the band starts a fifth
  // of an inch (19 pixels) further right.
  EXPECT_TRUE(layout.has_band);
  ExpectRect(layout.plot, {41, 41, 673, 569});
  ExpectRect(layout.band, {692, 41, 769, 569});
  options.output = PlotOutput::Bitmap;
  layout = ComputeLayout(area, options);
  ExpectRect(layout.plot, {41, 41, 721, 569});
  ExpectRect(layout.band, {740, 41, 769, 569});
}

// On paper (600 pixels per inch, H = 88) the plot reaches the right edge
// and, with XOnTop, the bottom edge of the area inside the margins; a
// title takes a quarter inch (150) at the top.
TEST(PlotLayout, PaperPlotRectangle) {
  const PlotRect area{600, 600, 4500, 6000};
  LayoutOptions options;
  options.output = PlotOutput::Printer;
  options.ppi_x = options.ppi_y = 600;
  options.text_height = 88;
  PlotLayout layout = ComputeLayout(area, options);
  const int room = 2 * 88 + 75 + 11;  // 2H + ppi/8 + H/8
  ExpectRect(layout.plot, {600 + room, 600 + room, 4500, 6000});
  options.has_title = true;
  layout = ComputeLayout(area, options);
  EXPECT_EQ(layout.plot.top, 600 + room + 150);
  options.x_on_top = false;
  options.title_at_top = false;
  layout = ComputeLayout(area, options);
  ExpectRect(layout.plot, {600 + room, 600, 4500, 6000 - room - 300});  // half an inch for the title
}

// Three panels share the plot's width (728): (728 - 4H - ppi/2) / 3 = 208
// each, 2H + ppi/4 = 52 apart; each has its Y caption and labels beside it.
TEST(PlotLayout, ThreePanels) {
  LayoutOptions options = Screen();
  options.show_three = true;
  const PlotLayout layout = ComputeLayout({0, 0, 800, 600}, options);
  ASSERT_EQ(layout.panel_count, 3);
  ExpectRect(layout.panels[0], {41, 41, 249, 569});
  ExpectRect(layout.panels[1], {301, 41, 509, 569});
  ExpectRect(layout.panels[2], {561, 41, 769, 569});
  EXPECT_EQ(layout.y_caption_left[1], 301 - 41);
  EXPECT_EQ(layout.y_labels_left[2], 561 - 3 - 14);
  EXPECT_EQ(layout.x_caption_top, 6);  // a sixteenth of an inch from the edge
}

TEST(PlotLayout, NothingIsDrawnBelowAnInch) {
  EXPECT_FALSE(ComputeLayout({0, 0, 95, 600}, Screen()).drawable);
  EXPECT_FALSE(ComputeLayout({0, 0, 600, 95}, Screen()).drawable);
  EXPECT_TRUE(ComputeLayout({10, 10, 106, 106}, Screen()).drawable);
}

bool Apart(int first_top, int first_bottom, int second_top, int second_bottom) {
  return first_bottom <= second_top || second_bottom <= first_top;
}

// For every surface, resolution, font size, axis side and title position,
// the title, the X caption and the X axis labels keep apart, the labels
// stay outside the plot, and the rotated Y caption keeps apart from the Y
// labels. (A title that shares the X caption's edge pushes the caption
// down by H/8 + H; the plot must make that room on every surface.)
TEST(PlotLayout, TextsNeverOverlap) {
  for (PlotOutput output : {PlotOutput::Screen, PlotOutput::Bitmap, PlotOutput::Printer}) {
    for (int ppi : {72, 96, 300, 600}) {
      for (int size_font : {10, 15, 20, 25, 30, 40}) {
        for (int title : {0, 1, 2}) {  // none, top, bottom
          for (bool x_on_top : {true, false}) {
            for (bool three : {false, true}) {
              LayoutOptions o;
              o.output = output;
              o.ppi_x = o.ppi_y = ppi;
              o.text_height = TextHeight(SurfaceFontHeight(ppi), size_font);
              o.x_on_top = x_on_top;
              o.has_title = title != 0;
              o.title_at_top = title != 2;
              o.show_three = three;
              const PlotRect area{0, 0, 16 * ppi, 12 * ppi};
              const PlotLayout l = ComputeLayout(area, o);
              const int h = o.text_height;
              SCOPED_TRACE(testing::Message() << "output " << static_cast<int>(output) << " ppi " << ppi << " size "
                                              << size_font << " title " << title << " top " << x_on_top
                                              << " three " << three);
              if (o.has_title) {
                EXPECT_TRUE(Apart(l.title_top, l.title_top + h, l.x_caption_top, l.x_caption_top + h));
                EXPECT_TRUE(Apart(l.title_top, l.title_top + h, l.x_labels_top, l.x_labels_top + h));
                EXPECT_GE(l.title_top, area.top);
                EXPECT_LE(l.title_top + h, area.bottom);
              }
              EXPECT_TRUE(Apart(l.x_caption_top, l.x_caption_top + h, l.x_labels_top, l.x_labels_top + h));
              EXPECT_TRUE(Apart(l.x_labels_top, l.x_labels_top + h, l.plot.top, l.plot.bottom));
              EXPECT_GE(l.x_caption_top, area.top);
              EXPECT_LE(l.x_caption_top + h, area.bottom);
              for (int p = 0; p < l.panel_count; ++p) {
                const auto i = static_cast<std::size_t>(p);
                EXPECT_LE(l.y_caption_left[i] + h, l.y_labels_left[i]);
                EXPECT_LE(l.y_labels_left[i] + h, l.panels[i].left);
                if (p > 0) {
                  EXPECT_LT(l.panels[i - 1].right, l.y_caption_left[i]);
                }
              }
            }
          }
        }
      }
    }
  }
}

TEST(PlotLayout, ScreenLegend) {
  EXPECT_EQ(LegendFontSize(10, 11), 11);
  EXPECT_EQ(LegendFontSize(20, 11), 22);
  EXPECT_EQ(LegendRowHeight(11, 10), 16);  // 16.5 to even
  EXPECT_EQ(LegendRowHeight(11, 19), 19);  // never lower than the font's line
  // Three rows of 16: 51 high; the widest text (100) + " *" (10) + a
  // quarter inch (24) wide.
  const LegendSize size = ScreenLegendSize(3, 16, 100, 10, 96);
  EXPECT_EQ(size.width, 134);
  EXPECT_EQ(size.height, 51);
  EXPECT_EQ(LegendAtCorner({41, 41, 769, 569}, size), (ScreenPoint{769 - 134, 569 - 51}));
  EXPECT_EQ(HoldLegendInside({700, 580}, size, 800, 600), (ScreenPoint{800 - 134, 600 - 51}));
  EXPECT_EQ(HoldLegendInside({-5, -9}, size, 800, 600), (ScreenPoint{0, 0}));
  EXPECT_EQ(HoldLegendInside({50, 50}, size, 100, 40), (ScreenPoint{0, 0}));  // larger than the window
}

// The box stands where the window's legend stands relative to the plot:
// window plot 41..769 by 41..569 (728 x 528), page plot 862..4500 by
// 862..6000 (3638 x 5138) at 600 pixels per inch. A legend at (405, 305)
// gives left 862 + 364 x 3638 / 728 = 2681 and top 862 + 264 x 5138 / 528 =
// 3431. Rows of 88 + 600/32 = 106; the box is 500 + 3 x 600/16 = 612 wide
// and 3 x 106 + 18 = 336 high.
TEST(PlotLayout, PaperLegendBox) {
  const PlotRect window_plot{41, 41, 769, 569};
  const PlotRect plot{862, 862, 4500, 6000};
  const PlotRect area{600, 600, 4500, 6000};
  PaperLegend legend = PaperLegendBox({405, 305}, window_plot, plot, area, 3, 88, 500, 600, 600);
  ExpectRect(legend.box, {2681, 3431, 3293, 3767});
  EXPECT_EQ(legend.row_step, 106);
  EXPECT_EQ(legend.first_row_top, 3449);
  EXPECT_EQ(legend.marker_x, 2718);
  EXPECT_EQ(legend.text_x, 2755);
  // A legend in the plot's corner keeps its box inside the plot.
  legend = PaperLegendBox({700, 560}, window_plot, plot, area, 3, 88, 500, 600, 600);
  ExpectRect(legend.box, {4500 - 612, 6000 - 336, 4500, 6000});
  // One moved off the plot may stand in the margin of the area.
  legend = PaperLegendBox({5, 100}, window_plot, plot, area, 3, 88, 500, 600, 600);
  EXPECT_EQ(legend.box.left, 862 - 36 * 3638 / 728);
  EXPECT_EQ(legend.box.top, 862 + 59 * 5138 / 528);
  legend = PaperLegendBox({-400, -400}, window_plot, plot, area, 3, 88, 500, 600, 600);
  EXPECT_EQ(legend.box.left, 600);
  EXPECT_EQ(legend.box.top, 600);
}

}  // namespace
}  // namespace orvex::shell
