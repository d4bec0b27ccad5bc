#pragma once

#include <array>

#include <QObject>
#include <QPointer>

class QMdiSubWindow;

namespace orvex::shell {

class DialogHost;

namespace gui {

class InputDialog;

// The input dialogs the main window opens from its menus and tool bar.
enum class DialogKind {
  kTitle,               // Data > "&Title"
  kComputationMethods,  // Data > "Computational &Method"
  kPileMaterial,        // Data > "&Pile Material"
  kCircularSection,     // Data > "&Circular-Section Pile"
  kNoncircularSection,  // Data > "&Noncircular-Section Pile"
  kSoilLayers,          // Data > "Soi&l Layers", tool button "Soil layer Data"
  kCptData,             // Data > "CPT Data File (optional for cone-based method)"
  kTzPrint,             // Options > "Print t-z Curves at Additional Depths "
  kControlOptions,      // Options > "Control &Options"
  kElevationView,       // Computation > "&View Soil Layer Coordinates", tool button "View Soil Profile"
};
inline constexpr int kDialogKindCount = 10;

// Opens the input dialogs as child windows of the main window's MDI area:
// each is created on first use and, while it is open, shown again instead of
// being created twice (the "open" flag of each dialog is whether it exists).
// It runs the dialog protocol on the area's activation changes: the dialog
// that loses the activation commits (and takes it back when an entry is
// wrong), the dialog that gains it loads the document.
class DialogManager : public QObject {
  Q_OBJECT

 public:
  explicit DialogManager(DialogHost& host, QObject* parent = nullptr);
  ~DialogManager() override;

  // Opens a dialog, or shows it again when it is open, and activates it.
  // The circular section dialog opens only for a circular section, the
  // noncircular one only for a noncircular section; none otherwise. None
  // either when the active dialog cannot commit (an entry is wrong; the user
  // has been told) and so keeps the activation.
  InputDialog* Open(DialogKind kind);
  // The open flag: whether the dialog exists.
  bool IsOpen(DialogKind kind) const;
  InputDialog* Dialog(DialogKind kind) const;

  // Frees the section dialog that does not match the document's section
  // kind, without committing it (part of the main window's
  // UpdateShapeMenus).
  void UpdateSectionDialogs();
  // Every open dialog loads the document again: after a change of units,
  // so that it shows the converted numbers and unit labels.
  void ReloadOpenDialogs();
  // Frees every dialog without committing: before New and Open replace the
  // document (the active one has been committed by then).
  void CloseAll();

 private:
  InputDialog* Create(DialogKind kind);
  void SubWindowActivated(QMdiSubWindow* window);
  void Free(DialogKind kind);
  InputDialog* DialogOf(QMdiSubWindow* window) const;

  DialogHost* host_;
  std::array<QPointer<QMdiSubWindow>, kDialogKindCount> windows_;
  QPointer<QMdiSubWindow> active_;
  bool committing_ = false;  // the dialog losing the activation is committing
  bool refused_ = false;     // a dialog refused to lose the activation
};

}  // namespace gui
}  // namespace orvex::shell
