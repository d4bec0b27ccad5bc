#pragma once

#include <QPointer>

#include "dialogs/input_dialog.h"
#include "dialogs/layer_data_dialog.h"
#include "dialogs/soil_layers_model.h"

class QCheckBox;
class QPushButton;
class QTableView;

namespace orvex::shell::gui {

class SoilLayersDelegate;

// "Soill Layers": the list of soil layers as a table, one row per layer,
// with its soil type chosen from a list, its bottom depth, limits and
// reduction factors typed in place, and an "Edit Layer n" button that opens
// the layer's soil data; layers are added, inserted before the current one
// and deleted (with a question unless "Confirm Deletion" is cleared).
class SoilLayersDialog : public InputDialog {
  Q_OBJECT

 public:
  explicit SoilLayersDialog(DialogHost& host, QWidget* parent = nullptr);

  SoilLayersModel& Model() { return model_; }
  QTableView* Table() const { return table_; }
  QPushButton* InsertButton() const { return insert_; }
  QPushButton* AddButton() const { return add_; }
  QPushButton* DeleteButton() const { return delete_; }
  QCheckBox* ConfirmDeletionBox() const { return confirm_; }
  // The control laid over a cell: the "Edit Layer n" button, the type list,
  // or the numeric entry.
  QWidget* CellControl(int row, int column) const;
  // The soil data dialog of a layer while it is open.
  LayerDataDialog* OpenLayerData() const { return layer_data_; }

 protected:
  void Load() override;
  bool Commit() override;

 private:
  // Writes what the entries of the cells show into the layers; false when
  // an entry is wrong (the user has been told).
  bool WriteCells();
  // Lays the controls over every row's cells again.
  void LayOutControls();
  void UpdateButtons();
  void EditLayer(int row);
  void AddLayer();
  void InsertLayer();
  void DeleteLayer();
  int QLineEditHeight() const;

  SoilLayersModel model_;
  QTableView* table_ = nullptr;
  SoilLayersDelegate* delegate_ = nullptr;
  QPushButton* insert_ = nullptr;
  QPushButton* add_ = nullptr;
  QPushButton* delete_ = nullptr;
  QCheckBox* confirm_ = nullptr;
  QPointer<LayerDataDialog> layer_data_;
};

}  // namespace orvex::shell::gui
