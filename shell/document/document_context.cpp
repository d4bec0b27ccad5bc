/*
 * Holds the shell's document state and swaps its project data object on New and Open. Open loads
 * into a separate object and installs it only on success; on failure, the notifier gets the reason
 * and a fresh project replaces the current one. The plot data file beside the project is then read
 * silently, and plots_loaded_ records whether that read succeeded.
 */
#include "document/document_context.h"

#include <QFileInfo>

#include "document/file_error.h"
#include "document/file_names.h"
#include "document/notifier.h"
#include "document/plot_file.h"

namespace orvex::shell {

DocumentContext::DocumentContext() : project_data_(std::make_unique<TProgramData>(*this)) {}

DocumentContext::~DocumentContext() = default;

void DocumentContext::NewProject() {
  project_data_ = std::make_unique<TProgramData>(*this);
  plots_loaded_ = false;
}

bool DocumentContext::OpenProject(const QString& path, bool current_format, Notifier& notifier) {
  std::unique_ptr<TProgramData> loaded;
  try {
    loaded = TProgramData::LoadProject(*this, path, current_format);
  } catch (const FileError& error) {
    notifier.Information(error.Message());
    NewProject();
    return false;
  }
  project_data_ = std::move(loaded);
  plots_loaded_ = false;
  const QString plot_file = PlotFileName();
  if (QFileInfo::exists(plot_file)) {
    SilentNotifier silent;
    plots_loaded_ = ReadPlotFile(*this, plot_file, false, silent);
  }
  return true;
}

bool DocumentContext::IsModified() const { return modified_ || tables_.GetChanged(); }

void DocumentContext::SetModified(bool modified) {
  if (modified) {
    modified_ = true;
  } else {
    modified_ = false;
    // Clearing also resets the tables' changed state: IsModified ORs it in, so without this the
    // document would still read as modified.
    tables_.ResetChanged();
  }
}

bool DocumentContext::ResultsAvailable() const { return plots_loaded_ && QFileInfo::exists(PlotFileName()); }

QString DocumentContext::PlotFileName() const {
  return ChangeFileExt(project_data_->FileName, QLatin1String(kPlotExtension));
}

}  // namespace orvex::shell
