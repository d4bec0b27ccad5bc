/*
 * Supplies every user-visible string of the input dialogs as small inline functions that return a
 * QString or a QStringList, grouped by dialog. Numbered choices come from fixed tables indexed by
 * their code, and any code outside a table gives an empty string. The dialogs call these functions
 * directly, so editing a text changes it wherever it is shown, and moving or adding an & changes
 * the keyboard shortcut of that control.
 */
#pragma once

#include <array>

#include <QString>
#include <QStringList>

// Every caption, note and message of the input dialogs, in one place, as the
// user sees it. An "&" marks the key that goes with a control; some texts
// keep the spelling the program has always shown.
namespace orvex::shell::dialog_texts {

// Close has no &, so it gives the close buttons no Alt shortcut. Browse takes Alt+B, and its
// ellipsis tells the user that a file dialog follows.
inline QString Close() { return QStringLiteral("Close"); }
inline QString Browse() { return QStringLiteral("&Browse..."); }

// ---- Computation methods --------------------------------------------------

inline QString MethodsCaption() { return QStringLiteral("Computation Methods"); }
// The computation methods texts are grouped by subject: the two pages, the load-transfer group
// with its notes, the t-z factors, the capacity group, the critical depth for sand, the clay
// condition and the type of loading.
inline QString LoadSettlementPage() { return QStringLiteral("Method for Load Settlement"); }
inline QString PileCapacityPage() { return QStringLiteral("Method for Pile Capacity"); }
inline QString LoadTransferGroup() { return QStringLiteral("Method for Unit Load Transfers"); }
inline QString LoadTransferGroupNote() { return QStringLiteral("(and shape of Load-Transfer Curves)"); }
// The load-transfer radios by method code 1 to 9 (index 0 unused).
inline QString LoadTransferRadio(int method) {
  // The array has ten slots so that the method code indexes it directly. Slot 0 holds an empty
  // text that is never returned, because the check below turns down codes outside 1 to 9.
  static const std::array<const char*, 10> kTexts = {
      "",
      "&FHWA (Federal Highway Administration) (*)",
      "USACE (U.S. Army &Corps of Engineers) (*)",
      "Revised &Lambda (*)",
      "&API RP 2A (American Petroleum Institute) (**)",
      "Load-transfer Units specified by &User (*)",
      "&NGI (Norwegian Geotechnical Institute) (**)",
      "&ICP/MTD (Imperial College of London) (**)",
      "Fugro (Offshore Driven Piles in Sand) (**)",
      "UWA (University of Western Australia) (**)"};
  // Example: LoadTransferRadio(4) returns the text in slot 4, while LoadTransferRadio(0) and
  // LoadTransferRadio(10) both return an empty QString. fromLatin1 fits because every text is
  // plain ASCII.
  return method >= 1 && method <= 9 ? QString::fromLatin1(kTexts[static_cast<std::size_t>(method)]) : QString();
}
// Each list entry is one line of the note. The heading comes first, then one line for each mark,
// so the one and two asterisks at the end of the radio texts point to these lines.
inline QStringList CurveShapeNotes() {
  return {QStringLiteral("Notes on shape of load-transfer curves:"),
          QStringLiteral("(*) Uses Reese/Skepmton/Mosher curves"), QStringLiteral("(**) Uses API RP 2A Curves")};
}
inline QString TzFactorGroup() { return QStringLiteral("Factors for t-z and Q-w Curves"); }
inline QString UnfactoredTransfers() { return QStringLiteral("Use Unfactored Unit Side Friction and Unit Tip Resistance"); }
inline QString ReducedTransfers() { return QStringLiteral("Use Reduced Unit Side Friction and Unit Tip Resistance"); }
inline QString CapacityGroup() { return QStringLiteral("Computation Methods for Pile Capacity"); }
inline QString CapacityGroupNote() { return QStringLiteral("Select one or more method(s)"); }
// The capacity check boxes by method code 1 to 9 (index 0 unused).
inline QString CapacityCheckBox(int method) {
  // Laid out like the radio table, so one method code picks both the load-transfer radio and the
  // capacity check box of the same method. The check box texts leave out the asterisk marks.
  static const std::array<const char*, 10> kTexts = {
      "",
      "&FHWA (Federal Highway Administration) ",
      "USACE (U.S. Army &Corps of Engineers) ",
      "Revised Lambda ",
      "&API RP 2A (American Petroleum Institute) ",
      "Load-transfer Units specified by &User",
      "&NGI (Norwegian Geotechnical Institute) ",
      "&ICP/MTD (Imperial College of London) ",
      "Fugro (Offshore Driven Piles in Sand) ",
      "UWA (University of Western Australia) "};
  // Same range check as for the radios: codes 1 to 9 only, and an empty QString otherwise.
  return method >= 1 && method <= 9 ? QString::fromLatin1(kTexts[static_cast<std::size_t>(method)]) : QString();
}
// Marks the capacity method that is also the load-transfer method.
inline QString LoadTransferMark() { return QStringLiteral("LS"); }
inline QString SelectAll() { return QStringLiteral("Select All"); }
inline QString ClearSelections() { return QStringLiteral("Clear Selections"); }
// A heading and three choices for the critical depth in sand. The stress choice states its limit
// in both unit systems, so the same text serves English and SI projects.
inline QString CriticalDepthLabel() { return QStringLiteral("Critical Depth Method for Sand"); }
inline QString CriticalDepthByDensity() { return QStringLiteral("Original Recommendations "); }
inline QString CriticalDepthByDensityNote() { return QStringLiteral("(10 to 20 Pile Diameter based on the Density)"); }
inline QString CriticalDepthByStress() { return QStringLiteral("At Effective Stress Reaching 3,500 psf (185 kPa)"); }
inline QString CriticalDepthByUser() { return QStringLiteral("At User-Specified Critical Depth"); }
inline QString DrainedClay() { return QStringLiteral("Use Drained Condition for Clay"); }
inline QString UndrainedClay() { return QStringLiteral("Use Undrained Condition for Clay"); }
inline QString LoadingGroup() { return QStringLiteral("Type of Loading"); }
// The & gives Alt+C and Alt+T to the two loading types, and Alt+R to the tension factor, whose
// note limits it to one method.
inline QString Compression() { return QStringLiteral("&Compression"); }
inline QString Tension() { return QStringLiteral("&Tension"); }
inline QString TensionFactor() { return QStringLiteral("&Reduction factor for tension loading"); }
inline QString TensionFactorNote() { return QStringLiteral("(only applied to API RP 2A method)"); }

// ---- Soil layers ----------------------------------------------------------

inline QString SoilLayersCaption() { return QStringLiteral("Soill Layers"); }
// The soil layer texts run from the group caption to the two header lines of the table, the notes
// under it, the layer commands, and the texts for naming, typing and deleting a layer.
inline QString LayersGroup() { return QStringLiteral("Layers Definition"); }
// The two header lines of the seven columns; the depth and stress units
// follow the project's unit system.
inline QStringList LayerHeadersFirstLine() {
  // Seven entries, one per column. The asterisks tie a column to the note in SoilLayersNotes that
  // has the same number of asterisks, and the two reduction factor columns share one first line.
  return {QStringLiteral("  Layer "),          QStringLiteral(" Soil Type "),
          QStringLiteral(" Depth at Bottom * "), QStringLiteral(" Max. Side Friction ** "),
          QStringLiteral(" Max. End Bearing ** "), QStringLiteral(" Reduction/Resistance *** "),
          QStringLiteral(" Reduction/Resistance *** ")};
}
inline QStringList LayerHeadersSecondLine(bool si) {
  // One stress unit text serves both the side friction and end bearing columns. si picks the SI
  // labels (kN/m^2, m), otherwise the English ones (lb/ft^2, ft).
  const QString stress = si ? QStringLiteral("       (kN/m^2)    ") : QStringLiteral("       (lb/ft^2)    ");
  // The blank strings keep the list at seven entries, so the layer and soil type columns get an
  // empty second line and every column stays paired with its first line.
  return {QStringLiteral("        "),
          QStringLiteral("           "),
          si ? QStringLiteral(" of each layer (m) ") : QStringLiteral(" of each layer (ft) "),
          stress,
          stress,
          QStringLiteral(" Factors on Side Friction "),
          QStringLiteral("  Factors on End Bearing ")};
}
inline QStringList SoilLayersNotes() {
  // One entry per line. The second and third notes both carry two asterisks, and both belong to
  // the side friction and end bearing columns.
  return {QStringLiteral("Notes:"),
          QStringLiteral("* Bottom of last layer must be deeper than the pile tip plus two pile diameters."),
          QStringLiteral("** If entries are left as zero, the program assumes no limits in Side/End Transfers."),
          QStringLiteral("** Use a very small number (e.g. 0.001) for layers where load transfer should be ignored."),
          QStringLiteral("*** Reduction factors can be specified for LRFD requirement or for other design "
                         "considerations such as driving strength loss.")};
}
inline QString InsertLayer() { return QStringLiteral("Insert Layer"); }
inline QString AddLayer() { return QStringLiteral("Add Layer"); }
inline QString DeleteLayer() { return QStringLiteral("Delete Layer"); }
inline QString ConfirmDeletion() { return QStringLiteral("Confirm Deletion"); }
// The number is shown as passed, with nothing added, so EditLayer(3) gives "Edit Layer 3".
inline QString EditLayer(int number) { return QStringLiteral("Edit Layer ") + QString::number(number); }
inline QString LayerLabel(int number) { return QStringLiteral("Layer ") + QString::number(number); }
// The soil types of the type lists, by code 1 to 3.
inline QString SoilTypeName(int type) {
  // Codes 1 to 3 only; any other code gives an empty QString, as the indexed tables do.
  switch (type) {
    case 1: return QStringLiteral("Sand");
    case 2: return QStringLiteral("Clay");
    case 3: return QStringLiteral("Silt");
    default: return QString();
  }
}
inline QString ConfirmLayerDeletion(int number) {
  // Example: ConfirmLayerDeletion(2) asks about the soil layer in row 2; the number is appended as
  // passed.
  return QStringLiteral("Do you want to delete soil layer in row ") + QString::number(number);
}

// ---- Layer soil data ------------------------------------------------------

inline QString LayerDataCaption(int number) { return QStringLiteral("Data for Layer ") + QString::number(number); }
inline QString ValuesAtTop() { return QStringLiteral("Values at\nTop of Layer"); }
inline QString ValuesAtBottom() { return QStringLiteral("Values at\nBottom of Layer"); }
inline QString EnterFrictionAngle() { return QStringLiteral("Enter Friction Angle (Preferred)"); }
inline QString EnterBlowCounts() { return QStringLiteral("Enter Blow Counts from SPT"); }
// The leading numbers and letters ("1.", "3a.", "6b.") are part of the captions. Groups for
// different methods can share a number, like the three groups numbered 3 below, and nothing
// renumbers them when entries move.
inline QString EffectiveUnitWeight() { return QStringLiteral("1. Effective Unit Weight"); }
inline QString FrictionAngle() { return QStringLiteral("2. Friction Angle (Degrees)"); }
inline QString FrictionAngleNote() { return QStringLiteral("(See Manuals for conversion reference)"); }
inline QString BlowCounts() { return QStringLiteral("SPT Blow Counts, N (whole numbers)"); }
inline QString SandKo() { return QStringLiteral("3a. Coefficient of Lateral Earth Pressure, Ko"); }
inline QString SandNq() { return QStringLiteral("3b. Bearing Capacity Factor, Nq"); }
inline QString ApiGroup() { return QStringLiteral("3. Data for API Computation Method"); }
// Each string is one line of the note, and a sentence can run on from one line to the next, so the
// lines must stay together and in order.
inline QStringList ApiGroupNotes() {
  return {QStringLiteral("(Ko also used for Lambda Method)"), QStringLiteral("(API recommends Ko=1 for full displacement"),
          QStringLiteral("piles and Ko=0.8 for open ended pipe piles)")};
}
inline QString UsaceGroup() { return QStringLiteral("3. Data for USACE Computation Method"); }
inline QStringList UsaceGroupNotes() {
  // Same first line as the previous note, followed by a different recommendation for Ko, given by
  // loading direction.
  return {QStringLiteral("(Ko also used for Lambda Method)"), QStringLiteral("(USACE recommends Ko=1.25 for compression"),
          QStringLiteral("and Ko=0.5 to 0.7 for tension)")};
}
inline QString LambdaGroup() { return QStringLiteral("3. Data for Revised Lambda Computation Method"); }
inline QStringList LambdaGroupNotes() {
  // Here the first line differs, because these Ko values serve no other method; the last two lines
  // repeat those of ApiGroupNotes.
  return {QStringLiteral("(Not used in other methods)"), QStringLiteral("(API recommends Ko=1 for full displacement"),
          QStringLiteral("piles and Ko=0.8 for open ended pipe piles)")};
}
inline QString UserTransfersGroup() { return QStringLiteral("4. Data for User-Specified Load Transfers"); }
inline QString NotUsedInOtherMethods() { return QStringLiteral("(Not used in other methods)"); }
inline QString UserSkinFriction() { return QStringLiteral("4a. Unit Skin Friction"); }
inline QString UserEndBearing() { return QStringLiteral("4b. Unit End Bearing"); }
inline QString ConeQc() { return QStringLiteral("5. Qc from Cone Penetration Data"); }
inline QString ConeQcNote() { return QStringLiteral("(Only used in Offshore Computation Methods)"); }
inline QString UndrainedShear() { return QStringLiteral("2. Undrained Shear Strength"); }
inline QString RemoldedShear() { return QStringLiteral("3. Remolded Shear Strength"); }
// Five lines of one note on when the remolded strength is used: skin friction inside an open-ended
// pipe pile as the soil plug enters it.
inline QStringList RemoldedShearNotes() {
  return {QStringLiteral("(Only used for open-ended piipe piles to compute the"),
          QStringLiteral("resistance in skin friction along the inner surface of"),
          QStringLiteral("the pipe as the soil plug enter the pipe. A reduced"),
          QStringLiteral("strength may account for the fact that the internal plug"),
          QStringLiteral("may be highly disturbed as soil enters the pile)")};
}
inline QString IcpGroup() { return QStringLiteral("6. Data for ICP/MTD Computation Method"); }
// The two entries of group 6: PI in percent, and YSR.
inline QString PlasticityIndex() { return QStringLiteral("6a. Plasticity Index, PI(%)"); }
inline QString YieldStressRatio() { return QStringLiteral("6b. Yield STress Ratio, YSR"); }
// For silt, the Ko caption is numbered 3 and the undrained shear strength 4, while the clay texts
// number the undrained strength 2.
inline QString SiltKo() { return QStringLiteral("3. Coefficient of Lateral Earth Pressure, Ko"); }
inline QStringList SiltKoNotes() {
  return {QStringLiteral("Used only for USACE Method"), QStringLiteral("(USACE recommends Ko=1.25 for compression"),
          QStringLiteral("and Ko=0.5 to 0.7 for tension)")};
}
inline QString SiltUndrainedShear() { return QStringLiteral("4. Undrained Shear Strength"); }

// ---- Pile material --------------------------------------------------------

inline QString MaterialCaption() { return QStringLiteral("Pile Material"); }
inline QString PileTypeGroup() { return QStringLiteral("Select Pile Type"); }
// The pile type radios by pile type code 1 to 7 (index 0 unused).
inline QString PileTypeRadio(int type) {
  // Eight slots for pile type codes 1 to 7, with slot 0 empty. An & before a letter marks that
  // letter as the control's Alt shortcut.
  static const std::array<const char*, 8> kTexts = {"",
                                                    "&Steel pipe piles and non-tapered portion of monotube piles",
                                                    "&Timber piles",
                                                    "&Precast concrete piles",
                                                    "&Raymond step-taper piles",
                                                    "&Raymond &Uniform taper piles",
                                                    "&H-Piles/Steel Piles",
                                                    "Tapered portion of &Monotube piles"};
  // Any code outside 1 to 7 gives an empty QString.
  return type >= 1 && type <= 7 ? QString::fromLatin1(kTexts[static_cast<std::size_t>(type)]) : QString();
}
inline QString ConcreteCircular() { return QStringLiteral("Circular/Tubular"); }
inline QString ConcreteSquare() { return QStringLiteral("Square/Rectangular/Orthogonal"); }
// The taper angle caption takes Alt+A, Degrees is the text shown with it, and the note limits the
// angle to one capacity method.
inline QString TaperAngle() { return QStringLiteral("&Angle of taper for a tapered pile "); }
inline QString Degrees() { return QStringLiteral("degrees"); }
inline QString TaperAngleNote() { return QStringLiteral("( Only used by the FHWA Method for Pile Capacity)"); }
inline QString StiffnessGroup() { return QStringLiteral("Data for Axial Stiffness"); }
// The stiffness group: a note saying these entries matter only for elastic deformation, then E and
// the three ways of giving the cross-section area.
inline QString StiffnessGroupNote() {
  return QStringLiteral("(These entries are only used for computations of elastic deformation)");
}
inline QString ElasticModulus() { return QStringLiteral("Modulus of &Elasticity, E"); }
inline QString CrossSectionArea() { return QStringLiteral("Cross Section Area"); }
inline QString AreaFromSection() { return QStringLiteral("Calculate from Pile Section"); }
inline QString ConstantArea() { return QStringLiteral("Constant Cross Section Area"); }
inline QString NonConstantArea() { return QStringLiteral("Non-constant Cross Section Area"); }
// With a non-constant area the user enters the area against depth, in the table the host opens
// through ShowTable.
inline QString NonConstantAreaNote() { return QStringLiteral("(enter the area as a function of depth.)"); }
inline QString DataButton() { return QStringLiteral("Data Button"); }

// ---- Pile sections --------------------------------------------------------

inline QString CircularCaption() { return QStringLiteral("Circular Pile Properties"); }
// The & letters give the circular section entries Alt+O, I, T, L, D, F and P. Each caption ends
// with the short name of its dimension.
inline QString OuterDiameter() { return QStringLiteral("&Outer Diameter, OD"); }
inline QString InnerDiameter() { return QStringLiteral("&Inner Diameter, ID"); }
inline QString TotalLength() { return QStringLiteral("&Total Length, TL"); }
inline QString EndSectionLength() { return QStringLiteral("&Lower End Section Length, ESL"); }
inline QString EndSectionInnerDiameter() { return QStringLiteral("Inner &Diameter of Lower-End Section, EID"); }
inline QString ZeroFrictionLength() { return QStringLiteral("Zero-&Friction Length from Ground, ZFL"); }
inline QString StickupLength() { return QStringLiteral("&Pile Stickup Length, PSL"); }
// Leaving the end section values at zero means there is no end section.
inline QString EndSectionNote() { return QStringLiteral("(Note: leave values of end section as zero if none is present)"); }
inline QString PlugGroup() { return QStringLiteral("Plugged / Unplugged Conditions "); }
// Three plug conditions: computed by the program, or set to plugged or unplugged for an open-ended
// pile.
inline QString PlugComputed() { return QStringLiteral("Internal Pile Plug Calculated by Program"); }
inline QString Plugged() { return QStringLiteral("Plugged for open-ended pile"); }
inline QString Unplugged() { return QStringLiteral("Unplugged for open-ended pile"); }

inline QString NoncircularCaption() { return QStringLiteral("Noncircular Pile Properties"); }
inline QString Perimeter() { return QStringLiteral("&Perimeter for Noncircular Section "); }
inline QString TipArea() { return QStringLiteral("Tip &Area for Noncircular Section "); }
inline QString NoncircularZeroFriction() { return QStringLiteral("Zero-&Friction from Length Ground, ZFL"); }
inline QString Examples() { return QStringLiteral("Examples:"); }
// Example formulas shown as plain text: the perimeter and area of a box from its sides L1 and L2,
// and an H-section area in L1, L2, W1 and W2.
inline QString BoxPerimeter() { return QStringLiteral("P = 2(L1+L2)"); }
inline QString BoxArea() { return QStringLiteral("A = L1x L2"); }
inline QString HSectionArea() { return QStringLiteral("A = 2(L1xW1) + (L2 - 2xW1) x W2"); }
inline QString SoftClays() { return QStringLiteral("For very soft clays, use:"); }

// ---- Title, control options, t-z print ------------------------------------

inline QString TitleCaption() { return QStringLiteral("Project Title"); }
inline QString TitlePrompt() { return QStringLiteral("Enter line of text for project description:"); }
inline QString DesignerPrompt() { return QStringLiteral("Name of the Designer : "); }
inline QString JobNumberPrompt() { return QStringLiteral("Job Number : "); }

inline QString OptionsCaption() { return QStringLiteral("Control Options"); }
inline QString PrintControlsGroup() { return QStringLiteral("Print Controls"); }
inline QString Increment() { return QStringLiteral("Length of each computation &increment "); }
inline QString PrintEvery() { return QStringLiteral("&Print only every "); }
inline QString PrintEverySuffix() { return QStringLiteral("computation increment(s)"); }
inline QString TextEditorGroup() { return QStringLiteral("Text Editor"); }
inline QString EditorDialogTitle() { return QStringLiteral("Text Editor"); }
// Any file may be the editor; the choice is checked for being a program.
inline QString EditorFilter() { return QStringLiteral("Programs (*)"); }
// Returned by ControlOptionsState::Validate when the increment is not greater than 0.
inline QString IncrementNotPositive() {
  return QStringLiteral("The length of each computation increment must be greater than 0.");
}
// QString::arg puts the path, as given, in place of %1.
inline QString EditorNotExecutable(const QString& path) {
  return QStringLiteral("The file %1 is not a program that can be run.\rChoose the program file of a text editor.")
      .arg(path);
}

inline QString TzPrintCaption() { return QStringLiteral("Option of Printing t-z Curves"); }
// The t-z print texts: a group caption, the choice for internally generated curves with Alt+P, and
// the command that opens the depth table.
inline QString TzVerification() { return QStringLiteral("t-z Curves for Verification"); }
inline QString PrintInternallyGenerated() { return QStringLiteral("&Print Internally-Generated"); }
inline QString EditDepths() { return QStringLiteral("Edit Depths"); }

// ---- CPT data -------------------------------------------------------------

inline QString CptCaption() { return QStringLiteral("Data of Cone Penetration Test"); }
// Captions of the four CPT entries, used by CptDataState's entry definitions. The file name
// caption labels the line edit.
inline QString CptFileName() { return QStringLiteral("Name of file for input cone data"); }
inline QString CptLineCount() { return QStringLiteral("Number of data lines to be read from the file"); }
inline QString CptHeaderLines() { return QStringLiteral("Number of header lines in file containing cone data"); }
inline QString CptColumnCount() { return QStringLiteral("Number of data columns per line to be read from the data file"); }
inline QString CptUa() { return QStringLiteral("Unit conversion factor for stress, Ua"); }
// CptDataDialog adds one label per string, in this order, under the entry grid. The last note is
// why the column count cannot go below 2.
inline QStringList CptNotes() {
  return {QStringLiteral("( ksf is required for English units and kPa is used for S.I. units)"),
          QStringLiteral("(Ex. Ua=1000 if MPa instead of kPa is used in the field CPT data.)"),
          QStringLiteral("( The first two columns are reserved for Depth and  Qc )")};
}
inline QString EditFile() { return QStringLiteral("Edit File"); }
inline QString CptFileDialogTitle() { return QStringLiteral("Open"); }
// Two filters separated by ";;": the first shows .txt and .acc files, the second every file. The
// text before each parenthesized pattern list is what the file dialog shows.
inline QString CptFilter() { return QStringLiteral("CPT recors(.txt) (*.txt *.acc);;All Files (*.*) (*)"); }
// The leading space gives a small gap at the left edge of these buttons, whose text CptDataDialog
// aligns left.
inline QString QcButton() { return QStringLiteral(" Graphics Button - Qc versus depth"); }
inline QString SptButton() { return QStringLiteral(" Graphics Button - Converted SPT versus depth"); }
inline QString SuButton() { return QStringLiteral(" Graphics Button - Converted Su versus depth"); }

// ---- Elevation view -------------------------------------------------------

inline QString ElevationCaption() { return QStringLiteral("Elevation View"); }
inline QString PileGeometry() { return QStringLiteral("Pile Geometry"); }
inline QString Print() { return QStringLiteral("Print"); }
inline QString PrintJob() { return QStringLiteral("Soil-Pile Profile"); }
// Example: DepthReadout("12.5") returns "  Depth: 12.5". The depth arrives already formatted, so
// its units and precision are up to the caller.
inline QString DepthReadout(const QString& depth) { return QStringLiteral("  Depth: ") + depth; }

}  // namespace orvex::shell::dialog_texts
