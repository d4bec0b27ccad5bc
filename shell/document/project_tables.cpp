/*
 * Builds the fixed set of grid tables a project edits: two-row templates for sand, clay and silt
 * layers, the soil layer table D, the t-z depth table and the cross-section table, all created
 * against one registry_. D has a table column that is given the templates' identifiers, and each
 * layer's own sub-table is reached through that column by LayerData. Whole-project operations
 * (units, row resets, changed state, closing forms) loop over All(), so the templates follow the
 * document as well as the visible tables.
 */
#include "document/project_tables.h"

#include <algorithm>

#include "components/enum_column.h"
#include "components/float_column.h"
#include "components/grid_error.h"
#include "components/int_column.h"
#include "components/table_column.h"
#include "document/messages.h"

namespace orvex::shell {

namespace {

// Identifiers of the tables; the layer table finds its templates by theirs.
constexpr int kSandIdentifier = 1;
// The layer data column of D is given these three identifiers, so they must match the ones set on
// the templates below.
constexpr int kClayIdentifier = 2;
constexpr int kSiltIdentifier = 19;
constexpr int kSoilLayersIdentifier = 10;
constexpr int kTzDepthIdentifier = 0;
constexpr int kSectionIdentifier = 46;

// Unit codes of the table values.
const QString kDepthUnits = QStringLiteral("L2");             // ft / m
const QString kStressUnits = QStringLiteral("F/L2^2");        // lb/ft2 / kN/m2
const QString kUnitWeightUnits = QStringLiteral("F/L2^3");    // lb/ft3 / kN/m3
const QString kSectionAreaUnits = QStringLiteral("L^2");      // in2 / m2

// Returns the new column so that a caller can set further properties, such as the default factor
// of 1.0 for D's reduction columns.
TFloatColumn& AddFloat(TGridTable& table, const QStringList& headers, const QString& units = QString()) {
  auto& column = table.AddColumn<TFloatColumn>();
  column.SetHeaders(headers);
  column.SetUnitsString(units);
  return column;
}

// An integer column limited to 0 through 100, which is why the file reads blow counts as whole
// numbers.
void AddBlowCount(TGridTable& table) {
  auto& column = table.AddColumn<TIntColumn>();
  column.SetHeaders(messages::BlowCountHeaders());
  column.SetMinimum(0);
  column.SetMaximum(100);
}

// The two-row table of one layer's values at its top and bottom.
void DefineLayerTemplate(TGridTable& table, const QString& caption, int identifier) {
  table.SetCaption(caption);
  table.SetIdentifier(identifier);
  table.SetMinRows(2);
  table.SetMaxRows(2);
  table.SetTopLeft(messages::LayerDataTopLeft());
  AddFloat(table, messages::UnitWeightHeaders(), kUnitWeightUnits);
}

// Appended last by every template, so the user values sit at layer_column 6 and 7 for all three
// soil types.
void AddUserColumns(TGridTable& table) {
  AddFloat(table, messages::UserSkinFrictionHeaders(), kStressUnits);
  AddFloat(table, messages::UserEndBearingHeaders(), kStressUnits);
}

}  // namespace

// registry_ is declared before the tables, so it is constructed before it is handed to them.
ProjectTables::ProjectTables()
    : sand_(registry_), clay_(registry_), silt_(registry_), soil_layers_(registry_), tz_depths_(registry_),
      sections_(registry_) {
  // Column order follows layer_column.
  DefineLayerTemplate(sand_, messages::SandLayerCaption(), kSandIdentifier);
  AddFloat(sand_, messages::FrictionAngleHeaders());
  AddBlowCount(sand_);
  AddFloat(sand_, messages::KoHeaders());
  AddFloat(sand_, messages::NqHeaders());
  AddFloat(sand_, messages::QcHeaders(), kStressUnits);
  AddUserColumns(sand_);
  sand_.SetComments(messages::SandNotes());

  DefineLayerTemplate(clay_, messages::ClayLayerCaption(), kClayIdentifier);
  AddFloat(clay_, messages::UndrainedShearHeaders(), kStressUnits);
  AddFloat(clay_, messages::RemoldedShearHeaders(), kStressUnits);
  AddFloat(clay_, messages::PlasticityHeaders());
  AddFloat(clay_, messages::YieldStressRatioHeaders());
  AddFloat(clay_, messages::QcHeaders(), kStressUnits);
  AddUserColumns(clay_);
  clay_.SetComments(messages::ClayNotes());

  DefineLayerTemplate(silt_, messages::SiltLayerCaption(), kSiltIdentifier);
  AddFloat(silt_, messages::FrictionAngleHeaders());
  AddBlowCount(silt_);
  AddFloat(silt_, messages::KoHeaders());
  AddFloat(silt_, messages::UndrainedShearHeaders(), kStressUnits);
  // Fills position 5 so that the silt user columns land on 6 and 7, the same as for sand and clay.
  AddFloat(silt_, messages::DummyHeaders());
  AddUserColumns(silt_);

  // Column order follows soil_column.
  soil_layers_.SetCaption(messages::SoilPropertiesCaption());
  soil_layers_.SetIdentifier(kSoilLayersIdentifier);
  soil_layers_.SetMinRows(1);
  soil_layers_.SetMaxRows(kMaxLayers);
  soil_layers_.SetTopLeft(messages::LayerTopLeft());
  auto& type = soil_layers_.AddColumn<TEnumColumn>();
  type.SetHeaders(messages::SoilTypeHeaders());
  type.SetItems(messages::SoilTypeItems());
  AddFloat(soil_layers_, messages::BottomDepthHeaders(), kDepthUnits);
  auto& layer_data = soil_layers_.AddColumn<TTableColumn>();
  layer_data.SetHeaders(messages::LayerDataHeaders());
  layer_data.SetTemplateIdentifiers({kSandIdentifier, kClayIdentifier, kSiltIdentifier});
  AddFloat(soil_layers_, messages::MaxSideFrictionHeaders(), kStressUnits);
  AddFloat(soil_layers_, messages::MaxEndBearingHeaders(), kStressUnits);
  // The default of 1.0 matches LayerRecord's defaults for the side and end factors.
  AddFloat(soil_layers_, messages::SideFactorHeaders()).SetDefault(1.0L);
  AddFloat(soil_layers_, messages::EndFactorHeaders()).SetDefault(1.0L);
  soil_layers_.SetComments(messages::SoilPropertiesNotes());

  tz_depths_.SetCaption(messages::TzDepthCaption());
  tz_depths_.SetIdentifier(kTzDepthIdentifier);
  tz_depths_.SetMinRows(1);
  // The project file may hold no more depths than the engine reads.
  tz_depths_.SetMaxRows(kMaxTzDepths);
  AddFloat(tz_depths_, messages::TzDepthHeaders(), kDepthUnits);

  sections_.SetCaption(messages::SectionCaption());
  sections_.SetIdentifier(kSectionIdentifier);
  sections_.SetMinRows(kMinSectionRows);
  sections_.SetMaxRows(kMaxSectionRows);
  AddFloat(sections_, messages::SectionDistanceHeaders(), kDepthUnits);
  AddFloat(sections_, messages::SectionAreaHeaders(), kSectionAreaUnits);

  // Gives each table its minimum rows so that a new project starts with rows that carry the column
  // defaults.
  ResetRows();
}

TGridTable& ProjectTables::LayerData(int row) {
  // Throws GridError, numbering the layer from 1, when the row has no sub-table.
  TGridTable* table = soil_layers_.Cells(soil_column::kLayerData, row).Table();
  // Every soil type has a template, so every layer has its sub-table.
  if (table == nullptr) throw GridError(QStringLiteral("Layer %1 has no layer data").arg(row + 1));
  return *table;
}

std::array<TGridTable*, 6> ProjectTables::All() {
  return {&soil_layers_, &sand_, &clay_, &silt_, &tz_depths_, &sections_};
}

std::array<const TGridTable*, 6> ProjectTables::All() const {
  return {&soil_layers_, &sand_, &clay_, &silt_, &tz_depths_, &sections_};
}

void ProjectTables::SetUnits(int units) {
  for (TGridTable* table : All()) table->SetUnits(units);
}

void ProjectTables::ResetRows() {
  for (TGridTable* table : All()) {
    // Emptying first means that every row up to the minimum is created again with defaults.
    table->SetRowCount(0);
    table->SetRowCount(table->MinRows());
  }
}

void ProjectTables::EnsureMinimumRows() {
  for (TGridTable* table : All()) {
    if (table->RowCount() < table->MinRows()) table->SetRowCount(table->MinRows());
  }
}

bool ProjectTables::GetChanged() const {
  const auto tables = All();
  return std::any_of(tables.begin(), tables.end(), [](const TGridTable* table) { return table->GetChanged(); });
}

void ProjectTables::ResetChanged() {
  for (TGridTable* table : All()) table->ResetChanged();
}

void ProjectTables::VisibleOffshoreColumns(int load_transfer_method) {
  // Code 5 is the user-specified load-transfer method.
  const bool user_values = load_transfer_method == 5;
  const auto show = [user_values](TGridTable& table) {
    table.Columns(layer_column::kUserSkinFriction).SetVisible(user_values);
    table.Columns(layer_column::kUserEndBearing).SetVisible(user_values);
  };
  show(sand_);
  show(clay_);
  show(silt_);
  // Each layer's sub-table is handled on its own as well as the templates, so its columns are
  // shown or hidden too; a layer without a sub-table makes LayerData throw.
  for (int row = 0; row < soil_layers_.RowCount(); ++row) show(LayerData(row));
}

void ProjectTables::CloseForms() {
  for (TGridTable* table : All()) table->CloseForm();
}

}  // namespace orvex::shell
