#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <QStringList>

#include "dialogs/entry_definition.h"

namespace orvex::shell {

class DocumentContext;

// The soil layers dialog without its widgets: a table model over the
// project's layer list D, one row per layer, with the layer's soil type,
// bottom depth, limits on side friction and end bearing and its two
// reduction factors, and the list edits of the dialog (add, insert before
// the current layer, delete the current layer). Every change goes to the
// document at once and marks it modified; the window shows the model in a
// table view with a type list and an "Edit Layer n" button in each row.
class SoilLayersModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  enum Column {
    kEditColumn,        // "Edit Layer n": opens the layer's soil data
    kTypeColumn,        // soil type, chosen from a list
    kBottomColumn,      // depth at the bottom of the layer
    kMaxSideColumn,     // limit on unit side friction, 0 for none
    kMaxEndColumn,      // limit on unit end bearing, 0 for none
    kSideFactorColumn,  // reduction factor on side friction
    kEndFactorColumn,   // reduction factor on end bearing
    kColumnCount
  };

  explicit SoilLayersModel(DocumentContext& context, QObject* parent = nullptr);

  // The entry that edits a numeric column.
  static EntryDefinition Entry(int column);

  // Activation: reads the layer list again, decides whether silt may be
  // chosen, and makes the first layer current.
  void Load();

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  // Display: "Layer n", the soil type's name, the numbers as the layer
  // table shows them. Edit: the type code or the number.
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  // Takes a soil type code for the type column and a number (or the text
  // of an expression) for the numeric columns; the row becomes current.
  bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
  // Two header lines per column, with the project's units.
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

  // Silt is offered only while USACE is the only capacity method.
  bool SiltAllowed() const { return silt_allowed_; }
  // The soil types a layer's list offers: sand, clay, and silt when silt is
  // allowed or the layer already is silt.
  QList<int> SoilTypeChoices(int row) const;
  int SoilType(int row) const;
  // Changes the layer's type with the carry-over of its values.
  void SetSoilType(int row, int soil_type);
  long double Value(int row, int column) const;
  // False for a value that is not a finite number or lies outside the
  // column's range (nothing is changed then).
  bool SetValue(int row, int column, long double value);

  // The layer that Insert and Delete act on: the one last touched; -1
  // when there is no layer.
  int CurrentLayer() const { return current_; }
  void SetCurrentLayer(int row);

  bool CanAdd() const;
  bool CanInsert() const;
  bool CanDelete() const;
  // A new sand layer at the end; returns its row, or -1 when the list is
  // full.
  int Add();
  // A new sand layer in place of the current one, which moves down.
  bool Insert();
  // The question asked before deleting the current layer.
  QString DeleteQuestion() const;
  // Deletes the current layer; the current layer is then the one that took
  // its place, or the new last one.
  bool DeleteCurrent();

  int Units() const;

 private:
  bool IsLayer(int row) const;

  DocumentContext* context_;
  int rows_ = 0;  // the layer count the view was last told of
  int current_ = -1;
  bool silt_allowed_ = false;
};

}  // namespace orvex::shell
