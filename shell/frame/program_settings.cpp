/*
 * Loads and saves the per-user settings through QSettings, under the product's organisation and
 * application names and inside the group of this version. Read starts from a default
 * ProgramSettings and returns it untouched when the store reports an error, so the editor path and
 * every recent entry stay empty. Write stores the same keys in the same group and syncs at once.
 */
#include "frame/program_settings.h"

#include <QSettings>

#include "frame/product.h"

namespace orvex::shell {

namespace {

const QString kWordProcessorKey = QStringLiteral("Word Processor");

// Keys count from 1: index 0 is stored as "File1", index 9 as "File10".
QString FileKey(int index) { return QStringLiteral("File") + QString::number(index + 1); }

}  // namespace

ProgramSettings ProgramSettings::Read() {
  ProgramSettings read;
  QSettings settings(product::kSettingsOrganization, product::kSettingsApplication);
  if (settings.status() != QSettings::NoError) return read;
  settings.beginGroup(product::kSettingsGroup);
  read.word_processor = settings.value(kWordProcessorKey).toString();
  for (int i = 0; i < RecentFiles::kCount; ++i) read.recent_files.SetEntry(i, settings.value(FileKey(i)).toString());
  return read;
}

void ProgramSettings::Write() const {
  QSettings settings(product::kSettingsOrganization, product::kSettingsApplication);
  settings.beginGroup(product::kSettingsGroup);
  settings.setValue(kWordProcessorKey, word_processor);
  for (int i = 0; i < RecentFiles::kCount; ++i) settings.setValue(FileKey(i), recent_files.Entry(i));
  settings.endGroup();
  settings.sync();
}

}  // namespace orvex::shell
