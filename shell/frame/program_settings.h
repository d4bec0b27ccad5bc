#pragma once

#include <QString>

#include "frame/recent_files.h"

namespace orvex::shell {

// What the program keeps per user between runs, in the per-user settings of
// organisation "Quendo", application "ORVEX", group "2014.6.7": the text
// editor ("Word Processor") and the recent project files ("File1" to
// "File10").
struct ProgramSettings {
  QString word_processor;  // empty: the desktop's default application
  RecentFiles recent_files;

  // Reads the settings. When they cannot be read, the editor and every
  // recent file are cleared.
  static ProgramSettings Read();
  // Writes them; a failure to write is ignored, as nothing depends on it.
  void Write() const;
};

}  // namespace orvex::shell
