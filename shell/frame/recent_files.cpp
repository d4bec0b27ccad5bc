/*
 * Counts, reorders and captions the fixed array of ten recent project paths.
 */
#include "frame/recent_files.h"

#include <algorithm>

namespace orvex::shell {

int RecentFiles::Count() const {
  return static_cast<int>(std::count_if(entries_.begin(), entries_.end(), [](const QString& e) { return !e.isEmpty(); }));
}

bool RecentFiles::UpdatePrevFile(const QString& path) {
  if (entries_[0] == path) return false;
  const auto found = std::find(entries_.begin() + 1, entries_.end(), path);
  // Entries above the found one (or all but the last) move down one place.
  const auto last_moved = found == entries_.end() ? entries_.end() - 1 : found;
  std::move_backward(entries_.begin(), last_moved, last_moved + 1);
  entries_[0] = path;
  return true;
}

QString RecentFiles::MenuCaption(int index, const QString& current_directory) const {
  QString shown = Entry(index);
  QString folder = current_directory;
  if (!folder.endsWith(u'/')) folder += u'/';
  // An empty directory becomes "/", whose size of 1 skips the stripping, so no path is cut down to
  // a bare root prefix.
  if (folder.size() > 1 && shown.startsWith(folder)) shown = shown.mid(folder.size());
  return QString::number(index + 1) + u' ' + shown;
}

}  // namespace orvex::shell
