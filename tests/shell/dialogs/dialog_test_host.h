#pragma once

#include <vector>

#include <QMainWindow>
#include <QMdiArea>
#include <QStringList>

#include "components/table_form.h"
#include "dialogs/dialog_host.h"
#include "dialogs/dialog_manager.h"
#include "document/document_context.h"

namespace orvex::shell::test {

// A main window for the dialogs without the program's frame: an MDI area, a
// document, and a record of what the dialogs asked of the main window. The
// section dialogs follow the section kind as the main window makes them.
class DialogTestHost : public DialogHost {
 public:
  DialogTestHost() : manager(*this) {
    window.setCentralWidget(area);
    window.resize(1400, 950);
  }

  DocumentContext& Document() override { return document; }
  QMdiArea& MdiArea() const override { return *area; }
  void UpdateShapeMenus() override {
    ++shape_menu_updates;
    manager.UpdateSectionDialogs();
  }
  void VisibleOffshoreColumns() override { ++offshore_column_updates; }
  QString WordProcessor() const override { return word_processor; }
  void SetWordProcessor(const QString& path) override { word_processor = path; }
  void OpenInEditor(const QString& path) override { edited << path; }
  void ShowPlot(TGraphPlot& plot) override { plots.push_back(&plot); }
  // The table's editing window, as the main window opens it.
  void ShowTable(TGridTable& table) override {
    tables.push_back(&table);
    gui::ShowTable(table, *area);
  }

  DocumentContext document;
  QMainWindow window;
  QMdiArea* area = new QMdiArea;
  gui::DialogManager manager;

  int shape_menu_updates = 0;
  int offshore_column_updates = 0;
  QString word_processor = QStringLiteral("/usr/bin/editor");
  QStringList edited;
  std::vector<TGraphPlot*> plots;
  std::vector<TGridTable*> tables;
};

}  // namespace orvex::shell::test
