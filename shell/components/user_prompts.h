#pragma once

#include <QMessageBox>
#include <QString>

class QPrinter;
class QWidget;

namespace orvex::shell::gui {

// The program's texts break lines with a carriage return; a box on Linux
// shows a line feed, so every text is shown through this (CR LF and lone CR
// both become one line feed).
QString DisplayText(const QString& text);

// Every question the windows put to the user in a modal box or a standard
// file or printer dialog goes through one object of this kind. The program
// uses the real boxes and dialogs; a test installs its own object that
// records the texts and gives the answers the test chose, so that no test
// ever waits on a modal dialog.
class UserPrompts {
 public:
  virtual ~UserPrompts() = default;

  // An information box with a single OK button.
  virtual void Information(QWidget* parent, const QString& text) = 0;
  // A warning box with a single OK button.
  virtual void Warning(QWidget* parent, const QString& text) = 0;
  // A confirmation box with the given buttons; the button pressed, or
  // QMessageBox::Cancel (NoButton when Cancel is not offered) when the box
  // was closed without one.
  virtual QMessageBox::StandardButton Question(QWidget* parent, const QString& text,
                                               QMessageBox::StandardButtons buttons) = 0;

  // An open dialog for an existing file; empty when cancelled. `filter` is
  // in Qt's form ("Name (*.ext);;Other (*)"); `selected_filter` receives the
  // filter chosen.
  virtual QString OpenFileName(QWidget* parent, const QString& title, const QString& directory,
                               const QString& filter, QString* selected_filter) = 0;
  // A save dialog proposing `proposed` and asking before overwriting; empty
  // when cancelled.
  virtual QString SaveFileName(QWidget* parent, const QString& title, const QString& proposed,
                               const QString& filter, QString* selected_filter) = 0;

  // The print dialog on `printer`; true when the user confirmed.
  virtual bool ConfirmPrint(QWidget* parent, QPrinter& printer) = 0;
  // The page setup dialog on `printer`; true when the user confirmed.
  virtual bool PageSetup(QWidget* parent, QPrinter& printer) = 0;
};

// The real boxes and dialogs.
class DesktopPrompts : public UserPrompts {
 public:
  void Information(QWidget* parent, const QString& text) override;
  void Warning(QWidget* parent, const QString& text) override;
  QMessageBox::StandardButton Question(QWidget* parent, const QString& text,
                                       QMessageBox::StandardButtons buttons) override;
  QString OpenFileName(QWidget* parent, const QString& title, const QString& directory, const QString& filter,
                       QString* selected_filter) override;
  QString SaveFileName(QWidget* parent, const QString& title, const QString& proposed, const QString& filter,
                       QString* selected_filter) override;
  bool ConfirmPrint(QWidget* parent, QPrinter& printer) override;
  bool PageSetup(QWidget* parent, QPrinter& printer) override;
};

// The prompts in use: the desktop's unless a test installed others.
UserPrompts& Prompts();
// Installs `prompts` (not owned) in place of the desktop's; nullptr goes
// back to the desktop's.
void SetPrompts(UserPrompts* prompts);

}  // namespace orvex::shell::gui
