/*
 * Builds the example fixture: copies the bundled project, its CPT file and the widget test plot
 * data into the temporary folder, all under the base name example, then opens the project without
 * messages and checks that the result plots loaded.
 */
#include "plot_widget_support.h"

#include <QFile>

#include "document/notifier.h"

namespace orvex::shell::test {

namespace {

bool Copy(const QString& from, const QString& to) { return QFile::copy(from, to); }

}  // namespace

ExampleResults::ExampleResults() {
  const QString examples = QStringLiteral(ORVEX_EXAMPLES_DIR "/");
  const QString project = folder_.filePath(QStringLiteral("example.or6d"));
  EXPECT_TRUE(Copy(examples + QStringLiteral("pipe_pile_sand_over_clay.or6d"), project));
  EXPECT_TRUE(Copy(examples + QStringLiteral("pipe_pile_sand_over_clay.cpt"), folder_.filePath("example.cpt")));
  EXPECT_TRUE(Copy(QStringLiteral(ORVEX_WIDGET_TEST_DATA "/pipe_pile_sand_over_clay.or6p"),
                   folder_.filePath("example.or6p")));
  // SilentNotifier keeps the opening from showing messages that would block the test.
  SilentNotifier notifier;
  EXPECT_TRUE(context_.OpenProject(project, true, notifier));
  EXPECT_TRUE(context_.PlotsLoaded());
}

}  // namespace orvex::shell::test
