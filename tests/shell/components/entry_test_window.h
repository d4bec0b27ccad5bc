#pragma once

#include <QApplication>
#include <QCoreApplication>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QWidget>

// A window of numeric fields as a dialog lays them out: each field on a row
// with its buddy label, and a button below, shown and active so that the
// fields receive focus events.
template <class Field>
class EntryTestWindow {
 public:
  EntryTestWindow() {
    auto* layout = new QFormLayout(&window);
    for (int i = 0; i < 2; ++i) {
      labels[i] = new QLabel(&window);
      fields[i] = new Field(&window);
      fields[i]->SetEditLabel(labels[i]);
      layout->addRow(labels[i], fields[i]);
    }
    button = new QPushButton(QStringLiteral("Close"), &window);
    layout->addRow(button);
    window.show();
    QApplication::setActiveWindow(&window);
    active = QTest::qWaitForWindowActive(&window);
    fields[0]->setFocus(Qt::OtherFocusReason);
  }

  // Lets queued work run: the message of a field left by the focus is
  // shown once the focus change is over.
  static void Settle() {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  }

  // Leaves the focused field with the Tab key and lets the check finish.
  static void TabAway(QWidget* from) {
    QTest::keyClick(from, Qt::Key_Tab);
    Settle();
  }

  QWidget window;
  QLabel* labels[2] = {};
  Field* fields[2] = {};
  QPushButton* button = nullptr;
  bool active = false;
};
