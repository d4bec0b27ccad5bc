#pragma once

#include <array>
#include <memory>

#include <QString>

#include "common/engine_contract.h"

namespace orvex::shell {

class DocumentContext;

// The file name of a project that was never saved.
inline const QString kNewProjectFileName = QStringLiteral("NewORVEX.or6d");

// Method codes of LoadTransferMethod and CapacityMethods.
inline constexpr int kMethodCount = orvex::kMethodCount;
inline constexpr int kUserSpecifiedMethod = 5;
// Most result rows the document keeps for the GRLWeap data file.
inline constexpr int kMaxResultRows = orvex::kMaxNodes;

// The scalar data of a project with the values of a new project. Numbers
// with a unit are held in the project's unit system (English: in, ft, lb/in2
// for the modulus; S.I.: mm, m, kN/m2); the comment gives the English unit.
struct ProjectFields {
  QString FileName = kNewProjectFileName;
  QString GrlweapFileName;  // the last GRLWeap data file written
  QString CptFileName;      // the companion CPT file written or read with the project
  QString Title = QStringLiteral("New Pile");
  QString Designer;
  QString JobNumber;
  int UnitSystem = 1;     // 1 English, 2 S.I.
  int PrintInterval = 1;  // print every n-th increment (1..500)
  long double Perimeter = 0;       // in, noncircular section
  long double TipArea = 0;         // in2, noncircular section
  long double OuterDiameter = 0;   // in
  long double InnerDiameter = 0;   // in
  long double ElasticModulus = 0;  // lb/in2
  long double StickupLength = 0;   // ft
  long double TotalLength = 0;     // ft
  long double EndSectionLength = 0;         // ft
  long double EndSectionInnerDiameter = 0;  // in
  long double ZeroFrictionLength = 0;       // ft
  long double Increment = 1.0L;             // ft
  long double ProfileBottomDepth = 0;       // ft, as read from a project file
  long double SectionArea = 0;              // in2, used when AreaMode is 1
  long double TaperAngle = 0;               // degrees
  int PileType = 1;                         // 1 to 7
  bool Circular = true;
  int LoadTransferMethod = 4;               // method code 1 to 9
  // Index 1 to 9 by method code, 1 to compute the method; index 0 unused.
  std::array<int, kMethodCount + 1> CapacityMethods{0, 0, 0, 0, 1, 0, 0, 0, 0, 0};
  int TzFactorOption = 0;  // 1 reduced unit transfers for the t-z and Q-w curves
  int TzPrintFlag = 0;     // 1 print t-z curves at the depths of TblTZDepth
  int LoadingType = 0;     // 1 tension, otherwise compression
  long double TensionFactor = 1.0L;
  int ClayDrained = 0;
  int PlugOption = 0;            // 0 computed, 1 plugged, 2 unplugged
  int AreaMode = 0;              // 0 from the section, 1 SectionArea, 2 Sectionaldata
  int CriticalDepthOption = 0;   // 0 by density, 1 at 3,500 psf, 2 CriticalDepth
  long double CriticalDepth = 0;  // ft
  // The CPT dialog's settings; not part of the project file.
  QString CptSourceFile;
  int CptLineCount = 0;
  int CptHeaderLines = 0;
  int CptColumnCount = 0;
  // Points of the CPT curve (line 0 of MotionInput) that belong to the project.
  int CptPointCount = 0;
  // The load-transfer method's results of the last plot data file read, for
  // the GRLWeap data file: row j has its depth at ResultDepths[j + 1].
  int DepthCount = 0;
  std::array<long double, kMaxResultRows + 1> ResultDepths{};
  std::array<long double, kMaxResultRows> ResultUnitSkin{};
  std::array<long double, kMaxResultRows> ResultTip{};
};

// The scalar data of the project being edited, with the operations that
// involve the whole document: switching units, saving the project input
// file, loading one, writing the GRLWeap data file. The tables, the plots
// and the modified state belong to the DocumentContext the project lives
// in; exactly one TProgramData is that context's ProjectData at a time, and
// New and Open replace it rather than edit it.
class TProgramData : public ProjectFields {
 public:
  // A new project (Create): the defaults above, the context's tables
  // emptied and refilled with their defaults in English units, and the
  // document unmodified. The CPT curve keeps its points, but none of them
  // belong to the new project.
  explicit TProgramData(DocumentContext& context);
  TProgramData(const TProgramData&) = delete;
  TProgramData& operator=(const TProgramData&) = delete;

  DocumentContext& Context() const { return *context_; }

  // Switches to English (1) or S.I. (2) units (other values are brought
  // into that range), converting the scalar values, the tables and the
  // project's CPT points. Selecting the units in force changes no value.
  void SetUnits(int units);

  // Writes the project input file FileName and its companion CPT file
  // beside it, each through a temporary file, and clears the modified state.
  // Saving forces a print interval and increment of 0 to 1, the tip area of
  // a circular section to 0 and, unless the load-transfer method is 5, the
  // user-specified unit skin friction and end bearing of sand and clay
  // layers to 0. FileError when the project cannot be written: the files on
  // disk are then as they were, and the document stays modified.
  void SaveProject();

  // Builds a project from a project file: current format, or the previous
  // edition's (.ord) when `current_format` is false. The companion CPT file
  // beside it is read back when it exists. FileError when either file is
  // missing, unreadable or invalid; the context's tables and CPT curve are
  // then untouched. On success the tables hold the file's layers and rows
  // and the document is unmodified; the caller makes the result the
  // context's ProjectData (DocumentContext::OpenProject does all of this).
  static std::unique_ptr<TProgramData> LoadProject(DocumentContext& context, const QString& path,
                                                   bool current_format);

  // Writes the GRLWeap data file beside the project (extension .gwi) from
  // the last results read, and records its name in GrlweapFileName. Writes
  // nothing and returns false when there are no result rows. For a circular
  // section the perimeter becomes OuterDiameter x 3.1416. FileError when the
  // file cannot be written (the previous file is then unchanged).
  bool WriteGrlweapFile();

  // Whether saving needs a name from the user first: a project never saved,
  // or one read from a previous edition's file.
  bool NeedsSaveAs() const;
  // The name Save As proposes: FileName, with ".or6d" for a ".ord" file.
  QString ProposedSaveAsName() const;

 private:
  // A project built from fields already read; the tables are left alone.
  TProgramData(DocumentContext& context, const ProjectFields& fields);

  DocumentContext* context_;
};

}  // namespace orvex::shell
