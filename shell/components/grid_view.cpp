#include "components/grid_view.h"

#include <QAbstractButton>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionHeader>

namespace orvex::shell::gui {

GridView::GridView(QWidget* parent) : QTableView(parent) {
  // Scroll bars move by whole rows and columns, so that a scroll position
  // is a top row and a left column.
  setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                  QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
  setCornerButtonEnabled(false);
  horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  horizontalHeader()->setHighlightSections(false);
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
  verticalHeader()->setHighlightSections(false);
  // The corner is a button of the view's own; its painting is replaced to
  // show the top-left text.
  if (auto* corner = findChild<QAbstractButton*>()) corner->installEventFilter(this);
}

void GridView::SetCornerText(const QString& text) {
  corner_text_ = text;
  if (auto* corner = findChild<QAbstractButton*>()) corner->update();
}

void GridView::SetPreferredSize(QSize size) {
  preferred_size_ = size;
  updateGeometry();
}

QSize GridView::sizeHint() const { return preferred_size_.isEmpty() ? QTableView::sizeHint() : preferred_size_; }

QSize GridView::minimumSizeHint() const {
  // The window sizes the grid; the layout may squeeze it (a scroll bar
  // then reaches what is hidden) but never to nothing.
  return {verticalHeader()->width() + 2 * frameWidth(), horizontalHeader()->height() + 2 * frameWidth()};
}

QWidget* GridView::OpenEditor() const {
  if (state() != QAbstractItemView::EditingState) return nullptr;
  return indexWidget(currentIndex());
}

void GridView::CommitOpenEditor() {
  if (QWidget* editor = OpenEditor()) {
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
  }
}

void GridView::keyPressEvent(QKeyEvent* event) {
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && state() != EditingState) {
    event->accept();
    emit EnterPressed();
    return;
  }
  QTableView::keyPressEvent(event);
}

bool GridView::eventFilter(QObject* object, QEvent* event) {
  auto* corner = qobject_cast<QAbstractButton*>(object);
  if (corner != nullptr && event->type() == QEvent::Paint) {
    QPainter painter(corner);
    QStyleOptionHeader option;
    option.initFrom(corner);
    option.state |= QStyle::State_Enabled;
    option.palette = palette();
    option.rect = corner->rect();
    option.position = QStyleOptionHeader::OnlyOneSection;
    option.text = corner_text_;
    option.textAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    corner->style()->drawControl(QStyle::CE_Header, &option, &painter, corner);
    return true;
  }
  return QTableView::eventFilter(object, event);
}

}  // namespace orvex::shell::gui
