#pragma once

namespace orvex::shell {

class DocumentContext;
class TGridTable;
struct ProjectFields;

// A value of a layer's sub-table (row 0 the top of the layer, row 1 its
// bottom), whatever the column's kind: the blow counts are whole numbers,
// every other value is real. Storing a blow count rounds it to the nearest
// whole number and holds it in its column's range.
long double LayerValue(const TGridTable& layer_data, int column, int row);
void SetLayerValue(TGridTable& layer_data, int column, int row, long double value);

// Whether the project may hold silt layers: silt is only analysed by the
// USACE method, so it is offered only while USACE is the one capacity method
// selected.
bool SiltAllowed(const ProjectFields& fields);

// The edits of the soil layer list D that the input dialogs make. Each works
// on the context's tables and marks the document modified when it changes
// anything; rows are 0-based layer indexes.

// Gives layer `row` another soil type (1 sand, 2 clay, 3 silt). The layer's
// values at its top and bottom go into a new sub-table of that type; the
// values both types hold are carried over, in both rows:
//   any type to any type: effective unit weight, the user-specified unit skin
//     friction and unit end bearing;
//   sand to silt and silt to sand: friction angle, blow counts and Ko;
//   silt to clay and clay to silt: the undrained shear strength.
// Every other value of the new sub-table is its default. Choosing the type
// the layer already has changes nothing.
void ChangeSoilType(DocumentContext& context, int row, int soil_type);

// Turns every silt layer into a sand layer by ChangeSoilType, so that a
// project never keeps silt that no selected method can analyse. Returns the
// number of layers changed.
int ConvertSiltLayersToSand(DocumentContext& context);

// A new sand layer at the end of the list: bottom depth 0, no limits on side
// friction and end bearing, reduction factors 1. Nothing happens when the
// list already holds ProjectTables::kMaxLayers layers; false then.
bool AddLayer(DocumentContext& context);
// The same new layer in place of layer `row` (0 .. count), which moves one
// place down with all its values. False, and nothing changed, when the list
// is full or the row is out of range.
bool InsertLayer(DocumentContext& context, int row);
// Removes layer `row`; the layers below move one place up. False when the
// row is out of range.
bool DeleteLayer(DocumentContext& context, int row);

}  // namespace orvex::shell
