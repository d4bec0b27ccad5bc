/*
 * Provides the user-facing texts as inline functions that return fresh QString or QStringList
 * values, grouped by the command or view that shows them. Messages with several lines separate
 * them with a carriage return "\r". Texts with variable parts fill %1 and %2 markers through
 * QString::arg. Plot and table texts take a `si` flag that picks SI or US unit wording, and header
 * lists give a column heading as one or two parts.
 */
#pragma once

#include <QString>
#include <QStringList>

namespace orvex::shell::messages {

// Every text that the document layer shows to the user or puts on a table
// or a plot, in one place, as the user sees it. The texts of the token
// reader ("This file either invalid or incomplete." and the line and item
// texts) live with the reader (TWordReader).

// ---- Running the analysis --------------------------------------------------

inline QString ErrorDuringSaving() { return QStringLiteral("An error occured during saving"); }
inline QString ErrorWritingFileNames() { return QStringLiteral("An error occured while writing file names"); }
inline QString AttemptToReinitializeDll() { return QStringLiteral("Attempt to reinitialize DLL"); }
inline QString AttemptToInitializeDllFailed() { return QStringLiteral("Attempt to initialize DLL failed"); }
inline QString ComputationsCompleted() {
  return QStringLiteral("Computations are completed. Please, check output file for results or error messages.");
}
inline QString ErrorRunningMainProgram() { return QStringLiteral("An error occured in running the main program."); }

// The taper check before a run; `largest_angle` is already formatted "0.000".
inline QString TaperAngleTooLarge(const QString& largest_angle) {
  // For example, "1.250" gives a three-line text whose middle line reads "Taper angle should be
  // smaller than 1.250 degrees."
  return QStringLiteral(
             "Taper angle is large since it generates a negative diameter at tip of pile.\r"
             "Taper angle should be smaller than %1 degrees.\rPlease check input data ")
      .arg(largest_angle);
}

// The engine returned a status other than 0: the reason is the lines the
// engine wrote into the report, when it wrote any.
inline QString AnalysisRefused(const QStringList& reason_lines) {
  // The reason lines are joined with "\r" after the first line: {"A", "B"} gives "The analysis was
  // refused:\rA\rB". An empty list leaves the text ending in "\r".
  return QStringLiteral("The analysis was refused:\r") + reason_lines.join(u'\r');
}
inline QString AnalysisRefusedWithoutReason() {
  return QStringLiteral("The analysis was refused. The output file gives no reason; no results were loaded.");
}

// The texts of the engine library errors (TDynamicLibrary).
inline QString LibraryFailedToInitialize() { return QStringLiteral("Library failed to properly initialize"); }
inline QString LibraryNotLocated() { return QStringLiteral("Library could not be located"); }
inline QString LibraryNotOpen() { return QStringLiteral("Library is not open"); }

// ---- Files -----------------------------------------------------------------

// A file could not be written; the file on disk is as it was before.
inline QString FileNotWritten(const QString& path, const QString& reason) {
  // The two-argument arg fills %1 and %2 in one pass, so a "%" sequence inside the path is not
  // taken as a marker for the reason.
  return QStringLiteral("The file %1 could not be written: %2\rThe file on disk has not been changed.")
      .arg(path, reason);
}

// A project that its file cannot hold (the reason says what is out of range).
inline QString ProjectCannotBeSaved(const QString& reason) {
  // With the reason texts below, TooManyLayers(20) gives "The project cannot be saved: it has more
  // than 20 soil layers".
  return QStringLiteral("The project cannot be saved: %1").arg(reason);
}

// What keeps a project from being saved in a file that the shell and the
// engine can read back.
inline QString TooManyLayers(int limit) { return QStringLiteral("it has more than %1 soil layers").arg(limit); }
inline QString TooManyTzDepths(int limit) {
  return QStringLiteral("it lists more than %1 depths for t-z curves").arg(limit);
}
inline QString TooManySectionRows(int limit) {
  return QStringLiteral("its cross-section area table has more than %1 rows").arg(limit);
}
inline QString CodeOutOfRange(const QString& what, int low, int high) {
  // Each chained arg call fills the lowest remaining marker, so ("unit system", 1, 2) gives "the
  // unit system must be from 1 to 2".
  return QStringLiteral("the %1 must be from %2 to %3").arg(what).arg(low).arg(high);
}
// For example, "pile length" gives "the pile length is not a number".
inline QString ValueNotFinite(const QString& what) { return QStringLiteral("the %1 is not a number").arg(what); }

// A plot data file written for other methods than the project now selects.
inline QString PlotFileDoesNotMatch() {
  return QStringLiteral("The plot data file does not belong to the methods the project now selects.");
}

// ---- CPT data --------------------------------------------------------------

inline QString CptFileMissing(const QString& name) { return QStringLiteral("File ") + name + QStringLiteral(" does not exists"); }
inline QString CptReadError() { return QStringLiteral("There was an error reading the input CPT file."); }
inline QString CptTooManyPoints(int limit) {
  // The arg call binds to the second literal before the +, so only that part carries the marker.
  // With a limit of 5000, the second line reads "At most 5000 points can be read from a CPT file."
  return CptReadError() + QStringLiteral("\rAt most %1 points can be read from a CPT file.").arg(limit);
}
// The companion CPT file beside a project could not be read back.
inline QString CptCompanionUnreadable(const QString& path, const QString& reason) {
  // The path and the reason are filled in one pass, and the reason starts on its own line after
  // the "\r".
  return QStringLiteral("The CPT data file %1 of this project could not be read:\r%2").arg(path, reason);
}

inline QString CptProfileCaption() { return QStringLiteral("CPT Profile"); }
// The axis unit follows the flag: kPa for SI and ksf otherwise. CptSuAxis makes the same choice
// between kPa and k/ft^2.
inline QString CptQcAxis(bool si) { return si ? QStringLiteral("Qc, kPa") : QStringLiteral("Qc, ksf"); }
// Depths are labelled in metres for SI and in feet otherwise.
inline QString CptDepthAxis(bool si) { return si ? QStringLiteral("Depth, m") : QStringLiteral("Depth, ft"); }
inline QString CptDataLine() { return QStringLiteral("CPT Data"); }
inline QString CptSptCaption() { return QStringLiteral("Converted SPT from CPT Data"); }
inline QString CptSptAxis() { return QStringLiteral("SPT, N"); }
inline QString CptSptLine() { return QStringLiteral("Converted SPT"); }
inline QString CptSuCaption() { return QStringLiteral("Converted Undrained Shear Strength Su from CPT Data"); }
inline QString CptSuAxis(bool si) {
  return si ? QStringLiteral("Undrained Shear Strength Su, kPa") : QStringLiteral("Undrained Shear Strength Su, k/ft^2");
}
inline QString CptSuLine() { return QStringLiteral("Converted Su"); }

// ---- Result plots ----------------------------------------------------------

// Line names of the capacity curves by method code 1 to 9.
inline QString MethodLineName(int code) {
  // Codes outside 1 to 9 give an empty string.
  switch (code) {
    case 1: return QStringLiteral("FHWA");
    case 2: return QStringLiteral("USACE");
    case 3: return QStringLiteral("Lambda");
    case 4: return QStringLiteral("API");
    case 5: return QStringLiteral("User Spec.");
    case 6: return QStringLiteral("NGI");
    case 7: return QStringLiteral("MTD");
    case 8: return QStringLiteral("FUGRO");
    case 9: return QStringLiteral("UWA");
    default: return QString();
  }
}
inline QString CombinedSkinFriction() { return QStringLiteral("Skin Friction"); }
inline QString CombinedTipResistance() { return QStringLiteral("Tip Resistance"); }
inline QString CombinedSelfWeight() { return QStringLiteral("Self Weight"); }
inline QString CombinedTotalCapacity() { return QStringLiteral("Total Capacity"); }
// Settlement and uplift are labelled in metres for SI but in inches for US units, while depths use
// feet.
inline QString SettlementAxis(bool si) { return si ? QStringLiteral("Settlement, m") : QStringLiteral("Settlement, in."); }
inline QString UpliftAxis(bool si) { return si ? QStringLiteral("Uplift, m") : QStringLiteral("Uplift, in."); }
// Appended to the depth that names a t-z curve.
inline QString DepthUnitSuffix(bool si) { return si ? QStringLiteral(" m") : QStringLiteral(" ft"); }
// The name of the load distribution under one top load ("Top Load 575.5 kips").
inline QString LoadDistributionLine(const QString& top_load, bool si) {
  return QStringLiteral("Top Load ") + top_load + (si ? QStringLiteral(" kN") : QStringLiteral(" kips"));
}
// Names of the lines of a plot's layer band.
inline QString LayerLine(int number) { return QStringLiteral("LAYER ") + QString::number(number); }
inline QString SandLayerLine() { return QStringLiteral(" SAND "); }
inline QString ClayLayerLine() { return QStringLiteral(" CLAY "); }

// ---- Document tables -------------------------------------------------------

inline QString SoilPropertiesCaption() { return QStringLiteral("Soil Properties"); }
inline QString LayerTopLeft() { return QStringLiteral("Layer"); }
// The items follow the order sand, clay, silt, the same order as the soil type codes 1 to 3 used
// by the layer operations.
inline QStringList SoilTypeItems() { return {QStringLiteral("sand"), QStringLiteral("clay"), QStringLiteral("silt")}; }
inline QStringList SoilTypeHeaders() { return {QStringLiteral("Soil Type")}; }
// In two-part headers, the first part ends in a blank, so the parts read as one phrase when put
// side by side.
inline QStringList BottomDepthHeaders() { return {QStringLiteral("Depth at Bottom "), QStringLiteral("of each Layer")}; }
inline QStringList LayerDataHeaders() { return {QStringLiteral("Layer Data")}; }
inline QStringList MaxSideFrictionHeaders() { return {QStringLiteral("Max. Side Friction")}; }
inline QStringList MaxEndBearingHeaders() { return {QStringLiteral("Max. End Bearing")}; }
inline QStringList SideFactorHeaders() {
  return {QStringLiteral("Reduction/Resistance "), QStringLiteral("Factors on Side Friction")};
}
inline QStringList EndFactorHeaders() {
  return {QStringLiteral("Reduction/Resistance "), QStringLiteral("Factors on End Bearing")};
}
inline QString SoilPropertiesNotes() {
  // The bullet is a middle dot (U+00B7) followed by a blank. It is put before each of the four
  // notes after the heading line, and only the last note has no "\r" after it.
  const QString dot = QString(QChar(0x00B7)) + u' ';
  return QStringLiteral("Max. Side Friction and Max. End Bearing:\r") + dot +
         QStringLiteral("If entries are left as zero, the program assumes no limits in side transfer\r") + dot +
         QStringLiteral("Use a very small number (eg. 0.001) for layers where load transfer should be ignored\r") + dot +
         QStringLiteral("The bottom of the last layer has to be deeper than the pile tip by 2 pile diameters.\r") + dot +
         QStringLiteral(
             "The user can use the reduction factors for LRFD requirement or other design considerations such as "
             "driving strength loss.");
}

inline QString SandLayerCaption() { return QStringLiteral("Sand Layer Data"); }
inline QString ClayLayerCaption() { return QStringLiteral("Clay Layer Data"); }
inline QString SiltLayerCaption() { return QStringLiteral("Silt Layer Data"); }
// The user sees the sub-table rows numbered 1 for the top and 2 for the bottom, while the layer
// operations address them as rows 0 and 1.
inline QString LayerDataTopLeft() { return QStringLiteral("Location, 1=Top, 2=Bottom"); }
inline QString SandNotes() {
  return QStringLiteral(
      "Friction Angle may be computed from Blow Counts if Blow Counts is a value other than zero\r"
      "API recommendations for Ko (coefficient of lateral earth pressure) are:\r"
      "Ko = 1 for full-displacement piles, and Ko = 0.8 for open-ended pipe piles\r"
      "API recommendations for Nq (bearing capacity factor) may vary from 8 to 50 according to the density of sand\r"
      "Ko and Nq are required input, but only used by the API method \r"
      "These values may be different for other computation methods (FHWA, USACE, etc.)\r"
      "The interface friction angle is 5 degrees less than the inputted internal friction angle");
}
inline QString ClayNotes() {
  return QStringLiteral(
      "Remolded Shear Strength is only used for open-ended pipe piles to compute\r"
      "the resistance in skin friction along the inner surface of the pipe as the\r"
      "soil plug enters the pipe.  A reduced strength may account for the fact\r"
      "that the internal plug may be highly disturbed as it enters the pile.\r"
      "PI and YSR are required only for Offshore-Pile Design Methods.");
}
// Headers of the layer data columns.
inline QStringList UnitWeightHeaders() { return {QStringLiteral("Effective Unit "), QStringLiteral("Weight,")}; }
inline QStringList FrictionAngleHeaders() { return {QStringLiteral("Friction "), QStringLiteral("Angle, (deg)")}; }
inline QStringList BlowCountHeaders() { return {QStringLiteral("Blow Counts "), QStringLiteral("(optional)")}; }
inline QStringList KoHeaders() { return {QStringLiteral("Coefficient "), QStringLiteral("Ko")}; }
inline QStringList NqHeaders() { return {QStringLiteral("Bearing Capacity "), QStringLiteral("Factor Nq (API)")}; }
inline QStringList QcHeaders() { return {QStringLiteral("qc from CPT "), QStringLiteral("(optional),")}; }
inline QStringList UndrainedShearHeaders() { return {QStringLiteral("Undrained Shear "), QStringLiteral("Strength,")}; }
inline QStringList RemoldedShearHeaders() { return {QStringLiteral("Remolded Shear "), QStringLiteral("Strength,")}; }
inline QStringList PlasticityHeaders() { return {QStringLiteral("Plasticity Index "), QStringLiteral("PI (optional), %")}; }
inline QStringList YieldStressRatioHeaders() { return {QStringLiteral("Yield Stress Ratio "), QStringLiteral("YSR (optional)")}; }
inline QStringList DummyHeaders() { return {QStringLiteral("Dummy")}; }
inline QStringList UserSkinFrictionHeaders() {
  return {QStringLiteral("Unit Skin Friction "), QStringLiteral("(user specified),")};
}
inline QStringList UserEndBearingHeaders() {
  return {QStringLiteral("Unit End Bearing "), QStringLiteral("(user specified),")};
}

inline QString TzDepthCaption() { return QStringLiteral("Depths for Internally-generated t-z curves"); }
inline QStringList TzDepthHeaders() { return {QStringLiteral("Depth below the ground"), QStringLiteral("surface")}; }
inline QString SectionCaption() { return QStringLiteral("Cross Section Area"); }
inline QStringList SectionDistanceHeaders() { return {QStringLiteral("Distance from "), QStringLiteral("pile head,")}; }
inline QStringList SectionAreaHeaders() { return {QStringLiteral("Cross section area,")}; }

}  // namespace orvex::shell::messages
