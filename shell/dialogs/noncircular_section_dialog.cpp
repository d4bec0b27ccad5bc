/*
 * An input dialog for a noncircular section: a clickable section sketch on the left, one numeric
 * entry per dimension of NoncircularSectionState on the right, and a group of example drawings
 * with texts. The entries are made through AddEntry, so CommitEdits checks them before Commit
 * runs. Load fills the entries from the state; Commit reads them back into the state, which then
 * writes the document. Clicking a dimension in the sketch focuses its entry and selects its text.
 */
#include "dialogs/noncircular_section_dialog.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "components/data_edit.h"
#include "dialogs/dialog_host.h"
#include "dialogs/dialog_texts.h"
#include "dialogs/section_sketch_widget.h"

namespace orvex::shell::gui {

namespace {

namespace texts = dialog_texts;
using State = NoncircularSectionState;

const QString kSketchFont = QStringLiteral("Times New Roman");

// A small drawing of an example section with its named sides: a rectangle
// L1 by L2, or an H of flange width L1, depth L2, flange thickness W1 and
// web thickness W2.
class ExampleSection : public QWidget {
 public:
  // The widget's fixed size is 70 + 2 × 18 = 106 pixels each way; the margins hold the side
  // labels.
  ExampleSection(bool h_section, QWidget* parent) : QWidget(parent), h_section_(h_section) {
    setFixedSize(kSize + 2 * kMargin, kSize + 2 * kMargin);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(palette().color(QPalette::Text));
    painter.setBrush(palette().color(QPalette::Midlight));
    QFont font(kSketchFont);
    font.setPointSize(8);
    painter.setFont(font);
    // The rectangle is 0.6 as tall as it is wide, 42 by 70 pixels; the H is square.
    const QRectF box(kMargin, kMargin, kSize, h_section_ ? kSize : kSize * 0.6);
    if (h_section_) {
      // The flanges are 9.8 pixels thick and the web 8.4. The twelve outline points go clockwise
      // from the top left, around the right flange ends, down the web's right side, along the
      // bottom flange and back up the web's left side.
      const double flange = kSize * 0.14;
      const double web = kSize * 0.12;
      QPolygonF outline;
      const double web_left = box.center().x() - web / 2;
      const double web_right = web_left + web;
      outline << box.topLeft() << box.topRight() << QPointF(box.right(), box.top() + flange)
              << QPointF(web_right, box.top() + flange) << QPointF(web_right, box.bottom() - flange)
              << QPointF(box.right(), box.bottom() - flange) << box.bottomRight() << box.bottomLeft()
              << QPointF(box.left(), box.bottom() - flange) << QPointF(web_left, box.bottom() - flange)
              << QPointF(web_left, box.top() + flange) << QPointF(box.left(), box.top() + flange);
      painter.drawPolygon(outline);
      // W1 sits at the right end, just under the top flange; W2 sits right of the web, at
      // mid-height.
      painter.drawText(QRectF(box.right() - 28, box.top() + flange, 26, 14), Qt::AlignCenter, QStringLiteral("W1"));
      painter.drawText(QRectF(web_right + 2, box.center().y() - 7, 24, 14), Qt::AlignCenter, QStringLiteral("W2"));
    } else {
      painter.drawRect(box);
    }
    // L1 goes in the top margin above the shape and L2 in the right margin beside it.
    painter.drawText(QRectF(box.left(), box.top() - kMargin, box.width(), kMargin), Qt::AlignCenter, QStringLiteral("L1"));
    painter.drawText(QRectF(box.right(), box.top(), kMargin, box.height()), Qt::AlignCenter, QStringLiteral("L2"));
  }

 private:
  static constexpr int kSize = 70;
  static constexpr int kMargin = 18;
  bool h_section_;
};

}  // namespace

NoncircularSectionDialog::NoncircularSectionDialog(DialogHost& host, QWidget* parent)
    : InputDialog(host, texts::NoncircularCaption(), parent), state_(host.Document()) {
  auto* layout = new QHBoxLayout(this);
  sketch_ = new SectionSketchWidget(SectionSketch::Noncircular(), this);
  layout->addWidget(sketch_, 1);

  auto* column = new QVBoxLayout;
  auto* grid = new QGridLayout;
  // Index i is Dimension i both in entries_ and in the sketch's clicks, and each label shares its
  // entry's grid row.
  for (int index = 0; index < State::kDimensionCount; ++index) {
    auto* label = new QLabel(this);
    entries_[index] = AddEntry(State::Entry(static_cast<State::Dimension>(index)), label, this);
    grid->addWidget(label, index, 0);
    grid->addWidget(entries_[index], index, 1);
  }
  column->addLayout(grid);

  auto* examples = new QGroupBox(texts::Examples(), this);
  auto* examples_layout = new QGridLayout(examples);
  examples_layout->addWidget(new ExampleSection(false, examples), 0, 0);
  auto* box_texts = new QVBoxLayout;
  box_texts->addWidget(new QLabel(texts::BoxPerimeter(), examples));
  box_texts->addWidget(new QLabel(texts::BoxArea(), examples));
  box_texts->addStretch();
  examples_layout->addLayout(box_texts, 0, 1);
  examples_layout->addWidget(new ExampleSection(true, examples), 1, 0);
  auto* h_texts = new QVBoxLayout;
  // The H example repeats the box texts for perimeter and area, around its own area and soft clay
  // texts.
  h_texts->addWidget(new QLabel(texts::BoxPerimeter(), examples));
  h_texts->addWidget(new QLabel(texts::HSectionArea(), examples));
  h_texts->addWidget(new QLabel(texts::SoftClays(), examples));
  h_texts->addWidget(new QLabel(texts::BoxArea(), examples));
  h_texts->addStretch();
  examples_layout->addLayout(h_texts, 1, 1);
  examples_layout->setColumnStretch(1, 1);
  column->addWidget(examples);
  column->addStretch();

  column->addLayout(CloseRow(this));
  layout->addLayout(column);

  // The sketch's index selects the entry directly; selecting its text means typing replaces the
  // number.
  connect(sketch_, &SectionSketchWidget::DimensionClicked, this, [this](int index) {
    TDataEdit* entry = entries_[static_cast<std::size_t>(index)];
    entry->setFocus(Qt::MouseFocusReason);
    entry->selectAll();
  });
}

void NoncircularSectionDialog::Load() {
  state_.Load();
  // Units are set before the numbers, so the labels show the project's unit system.
  SetEntryUnits(state_.Units());
  for (int index = 0; index < State::kDimensionCount; ++index) {
    ShowNumber(entries_[index], state_.Value(static_cast<State::Dimension>(index)));
  }
}

// Always returns true, so only the entry checks in CommitEdits can keep this dialog open.
bool NoncircularSectionDialog::Commit() {
  for (int index = 0; index < State::kDimensionCount; ++index) {
    state_.SetValue(static_cast<State::Dimension>(index), ReadNumber(entries_[index]));
  }
  state_.Commit();
  return true;
}

}  // namespace orvex::shell::gui
