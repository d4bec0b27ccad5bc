// The pile material and pile section dialogs on the screen.
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "components/data_edit.h"
#include "dialog_widget_support.h"
#include "dialogs/circular_section_dialog.h"
#include "dialogs/noncircular_section_dialog.h"
#include "dialogs/pile_material_dialog.h"
#include "dialogs/section_sketch_widget.h"
#include "scripted_prompts.h"

namespace orvex::shell::test {
namespace {

using State = PileMaterialState;

// Each test shows a fresh host. The prompts record any message shown, so a test can check that
// none was shown.
class PileDialogsWidget : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(ShowHost(host)); }

  ScriptedPrompts prompts;
  DialogTestHost host;
};

// Outer 24 and inner 23 make the pipe ring differ from the full circle. CapacityMethods[1] is set
// to 1, under which the taper entry is enabled for timber.
TEST_F(PileDialogsWidget, TheMaterialDialogFollowsTheCheckedPileType) {
  TProgramData& data = host.document.ProjectData();
  data.OuterDiameter = 24;
  data.InnerDiameter = 23;
  data.TipArea = 150;
  data.CapacityMethods[1] = 1;
  auto* dialog = static_cast<gui::PileMaterialDialog*>(host.manager.Open(gui::DialogKind::kPileMaterial));
  // 3.1416 x (24^2 - 23^2) / 4 = 36.9138 in2; the full 24 in circle 452.3904 in2.
  EXPECT_EQ(dialog->ComputedAreaEntry()->text(), "36.9138");
  EXPECT_FALSE(dialog->ComputedAreaEntry()->isEnabled());
  EXPECT_FALSE(dialog->TaperAngleEntry()->isEnabled());
  // Switching to timber recomputes the area as the whole 24 circle, and it enables both the taper
  // entry and its label.
  Click(dialog->PileTypeRadio(State::kTimber));
  EXPECT_EQ(dialog->ComputedAreaEntry()->text(), "452.3904");
  EXPECT_TRUE(dialog->TaperAngleEntry()->isEnabled());
  EXPECT_TRUE(dialog->TaperAngleEntry()->EditLabel()->isEnabled());
  // Precast concrete enables the round or square choice. Square concrete takes the tip area, 150,
  // as its computed area.
  Click(dialog->PileTypeRadio(State::kPrecastConcrete));
  EXPECT_TRUE(dialog->ConcreteSquareRadio()->isEnabled());
  Click(dialog->ConcreteSquareRadio());
  EXPECT_EQ(dialog->ComputedAreaEntry()->text(), "150");

  // In the default area mode neither the section area entry nor the data button is usable.
  // Non-constant area enables the button, which opens the sectional data table in the host.
  EXPECT_FALSE(dialog->SectionAreaEntry()->isEnabled());
  EXPECT_FALSE(dialog->DataButton()->isEnabled());
  Click(dialog->AreaModeRadio(State::kNonConstantArea));
  EXPECT_TRUE(dialog->DataButton()->isEnabled());
  Click(dialog->DataButton());
  ASSERT_EQ(host.tables.size(), 1u);
  EXPECT_EQ(host.tables[0], &host.document.Tables().Sectionaldata());
  // Constant area turns the two the other way round: the entry is enabled and the button is not.
  Click(dialog->AreaModeRadio(State::kConstantArea));
  EXPECT_TRUE(dialog->SectionAreaEntry()->isEnabled());
  EXPECT_FALSE(dialog->DataButton()->isEnabled());
  Enter(dialog->SectionAreaEntry(), QStringLiteral("140"));
  Enter(dialog->ModulusEntry(), QStringLiteral("4.2e6"));
  CloseWindow(dialog);
  // Square precast concrete is stored as a noncircular section, and the typed area and modulus are
  // stored as entered.
  EXPECT_EQ(data.PileType, State::kPrecastConcrete);
  EXPECT_FALSE(data.Circular);
  EXPECT_EQ(data.AreaMode, State::kConstantArea);
  EXPECT_EQ(data.SectionArea, 140);
  EXPECT_EQ(data.ElasticModulus, 4.2e6L);
  EXPECT_TRUE(prompts.shown.isEmpty());
}

// The same host serves both pile types, so CloseAll closes the dialog before the next type is set.
// For timber the plug group is hidden, and the stored inner diameter 20 and end section length 4
// are shown as disabled zeros.
TEST_F(PileDialogsWidget, TheCircularDialogShowsThePipeOnlyPartsForASteelPipe) {
  for (const int pile_type : {State::kSteelPipe, State::kTimber}) {
    TProgramData& data = host.document.ProjectData();
    data.PileType = pile_type;
    data.InnerDiameter = 20;
    data.EndSectionLength = 4;
    auto* dialog = static_cast<gui::CircularSectionDialog*>(host.manager.Open(gui::DialogKind::kCircularSection));
    const bool pipe = pile_type == State::kSteelPipe;
    EXPECT_EQ(dialog->PlugGroup()->isVisible(), pipe);
    EXPECT_EQ(dialog->Entry(CircularSectionState::kInnerDiameter)->isEnabled(), pipe);
    EXPECT_EQ(dialog->Entry(CircularSectionState::kInnerDiameter)->text(), pipe ? "20" : "0");
    EXPECT_EQ(dialog->Entry(CircularSectionState::kEndSectionLength)->text(), pipe ? "4" : "0");
    host.manager.CloseAll();
  }
}

// Each labelled dimension of a sketch is clicked at its label position, mapped to widget
// coordinates. It must move focus to the entry whose index is stored in the dimension.
TEST_F(PileDialogsWidget, AClickOnADimensionOfTheSketchFocusesItsEntry) {
  auto* circular = static_cast<gui::CircularSectionDialog*>(host.manager.Open(gui::DialogKind::kCircularSection));
  const SectionSketch circular_sketch = SectionSketch::Circular();
  for (const SketchDimension& dimension : circular_sketch.Dimensions()) {
    QTest::mouseClick(circular->Sketch(), Qt::LeftButton, Qt::NoModifier,
                      circular->Sketch()->ToWidget(dimension.label_position).toPoint());
    EXPECT_TRUE(circular->Entry(static_cast<CircularSectionState::Dimension>(dimension.entry))->hasFocus())
        << dimension.label.toStdString();
  }
  // Edits in the circular dialog mark the project.
  host.document.SetModified(false);
  Enter(circular->Entry(CircularSectionState::kOuterDiameter), QStringLiteral("30"));
  CloseWindow(circular);
  EXPECT_EQ(host.document.ProjectData().OuterDiameter, 30);
  EXPECT_TRUE(host.document.IsModified());

  // The project is made noncircular first, and the noncircular sketch is then checked the same
  // way.
  host.document.ProjectData().Circular = false;
  auto* noncircular =
      static_cast<gui::NoncircularSectionDialog*>(host.manager.Open(gui::DialogKind::kNoncircularSection));
  const SectionSketch noncircular_sketch = SectionSketch::Noncircular();
  for (const SketchDimension& dimension : noncircular_sketch.Dimensions()) {
    QTest::mouseClick(noncircular->Sketch(), Qt::LeftButton, Qt::NoModifier,
                      noncircular->Sketch()->ToWidget(dimension.label_position).toPoint());
    EXPECT_TRUE(noncircular->Entry(static_cast<NoncircularSectionState::Dimension>(dimension.entry))->hasFocus())
        << dimension.label.toStdString();
  }
}

}  // namespace
}  // namespace orvex::shell::test
