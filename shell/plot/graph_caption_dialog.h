#pragma once

#include <QDialog>

class QLineEdit;
class QRadioButton;

namespace orvex::shell {
class TGraphPlot;
}

namespace orvex::shell::gui {

// The title dialog ("Graph Caption", from "&Graph Title"): the graph's
// title and whether it stands at the top or the bottom. However it is
// closed, the window takes Title() and AtTop() into the plot.
class TDlgGraphCaption : public QDialog {
  Q_OBJECT

 public:
  TDlgGraphCaption(const TGraphPlot& plot, QWidget* parent);

  QString Title() const;
  bool AtTop() const;
  QLineEdit* Edit() const { return edit_; }
  QRadioButton* BottomButton() const { return bottom_; }

 private:
  QLineEdit* edit_;
  QRadioButton* top_;
  QRadioButton* bottom_;
};

}  // namespace orvex::shell::gui
