#pragma once

#include "document/notifier.h"

class QWidget;

namespace orvex::shell::gui {

// The document layer's messages shown in boxes over a window (through the
// user prompts), and the busy cursor while the engine runs.
class PromptNotifier : public Notifier {
 public:
  explicit PromptNotifier(QWidget* parent) : parent_(parent) {}

  void Information(const QString& text) override;
  void Message(const QString& text) override;
  void Warning(const QString& text) override;
  void BusyCursor() override;
  void RestoreCursor() override;

 private:
  QWidget* parent_;
};

}  // namespace orvex::shell::gui
