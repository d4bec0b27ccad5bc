/*
 * Drives the legend, active-curve, graph-caption and save-attributes dialogs of a plot window
 * through their widgets. It then checks what reaches the plot, the window's legend state and its
 * Plot menu. The fixture shows the skin plot of the example results in a visible MDI area.
 * OnNextDialog registers a callback that runs on the next dialog of the given type the form opens,
 * so each test scripts the dialog before calling the form command. ScriptedPrompts collects the
 * texts of the messages raised into shown.
 */
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include "plot/active_curves_dialog.h"
#include "components/data_edit.h"
#include "plot/graph_caption_dialog.h"
#include "plot/graph_plot.h"
#include "plot/legend_dialog.h"
#include "plot/plot_form.h"
#include "plot/plot_legend_list.h"
#include "plot/plot_renderer.h"
#include "plot/plot_windows.h"
#include "plot/save_attributes_dialog.h"
#include "plot_widget_support.h"
#include "qt_printers.h"

namespace orvex::shell::gui {
namespace {

using test::ExampleResults;
using test::OnNextDialog;

// Finds a button by its exact text, & accelerator included; if none matches, it records a test
// failure and returns null.
QPushButton* Button(QWidget& dialog, const QString& text) {
  for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
    if (button->text() == text) return button;
  }
  ADD_FAILURE() << "no button " << text.toStdString();
  return nullptr;
}

// Clears the edit, then sends real keystrokes and Return, so the dialog's own handlers for typing
// and Return run.
void Type(QLineEdit* edit, const QString& text) {
  edit->selectAll();
  edit->del();
  QTest::keyClicks(edit, text);
  QTest::keyClick(edit, Qt::Key_Return);
}

// Emitting aboutToShow lets the menu rebuild its items. Every separator restarts the list, so only
// the curve items after the last separator remain.
QStringList MenuCurveTexts(QMenu* menu) {
  emit menu->aboutToShow();
  QStringList texts;
  for (QAction* action : menu->actions()) {
    if (action->isSeparator()) {
      texts.clear();
    } else {
      texts << action->text();
    }
  }
  return texts;
}

class PlotDialogsTest : public testing::Test {
 protected:
  PlotDialogsTest() {
    area.resize(1000, 700);
    area.show();
    // ShowPlot returns null for a plot without a view; the tests below need the skin plot to get a
    // window.
    form = ShowPlot(plot(), area);
    EXPECT_NE(form, nullptr);
  }
  TGraphPlot& plot() { return results.Plots().pltSkin(); }

  ExampleResults results;
  QMdiArea area;
  ScriptedPrompts prompts;
  TPlotForm* form = nullptr;
};

TEST_F(PlotDialogsTest, LegendNameChangedThroughTheDialog) {
  const QString first = plot().LineTitle(plot().Lines(1, 0));
  OnNextDialog<TDlgLegend>([&](TDlgLegend& dialog) {
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Legend"));
    // The first title is selected and shown in the first curve colour.
    EXPECT_EQ(dialog.Edit()->text(), first);
    // The edit's text colour follows the selected row's curve colour, given by CurveQColor for
    // that index.
    EXPECT_EQ(dialog.Edit()->palette().color(QPalette::Text), CurveQColor(0));
    dialog.List()->setCurrentRow(1);
    EXPECT_EQ(dialog.Edit()->palette().color(QPalette::Text), CurveQColor(1));
    const QString second = dialog.Edit()->text();
    // An empty name plus Return raises the message and puts the row's previous text back.
    Type(dialog.Edit(), QString());
    EXPECT_EQ(prompts.shown, QStringList{QStringLiteral("The line must have a name!")});
    EXPECT_EQ(dialog.Edit()->text(), second);
    Type(dialog.Edit(), QStringLiteral("My curve"));
    // The list row takes the new text on Return, before OK is pressed.
    EXPECT_EQ(dialog.List()->item(1)->text(), QStringLiteral("My curve"));
    Button(dialog, QStringLiteral("&OK"))->click();
  });
  form->EditLegend();
  EXPECT_EQ(plot().Lines(1, 1).Name(), QStringLiteral("My curve"));
  // After OK the name reaches the plot, the legend state rows and the Plot menu item.
  EXPECT_EQ(form->State().RowText(1), QStringLiteral("My curve"));
  EXPECT_EQ(MenuCurveTexts(form->PlotMenu())[1], QStringLiteral("My curve"));
  EXPECT_EQ(plot().LineTitle(plot().Lines(1, 0)), first);
}

TEST_F(PlotDialogsTest, CancelledLegendDialogChangesNothing) {
  const QString second = plot().LineTitle(plot().Lines(1, 1));
  OnNextDialog<TDlgLegend>([&](TDlgLegend& dialog) {
    dialog.List()->setCurrentRow(1);
    Type(dialog.Edit(), QStringLiteral("Not kept"));
    Button(dialog, QStringLiteral("&Cancel"))->click();
  });
  form->EditLegend();
  EXPECT_EQ(plot().LineTitle(plot().Lines(1, 1)), second);
  // Cancel keeps the typed text out of both the plot and the legend rows.
  EXPECT_EQ(form->State().RowText(1), second);
}

TEST_F(PlotDialogsTest, ActiveCurvesEmptyAndRefillTheLegendAndMenu) {
  const int curves = plot().LineCount(1);
  OnNextDialog<TDlgActiveCurves>([&](TDlgActiveCurves& dialog) {
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Active Curves"));
    EXPECT_EQ(dialog.List()->item(0)->text(),
              QStringLiteral(" yes :    ") + plot().LineTitle(plot().Lines(1, 0)));
    dialog.DeactivateAllButton()->click();
    // Deactivating all curves turns every row's state column to no.
    EXPECT_EQ(dialog.List()->item(0)->text().left(7), QStringLiteral(" no  : "));
    Button(dialog, QStringLiteral("&OK"))->click();
  });
  form->ChooseActiveCurves();
  // With no active curve, the legend has no rows and shrinks to its frame plus a few pixels, and
  // the menu has no curve items.
  EXPECT_EQ(form->State().RowCount(), 0);
  EXPECT_TRUE(MenuCurveTexts(form->PlotMenu()).isEmpty());
  EXPECT_LE(form->Legend()->height(), 3 + 2 * form->Legend()->frameWidth());

  OnNextDialog<TDlgActiveCurves>([&](TDlgActiveCurves& dialog) {
    dialog.ActivateAllButton()->click();
    // Rows 0 and 2 selected: both flip.
    dialog.List()->item(0)->setSelected(true);
    dialog.List()->item(2)->setSelected(true);
    dialog.ToggleSelectedButton()->click();
    // A double-click flips row 2 back.
    const QRect row = dialog.List()->visualItemRect(dialog.List()->item(2));
    test::DoubleClick(dialog.List()->viewport(), row.center());
    Button(dialog, QStringLiteral("&OK"))->click();
  });
  form->ChooseActiveCurves();
  // Flipping rows 0 and 2 off, then row 2 back on, leaves every curve except 0 active, so legend
  // rows now map to curves 1 and 2.
  ASSERT_EQ(form->State().RowCount(), curves - 1);
  EXPECT_EQ(form->State().RowCurve(0), 1);
  EXPECT_EQ(form->State().RowCurve(1), 2);
  EXPECT_FALSE(plot().Lines(1, 0).Available());
  EXPECT_EQ(MenuCurveTexts(form->PlotMenu()).size(), curves - 1);
}

// However the title dialog is closed, its text and position are taken.
TEST_F(PlotDialogsTest, GraphTitle) {
  // The plot's bottom edge without a title, to compare against after each edit.
  const int plot_bottom = form->CurrentLayout().plot.bottom;
  OnNextDialog<TDlgGraphCaption>([&](TDlgGraphCaption& dialog) {
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Graph Caption"));
    dialog.Edit()->setText(QStringLiteral("Pile P-1"));
    dialog.BottomButton()->setChecked(true);
    dialog.reject();
  });
  form->EditTitle();
  EXPECT_EQ(plot().Title(), QStringLiteral("Pile P-1"));
  EXPECT_FALSE(plot().TitleAtTop());
  EXPECT_LT(form->CurrentLayout().plot.bottom, plot_bottom);  // room for the title

  OnNextDialog<TDlgGraphCaption>([&](TDlgGraphCaption& dialog) {
    EXPECT_EQ(dialog.Edit()->text(), QStringLiteral("Pile P-1"));
    EXPECT_FALSE(dialog.AtTop());
    dialog.Edit()->clear();
    Button(dialog, QStringLiteral("&OK"))->click();
  });
  form->EditTitle();
  EXPECT_TRUE(plot().Title().isEmpty());
  // Clearing the title gives the plot back its full height.
  EXPECT_EQ(form->CurrentLayout().plot.bottom, plot_bottom);
}

TEST_F(PlotDialogsTest, SaveAttributesCheckTheirEntries) {
  // Built directly rather than through OnNextDialog, so Confirm can be called and its effects
  // checked while the dialog stays open.
  TDlgSaveAttributes dialog(form);
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Save Attributes"));
  // The entries start at height 4, width 6 and 72 pixels per inch.
  EXPECT_EQ(dialog.HeightEntry()->text(), QStringLiteral("4"));
  EXPECT_EQ(dialog.WidthEntry()->text(), QStringLiteral("6"));
  EXPECT_EQ(dialog.PixelsPerInchEntry()->text(), QStringLiteral("72"));
  dialog.HeightEntry()->setText(QStringLiteral("1"));
  dialog.Confirm();
  EXPECT_EQ(prompts.shown, QStringList{QStringLiteral("Entry must be greater than or equal to 2")});
  // A height below the minimum of 2 is reported and replaced with 2, and the dialog stays open.
  EXPECT_EQ(dialog.HeightEntry()->text(), QStringLiteral("2"));
  EXPECT_EQ(dialog.result(), 0);  // still open
  dialog.PixelsPerInchEntry()->setText(QStringLiteral("72.5"));
  dialog.Confirm();
  EXPECT_EQ(prompts.shown.last(), QStringLiteral("Entry must be an integer."));
  // The entries accept arithmetic: 50*2 gives 100 pixels per inch and 3+0.5 gives a width of 3.5.
  dialog.PixelsPerInchEntry()->setText(QStringLiteral("50*2"));
  dialog.WidthEntry()->setText(QStringLiteral("3+0.5"));
  dialog.Confirm();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  // The bitmap size is inches times pixels per inch: a width of 3.5 × 100 = 350 and a height of 2
  // × 100 = 200.
  EXPECT_EQ(dialog.Settings().size, (BitmapSize{350, 200}));
  EXPECT_EQ(dialog.Settings().pixels_per_inch, 100);
  // The colour depth was never changed, so it is still Colours16.
  EXPECT_EQ(dialog.Settings().depth, ColourDepth::Colours16);
}

}  // namespace
}  // namespace orvex::shell::gui
