/*
 * Edits the soil layer table D and the per-layer sub-tables held by ProjectTables. LayerValue and
 * SetLayerValue read and write sub-table cells, so whole-number and real columns share one path.
 * ChangeSoilType uses CarriedColumns to pick the values that survive a type change, copies them
 * out of the old sub-table, stores the new type and writes them into the new sub-table.
 * ConvertSiltLayersToSand repeats this for each silt row. Row edits check bounds and the
 * kMaxLayers limit before touching the table, and each edit that changes something marks the
 * context modified.
 */
#include "document/layer_operations.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "components/grid_table.h"
#include "components/int_column.h"
#include "components/number_text.h"
#include "document/document_context.h"
#include "document/program_data.h"
#include "document/project_tables.h"

namespace orvex::shell {

namespace {

constexpr int kUsaceMethod = 2;
constexpr int kLocations = 2;  // sub-table row 0 the top of the layer, row 1 its bottom

// One value carried across a change of soil type: the sub-table column it
// is read from in the old type and written to in the new one.
struct CarriedColumn {
  int from;
  int to;
};

// The three shared columns come first for every pair; sand and clay exchange only those. Silt
// keeps its undrained shear in its own column, so the silt and clay pairs map between different
// columns.
std::vector<CarriedColumn> CarriedColumns(int from_type, int to_type) {
  std::vector<CarriedColumn> carried = {{layer_column::kUnitWeight, layer_column::kUnitWeight},
                                        {layer_column::kUserSkinFriction, layer_column::kUserSkinFriction},
                                        {layer_column::kUserEndBearing, layer_column::kUserEndBearing}};
  const auto is = [from_type, to_type](int from, int to) { return from_type == from && to_type == to; };
  if (is(kSilt, kSand) || is(kSand, kSilt)) {
    carried.push_back({layer_column::kFrictionAngle, layer_column::kFrictionAngle});
    carried.push_back({layer_column::kBlowCount, layer_column::kBlowCount});
    carried.push_back({layer_column::kKo, layer_column::kKo});
  } else if (is(kSilt, kClay)) {
    carried.push_back({layer_column::kSiltUndrainedShear, layer_column::kUndrainedShear});
  } else if (is(kClay, kSilt)) {
    carried.push_back({layer_column::kUndrainedShear, layer_column::kSiltUndrainedShear});
  }
  return carried;
}

}  // namespace

long double LayerValue(const TGridTable& layer_data, int column, int row) {
  const TData& cell = layer_data.Cells(column, row);
  // The class of the column object decides the cell kind, so callers need not know which columns
  // hold whole numbers.
  if (dynamic_cast<const TIntColumn*>(&cell.Column()) != nullptr) return cell.Int();
  return cell.Float();
}

void SetLayerValue(TGridTable& layer_data, int column, int row, long double value) {
  const TData& cell = layer_data.Cells(column, row);
  if (const auto* whole = dynamic_cast<const TIntColumn*>(&cell.Column())) {
    // Rounds half to even, then clamps: 2.5 stores 2, 3.5 stores 4, and a value beyond the
    // column's limits stores the limit, which also keeps the cast to int32 in range.
    const long double rounded = std::clamp<long double>(RoundHalfEven(value), whole->Minimum(), whole->Maximum());
    cell.SetInt(static_cast<std::int32_t>(rounded));
  } else {
    cell.SetFloat(value);
  }
}

bool SiltAllowed(const ProjectFields& fields) {
  int selected = 0;
  // CapacityMethods is indexed from 1 to kMethodCount. USACE alone gives true; USACE with FHWA, or
  // no method at all, gives false.
  for (int method = 1; method <= kMethodCount; ++method) selected += fields.CapacityMethods[method] != 0 ? 1 : 0;
  return selected == 1 && fields.CapacityMethods[kUsaceMethod] != 0;
}

void ChangeSoilType(DocumentContext& context, int row, int soil_type) {
  ProjectTables& tables = context.Tables();
  TGridTable& layers = tables.D();
  if (row < 0 || row >= layers.RowCount()) return;
  const int old_type = layers.Cells(soil_column::kSoilType, row).Int();
  // Choosing the same type returns before any edit, so the document is not marked modified.
  if (old_type == soil_type) return;

  // Read before the change: storing the type replaces the sub-table.
  const std::vector<CarriedColumn> carried = CarriedColumns(old_type, soil_type);
  // The top and bottom values are copied out by value, so nothing refers to the old sub-table once
  // the new type is stored.
  std::vector<std::array<long double, kLocations>> values;
  const TGridTable& old_data = tables.LayerData(row);
  for (const CarriedColumn& column : carried) {
    values.push_back({LayerValue(old_data, column.from, 0), LayerValue(old_data, column.from, 1)});
  }

  layers.Cells(soil_column::kSoilType, row).SetInt(soil_type);
  TGridTable& new_data = tables.LayerData(row);
  for (std::size_t i = 0; i < carried.size(); ++i) {
    for (int location = 0; location < kLocations; ++location) {
      SetLayerValue(new_data, carried[i].to, location, values[i][static_cast<std::size_t>(location)]);
    }
  }
  context.SetModified(true);
}

int ConvertSiltLayersToSand(DocumentContext& context) {
  TGridTable& layers = context.Tables().D();
  int converted = 0;
  for (int row = 0; row < layers.RowCount(); ++row) {
    // ChangeSoilType keeps the row count, so walking the rows by index visits each layer once.
    if (layers.Cells(soil_column::kSoilType, row).Int() == kSilt) {
      ChangeSoilType(context, row, kSand);
      ++converted;
    }
  }
  return converted;
}

bool AddLayer(DocumentContext& context) {
  TGridTable& layers = context.Tables().D();
  if (layers.RowCount() >= ProjectTables::kMaxLayers) return false;
  // A new row carries the column defaults: sand, bottom 0, no limits,
  // reduction factors 1.
  layers.AddRows();
  context.SetModified(true);
  return true;
}

bool InsertLayer(DocumentContext& context, int row) {
  TGridTable& layers = context.Tables().D();
  // A `row` equal to the count is accepted and puts the new layer last, the same as AddLayer.
  if (layers.RowCount() >= ProjectTables::kMaxLayers || row < 0 || row > layers.RowCount()) return false;
  layers.InsertRowsAt(row);
  context.SetModified(true);
  return true;
}

bool DeleteLayer(DocumentContext& context, int row) {
  TGridTable& layers = context.Tables().D();
  if (row < 0 || row >= layers.RowCount()) return false;
  layers.DeleteRowsAt(row);
  context.SetModified(true);
  return true;
}

}  // namespace orvex::shell
