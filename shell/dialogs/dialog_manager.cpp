#include "dialogs/dialog_manager.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include "dialogs/circular_section_dialog.h"
#include "dialogs/computation_methods_dialog.h"
#include "dialogs/control_options_dialog.h"
#include "dialogs/cpt_data_dialog.h"
#include "dialogs/dialog_host.h"
#include "dialogs/elevation_view.h"
#include "dialogs/noncircular_section_dialog.h"
#include "dialogs/pile_material_dialog.h"
#include "dialogs/soil_layers_dialog.h"
#include "dialogs/title_dialog.h"
#include "dialogs/tz_print_dialog.h"
#include "document/document_context.h"

namespace orvex::shell::gui {

namespace {

std::size_t IndexOf(DialogKind kind) { return static_cast<std::size_t>(kind); }

}  // namespace

DialogManager::DialogManager(DialogHost& host, QObject* parent) : QObject(parent), host_(&host) {
  connect(&host.MdiArea(), &QMdiArea::subWindowActivated, this, &DialogManager::SubWindowActivated);
}

DialogManager::~DialogManager() {
  // The dialogs belong to the MDI area; they go with it, or here when the
  // manager goes first, so that none outlives the host it refers to.
  for (QPointer<QMdiSubWindow>& window : windows_) delete window.data();
}

InputDialog* DialogManager::Open(DialogKind kind) {
  const bool circular = host_->Document().ProjectData().Circular;
  if ((kind == DialogKind::kCircularSection && !circular) || (kind == DialogKind::kNoncircularSection && circular)) {
    return nullptr;
  }
  QPointer<QMdiSubWindow>& window = windows_[IndexOf(kind)];
  // The active dialog commits before another one comes up; when an entry of
  // it is wrong it stays active, and nothing is opened.
  QMdiSubWindow* current = host_->MdiArea().activeSubWindow();
  if (InputDialog* leaving = DialogOf(current); leaving != nullptr && current != window && !current->isHidden()) {
    if (leaving->HasEntryUnderCorrection() || !leaving->CommitEdits()) return nullptr;
  }
  // A window closed a moment ago waits for its deletion: it is gone.
  if (window != nullptr && window->isHidden()) delete window.data();
  if (window == nullptr) {
    InputDialog* dialog = Create(kind);
    window = host_->MdiArea().addSubWindow(dialog);
    window->setAttribute(Qt::WA_DeleteOnClose);
    dialog->Activate();
    if (kind == DialogKind::kComputationMethods) {
      // The material dialog shows, and may reset, the taper angle the
      // methods decide on.
      connect(dialog, &InputDialog::Committed, this, [this] {
        if (InputDialog* material = Dialog(DialogKind::kPileMaterial)) material->Activate();
      });
    }
  }
  refused_ = false;
  window->showNormal();
  window->raise();
  // Showing a new window activates it; the dialog that was active may have
  // refused to let go (an entry is wrong), and is not asked twice.
  if (!refused_ && host_->MdiArea().activeSubWindow() != window) host_->MdiArea().setActiveSubWindow(window);
  return Dialog(kind);
}

InputDialog* DialogManager::Create(DialogKind kind) {
  DialogHost& host = *host_;
  switch (kind) {
    case DialogKind::kTitle: return new TitleDialog(host);
    case DialogKind::kComputationMethods: return new ComputationMethodsDialog(host);
    case DialogKind::kPileMaterial: return new PileMaterialDialog(host);
    case DialogKind::kCircularSection: return new CircularSectionDialog(host);
    case DialogKind::kNoncircularSection: return new NoncircularSectionDialog(host);
    case DialogKind::kSoilLayers: return new SoilLayersDialog(host);
    case DialogKind::kCptData: return new CptDataDialog(host);
    case DialogKind::kTzPrint: return new TzPrintDialog(host);
    case DialogKind::kControlOptions: return new ControlOptionsDialog(host);
    case DialogKind::kElevationView: return new ElevationView(host);
  }
  return nullptr;
}

bool DialogManager::IsOpen(DialogKind kind) const {
  const QPointer<QMdiSubWindow>& window = windows_[IndexOf(kind)];
  return window != nullptr && !window->isHidden();
}

InputDialog* DialogManager::Dialog(DialogKind kind) const { return DialogOf(windows_[IndexOf(kind)]); }

InputDialog* DialogManager::DialogOf(QMdiSubWindow* window) const {
  if (window == nullptr) return nullptr;
  for (const QPointer<QMdiSubWindow>& own : windows_) {
    if (own == window) return qobject_cast<InputDialog*>(window->widget());
  }
  return nullptr;
}

void DialogManager::Free(DialogKind kind) {
  QPointer<QMdiSubWindow>& window = windows_[IndexOf(kind)];
  if (window == nullptr) return;
  if (active_ == window) active_ = nullptr;
  // Freed, not closed: closing would commit what the document no longer
  // wants.
  delete window.data();
}

void DialogManager::UpdateSectionDialogs() {
  Free(host_->Document().ProjectData().Circular ? DialogKind::kNoncircularSection : DialogKind::kCircularSection);
}

void DialogManager::ReloadOpenDialogs() {
  for (const QPointer<QMdiSubWindow>& window : windows_) {
    if (InputDialog* dialog = DialogOf(window)) dialog->Activate();
  }
}

void DialogManager::CloseAll() {
  for (int kind = 0; kind < kDialogKindCount; ++kind) Free(static_cast<DialogKind>(kind));
}

void DialogManager::SubWindowActivated(QMdiSubWindow* window) {
  // While a dialog commits, the focus may go back to one of its entries and
  // with it the activation; that is no change of dialog.
  if (committing_ || window == active_) return;
  QPointer<QMdiSubWindow> previous = active_;
  active_ = window;
  // A dialog that was closed has committed already.
  InputDialog* leaving = previous != nullptr && !previous->isHidden() ? DialogOf(previous) : nullptr;
  if (leaving != nullptr && !leaving->Closed()) {
    committing_ = true;
    // An entry that failed its check as the focus left it tells the user
    // itself and takes the focus back; the dialog is not asked again.
    const bool committed = !leaving->HasEntryUnderCorrection() && leaving->CommitEdits();
    if (!committed) {
      // The dialog keeps the activation until its entries are right; what
      // the user typed stays as it is (no load).
      active_ = previous;
      refused_ = true;
      host_->MdiArea().setActiveSubWindow(previous);
    }
    committing_ = false;
    if (!committed) return;
  }
  if (InputDialog* arriving = DialogOf(window)) arriving->Activate();
}

}  // namespace orvex::shell::gui
