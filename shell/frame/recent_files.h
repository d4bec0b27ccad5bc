#pragma once

#include <array>

#include <QString>

namespace orvex::shell {

// The ten most recently opened project files, most recent first, as the
// File menu lists them and the per-user settings keep them. An entry may be
// empty (a list read back with gaps keeps them).
class RecentFiles {
 public:
  static constexpr int kCount = 10;

  const QString& Entry(int index) const { return entries_.at(static_cast<std::size_t>(index)); }
  void SetEntry(int index, const QString& path) { entries_.at(static_cast<std::size_t>(index)) = path; }
  void Clear() { entries_.fill(QString()); }
  // The number of entries that are not empty.
  int Count() const;

  // Puts `path` at the head: nothing changes when it is the head already
  // (exact comparison); an entry found further down moves up and the
  // entries above it move down one place; a new path pushes every entry
  // down and the tenth is dropped. True when the list changed.
  bool UpdatePrevFile(const QString& path);

  // The File menu caption of entry `index` (0-based): its number from 1, a
  // blank and the path, where a path inside `current_directory` is shown
  // relative to it ("1 pile1.or6d").
  QString MenuCaption(int index, const QString& current_directory) const;

 private:
  std::array<QString, kCount> entries_;
};

}  // namespace orvex::shell
