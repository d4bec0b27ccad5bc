/*
 * Exposes the project's layer table D as a flat Qt table model. rows_ holds the row count the view
 * has been told, and it is re-read from D on Load and after each row change. Reads and writes go
 * straight to D through TableColumn, which maps the numeric model columns to D's columns. Writers
 * check the row with IsLayer and the value against Entry's bounds, make the row current, and mark
 * the document modified only when a cell really changes. Add, Insert and DeleteCurrent wrap the
 * layer operations in Qt's begin and end row calls and keep current_ on a layer, or at -1.
 */
#include "dialogs/soil_layers_model.h"

#include <algorithm>
#include <cmath>

#include "components/assign_error.h"
#include "components/expression_evaluator.h"
#include "components/grid_table.h"
#include "dialogs/dialog_texts.h"
#include "document/document_context.h"
#include "document/layer_operations.h"

namespace orvex::shell {

namespace {

// The column of D behind each numeric column of the model.
int TableColumn(int column) {
  switch (column) {
    case SoilLayersModel::kBottomColumn: return soil_column::kBottomDepth;
    case SoilLayersModel::kMaxSideColumn: return soil_column::kMaxSideFriction;
    case SoilLayersModel::kMaxEndColumn: return soil_column::kMaxEndBearing;
    case SoilLayersModel::kSideFactorColumn: return soil_column::kSideFactor;
    case SoilLayersModel::kEndFactorColumn: return soil_column::kEndFactor;
    // The edit and type columns have no number in D.
    default: return -1;
  }
}

}  // namespace

SoilLayersModel::SoilLayersModel(DocumentContext& context, QObject* parent)
    : QAbstractTableModel(parent), context_(&context) {
  // Loads at once, so the view starts out with the current layers.
  Load();
}

EntryDefinition SoilLayersModel::Entry(int column) {
  EntryDefinition entry;
  // No numeric column takes a negative value; the two factors get no units.
  entry.min = 0;
  switch (column) {
    case kBottomColumn: entry.units = entry_units::kLength; break;
    case kMaxSideColumn:
    case kMaxEndColumn: entry.units = entry_units::kStress; break;
    default: break;
  }
  return entry;
}

int SoilLayersModel::Units() const { return context_->ProjectData().UnitSystem; }

void SoilLayersModel::Load() {
  beginResetModel();
  // Decided once per load; SoilTypeChoices reads this.
  silt_allowed_ = shell::SiltAllowed(context_->ProjectData());
  rows_ = context_->Tables().D().RowCount();
  // The first layer becomes current, or -1 when D is empty.
  current_ = rows_ > 0 ? 0 : -1;
  endResetModel();
}

// A flat table: no item has children.
int SoilLayersModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }

int SoilLayersModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kColumnCount; }

bool SoilLayersModel::IsLayer(int row) const {
  // The view knows rows_ rows; the table is read only where both agree.
  return row >= 0 && row < rows_ && row < context_->Tables().D().RowCount();
}

QVariant SoilLayersModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || !IsLayer(index.row())) return QVariant();
  const int row = index.row();
  const int column = index.column();
  if (role == Qt::DisplayRole) {
    // One-based, as in "Layer 1".
    if (column == kEditColumn) return dialog_texts::LayerLabel(row + 1);
    if (column == kTypeColumn) return dialog_texts::SoilTypeName(SoilType(row));
    const int table_column = TableColumn(column);
    if (table_column >= 0) return context_->Tables().D().Cells(table_column, row).Text();
  } else if (role == Qt::EditRole) {
    if (column == kTypeColumn) return SoilType(row);
    // Narrowed to double so that QVariant can hold it.
    if (TableColumn(column) >= 0) return static_cast<double>(Value(row, column));
  } else if (role == Qt::TextAlignmentRole && TableColumn(column) >= 0) {
    return QVariant(Qt::AlignRight | Qt::AlignVCenter);
  }
  return QVariant();
}

bool SoilLayersModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (role != Qt::EditRole || !index.isValid() || !IsLayer(index.row())) return false;
  const int row = index.row();
  if (index.column() == kTypeColumn) {
    bool ok = false;
    const int type = value.toInt(&ok);
    if (!ok || !SoilTypeChoices(row).contains(type)) return false;
    SetSoilType(row, type);
    return true;
  }
  if (TableColumn(index.column()) < 0) return false;
  long double number = 0;
  // Text goes through the expression evaluator, and an evaluation error refuses the edit; any
  // other variant must convert to a number.
  if (value.typeId() == QMetaType::QString) {
    try {
      number = EvaluateExpression(value.toString());
    } catch (const EAssignError&) {
      return false;
    }
  } else {
    bool ok = false;
    number = value.toDouble(&ok);
    if (!ok) return false;
  }
  return SetValue(row, index.column(), number);
}

QVariant SoilLayersModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= kColumnCount) {
    return QAbstractTableModel::headerData(section, orientation, role);
  }
  // Whether Units() is 2 picks the set used for the second header line.
  return dialog_texts::LayerHeadersFirstLine().at(section) + u'\n' +
         dialog_texts::LayerHeadersSecondLine(Units() == 2).at(section);
}

Qt::ItemFlags SoilLayersModel::flags(const QModelIndex& index) const {
  if (!index.isValid() || !IsLayer(index.row())) return Qt::NoItemFlags;
  Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  // The edit column holds a button and is never editable.
  if (index.column() != kEditColumn) flags |= Qt::ItemIsEditable;
  return flags;
}

QList<int> SoilLayersModel::SoilTypeChoices(int row) const {
  QList<int> choices = {kSand, kClay};
  // Silt stays in the list of a layer that already is silt, so the list can show that layer's type
  // even when silt is no longer allowed.
  if (silt_allowed_ || (IsLayer(row) && SoilType(row) == kSilt)) choices.append(kSilt);
  return choices;
}

int SoilLayersModel::SoilType(int row) const {
  // Gives 0 for a row that is not a layer.
  if (!IsLayer(row)) return 0;
  return context_->Tables().D().Cells(soil_column::kSoilType, row).Int();
}

void SoilLayersModel::SetSoilType(int row, int soil_type) {
  if (!IsLayer(row) || !SoilTypeChoices(row).contains(soil_type)) return;
  // The row is made current before the change, as with every write.
  SetCurrentLayer(row);
  ChangeSoilType(*context_, row, soil_type);
  emit dataChanged(index(row, kTypeColumn), index(row, kTypeColumn));
}

long double SoilLayersModel::Value(int row, int column) const {
  const int table_column = TableColumn(column);
  if (!IsLayer(row) || table_column < 0) return 0;
  return context_->Tables().D().Cells(table_column, row).Float();
}

bool SoilLayersModel::SetValue(int row, int column, long double value) {
  const int table_column = TableColumn(column);
  if (!IsLayer(row) || table_column < 0 || !std::isfinite(value)) return false;
  const EntryDefinition entry = Entry(column);
  // A value outside the column's range changes nothing.
  if (value < entry.min || value > entry.max) return false;
  SetCurrentLayer(row);
  const TData& cell = context_->Tables().D().Cells(table_column, row);
  // Writing an equal value changes nothing and signals nothing, so the document stays unmodified.
  if (cell.Float() != value) {
    cell.SetFloat(value);
    context_->SetModified(true);
    emit dataChanged(index(row, column), index(row, column));
  }
  return true;
}

void SoilLayersModel::SetCurrentLayer(int row) {
  if (IsLayer(row)) current_ = row;
}

bool SoilLayersModel::CanAdd() const { return rows_ < ProjectTables::kMaxLayers; }

// Inserting needs an existing layer to insert before.
bool SoilLayersModel::CanInsert() const { return rows_ > 0 && rows_ < ProjectTables::kMaxLayers; }

bool SoilLayersModel::CanDelete() const { return rows_ > 0; }

int SoilLayersModel::Add() {
  if (!CanAdd()) return -1;
  beginInsertRows(QModelIndex(), rows_, rows_);
  const bool added = AddLayer(*context_);
  // Read back from D rather than incremented, so rows_ matches the table whatever AddLayer did.
  rows_ = context_->Tables().D().RowCount();
  endInsertRows();
  if (!added) return -1;
  // The first layer added to an empty list becomes current.
  if (current_ < 0) current_ = 0;
  return rows_ - 1;
}

bool SoilLayersModel::Insert() {
  if (!CanInsert() || !IsLayer(current_)) return false;
  // The new row takes the current index, so current_ now names the new layer and the old one is at
  // current_ + 1.
  beginInsertRows(QModelIndex(), current_, current_);
  const bool inserted = InsertLayer(*context_, current_);
  rows_ = context_->Tables().D().RowCount();
  endInsertRows();
  return inserted;
}

QString SoilLayersModel::DeleteQuestion() const { return dialog_texts::ConfirmLayerDeletion(current_ + 1); }

bool SoilLayersModel::DeleteCurrent() {
  if (!CanDelete() || !IsLayer(current_)) return false;
  beginRemoveRows(QModelIndex(), current_, current_);
  const bool deleted = DeleteLayer(*context_, current_);
  rows_ = context_->Tables().D().RowCount();
  endRemoveRows();
  // The layer that moved up takes the deleted one's place. Deleting the last of five rows (index
  // 4) makes row 3 current, and deleting the only layer gives -1.
  current_ = std::min(current_, rows_ - 1);
  return deleted;
}

}  // namespace orvex::shell
