#pragma once

#include <QString>

class QMdiArea;

namespace orvex::shell {

class DocumentContext;
class TGraphPlot;
class TGridTable;

// What the input dialogs need from the main window. The main window
// implements it and hands itself to the DialogManager; tests use a small
// host of their own.
class DialogHost {
 public:
  virtual ~DialogHost() = default;

  // The document every dialog edits.
  virtual DocumentContext& Document() = 0;
  // The area the dialogs live in as child windows.
  virtual QMdiArea& MdiArea() const = 0;

  // After the pile material dialog has written the pile type: the Data
  // menu's section items follow the section kind, and the section dialog
  // that no longer matches is freed (DialogManager::UpdateSectionDialogs).
  virtual void UpdateShapeMenus() = 0;
  // After the methods dialog has written the load-transfer method: the
  // user-specified columns of open table windows follow it.
  virtual void VisibleOffshoreColumns() = 0;

  // The external text editor the main window keeps, and running it on a
  // file (its failure is the main window's to report).
  virtual QString WordProcessor() const = 0;
  virtual void SetWordProcessor(const QString& path) = 0;
  virtual void OpenInEditor(const QString& path) = 0;

  // Shows the plot window of a plot (the CPT views) and the editing window
  // of a table (the cross-section areas, the t-z depths).
  virtual void ShowPlot(TGraphPlot& plot) = 0;
  virtual void ShowTable(TGridTable& table) = 0;
};

}  // namespace orvex::shell
