#pragma once

#include <QString>

namespace orvex::shell {

// How the document layer reaches the user: message boxes and the hourglass
// cursor. The main window implements it with real boxes and cursors; tests
// record what would have been shown.
class Notifier {
 public:
  virtual ~Notifier() = default;

  // An information box with its text and a single OK button.
  virtual void Information(const QString& text) = 0;
  // A plain message box with the text.
  virtual void Message(const QString& text) = 0;
  // A warning box with its text and a single OK button.
  virtual void Warning(const QString& text) = 0;
  // The hourglass cursor while the engine runs, and the cursor as it was.
  virtual void BusyCursor() = 0;
  virtual void RestoreCursor() = 0;
};

// Shows nothing: for reading a plot data file when a project is opened,
// where a failure is not reported.
class SilentNotifier : public Notifier {
 public:
  void Information(const QString&) override {}
  void Message(const QString&) override {}
  void Warning(const QString&) override {}
  void BusyCursor() override {}
  void RestoreCursor() override {}
};

}  // namespace orvex::shell
