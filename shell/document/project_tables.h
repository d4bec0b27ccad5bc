#pragma once

#include <array>

#include "common/engine_contract.h"
#include "components/grid_registry.h"
#include "components/grid_table.h"

namespace orvex::shell {

// Soil type codes of the layer table's first column (and of the project
// file).
inline constexpr int kSand = 1;
inline constexpr int kClay = 2;
inline constexpr int kSilt = 3;

// Columns of the soil layer table D, one row per layer.
namespace soil_column {
inline constexpr int kSoilType = 0;
inline constexpr int kBottomDepth = 1;      // ft / m
inline constexpr int kLayerData = 2;        // the layer's two-row sub-table
inline constexpr int kMaxSideFriction = 3;  // lb/ft2 / kPa; 0 for no limit
inline constexpr int kMaxEndBearing = 4;    // lb/ft2 / kPa; 0 for no limit
inline constexpr int kSideFactor = 5;       // reduction factor on side friction
inline constexpr int kEndFactor = 6;        // reduction factor on end bearing
}  // namespace soil_column

// Columns of a layer's sub-table (row 0 the top of the layer, row 1 its
// bottom). Column 0 and columns 6 and 7 mean the same for every soil type;
// the others depend on it.
namespace layer_column {
inline constexpr int kUnitWeight = 0;  // effective unit weight, lb/ft3 / kN/m3
// Sand and silt.
inline constexpr int kFrictionAngle = 1;  // degrees
inline constexpr int kBlowCount = 2;      // SPT blow count, whole number 0..100
inline constexpr int kKo = 3;
// Sand.
inline constexpr int kNq = 4;
// Clay.
inline constexpr int kUndrainedShear = 1;   // lb/ft2 / kPa
inline constexpr int kRemoldedShear = 2;    // lb/ft2 / kPa
inline constexpr int kPlasticityIndex = 3;  // %
inline constexpr int kYieldStressRatio = 4;
// Silt.
inline constexpr int kSiltUndrainedShear = 4;  // lb/ft2 / kPa
// Sand and clay (column 5 of a silt layer is not used).
inline constexpr int kQc = 5;  // cone resistance from CPT, lb/ft2 / kPa
inline constexpr int kUserSkinFriction = 6;
inline constexpr int kUserEndBearing = 7;
inline constexpr int kCount = 8;
}  // namespace layer_column

// The grid tables of a project, owned by the main window for the whole run:
// the soil layers D with the templates of their sand, clay and silt
// sub-tables, the depths of the printed t-z curves and the cross-section
// area table. A new or loaded project empties and refills them; they are
// never recreated, so that windows showing them stay attached.
class ProjectTables {
 public:
  static constexpr int kMaxLayers = orvex::kMaxSoilPoints / 2;  // two soil points a layer
  static constexpr int kMaxTzDepths = orvex::kMaxTzDepths;
  static constexpr int kMinSectionRows = 2;
  static constexpr int kMaxSectionRows = orvex::kMaxAreaRows;

  ProjectTables();
  ProjectTables(const ProjectTables&) = delete;
  ProjectTables& operator=(const ProjectTables&) = delete;

  GridRegistry& Registry() { return registry_; }

  TGridTable& D() { return soil_layers_; }
  TGridTable& tblDataSand() { return sand_; }
  TGridTable& tblDataClay() { return clay_; }
  TGridTable& tblDataSilt() { return silt_; }
  TGridTable& TblTZDepth() { return tz_depths_; }
  TGridTable& Sectionaldata() { return sections_; }
  // The sub-table of layer `row` of D.
  TGridTable& LayerData(int row);
  // Every table above (templates included): the tables whose units, rows
  // and changed state follow the document.
  std::array<TGridTable*, 6> All();
  std::array<const TGridTable*, 6> All() const;

  // Brings every table to a unit system, converting their values.
  void SetUnits(int units);
  // Every table emptied and given its minimum number of rows, so that every
  // row carries the column defaults.
  void ResetRows();
  // Every table with fewer rows than its minimum gets its minimum.
  void EnsureMinimumRows();
  bool GetChanged() const;
  void ResetChanged();
  // The user-specified unit skin friction and end bearing are shown only
  // while they are used: when the load-transfer method is 5.
  void VisibleOffshoreColumns(int load_transfer_method);
  // Closes the editing windows of every table and sub-table.
  void CloseForms();

 private:
  GridRegistry registry_;  // first: outlives every table below
  TGridTable sand_;
  TGridTable clay_;
  TGridTable silt_;
  TGridTable soil_layers_;
  TGridTable tz_depths_;
  TGridTable sections_;
};

}  // namespace orvex::shell
