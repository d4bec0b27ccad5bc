#pragma once

#include "dialogs/elevation_geometry.h"
#include "dialogs/input_dialog.h"

class QPrinter;
class QPushButton;

namespace orvex::shell::gui {

// The drawing of the elevation view: the soil layers and the pile to scale;
// the mouse over it reads out the depth in the window's caption.
class ElevationCanvas : public QWidget {
  Q_OBJECT

 public:
  explicit ElevationCanvas(QWidget* parent = nullptr);

  void SetGeometry(const ElevationGeometry& geometry);
  const ElevationGeometry& Geometry() const { return geometry_; }
  QSize sizeHint() const override { return QSize(480, 420); }

 signals:
  // The depth under the mouse, as the caption shows it.
  void DepthReadout(const QString& caption);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  ElevationGeometry geometry_;
};

// "Elevation View": the soil layers and the pile drawn to scale, so that
// depths, stick-up, length and taper can be checked at a glance, with a
// depth read-out and landscape printing of the same picture. It only reads
// the document.
class ElevationView : public InputDialog {
  Q_OBJECT

 public:
  explicit ElevationView(DialogHost& host, QWidget* parent = nullptr);

  ElevationCanvas* Canvas() const { return canvas_; }
  QPushButton* PrintButton() const { return print_; }
  // Prints the picture on a landscape page after the print dialog.
  void Print();
  // Prints the picture on the printer as it is set up, in landscape, as
  // the print job "Soil-Pile Profile". False when the printer cannot print.
  bool PrintOn(QPrinter& printer);

 protected:
  void Load() override;
  bool Commit() override { return true; }

 private:
  ElevationCanvas* canvas_ = nullptr;
  QPushButton* print_ = nullptr;
};

}  // namespace orvex::shell::gui
