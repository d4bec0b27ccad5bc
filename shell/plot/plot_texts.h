#pragma once

#include <QString>

namespace orvex::shell::plot_texts {

// Every text the plot window and its dialogs show, in one place, as the
// user sees it. Messages break lines with a carriage return; the boxes
// show them through DisplayText.

// ---- Messages --------------------------------------------------------------

inline QString NotEnoughMemory() { return QStringLiteral("There is not enough memory to complete this task."); }
inline QString LineMustHaveName() { return QStringLiteral("The line must have a name!"); }
// An operation on the printer or a file failed: its name and the cause.
inline QString ErrorIn(const QString& operation, const QString& cause) {
  return QStringLiteral("Error in %1\r%2").arg(operation, cause);
}
// The operation names of ErrorIn.
inline QString PageSetupOperation() { return QStringLiteral("Page Setup"); }
inline QString PrintOperation() { return QStringLiteral("Print"); }
inline QString SaveOperation() { return QStringLiteral("Save To Disk"); }
inline QString PrinterNotReady() { return QStringLiteral("The printer settings cannot be read."); }
inline QString PrintJobNotStarted() { return QStringLiteral("The print job could not be started."); }

// The caption of a plot window until the pointer first moves over it.
inline QString NewWindowCaption() { return QStringLiteral("PlotForm"); }

// ---- Plot menu -------------------------------------------------------------

inline QString PlotMenu() { return QStringLiteral("&Plot"); }
inline QString ShowLegend() { return QStringLiteral("Show &Legend"); }
inline QString ShowSoilLayer() { return QStringLiteral("Show &Soil Layer"); }
inline QString ShowWallGeometry() { return QStringLiteral("Show &Wall Geometry"); }
inline QString ShowMarkers() { return QStringLiteral("Show &Markers"); }
inline QString FontSize() { return QStringLiteral("&Font Size"); }
inline QString LineWidth() { return QStringLiteral("&Line Width"); }
inline QString GraphTitle() { return QStringLiteral("&Graph Title"); }
inline QString EditLegend() { return QStringLiteral("&Edit Legend"); }
inline QString ActiveCurves() { return QStringLiteral("&Active Curves"); }
inline QString Print() { return QStringLiteral("&Print..."); }
inline QString PageSetup() { return QStringLiteral("P&age Setup"); }
inline QString SaveToDisk() { return QStringLiteral("&Save To Disk..."); }

// The file types "Save To Disk" writes; the extension chosen decides.
inline QString SaveFilter() {
  return QStringLiteral(
      "Bitmap files (*.bmp);;PNG images (*.png);;SVG drawings (*.svg);;PDF documents (*.pdf);;All files (*)");
}
inline QString SaveDialogTitle() { return QStringLiteral("Save To Disk"); }
// The extension ".bmp" (or the chosen filter's) was added to the name typed
// and a file of that name exists.
inline QString ReplaceFile(const QString& path) {
  return QStringLiteral("%1 already exists.\rDo you want to replace it?").arg(path);
}

// ---- Dialogs ---------------------------------------------------------------

inline QString Ok() { return QStringLiteral("&OK"); }
inline QString Cancel() { return QStringLiteral("&Cancel"); }

inline QString LegendCaption() { return QStringLiteral("Legend"); }
inline QString SelectLineToModify() { return QStringLiteral("Select line to modify:"); }
inline QString TypeNewLegend() { return QStringLiteral("Type new legend below:"); }

inline QString ActiveCurvesCaption() { return QStringLiteral("Active Curves"); }
inline QString SelectCurveToActivate() { return QStringLiteral("Select Curve to Active/Desactive"); }
inline QString CurveHeading() { return QStringLiteral("Curve"); }
inline QString ActiveHeading() { return QStringLiteral("Active :"); }
inline QString ToggleSelected() { return QStringLiteral("Activate/Deactivate Selected"); }
inline QString ActivateAll() { return QStringLiteral("Activate All"); }
inline QString DeactivateAll() { return QStringLiteral("Deactivate All"); }
// The states of a curve in the active-curves list (two blanks after "no").
inline QString Active() { return QStringLiteral(" yes : "); }
inline QString Inactive() { return QStringLiteral(" no  : "); }
// Between a curve's state and its title in a row of that list.
inline QString StateSeparator() { return QStringLiteral("   "); }

inline QString GraphCaption() { return QStringLiteral("Graph Caption"); }
inline QString EnterGraphCaption() { return QStringLiteral("Enter Graph Caption"); }
inline QString CaptionLocation() { return QStringLiteral("Caption Location"); }
inline QString Top() { return QStringLiteral("Top"); }
inline QString Bottom() { return QStringLiteral("Bottom"); }

inline QString SaveAttributesCaption() { return QStringLiteral("Save Attributes"); }
inline QString Height() { return QStringLiteral("&Height"); }
inline QString Width() { return QStringLiteral("&Width"); }
inline QString PixelsPerInch() { return QStringLiteral("&Pixels Per Inch"); }
inline QString Inches() { return QStringLiteral("in"); }
inline QString Colors() { return QStringLiteral("Colors"); }
inline QString BlackAndWhite() { return QStringLiteral("Black and White"); }
inline QString Colours16() { return QStringLiteral("16 Colors"); }
inline QString Colours256() { return QStringLiteral("256 Colors"); }
inline QString HighColour() { return QStringLiteral("High Color (16 bit)"); }
inline QString TrueColour() { return QStringLiteral("True Color (24 bit)"); }
inline QString PlainOk() { return QStringLiteral("OK"); }
inline QString PlainCancel() { return QStringLiteral("Cancel"); }

}  // namespace orvex::shell::plot_texts
