#include "frame/display_name.h"

#include "frame/product.h"

namespace orvex::shell {

QString DisplayName(const QString& path) {
  // Only the file name counts: a dot in a folder name is no extension.
  QString name = path.mid(path.lastIndexOf(u'/') + 1);
  const qsizetype last_dot = name.lastIndexOf(u'.');
  if (last_dot >= 0 && name.mid(last_dot).toUpper() == (u'.' + kDialogDefaultExtension).toUpper()) {
    name.truncate(name.indexOf(u'.'));
  }
  if (name.size() > 1) name[0] = name[0].toUpper();
  return name;
}

QString MainWindowCaption(const QString& path) {
  return product::kName + u' ' + product::kVersion + QStringLiteral(" - ") + DisplayName(path);
}

}  // namespace orvex::shell
