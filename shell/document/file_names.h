#pragma once

#include <QString>

namespace orvex::shell {

// Extensions of the files of one project, all beside the project file.
inline constexpr char kProjectExtension[] = ".or6d";
inline constexpr char kLegacyExtension[] = ".ord";
inline constexpr char kReportExtension[] = ".or6o";
inline constexpr char kPlotExtension[] = ".or6p";
inline constexpr char kCptExtension[] = ".cpt";
inline constexpr char kGrlweapExtension[] = ".gwi";

// The path with the extension of its file name replaced by `extension`, or
// `extension` appended when the name has none (the rule of the command
// line, extension_start): "a/b.c/pile.ord" gives "a/b.c/pile.or6d",
// "a/.x" gives "a/.x.or6d".
QString ChangeFileExt(const QString& path, const QString& extension);

// Whether a project path is read in the current format: the extension of
// its file name in lower case is ".or6d" (otherwise the previous edition's
// format).
bool IsCurrentFormatPath(const QString& path);

// The folder of the running program, where the engine library lies: the
// application's folder, or that of /proc/self/exe when there is no
// application object.
QString ProgramFolder();

}  // namespace orvex::shell
