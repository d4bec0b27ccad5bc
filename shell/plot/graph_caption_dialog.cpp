/*
 * Builds the title dialog from a plot's current title and position and exposes what the user sets.
 * The values are read straight from the widgets, so Title and AtTop reflect whatever is shown when
 * the dialog closes; the dialog never writes to the plot itself.
 */
#include "plot/graph_caption_dialog.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "plot/graph_plot.h"
#include "plot/plot_texts.h"

namespace orvex::shell::gui {

TDlgGraphCaption::TDlgGraphCaption(const TGraphPlot& plot, QWidget* parent)
    : QDialog(parent),
      edit_(new QLineEdit(plot.Title(), this)),
      top_(new QRadioButton(plot_texts::Top(), this)),
      bottom_(new QRadioButton(plot_texts::Bottom(), this)) {
  setWindowTitle(plot_texts::GraphCaption());
  auto* layout = new QVBoxLayout(this);
  auto* label = new QLabel(plot_texts::EnterGraphCaption(), this);
  label->setBuddy(edit_);
  layout->addWidget(label);
  // Wide enough for about 40 average characters of the edit's font.
  edit_->setMinimumWidth(edit_->fontMetrics().averageCharWidth() * 40);
  layout->addWidget(edit_);
  auto* location = new QGroupBox(plot_texts::CaptionLocation(), this);
  auto* choices = new QHBoxLayout(location);
  choices->addWidget(top_);
  choices->addWidget(bottom_);
  (plot.TitleAtTop() ? top_ : bottom_)->setChecked(true);
  layout->addWidget(location);
  auto* ok = new QPushButton(plot_texts::Ok(), this);
  ok->setDefault(true);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(ok);
  buttons->addStretch(1);
  layout->addLayout(buttons);
  // Only OK is connected; closing otherwise, such as with Escape, rejects the dialog.
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

// Read live from the widgets, so these can be called after the dialog has closed.
QString TDlgGraphCaption::Title() const { return edit_->text(); }

bool TDlgGraphCaption::AtTop() const { return top_->isChecked(); }

}  // namespace orvex::shell::gui
