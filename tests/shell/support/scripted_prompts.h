#pragma once

#include <deque>
#include <utility>

#include <QMessageBox>
#include <QString>
#include <QStringList>

#include "components/user_prompts.h"

// Answers the windows' questions as a test scripted them and records every
// text shown, so that GUI tests never wait on a modal box or dialog.
// Installed for the lifetime of the object.
class ScriptedPrompts : public orvex::shell::gui::UserPrompts {
 public:
  ScriptedPrompts() { orvex::shell::gui::SetPrompts(this); }
  ~ScriptedPrompts() override { orvex::shell::gui::SetPrompts(nullptr); }
  ScriptedPrompts(const ScriptedPrompts&) = delete;
  ScriptedPrompts& operator=(const ScriptedPrompts&) = delete;

  // Every text shown in an information, warning or question box, in order,
  // exactly as the program passed it (before line breaks are converted).
  QStringList shown;
  // Answers of the question boxes, taken in order; Cancel when none is left.
  std::deque<QMessageBox::StandardButton> answers;
  // File names returned by the open and save dialogs, in order; an empty
  // name (or none left) means the dialog was cancelled. The filter that
  // goes with a name is reported as the chosen filter when not empty.
  std::deque<std::pair<QString, QString>> files;
  // Titles of the file dialogs shown.
  QStringList file_titles;
  // The answer of the print and page setup dialogs.
  bool print_confirmed = true;
  int print_dialogs = 0;

  void Information(QWidget*, const QString& text) override { shown << text; }
  void Warning(QWidget*, const QString& text) override { shown << text; }
  QMessageBox::StandardButton Question(QWidget*, const QString& text, QMessageBox::StandardButtons) override {
    shown << text;
    if (answers.empty()) return QMessageBox::Cancel;
    const auto answer = answers.front();
    answers.pop_front();
    return answer;
  }
  QString OpenFileName(QWidget*, const QString& title, const QString&, const QString&,
                       QString* selected_filter) override {
    return NextFile(title, selected_filter);
  }
  QString SaveFileName(QWidget*, const QString& title, const QString&, const QString&,
                       QString* selected_filter) override {
    return NextFile(title, selected_filter);
  }
  bool ConfirmPrint(QWidget*, QPrinter&) override {
    ++print_dialogs;
    return print_confirmed;
  }
  bool PageSetup(QWidget*, QPrinter&) override {
    ++print_dialogs;
    return print_confirmed;
  }

 private:
  QString NextFile(const QString& title, QString* selected_filter) {
    file_titles << title;
    if (files.empty()) return QString();
    auto [name, filter] = files.front();
    files.pop_front();
    if (selected_filter != nullptr && !filter.isEmpty()) *selected_filter = filter;
    return name;
  }
};
