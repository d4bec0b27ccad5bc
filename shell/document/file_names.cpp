/*
 * Path helpers built on extension_start: swapping or testing a file name's extension, and finding
 * the running program's folder.
 */
#include "document/file_names.h"

#include "common/file_extension.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace orvex::shell {

QString ChangeFileExt(const QString& path, const QString& extension) {
  return path.left(static_cast<qsizetype>(extension_start(path))) + extension;
}

bool IsCurrentFormatPath(const QString& path) {
  // The comparison ignores case, so "PILE.OR6D" counts as the current format.
  return path.mid(static_cast<qsizetype>(extension_start(path))).toLower() == QLatin1String(kProjectExtension);
}

QString ProgramFolder() {
  if (QCoreApplication::instance() != nullptr) return QCoreApplication::applicationDirPath();
  // Without an application object, the resolved /proc/self/exe link names the running executable,
  // and its folder is used.
  return QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath()).absolutePath();
}

}  // namespace orvex::shell
