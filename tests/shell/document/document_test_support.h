#pragma once

#include <signal.h>
#include <sys/resource.h>

#include <functional>
#include <utility>
#include <vector>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "../support/qt_printers.h"
#include "document/document_context.h"
#include "document/notifier.h"

namespace orvex::shell::test {

// What the document layer would have shown, in order.
class RecordingNotifier : public Notifier {
 public:
  enum class Kind { Information, Message, Warning };
  struct Shown {
    Kind kind;
    QString text;
  };

  void Information(const QString& text) override {
    shown.push_back({Kind::Information, text});
    if (on_information) on_information();
  }
  void Message(const QString& text) override { shown.push_back({Kind::Message, text}); }
  void Warning(const QString& text) override { shown.push_back({Kind::Warning, text}); }
  void BusyCursor() override {
    ++busy;
    if (on_busy) on_busy();
  }
  void RestoreCursor() override { ++restored; }

  // The texts shown, whatever the kind of box.
  QStringList Texts() const {
    QStringList texts;
    for (const Shown& entry : shown) texts.append(entry.text);
    return texts;
  }

  std::vector<Shown> shown;
  int busy = 0;
  int restored = 0;
  std::function<void()> on_busy;         // runs as the engine is about to run
  std::function<void()> on_information;  // runs after an information box
};

// While it lives, writes beyond a small file size fail as on a full disk
// (also for root, whom a read-only folder does not stop).
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &previous_);
    previous_handler_ = signal(SIGXFSZ, SIG_IGN);
    rlimit limit = previous_;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &previous_);
    signal(SIGXFSZ, previous_handler_);
  }

 private:
  rlimit previous_{};
  sighandler_t previous_handler_;
};

inline QByteArray ReadBytes(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return QByteArray("(missing)");
  return file.readAll();
}

inline void WriteBytes(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
  ASSERT_EQ(file.write(bytes), bytes.size());
}

inline QString ExampleProject() { return QStringLiteral(ORVEX_EXAMPLES_DIR "/pipe_pile_sand_over_clay.or6d"); }
inline QString TestData(const char* name) { return QStringLiteral(ORVEX_DOCUMENT_TEST_DATA "/") + QLatin1String(name); }

// One layer of a project built in a test: the soil type, bottom depth,
// values of D's columns 3 to 6 and the sub-table rows (top, bottom).
struct LayerSetup {
  LayerSetup(int type_code, long double bottom_depth, long double max_side_friction = 0,
             long double max_end_bearing = 0, long double side = 1, long double end = 1,
             std::vector<long double> top_row = {}, std::vector<long double> bottom_row = {})
      : type(type_code), bottom(bottom_depth), max_side(max_side_friction), max_end(max_end_bearing),
        side_factor(side), end_factor(end), top(std::move(top_row)), bottom_values(std::move(bottom_row)) {}

  int type;
  long double bottom;
  long double max_side;
  long double max_end;
  long double side_factor;
  long double end_factor;
  std::vector<long double> top;  // sub-table columns 0.. in order
  std::vector<long double> bottom_values;
};

// Puts layers into D and their sub-tables.
void SetLayers(DocumentContext& context, const std::vector<LayerSetup>& layers);

// A project with every field of the project file set to a value of its own:
// English units, three layers (sand 0-10 ft, clay 10-20 ft, silt 20-30 ft),
// every method, the user-specified method driving the load transfer (so its
// values are kept), two t-z depths, a three-row area table, CPT points.
void SetEveryField(DocumentContext& context);

}  // namespace orvex::shell::test
