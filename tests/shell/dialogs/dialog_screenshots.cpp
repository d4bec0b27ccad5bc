// Takes a picture of every input dialog (each page of a tabbed one) and of
// the elevation view, in English and S.I. units, at the size each window
// takes by default, from the bundled example project.
//
//   dialog_screenshots OUTPUT_FOLDER
//
// Run it under a display (scripts/dialog-screenshots.sh uses Xvfb) and look
// at every picture: nothing clipped, overlapping or unreadable.
#include <QApplication>
#include <QDir>
#include <QMdiSubWindow>
#include <QTabWidget>
#include <QTimer>

#include "dialog_test_host.h"
#include "dialogs/computation_methods_dialog.h"
#include "dialogs/layer_data_dialog.h"
#include "dialogs/soil_layers_dialog.h"
#include "document/notifier.h"

using namespace orvex::shell;
using gui::DialogKind;

namespace {

void Save(QWidget* window, const QString& folder, const QString& name) {
  QApplication::processEvents();
  window->grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

void TakeAll(test::DialogTestHost& host, const QString& folder, const QString& units) {
  const struct {
    DialogKind kind;
    const char* name;
  } dialogs[] = {{DialogKind::kTitle, "title"},
                 {DialogKind::kPileMaterial, "pile_material"},
                 {DialogKind::kCircularSection, "circular_section"},
                 {DialogKind::kSoilLayers, "soil_layers"},
                 {DialogKind::kCptData, "cpt_data"},
                 {DialogKind::kTzPrint, "tz_print"},
                 {DialogKind::kControlOptions, "control_options"},
                 {DialogKind::kElevationView, "elevation_view"}};
  for (const auto& dialog : dialogs) {
    gui::InputDialog* shown = host.manager.Open(dialog.kind);
    Save(shown->parentWidget(), folder, QString::fromLatin1(dialog.name) + u'_' + units);
    if (dialog.kind == DialogKind::kSoilLayers) {
      auto* layers = static_cast<gui::SoilLayersDialog*>(shown);
      const char* soil_names[] = {"", "sand", "clay", "silt"};
      for (int row = 0; row < layers->Model().rowCount() && row < 3; ++row) {
        gui::LayerDataDialog data(host.document, row, layers);
        data.show();
        Save(&data, folder, QStringLiteral("layer_data_%1_%2").arg(QLatin1String(soil_names[layers->Model().SoilType(row)]), units));
        data.hide();
      }
    }
    shown->parentWidget()->close();
  }
  auto* methods = static_cast<gui::ComputationMethodsDialog*>(host.manager.Open(DialogKind::kComputationMethods));
  for (int page = 0; page < methods->Pages()->count(); ++page) {
    methods->Pages()->setCurrentIndex(page);
    Save(methods->parentWidget(), folder, QStringLiteral("computation_methods_%1_%2").arg(page + 1).arg(units));
  }
  methods->parentWidget()->close();
  host.document.ProjectData().Circular = false;
  host.document.ProjectData().Perimeter = 56;
  host.document.ProjectData().TipArea = 150;
  gui::InputDialog* noncircular = host.manager.Open(DialogKind::kNoncircularSection);
  Save(noncircular->parentWidget(), folder, QStringLiteral("noncircular_section_") + units);
  noncircular->parentWidget()->close();
  host.document.ProjectData().Circular = true;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  if (argc < 2) return 2;
  const QString folder = QString::fromLocal8Bit(argv[1]);
  QDir().mkpath(folder);
  test::DialogTestHost host;
  host.window.show();
  SilentNotifier silent;
  if (!host.document.OpenProject(QStringLiteral(ORVEX_EXAMPLES_DIR "/pipe_pile_sand_over_clay.or6d"), true, silent)) {
    return 1;
  }
  // A silt layer for the silt page: silt is kept only while USACE is the
  // only method.
  TProgramData& data = host.document.ProjectData();
  const auto methods = data.CapacityMethods;
  data.CapacityMethods = {0, 0, 1, 0, 0, 0, 0, 0, 0, 0};
  data.LoadTransferMethod = 2;
  host.document.Tables().D().Cells(0, 2).SetInt(3);
  TakeAll(host, folder, QStringLiteral("english"));
  data.CapacityMethods = methods;
  data.LoadTransferMethod = 4;
  host.document.ProjectData().SetUnits(2);
  TakeAll(host, folder, QStringLiteral("si"));
  return 0;
}
