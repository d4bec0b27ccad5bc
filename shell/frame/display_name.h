#pragma once

#include <QString>

namespace orvex::shell {

// The default extension of the file dialogs: the three characters after the
// dot of ".or6d". A name with exactly this extension is shown without it.
inline const QString kDialogDefaultExtension = QStringLiteral("or6");

// The name of a project as the caption shows it: the file name without its
// folder; when the name's extension is "." + the dialogs' default extension
// (compared in upper case), everything from its first "." on is dropped;
// then, when more than one character is left, the first is made upper case.
// A project file keeps its ".or6d": "/jobs/pile1.or6d" shows "Pile1.or6d".
QString DisplayName(const QString& path);

// The main window's caption: "ORVEX 2014.6.7 - " and the display name.
QString MainWindowCaption(const QString& path);

}  // namespace orvex::shell
