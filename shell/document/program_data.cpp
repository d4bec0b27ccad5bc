#include "document/program_data.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

#include <QFileInfo>

#include "components/unit_codes.h"
#include "document/atomic_save.h"
#include "document/cpt_file.h"
#include "document/document_context.h"
#include "document/file_error.h"
#include "document/file_names.h"
#include "document/grlweap_file.h"
#include "document/messages.h"
#include "document/project_file.h"

namespace orvex::shell {

namespace {

// Unit codes of the scalar quantities; their factors are those of the grid
// tables: in per mm, ft per m, in2 per m2 and lb/in2 per kN/m2.
const QString kSmallLength = QStringLiteral("L1");
const QString kLength = QStringLiteral("L2");
const QString kArea = QStringLiteral("L^2");
const QString kModulus = QStringLiteral("F/L^2");
// The CPT points: depth in ft / m, qc in ksf / kPa.
const QString kCptDepth = QStringLiteral("L2");
const QString kCptStress = QStringLiteral("F1/L2^2");

}  // namespace

TProgramData::TProgramData(DocumentContext& context) : context_(&context) {
  ProjectTables& tables = context.Tables();
  tables.CloseForms();
  // The unit system is already English: only the tables are brought to it.
  SetUnits(1);
  tables.ResetRows();
  context.SetModified(false);
}

TProgramData::TProgramData(DocumentContext& context, const ProjectFields& fields)
    : ProjectFields(fields), context_(&context) {}

void TProgramData::SetUnits(int units) {
  units = std::clamp(units, 1, 2);
  const int previous = UnitSystem;
  UnitSystem = units;
  context_->Tables().SetUnits(units);
  if (previous == units) return;

  const auto convert = [previous, units](const QString& codes, std::initializer_list<long double*> fields) {
    const long double factor = UnitConversion(codes, previous, units);
    for (long double* field : fields) *field *= factor;
  };
  convert(kSmallLength, {&Perimeter, &OuterDiameter, &InnerDiameter, &EndSectionInnerDiameter});
  convert(kLength, {&TotalLength, &StickupLength, &EndSectionLength, &ZeroFrictionLength, &Increment,
                    &ProfileBottomDepth, &CriticalDepth});
  convert(kArea, {&TipArea, &SectionArea});
  convert(kModulus, {&ElasticModulus});

  // The CPT points are in the project's units too: left as they were, they
  // would be read as the other system's at the next run or save.
  TGraphPlot& motion_input = context_->MotionInput();
  std::vector<TFloatPoint> points = CptCurvePoints(motion_input, CptPointCount);
  if (!points.empty()) {
    const long double depth_factor = UnitConversion(kCptDepth, previous, units);
    const long double stress_factor = UnitConversion(kCptStress, previous, units);
    for (TFloatPoint& point : points) {
      point.Y *= depth_factor;
      point.X *= stress_factor;
    }
    SetCptCurve(motion_input, points, units);
  }
}

void TProgramData::SaveProject() {
  ProjectTables& tables = context_->Tables();
  tables.EnsureMinimumRows();
  const QString problem = SaveProblem(*this, tables);
  if (!problem.isEmpty()) throw FileError(messages::ProjectCannotBeSaved(problem));
  PrepareForSave(*this, tables);

  const QString cpt_path = ChangeFileExt(FileName, QLatin1String(kCptExtension));
  const std::vector<TFloatPoint> cpt_points = CptCurvePoints(context_->MotionInput(), CptPointCount);
  // Both files are complete on disk before either replaces its previous
  // version: a failure while writing leaves both as they were.
  AtomicFile project_file(FileName);
  project_file.Write(ProjectFileText(*this, tables));
  AtomicFile cpt_file(cpt_path);
  cpt_file.Write(CptCompanionText(UnitSystem, cpt_points));
  project_file.Commit();
  cpt_file.Commit();
  CptFileName = cpt_path;
  context_->SetModified(false);
}

std::unique_ptr<TProgramData> TProgramData::LoadProject(DocumentContext& context, const QString& path,
                                                        bool current_format) {
  ProjectFileContents contents = ReadProjectFile(path, current_format);
  contents.fields.FileName = path;

  const QString cpt_path = ChangeFileExt(path, QLatin1String(kCptExtension));
  std::vector<TFloatPoint> cpt_points;
  const bool has_cpt = QFileInfo::exists(cpt_path);
  if (has_cpt) {
    try {
      cpt_points = ReadCptCompanion(cpt_path);
    } catch (const FileError& error) {
      throw FileError(messages::CptCompanionUnreadable(cpt_path, error.Message()));
    }
  }

  // Everything is read: from here on nothing fails.
  std::unique_ptr<TProgramData> data(new TProgramData(context, contents.fields));
  ProjectTables& tables = context.Tables();
  tables.CloseForms();
  ApplyProjectFile(contents, tables);
  if (has_cpt) {
    SetCptCurve(context.MotionInput(), cpt_points, data->UnitSystem);
    data->CptPointCount = static_cast<int>(cpt_points.size());
    data->CptFileName = cpt_path;
  }
  context.SetModified(false);
  return data;
}

bool TProgramData::WriteGrlweapFile() {
  if (DepthCount <= 0) return false;
  if (Circular) Perimeter = OuterDiameter * 3.1416L;
  const QString path = ChangeFileExt(FileName, QLatin1String(kGrlweapExtension));
  SaveFileAtomically(path, GrlweapFileText(*this));
  GrlweapFileName = path;
  return true;
}

bool TProgramData::NeedsSaveAs() const {
  if (FileName == kNewProjectFileName) return true;
  const qsizetype slash = FileName.lastIndexOf(u'/');
  const qsizetype dot = FileName.lastIndexOf(u'.');
  return dot > slash && FileName.mid(dot).toLower() == QLatin1String(kLegacyExtension);
}

QString TProgramData::ProposedSaveAsName() const {
  if (FileName != kNewProjectFileName && NeedsSaveAs()) {
    return ChangeFileExt(FileName, QLatin1String(kProjectExtension));
  }
  return FileName;
}

}  // namespace orvex::shell
