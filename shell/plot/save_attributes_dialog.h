#pragma once

#include <QDialog>

#include "plot/plot_output.h"

class QRadioButton;

namespace orvex::shell::gui {

class TDataEdit;

// The save-attributes dialog ("Save Attributes", from "&Save To Disk..."):
// the height and width of the saved picture in inches, its pixels per inch
// and its colours. OK checks the entries and the picture's size: a picture
// beyond the sane size closes the dialog with kAbort before anything is
// allocated, and the window tells the user there is not enough memory.
class TDlgSaveAttributes : public QDialog {
  Q_OBJECT

 public:
  // The result of exec() when the picture is too large to allocate.
  static constexpr int kAbort = 3;

  explicit TDlgSaveAttributes(QWidget* parent);

  // The settings confirmed with OK.
  const PictureSettings& Settings() const { return settings_; }

  TDataEdit* HeightEntry() const { return height_; }
  TDataEdit* WidthEntry() const { return width_; }
  TDataEdit* PixelsPerInchEntry() const { return pixels_per_inch_; }

  // What OK does: the entries are checked in order (the first wrong one
  // keeps the dialog open), then the size.
  void Confirm();

 private:
  TDataEdit* height_;
  TDataEdit* width_;
  TDataEdit* pixels_per_inch_;
  QRadioButton* depth_buttons_[5];
  PictureSettings settings_;
};

}  // namespace orvex::shell::gui
