#pragma once

#include <QString>

namespace orvex::shell::messages {

// The texts the main window shows, in one place, as the user sees them.

inline QString AskSaveChanges() { return QStringLiteral("Do you want to save any changes?"); }
inline QString WordProcessorFailed() { return QStringLiteral("An error occurred in running the Word Processor"); }
// A project named on the command line that is not there; a new project is
// started instead.
inline QString ProjectNotFound(const QString& path) {
  return QStringLiteral("The project file %1 does not exist. A new project has been started.").arg(path);
}
// Save As added the project extension to a typed name, and a file of that
// name exists: the dialog asked only about the name as typed.
inline QString ReplaceExistingFile(const QString& path) {
  return QStringLiteral("%1 already exists.\rDo you want to replace it?").arg(path);
}
// Save As: the dialog's title around the project's display name.
inline QString SaveAsTitle(const QString& display_name) { return QStringLiteral("Save ") + display_name + QStringLiteral(" As"); }
inline QString OpenTitle() { return QStringLiteral("Open"); }

}  // namespace orvex::shell::messages
