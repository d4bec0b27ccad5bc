/*
 * Paints a plot onto any QPainter surface: the window, paper or a saved picture. render fills the
 * area white, computes the layout for the surface's resolution and builds one Pass holding the
 * painter, state, layout and text unit. The steps then run in a fixed order: captions, each
 * panel's grid, each panel's curves, the paper legend box, the soil layer band, and last the panel
 * outlines on top. Steps that set a clip or a render hint save and restore the painter around
 * their work.
 */
#include "plot/plot_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include <QPainter>
#include <QPen>
#include <QPolygon>

#include "components/number_text.h"
#include "plot/graph_plot.h"
#include "plot/plot_style.h"
#include "plot/plot_units.h"
#include "plot/plot_window_state.h"
#include "plot/soil_patterns.h"

namespace orvex::shell::gui {

namespace {

// Significant digits of the axis labels.
constexpr int kLabelDigits = 4;

// A rotated text is drawn in a box this many text heights long, far more
// than any label or caption needs; the text is centred in it, never cut.
constexpr int kTextBoxHeights = 200;

// A caption with no units stays bare. Otherwise the units, expanded for the plot's unit system,
// follow in parentheses.
QString AxisCaption(const QString& caption, const QString& units, int unit_system) {
  if (units.isEmpty()) return caption;
  return caption + QStringLiteral(" (") + ExpandPlotUnits(units, unit_system) + u')';
}

// A text centred on the point (centre_x, middle of the line from `top`, H high).
void DrawCentred(QPainter& painter, int centre_x, int top, int height, const QString& text) {
  // The box is 200 text heights wide and centred on centre_x, so centring never shifts the text.
  // For example, at H = 14 it spans 2800 pixels.
  const int width = kTextBoxHeights * height;
  painter.drawText(QRect(centre_x - width / 2, top, width, height), Qt::AlignCenter | Qt::TextDontClip, text);
}

// A text rotated a quarter turn (read from bottom to top) in the column
// from `left`, H wide, centred on `centre_y`.
void DrawRotated(QPainter& painter, int left, int width, int centre_y, const QString& text) {
  painter.save();
  // The origin moves to the column's centre before the -90 degree turn. The text box, laid out
  // along the new x axis, then runs up the column centred on centre_y.
  painter.translate(left + width / 2.0, centre_y);
  painter.rotate(-90);
  const qreal length = static_cast<qreal>(kTextBoxHeights) * width;
  painter.drawText(QRectF(-length / 2, -width / 2.0, length, width), Qt::AlignCenter | Qt::TextDontClip, text);
  painter.restore();
}

QPolygon MarkerAt(const std::vector<ScreenPoint>& vertices, QPoint centre) {
  QPolygon polygon;
  // Marker vertices are offsets from the centre, so one list serves every point of a curve.
  for (const ScreenPoint& v : vertices) polygon << QPoint(centre.x() + v.x, centre.y() + v.y);
  return polygon;
}

// Both coordinates are tested for NaN and infinity. The curve, marker and wall loops skip any
// point that fails.
bool Finite(const TFloatPoint& point) { return std::isfinite(point.X) && std::isfinite(point.Y); }

// Everything one painting pass needs.
struct Pass {
  QPainter& painter;
  const PlotWindowState& state;
  const TGraphPlot& plot;
  const PlotLayout& layout;
  int ppi_x;
  int ppi_y;
  int h;  // text unit
  PlotOutput output;
};

void PaintCaptions(const Pass& pass) {
  QPainter& painter = pass.painter;
  const TGraphPlot& plot = pass.plot;
  const PlotLayout& layout = pass.layout;
  painter.setFont(PlotFont(pass.h, true));
  painter.setPen(Qt::black);
  const QString x_captions[3] = {AxisCaption(plot.XCaption(), plot.XUnits(), plot.Units()),
                                 AxisCaption(plot.XCaption2(), plot.XUnits2(), plot.Units()),
                                 AxisCaption(plot.XCaption3(), plot.XUnits3(), plot.Units())};
  const QString y_captions[3] = {AxisCaption(plot.YCaption(), plot.YUnits(), plot.Units()),
                                 AxisCaption(plot.YCaption2(), plot.YUnits2(), plot.Units()),
                                 AxisCaption(plot.YCaption3(), plot.YUnits3(), plot.Units())};
  // With one panel, the X caption is centred on the whole layout area rather than on the plot
  // rectangle; the title is always centred there. With three panels, each X caption is centred on
  // its own panel.
  const int area_centre = (layout.area.left + layout.area.right) / 2;
  if (layout.panel_count == 1) {
    DrawCentred(painter, area_centre, layout.x_caption_top, pass.h, x_captions[0]);
  } else {
    for (int p = 0; p < layout.panel_count; ++p) {
      const PlotRect& panel = layout.panels[static_cast<std::size_t>(p)];
      DrawCentred(painter, (panel.left + panel.right) / 2, layout.x_caption_top, pass.h, x_captions[p]);
    }
  }
  if (!plot.Title().isEmpty()) DrawCentred(painter, area_centre, layout.title_top, pass.h, plot.Title());
  for (int p = 0; p < layout.panel_count; ++p) {
    const auto index = static_cast<std::size_t>(p);
    const PlotRect& panel = layout.panels[index];
    // Each panel's Y caption is centred on that panel's vertical middle, in the column the layout
    // reserved for it.
    DrawRotated(painter, layout.y_caption_left[index], pass.h, (panel.top + panel.bottom) / 2, y_captions[p]);
  }
}

void PaintGrid(const Pass& pass, int panel) {
  QPainter& painter = pass.painter;
  const PlotLayout& layout = pass.layout;
  const auto index = static_cast<std::size_t>(panel);
  const PlotRect& r = layout.panels[index];
  const PlotView& view = pass.state.View(panel);
  const PlotMapping mapping = pass.state.Mapping(layout, panel);
  const bool x_on_top = pass.plot.XOnTop();
  // ComputeTicks is given a spacing of 6H for a single panel and 4H for each of three narrower
  // panels. At H = 14 that is 84 or 56 pixels.
  const int spacing = (layout.panel_count == 1 ? 6 : 4) * pass.h;
  const QPen dotted(Qt::black, 1, Qt::DotLine);
  const QPen solid(Qt::black, 1);
  painter.setFont(PlotFont(pass.h, false));

  // No X ticks are drawn when ComputeTicks returns nothing. Tick k stands for k times the minor
  // step. Every fifth tick gets a dotted grid line and a label; every tick gets a short mark, a
  // sixteenth of an inch long, on the labelled edge.
  if (const auto ticks = ComputeTicks(view.x_min, view.x_max, r.right - r.left, spacing)) {
    const int tick_length = pass.ppi_y / 16;
    for (std::int64_t k = ticks->first; k <= ticks->last; ++k) {
      const long double value = static_cast<long double>(k) * ticks->minor_step;
      const int x = mapping.ToScreen(value, view.y_min).x;
      // A mapped tick can fall outside the panel. The min and max allow for the panel edges in
      // either order.
      if (x < std::min(r.left, r.right) || x > std::max(r.left, r.right)) continue;
      if (k % 5 == 0) {
        painter.setPen(dotted);
        painter.drawLine(x, r.top, x, r.bottom);
        painter.setPen(Qt::black);
        DrawCentred(painter, x, layout.x_labels_top, pass.h, FormatGeneral(value, kLabelDigits));
      }
      painter.setPen(solid);
      if (x_on_top) {
        painter.drawLine(x, r.top, x, r.top + tick_length);
      } else {
        painter.drawLine(x, r.bottom, x, r.bottom - tick_length);
      }
    }
  }
  // Y ticks follow the same rules as X ticks. Their short marks always start at the left edge, and
  // their labels are rotated in the y_labels_left column.
  if (const auto ticks = ComputeTicks(view.y_min, view.y_max, r.bottom - r.top, spacing)) {
    const int tick_length = pass.ppi_x / 16;
    for (std::int64_t k = ticks->first; k <= ticks->last; ++k) {
      const long double value = static_cast<long double>(k) * ticks->minor_step;
      const int y = mapping.ToScreen(view.x_min, value).y;
      if (y < std::min(r.top, r.bottom) || y > std::max(r.top, r.bottom)) continue;
      if (k % 5 == 0) {
        painter.setPen(dotted);
        painter.drawLine(r.left, y, r.right, y);
        painter.setPen(Qt::black);
        DrawRotated(painter, layout.y_labels_left[index], pass.h, y, FormatGeneral(value, kLabelDigits));
      }
      painter.setPen(solid);
      painter.drawLine(r.left, y, r.left + tick_length, y);
    }
  }
}

void PaintCurves(const Pass& pass, int panel) {
  const TGraphPlot& plot = pass.plot;
  // Nothing is drawn unless graph 1's first line has at least two points.
  if (plot.LineCount(1) == 0 || plot.Lines(1, 0).Points().size() <= 1) return;
  QPainter& painter = pass.painter;
  const int graph = pass.layout.panel_count == 1 ? 1 : PlotWindowState::PanelGraph(panel);
  const PlotMapping mapping = pass.state.Mapping(pass.layout, panel);
  // In a three-panel plot whose panel graph has more than one line, each curve's last point is
  // left out of both the polyline and the markers.
  const bool drop_last = pass.layout.panel_count > 1 && plot.LineCount(graph) > 1;
  const int pen_width = PenWidth(pass.ppi_x, plot.WidthLine());

  painter.save();
  // ToQRect takes one pixel off the right and bottom, and the clip adds it back so curves on the
  // panel's edge are kept.
  painter.setClipRect(ToQRect(pass.layout.panels[static_cast<std::size_t>(panel)]).adjusted(0, 0, 1, 1));
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setBrush(Qt::NoBrush);
  int colour = 0;
  // The shown and available flags of every graph come from graph 1's lines, so the loop stops at
  // the shorter of the two graphs.
  for (int i = 0; i < plot.LineCount(graph) && i < plot.LineCount(1); ++i) {
    const TLine& flags = plot.Lines(1, i);
    if (!flags.Available()) continue;
    // The colour counter advances for every available line, hidden or not, so a curve keeps its
    // colour when others are hidden. Unavailable lines use no colour.
    const QColor colour_of_curve = CurveQColor(colour++);
    if (!flags.Shown()) continue;
    QPen pen(colour_of_curve, pen_width);
    pen.setJoinStyle(Qt::RoundJoin);
    painter.setPen(pen);

    const std::vector<TFloatPoint>& points = plot.Lines(graph, i).Points();
    // The empty-vector test keeps the subtraction from wrapping the unsigned count.
    const std::size_t count = points.size() - (drop_last && !points.empty() ? 1 : 0);
    QPolygon polyline;
    // flush draws the pending run only when it holds two or more points. An isolated finite point
    // between gaps therefore draws no line, though it can still get a marker.
    const auto flush = [&] {
      if (polyline.size() > 1) painter.drawPolyline(polyline);
      polyline.clear();
    };
    for (std::size_t j = 0; j < count; ++j) {
      // A point that is not a number breaks the curve rather than pulling it
      // to an edge.
      if (!Finite(points[j])) {
        flush();
        continue;
      }
      const ScreenPoint s = mapping.ToScreen(points[j].X, points[j].Y);
      polyline << QPoint(s.x, s.y);
    }
    flush();
    if (plot.Markers() > 0) {
      // The marker vertices are computed once per curve, with the shape chosen by the line index.
      // HasMarker decides for each point index, from the Markers setting, whether that point gets
      // a marker.
      const std::vector<ScreenPoint> vertices = MarkerVertices(MarkerKind(i), pass.ppi_x, pass.ppi_y);
      for (std::size_t j = 0; j < count; ++j) {
        if (!HasMarker(static_cast<int>(j), plot.Markers()) || !Finite(points[j])) continue;
        const ScreenPoint s = mapping.ToScreen(points[j].X, points[j].Y);
        painter.drawPolygon(MarkerAt(vertices, QPoint(s.x, s.y)));
      }
    }
  }
  painter.restore();
}

void PaintLegendBox(const Pass& pass, const LegendPlacement& placement) {
  const TGraphPlot& plot = pass.plot;
  const PlotWindowState& state = pass.state;
  struct Row {
    QString text;
    int curve;
    int colour;
  };
  std::vector<Row> rows;
  for (int row = 0; row < state.RowCount(); ++row) {
    const int curve = state.RowCurve(row);
    // Only rows whose curve is shown go into the paper legend; with no such rows nothing is drawn.
    if (curve < 0 || curve >= plot.LineCount(1) || !plot.Lines(1, curve).Shown()) continue;
    // Each row's colour comes from CurveColourIndex for its curve. Its marker shape comes from the
    // curve index, as in PaintCurves.
    rows.push_back({state.RowText(row), curve, CurveColourIndex(plot, curve)});
  }
  if (rows.empty()) return;
  QPainter& painter = pass.painter;
  painter.save();
  painter.setFont(PlotFont(pass.h, false));
  int widest = 0;
  // Widths are measured with the painter's own metrics after its font is set, so they match the
  // surface being painted.
  for (const Row& row : rows) widest = std::max(widest, painter.fontMetrics().horizontalAdvance(row.text));
  const PaperLegend box = PaperLegendBox({placement.position.x(), placement.position.y()}, placement.window_plot,
                                         pass.layout.plot, pass.layout.area, static_cast<int>(rows.size()), pass.h,
                                         widest, pass.ppi_x, pass.ppi_y);
  painter.setPen(QPen(Qt::black, 1));
  painter.setBrush(Qt::white);
  // The outline within the box, so that a box at the area's edge shows it.
  painter.drawRect(ToQRect(box.box).adjusted(0, 0, -1, -1));
  painter.setBrush(Qt::NoBrush);
  painter.setRenderHint(QPainter::Antialiasing, true);
  const int pen_width = PenWidth(pass.ppi_x, plot.WidthLine());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const int top = box.first_row_top + static_cast<int>(i) * box.row_step;
    const QColor colour = CurveQColor(rows[i].colour);
    painter.setPen(QPen(colour, pen_width));
    const auto vertices = MarkerVertices(MarkerKind(rows[i].curve), pass.ppi_x, pass.ppi_y);
    // The marker is centred vertically on the H-high text line, at top + H/2.
    painter.drawPolygon(MarkerAt(vertices, QPoint(box.marker_x, top + pass.h / 2)));
    painter.drawText(QRect(box.text_x, top, widest + pass.h, pass.h), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip,
                     rows[i].text);
  }
  painter.restore();
}

// A layer's title, centred in its rectangle on white. A band narrower than
// the title (half an inch in a saved picture) gets a smaller font rather
// than a cut title; a layer too thin for a legible title gets none.
void PaintLayerTitle(QPainter& painter, const QRect& rect, const QString& title, int pixel_height) {
  constexpr int kSmallestPixels = 7;
  if (title.isEmpty()) return;
  QFont font = PlotFont(pixel_height, false);
  // Two pixels are kept clear on the sides. A wider title shrinks the font in proportion: a
  // 14-pixel title 120 wide in a 52-pixel room becomes 14 x 52 / 120 = 6 pixels, and is then
  // dropped because it is under 7.
  const int room = rect.width() - 4;
  const int width = QFontMetrics(font, painter.device()).horizontalAdvance(title);
  if (width > room && width > 0) font.setPixelSize(std::max(1, pixel_height * room / width));
  painter.setFont(font);
  QRect text = painter.fontMetrics().boundingRect(title);
  // The title is also dropped when its text height does not fit inside the layer's rectangle.
  if (font.pixelSize() < kSmallestPixels || text.height() > rect.height()) return;
  text.moveCenter(rect.center());
  // The white patch, one pixel wider on each side, keeps the soil pattern out from behind the
  // text.
  painter.fillRect(text.adjusted(-1, 0, 1, 0), Qt::white);
  painter.drawText(text, Qt::AlignCenter | Qt::TextDontClip, title);
}

int PatternCode(long double x) {
  // Non-finite values and values beyond a million give pattern 0, which keeps the int conversion
  // in range. Other values round half to even, so 2.5 gives 2 and 3.5 gives 4.
  if (!std::isfinite(x) || std::fabs(x) > 1e6L) return 0;
  return static_cast<int>(RoundHalfEven(x));
}

void PaintLayerBand(const Pass& pass) {
  const TGraphPlot& plot = pass.plot;
  const PlotRect& band = pass.layout.band;
  QPainter& painter = pass.painter;
  const PlotMapping mapping = pass.state.Mapping(pass.layout, 0);
  // With X on top, each layer runs from the previous boundary down to its own; otherwise it runs
  // up from the band's bottom.
  const bool downward = plot.XOnTop();  // depth grows down the band
  const int walls = plot.WallLineCount();
  // The last WallLineCount lines of graph 2 are wall lines, and the lines before them are soil
  // layers.
  const int layers = std::max(0, plot.LineCount(2) - walls);
  const QRect band_rect = ToQRect(band);

  painter.save();
  painter.setClipRect(band_rect.adjusted(0, 0, 1, 1));
  int previous = downward ? band.top : band.bottom;
  for (int i = 0; i < layers; ++i) {
    const TLine& line = plot.Lines(2, i);
    // Each point of a layer line is a boundary: its Y is a depth, clamped to the band, and its X
    // selects the soil pattern of the span that ends there.
    for (const TFloatPoint& point : line.Points()) {
      if (!std::isfinite(point.Y)) continue;
      const int y = std::clamp(mapping.ToScreen(0, point.Y).y, band.top, band.bottom);
      const int top = downward ? previous : y;
      const int bottom = downward ? y : previous;
      // A boundary that is not beyond the previous one gives no span. previous only moves in the
      // depth direction, so out-of-order points never paint backwards.
      if (bottom > top) {
        const QRect rect(band.left, top, band.right - band.left, bottom - top);
        PaintSoilPattern(painter, rect, PatternCode(point.X), pass.ppi_x, pass.output == PlotOutput::Printer);
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect);
        PaintLayerTitle(painter, rect, plot.LineTitle(line).trimmed(), SurfaceFontHeight(pass.ppi_y));
      }
      previous = downward ? std::max(previous, y) : std::min(previous, y);
    }
  }
  if (plot.ShowWall() && walls > 0) {
    // A wall line's points give the depth (Y) and the position across the
    // band as a fraction of its width (X).
    painter.setPen(QPen(Qt::black, PenWidth(pass.ppi_x, plot.WidthLine())));
    for (int i = layers; i < plot.LineCount(2); ++i) {
      QPolygon polyline;
      for (const TFloatPoint& point : plot.Lines(2, i).Points()) {
        if (!Finite(point)) continue;
        // The across position is clamped to 0..1, so a wall stays inside the band. For example,
        // 0.5 in an 80-pixel band lands at band.left + 40.
        const long double across = std::clamp(point.X, 0.0L, 1.0L);
        polyline << QPoint(band.left + static_cast<int>(across * (band.right - band.left)),
                           mapping.ToScreen(0, point.Y).y);
      }
      if (polyline.size() > 1) painter.drawPolyline(polyline);
    }
  }
  painter.restore();
}

}  // namespace

QFont PlotFont(int pixel_height, bool bold) {
  QFont font(QStringLiteral("Times New Roman"));
  font.setStyleHint(QFont::Serif);
  // Pixel sizes below 1 are raised to 1, because a font needs a positive size.
  font.setPixelSize(std::max(1, pixel_height));
  font.setWeight(bold ? QFont::Bold : QFont::Normal);
  return font;
}

QColor ToColor(int red, int green, int blue) { return QColor(red, green, blue); }

QColor CurveQColor(int index) {
  const PlotColour colour = CurveColour(index);
  return ToColor(colour.red, colour.green, colour.blue);
}

QRect ToQRect(const PlotRect& rect) {
  // PlotRect's right and bottom lie just outside the rectangle, while QRect's corners are
  // inclusive. Normalizing allows for swapped edges, and then one pixel comes off the far sides.
  // For example, left 10 and right 110 give a QRect 100 wide ending at 109.
  return QRect(QPoint(rect.left, rect.top), QPoint(rect.right, rect.bottom)).normalized().adjusted(0, 0, -1, -1);
}

PlotLayout PlotRenderer::Layout(const QRect& area, int ppi_x, int ppi_y, PlotOutput output) const {
  // The QRect's width and height become a right and bottom edge just outside the area, as PlotRect
  // uses.
  const PlotRect rect{area.left(), area.top(), area.left() + area.width(), area.top() + area.height()};
  return ComputeLayout(rect, LayoutOptionsOf(state_.Plot(), output, ppi_x, ppi_y));
}

void PlotRenderer::render(QPainter& painter, const QRect& area, int ppi_x, int ppi_y, PlotOutput output,
                          const LegendPlacement& legend) const {
  painter.save();
  painter.fillRect(area, Qt::white);
  const PlotLayout layout = Layout(area, ppi_x, ppi_y, output);
  // An area less than an inch wide or high is left blank white.
  if (!layout.drawable) {
    painter.restore();
    return;
  }
  const TGraphPlot& plot = state_.Plot();
  const Pass pass{painter, state_, plot, layout, ppi_x, ppi_y,
                  TextHeight(SurfaceFontHeight(ppi_y), plot.SizeFont()), output};
  PaintCaptions(pass);
  for (int panel = 0; panel < layout.panel_count; ++panel) PaintGrid(pass, panel);
  for (int panel = 0; panel < layout.panel_count; ++panel) PaintCurves(pass, panel);
  // On screen the legend is a separate widget. The box is painted only on paper and in pictures,
  // and only when the window's legend is visible.
  if (output != PlotOutput::Screen && legend.visible) PaintLegendBox(pass, legend);
  if (layout.has_band) PaintLayerBand(pass);
  painter.setPen(QPen(Qt::black, 1));
  painter.setBrush(Qt::NoBrush);
  // The outlines are drawn last, so no curve, marker, legend box or layer paint covers the panel
  // borders.
  for (int panel = 0; panel < layout.panel_count; ++panel) {
    painter.drawRect(ToQRect(layout.panels[static_cast<std::size_t>(panel)]));
  }
  painter.restore();
}

}  // namespace orvex::shell::gui
