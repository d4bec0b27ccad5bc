#pragma once

#include <QString>

#include "dialogs/entry_definition.h"
#include "document/cpt_file.h"

namespace orvex::shell {

class DocumentContext;
class Notifier;
class TGraphPlot;

// What the CPT data dialog edits, without its widgets: the field data file
// to import, how to read it (data lines, header lines, columns per line)
// and the factor Ua that brings its cone resistance to ksf or kPa; and the
// import itself, in the three views qc, SPT and Su.
class CptDataState {
 public:
  explicit CptDataState(DocumentContext& context) : context_(&context) {}

  static EntryDefinition LineCountEntry();
  static EntryDefinition HeaderLinesEntry();
  static EntryDefinition ColumnCountEntry();
  static EntryDefinition UaEntry();

  // Reads the document's settings, each brought into its entry's range. Ua
  // is not part of the document and keeps its value.
  void Load();
  // Writes the file name and the three counts; marks the document modified
  // when the user changed any of them since Load.
  void Commit();

  const QString& FileName() const { return settings_.file; }
  void SetFileName(const QString& name) { settings_.file = name; }
  int LineCount() const { return settings_.line_count; }
  void SetLineCount(int count) { settings_.line_count = count; }
  int HeaderLines() const { return settings_.header_lines; }
  void SetHeaderLines(int lines) { settings_.header_lines = lines; }
  int ColumnCount() const { return settings_.column_count; }
  void SetColumnCount(int count) { settings_.column_count = count; }
  long double Ua() const { return settings_.ua; }
  void SetUa(long double ua) { settings_.ua = ua; }

  // The file can be opened in the text editor once it is named.
  bool EditFileEnabled() const { return !settings_.file.isEmpty(); }

  // Reads the field file with the settings shown into the project's CPT
  // curve and returns the plot of the view to show; none when the file is
  // missing or unreadable (the notifier has told the user why).
  TGraphPlot* Import(CptView view, Notifier& notifier);

 private:
  DocumentContext* context_;
  CptImportSettings settings_;
  CptImportSettings loaded_;  // as Load showed them
};

}  // namespace orvex::shell
