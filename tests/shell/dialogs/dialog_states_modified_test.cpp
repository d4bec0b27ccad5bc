// Opening and closing any dialog without an edit neither marks the project
// modified nor clears changes made elsewhere.
#include <functional>

#include "dialogs/circular_section_state.h"
#include "dialogs/computation_methods_state.h"
#include "dialogs/control_options_state.h"
#include "dialogs/cpt_data_state.h"
#include "dialogs/layer_data_state.h"
#include "dialogs/noncircular_section_state.h"
#include "dialogs/pile_material_state.h"
#include "dialogs/soil_layers_model.h"
#include "dialogs/title_state.h"
#include "dialogs/tz_print_state.h"
#include "document_test_support.h"

namespace orvex::shell {
namespace {

// Pairs a dialog's name with a way to open its state on a context and leave again without an edit;
// the name tags a failing expectation so it shows which dialog changed the flag.
struct Dialog {
  const char* name;
  std::function<void(DocumentContext&)> open_and_close;
};

// Builds the entry for any state made from the context alone, driven by Load and then Commit with
// nothing set in between, which is what opening and closing without an edit amounts to.
template <class State>
Dialog Plain(const char* name) {
  return {name, [](DocumentContext& context) {
            State state(context);
            state.Load();
            state.Commit();
          }};
}

TEST(DialogStates, OpeningAndClosingWithoutAnEditLeavesTheModifiedStateAlone) {
  const Dialog dialogs[] = {
      Plain<ComputationMethodsState>("computation methods"),
      Plain<PileMaterialState>("pile material"),
      Plain<CircularSectionState>("circular section"),
      Plain<NoncircularSectionState>("noncircular section"),
      Plain<TitleState>("title"),
      Plain<TzPrintState>("t-z print"),
      Plain<CptDataState>("CPT data"),
      {"control options",
       [](DocumentContext& context) {
         ControlOptionsState state(context);
         // This state's Load takes a string; the empty QString is passed.
         state.Load(QString());
         state.Commit();
       }},
      {"layer data",
       [](DocumentContext& context) {
         // Index 1 is the clay layer, the second of the two set below.
         LayerDataState state(context, 1);
         state.Load();
         state.Commit();
       }},
      {"soil layers", [](DocumentContext& context) { SoilLayersModel model(context); }},
  };
  for (const Dialog& dialog : dialogs) {
    // Each dialog runs from a clean project and from one already modified, so the test catches a
    // dialog that sets the flag as well as one that clears it.
    for (const bool modified_before : {false, true}) {
      // A fresh context for each case, so one dialog's writes cannot carry into the next.
      DocumentContext context;
      // Values every dialog would show as they are.
      TProgramData& data = context.ProjectData();
      data.CapacityMethods = {0, 1, 1, 0, 1, 0, 0, 1, 0, 0};
      data.LoadTransferMethod = 4;
      data.OuterDiameter = 24;
      data.InnerDiameter = 22;
      data.TotalLength = 60;
      data.ElasticModulus = 29e6L;
      data.PileType = 1;
      data.Designer = QStringLiteral("D");
      data.CptLineCount = 10;
      data.CptColumnCount = 2;
      test::SetLayers(context, {{kSand, 10, 0, 0, 1, 1, {110, 32, 0, 1, 20}, {112, 33, 0, 1, 22}},
                                {kClay, 30, 0, 0, 1, 1, {100, 800, 400}, {105, 900, 450}}});
      // Set after all the setup, so whatever the setters did to the flag, each case starts from
      // exactly modified_before.
      context.SetModified(modified_before);
      dialog.open_and_close(context);
      EXPECT_EQ(context.IsModified(), modified_before) << dialog.name;
    }
  }
}

}  // namespace
}  // namespace orvex::shell
