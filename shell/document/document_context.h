#pragma once

#include <memory>

#include <QString>

#include "document/program_data.h"
#include "document/project_tables.h"
#include "plot/result_plots.h"

namespace orvex::shell {

class Notifier;

// The document the shell edits, without its windows: the project's scalar
// data (ProjectData, replaced by New and Open), the tables and plots that
// live as long as the main window, the modified state and whether the
// results of the project's plot data file are loaded. The main window owns
// one; tests make their own.
class DocumentContext {
 public:
  // The tables, the plots and a new project.
  DocumentContext();
  DocumentContext(const DocumentContext&) = delete;
  DocumentContext& operator=(const DocumentContext&) = delete;
  ~DocumentContext();

  TProgramData& ProjectData() { return *project_data_; }
  const TProgramData& ProjectData() const { return *project_data_; }
  ProjectTables& Tables() { return tables_; }
  ResultPlots& Plots() { return plots_; }
  // The CPT curve: line 0 holds the project's CPT points (X qc, Y depth).
  TGraphPlot& MotionInput() { return plots_.MotionInput(); }
  // The SPT and Su views of the imported CPT data, kept apart from the
  // stored qc.
  TGraphPlot& CptView() { return cpt_view_; }

  // New: a fresh project replaces the current one; no results loaded.
  void NewProject();
  // Open: the project file (current format unless `current_format` is
  // false) and its companion CPT file are read into a new project, which
  // replaces the current one only when both were read; then the plot data
  // file beside it is read, without messages, when it exists. A file that
  // cannot be read is reported through the notifier with the reason, and a
  // new project takes the place of the current one, so that nothing
  // half-read can be saved over the user's file. True when the file was
  // read.
  bool OpenProject(const QString& path, bool current_format, Notifier& notifier);

  // Modified: the document's own flag, or a change in any table.
  bool IsModified() const;
  // True sets the flag; false clears it and the tables' changed state.
  void SetModified(bool modified);

  // Whether the plot data file of the project was read successfully.
  bool PlotsLoaded() const { return plots_loaded_; }
  void SetPlotsLoaded(bool loaded) { plots_loaded_ = loaded; }
  // The result graphs can be shown: they are loaded and their plot data
  // file is still beside the project.
  bool ResultsAvailable() const;
  // The project's plot data file: FileName with the extension ".or6p".
  QString PlotFileName() const;

 private:
  ProjectTables tables_;
  ResultPlots plots_;
  TGraphPlot cpt_view_;
  bool modified_ = false;
  bool plots_loaded_ = false;
  std::unique_ptr<TProgramData> project_data_;
};

}  // namespace orvex::shell
