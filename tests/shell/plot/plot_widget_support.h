#pragma once

#include <functional>

#include <QApplication>
#include <QDialog>
#include <QPrinter>
#include <QString>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "document/document_context.h"
#include "scripted_prompts.h"

namespace orvex::shell::test {

// The bundled example project opened in a temporary folder with the plot
// data file of its analysis beside it, so that the result plots hold real
// curves and the depth plots its two sand and one clay layers.
class ExampleResults {
 public:
  ExampleResults();
  DocumentContext& Context() { return context_; }
  ResultPlots& Plots() { return context_.Plots(); }
  QString Folder() const { return folder_.path(); }
  QString FilePath(const QString& name) const { return folder_.filePath(name); }

 private:
  QTemporaryDir folder_;
  DocumentContext context_;
};

// Runs `script` on the modal dialog of type Dialog that the next command
// opens, then rejects the dialog if the script left it open; a command that
// opens no such dialog fails the test instead of waiting.
template <typename Dialog>
void OnNextDialog(std::function<void(Dialog&)> script) {
  QTimer::singleShot(0, [script] {
    auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr) {
      ADD_FAILURE() << "the expected dialog is not open";
      if (auto* other = qobject_cast<QDialog*>(QApplication::activeModalWidget())) other->reject();
      return;
    }
    script(*dialog);
    if (dialog->isVisible()) dialog->reject();
  });
}

// A double-click as the user makes it: press, release, double-click,
// release (QTest's double-click alone leaves the button down and sends no
// first press).
inline void DoubleClick(QWidget* widget, QPoint position) {
  QTest::mouseClick(widget, Qt::LeftButton, {}, position);
  QTest::mouseDClick(widget, Qt::LeftButton, {}, position);
  QTest::mouseRelease(widget, Qt::LeftButton, {}, position);
}

// Scripted prompts whose print dialog sends the job to a PDF file (when
// `pdf` names one; without a file and a printer the job cannot start).
class PrintToFilePrompts : public ScriptedPrompts {
 public:
  QString pdf;
  bool ConfirmPrint(QWidget* parent, QPrinter& printer) override {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    return ScriptedPrompts::ConfirmPrint(parent, printer);
  }
};

}  // namespace orvex::shell::test
