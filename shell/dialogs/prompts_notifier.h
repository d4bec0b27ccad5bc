#pragma once

#include "document/notifier.h"

class QWidget;

namespace orvex::shell::gui {

// Shows the document layer's messages in the program's boxes (through
// Prompts(), so tests can answer them), over a window.
class PromptsNotifier : public Notifier {
 public:
  explicit PromptsNotifier(QWidget* parent) : parent_(parent) {}

  void Information(const QString& text) override;
  void Message(const QString& text) override;
  void Warning(const QString& text) override;
  void BusyCursor() override;
  void RestoreCursor() override;

 private:
  QWidget* parent_;
};

}  // namespace orvex::shell::gui
