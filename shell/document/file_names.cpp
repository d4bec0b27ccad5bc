#include "document/file_names.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace orvex::shell {

QString ChangeFileExt(const QString& path, const QString& extension) {
  const qsizetype slash = path.lastIndexOf(u'/');
  const qsizetype dot = path.lastIndexOf(u'.');
  if (dot > slash) return path.left(dot) + extension;
  return path + extension;
}

bool IsCurrentFormatPath(const QString& path) {
  const qsizetype slash = path.lastIndexOf(u'/');
  const qsizetype dot = path.lastIndexOf(u'.');
  return dot > slash && path.mid(dot).toLower() == QLatin1String(kProjectExtension);
}

QString ProgramFolder() {
  if (QCoreApplication::instance() != nullptr) return QCoreApplication::applicationDirPath();
  return QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath()).absolutePath();
}

}  // namespace orvex::shell
