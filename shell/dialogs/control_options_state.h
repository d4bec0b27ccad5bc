#pragma once

#include <QString>

#include "dialogs/entry_definition.h"

namespace orvex::shell {

class DocumentContext;

// What the control options dialog edits, without its widgets: the length of
// each computation increment, the print interval and the path of the
// external text editor (which belongs to the main window, not the project).
class ControlOptionsState {
 public:
  static constexpr long double kMaxIncrement = 500;
  static constexpr int kMaxPrintInterval = 500;
  // A stored increment below this is shown as 1: the program would
  // otherwise divide the pile into more segments than it holds.
  static constexpr long double kSmallestShownIncrement = 0.000001L;

  explicit ControlOptionsState(DocumentContext& context) : context_(&context) {}

  static EntryDefinition IncrementEntry();
  static EntryDefinition PrintIntervalEntry();

  // Reads the document and the editor path the main window keeps.
  void Load(const QString& word_processor);
  // The message that keeps the values from being written, or empty: the
  // increment must be greater than 0.
  QString Validate() const;
  // Writes increment and print interval (marking the document modified
  // when they changed); the caller stores WordProcessor() in the main
  // window. Writes nothing when Validate() fails; false then.
  bool Commit();

  long double Increment() const { return increment_; }
  void SetIncrement(long double increment) { increment_ = increment; }
  int PrintInterval() const { return print_interval_; }
  void SetPrintInterval(int interval) { print_interval_ = interval; }
  const QString& WordProcessor() const { return word_processor_; }
  void SetWordProcessor(const QString& path) { word_processor_ = path; }
  // The message for a file chosen as the editor that cannot be run, or
  // empty when it can.
  static QString EditorProblem(const QString& path);

  int Units() const;

 private:
  DocumentContext* context_;
  long double increment_ = 1.0L;
  int print_interval_ = 1;
  QString word_processor_;
};

}  // namespace orvex::shell
