/*
 * Reads and writes the project input file as a stream of words. ReadProjectFile parses it into a
 * ProjectFileContents and checks its counts and codes. ApplyProjectFile then moves those values
 * into the ProjectTables. Saving goes the other way: SaveProblem rejects a project that could not
 * be read back, PrepareForSave forces a few values, and ProjectFileText writes the records in the
 * order ReadProjectFile reads them. Each layer is two soil point records (top and bottom) of two
 * lines each. The reader and the writer both walk the kLineA and kLineB tables, so the value
 * positions of those lines stay in step.
 */
#include "document/project_file.h"

#include <cmath>

#include "components/number_text.h"
#include "document/file_error.h"
#include "document/messages.h"
#include "document/text_lines.h"
#include "document/word_reader.h"

namespace orvex::shell {

namespace {

// Each layer is written as two soil points, its top and its bottom, so the file's point count is
// twice the layer count and is capped at twice the table's layer limit.
constexpr int kMaxSoilPoints = 2 * ProjectTables::kMaxLayers;

// Where a value of a soil point record comes from, by soil type: the filler
// 0.0, a column of the layer's sub-table, or a column of the layer's row of
// D (the same in the top and the bottom record).
enum class Source { Filler, SubTable, Layer };

// One value position of a record line. For SubTable, `column` indexes layer_column; for Layer, it
// indexes soil_column; for Filler, it is ignored.
struct RecordPlace {
  Source source = Source::Filler;
  int column = 0;
  bool whole = false;  // a blow count, written and read as a whole number
};

constexpr RecordPlace Filler() { return {}; }
constexpr RecordPlace Sub(int column, bool whole = false) { return {Source::SubTable, column, whole}; }
constexpr RecordPlace Row(int column) { return {Source::Layer, column, false}; }

constexpr int kLineAPlaces = 4;   // A3 to A6, after the depth and the soil type
constexpr int kLineBPlaces = 11;  // B1 to B11
// Old sand and clay points stop after B9, the user end bearing, so the side and end factors (B10,
// B11) keep LayerRecord's default of 1.0.
constexpr int kLegacyLineBPlaces = 9;  // sand and clay in the previous edition's files

namespace lc = layer_column;
namespace sc = soil_column;

// Indexed by soil type - 1.
constexpr RecordPlace kLineA[3][kLineAPlaces] = {
    {Sub(lc::kKo), Sub(lc::kUnitWeight), Sub(lc::kFrictionAngle), Sub(lc::kNq)},  // sand
    {Filler(), Sub(lc::kUnitWeight), Filler(), Filler()},                          // clay
    {Sub(lc::kKo), Sub(lc::kUnitWeight), Sub(lc::kFrictionAngle), Filler()},       // silt
};
// B1, B2, B10 and B11 come from the row of D for every type. Because both the top and the bottom
// record carry them, the bottom record's values are the ones kept on reading. For example, B4 of a
// sand point is the blow count, read as an integer.
constexpr RecordPlace kLineB[3][kLineBPlaces] = {
    {Row(sc::kMaxSideFriction), Row(sc::kMaxEndBearing), Filler(), Sub(lc::kBlowCount, true), Filler(), Filler(),
     Sub(lc::kQc), Sub(lc::kUserSkinFriction), Sub(lc::kUserEndBearing), Row(sc::kSideFactor),
     Row(sc::kEndFactor)},
    {Row(sc::kMaxSideFriction), Row(sc::kMaxEndBearing), Sub(lc::kUndrainedShear), Sub(lc::kRemoldedShear),
     Sub(lc::kYieldStressRatio), Sub(lc::kPlasticityIndex), Sub(lc::kQc), Sub(lc::kUserSkinFriction),
     Sub(lc::kUserEndBearing), Row(sc::kSideFactor), Row(sc::kEndFactor)},
    {Row(sc::kMaxSideFriction), Row(sc::kMaxEndBearing), Sub(lc::kSiltUndrainedShear), Sub(lc::kBlowCount, true),
     Filler(), Filler(), Filler(), Filler(), Filler(), Row(sc::kSideFactor), Row(sc::kEndFactor)},
};

// Written for every filler place and as the top depth of the first layer.
const QString kFillerText = QStringLiteral("0.0");

// Every out-of-range count or code in the file ends reading through this, with the reader's
// incomplete-file message.
[[noreturn]] void Invalid() { throw FileError(TWordReader::IncompleteMessage()); }

// Bounds are inclusive: CheckRange(2, 1, 2) passes, while CheckRange(3, 1, 2) throws.
void CheckRange(int value, int low, int high) {
  if (value < low || value > high) Invalid();
}

// Scalar reals of the project: general form, at most 10 significant digits.
QString Real(long double value) { return FormatGeneral(value, 10); }

// The three text records are one line each whatever the text holds.
QString OneLine(QString text) {
  // The title, designer and job number are read back with ReadLine, so an embedded line break
  // would shift every record after it; both CR and LF become spaces.
  text.replace(u'\r', u' ');
  text.replace(u'\n', u' ');
  return text;
}

// ---- Reading ----------------------------------------------------------------

void ReadPlace(TWordReader& reader, const RecordPlace& place, std::array<long double, lc::kCount>& values,
               LayerRecord& layer) {
  // Every place consumes one word, fillers included, so that the positions after it stay aligned;
  // whole-number places are read as integers and widened.
  const long double value = place.whole ? static_cast<long double>(reader.ReadInteger()) : reader.ReadFloat();
  switch (place.source) {
    case Source::Filler: break;
    case Source::SubTable: values[static_cast<std::size_t>(place.column)] = value; break;
    // Row values go into layer.layer by soil_column index, so the bottom record overwrites what
    // the top record stored.
    case Source::Layer: layer.layer[static_cast<std::size_t>(place.column)] = value; break;
  }
}

// One soil point record after its depth: the soil type and the values.
void ReadPointValues(TWordReader& reader, bool current_format, int expected_type, int location, LayerRecord& layer) {
  const int type = reader.ReadInteger();
  CheckRange(type, kSand, kSilt);
  // An expected_type of 0, used for the top record, accepts any type; the bottom record must
  // repeat the top's type.
  if (expected_type != 0 && type != expected_type) Invalid();
  layer.soil_type = type;
  // Location 0 is the sub-table's top row and location 1 its bottom row.
  auto& values = layer.values[static_cast<std::size_t>(location)];
  for (const RecordPlace& place : kLineA[type - 1]) ReadPlace(reader, place, values, layer);
  // Silt points always have 11 line-B values; sand and clay points have 9 only in old files.
  const int places = current_format || type == kSilt ? kLineBPlaces : kLegacyLineBPlaces;
  for (int i = 0; i < places; ++i) ReadPlace(reader, kLineB[type - 1][i], values, layer);
}

}  // namespace

ProjectFileContents ReadProjectFile(const QString& path, bool current_format) {
  TWordReader reader(path);
  return ReadProjectFile(reader, current_format);
}

// The read order here must match the write order of ProjectFileText word for word.
ProjectFileContents ReadProjectFile(TWordReader& reader, bool current_format) {
  ProjectFileContents contents;
  ProjectFields& f = contents.fields;
  f.Title = reader.ReadLine();
  f.Designer = reader.ReadLine();
  f.JobNumber = reader.ReadLine();

  f.UnitSystem = reader.ReadInteger();
  CheckRange(f.UnitSystem, 1, 2);
  f.PrintInterval = reader.ReadInteger();
  const int points = reader.ReadInteger();
  // An odd count cannot split into top/bottom pairs; for example, 6 points give 3 layers.
  if (points % 2 != 0) Invalid();
  CheckRange(points, 2, kMaxSoilPoints);

  f.Perimeter = reader.ReadFloat();
  // A perimeter of 0 marks a circular section; ProjectFileText writes 0 for a circular section so
  // this flag round-trips.
  f.Circular = f.Perimeter == 0;
  f.TipArea = reader.ReadFloat();
  f.OuterDiameter = reader.ReadFloat();
  f.InnerDiameter = reader.ReadFloat();
  f.ElasticModulus = reader.ReadFloat();
  f.TotalLength = reader.ReadFloat();
  // The stick-up length, the t-z factor option and the critical-depth record exist only in the
  // current format; for old files these fields keep their values from a default-constructed
  // ProjectFields.
  if (current_format) f.StickupLength = reader.ReadFloat();

  f.EndSectionLength = reader.ReadFloat();
  f.EndSectionInnerDiameter = reader.ReadFloat();

  f.ZeroFrictionLength = reader.ReadFloat();
  f.Increment = reader.ReadFloat();
  f.PileType = reader.ReadInteger();
  CheckRange(f.PileType, 1, 7);
  f.TaperAngle = reader.ReadFloat();
  f.LoadTransferMethod = reader.ReadInteger();
  CheckRange(f.LoadTransferMethod, 1, kMethodCount);
  // ProjectFileText always writes 1 here.
  reader.ReadInteger();  // reserved, always 1
  if (current_format) f.TzFactorOption = reader.ReadInteger();

  if (current_format) {
    // CapacityMethods is indexed by method code from 1 to kMethodCount; index 0 is not touched.
    for (int code = 1; code <= kMethodCount; ++code) f.CapacityMethods[static_cast<std::size_t>(code)] = reader.ReadInteger();
  } else {
    // The previous edition computed every published method, and the
    // user-specified one when it drove the load transfer.
    for (int code = 1; code <= kMethodCount; ++code) f.CapacityMethods[static_cast<std::size_t>(code)] = 1;
    f.CapacityMethods[kUserSpecifiedMethod] = f.LoadTransferMethod == kUserSpecifiedMethod ? 1 : 0;
  }

  // On save, the bottom depth of the last layer of D is written in this place, not this field.
  f.ProfileBottomDepth = reader.ReadFloat();
  f.SectionArea = reader.ReadFloat();

  contents.layers.resize(static_cast<std::size_t>(points / 2));
  for (LayerRecord& layer : contents.layers) {
    // ProjectFileText writes 0.0 here for the first layer, so the value carries nothing that is
    // not already known.
    reader.ReadFloat();  // the top depth repeats the bottom of the layer above
    ReadPointValues(reader, current_format, 0, 0, layer);
    layer.bottom_depth = reader.ReadFloat();
    ReadPointValues(reader, current_format, layer.soil_type, 1, layer);
  }

  f.TzPrintFlag = reader.ReadInteger();
  // The depth count and the depths follow only when the flag is 1.
  if (f.TzPrintFlag == 1) {
    const int count = reader.ReadInteger();
    CheckRange(count, 0, ProjectTables::kMaxTzDepths);
    for (int i = 0; i < count; ++i) contents.tz_depths.push_back(reader.ReadFloat());
  }

  f.LoadingType = reader.ReadInteger();
  f.TensionFactor = reader.ReadFloat();
  f.ClayDrained = reader.ReadInteger();
  f.PlugOption = reader.ReadInteger();

  contents.section_row_count = reader.ReadInteger();
  CheckRange(contents.section_row_count, 0, ProjectTables::kMaxSectionRows);
  // Example of the derived mode: 3 section rows give mode 2; 0 or 1 rows with a nonzero
  // SectionArea give 1; otherwise 0.
  if (reader.WordCount() < 2) {
    // Older files have no area mode: it follows from what they hold.
    f.AreaMode = contents.section_row_count >= 2 ? 2 : (f.SectionArea != 0 ? 1 : 0);
  } else {
    f.AreaMode = reader.ReadInteger();
    CheckRange(f.AreaMode, 0, 2);
  }
  // A count of 0 or 1 lists no rows, yet the count itself is kept in section_row_count; the writer
  // follows the same rule.
  if (contents.section_row_count > 1) {
    for (int i = 0; i < contents.section_row_count; ++i) {
      const long double distance = reader.ReadFloat();
      const long double area = reader.ReadFloat();
      contents.section_rows.emplace_back(distance, area);
    }
  }

  if (current_format) {
    f.CriticalDepthOption = reader.ReadInteger();
    f.CriticalDepth = reader.ReadFloat();
  }
  return contents;
}

void ApplyProjectFile(const ProjectFileContents& contents, ProjectTables& tables) {
  // SetUnits converts table values, so it comes before the tables are filled; this way the file's
  // numbers are stored as they stand, not converted.
  tables.SetUnits(contents.fields.UnitSystem);
  // ResetRows gives every table its minimum rows with column defaults, which is all that the t-z
  // depth table gets when the flag is not 1.
  tables.ResetRows();

  TGridTable& d = tables.D();
  const int layer_count = static_cast<int>(contents.layers.size());
  d.SetRowCount(0);
  d.SetRowCount(layer_count);
  for (int i = 0; i < layer_count; ++i) {
    const LayerRecord& layer = contents.layers[static_cast<std::size_t>(i)];
    // Storing the type gives the row a fresh sub-table of that type.
    d.Cells(sc::kSoilType, i).SetInt(layer.soil_type);
    d.Cells(sc::kBottomDepth, i).SetFloat(layer.bottom_depth);
    for (int column : {sc::kMaxSideFriction, sc::kMaxEndBearing, sc::kSideFactor, sc::kEndFactor}) {
      d.Cells(column, i).SetFloat(layer.layer[static_cast<std::size_t>(column)]);
    }
    // The sub-table is fetched only after the soil type is stored, because storing the type is
    // what gives the row its sub-table.
    TGridTable& data = tables.LayerData(i);
    for (int location = 0; location < 2; ++location) {
      const auto& values = layer.values[static_cast<std::size_t>(location)];
      for (int column = 0; column < data.ColumnCount(); ++column) {
        const long double value = values[static_cast<std::size_t>(column)];
        // Column 2 is the integer blow count for sand and silt but the remolded shear, a float,
        // for clay; for example, 12.0 becomes the integer 12.
        if (column == lc::kBlowCount && layer.soil_type != kClay) {
          data.Cells(column, location).SetInt(static_cast<std::int32_t>(value));
        } else {
          data.Cells(column, location).SetFloat(value);
        }
      }
    }
  }

  if (contents.fields.TzPrintFlag == 1) {
    TGridTable& depths = tables.TblTZDepth();
    const int count = static_cast<int>(contents.tz_depths.size());
    depths.SetRowCount(count);
    for (int i = 0; i < count; ++i) depths.Cells(0, i).SetFloat(contents.tz_depths[static_cast<std::size_t>(i)]);
  }

  TGridTable& sections = tables.Sectionaldata();
  // With a file count of 1, no rows were read, so the table has one empty row until
  // EnsureMinimumRows raises it to its minimum.
  sections.SetRowCount(contents.section_row_count);
  for (int i = 0; i < static_cast<int>(contents.section_rows.size()); ++i) {
    sections.Cells(0, i).SetFloat(contents.section_rows[static_cast<std::size_t>(i)].first);
    sections.Cells(1, i).SetFloat(contents.section_rows[static_cast<std::size_t>(i)].second);
  }

  // For example, a file with 0 section rows ends with kMinSectionRows rows, and 0 layers ends with
  // D's minimum of 1.
  tables.EnsureMinimumRows();
}

// Returns the first problem found, checked in this order, or an empty string when the project can
// be saved.
QString SaveProblem(const ProjectFields& f, ProjectTables& tables) {
  if (f.UnitSystem < 1 || f.UnitSystem > 2) return messages::CodeOutOfRange(QStringLiteral("unit system"), 1, 2);
  if (f.PileType < 1 || f.PileType > 7) return messages::CodeOutOfRange(QStringLiteral("pile type"), 1, 7);
  if (f.LoadTransferMethod < 1 || f.LoadTransferMethod > kMethodCount) {
    return messages::CodeOutOfRange(QStringLiteral("load-transfer method"), 1, kMethodCount);
  }
  if (f.AreaMode < 0 || f.AreaMode > 2) return messages::CodeOutOfRange(QStringLiteral("area mode"), 0, 2);
  // These limits are the ones ReadProjectFile enforces, so a larger table would produce a file
  // that fails to load.
  if (tables.D().RowCount() > ProjectTables::kMaxLayers) return messages::TooManyLayers(ProjectTables::kMaxLayers);
  // The t-z depths are written only when the flag is 1, so only then is their count checked.
  if (f.TzPrintFlag == 1 && tables.TblTZDepth().RowCount() > ProjectTables::kMaxTzDepths) {
    return messages::TooManyTzDepths(ProjectTables::kMaxTzDepths);
  }
  if (tables.Sectionaldata().RowCount() > ProjectTables::kMaxSectionRows) {
    return messages::TooManySectionRows(ProjectTables::kMaxSectionRows);
  }
  const std::pair<const char*, long double> reals[] = {
      {"perimeter", f.Perimeter},
      {"tip area", f.TipArea},
      {"outside diameter", f.OuterDiameter},
      {"inside diameter", f.InnerDiameter},
      {"modulus of elasticity", f.ElasticModulus},
      {"total pile length", f.TotalLength},
      {"stick-up length", f.StickupLength},
      {"end section length", f.EndSectionLength},
      {"end section inside diameter", f.EndSectionInnerDiameter},
      {"zero-friction length", f.ZeroFrictionLength},
      {"increment", f.Increment},
      {"taper angle", f.TaperAngle},
      {"cross-section area", f.SectionArea},
      {"tension factor", f.TensionFactor},
      {"critical depth", f.CriticalDepth},
  };
  // The first scalar that is infinite or NaN is named in the message.
  for (const auto& [what, value] : reals) {
    if (!std::isfinite(value)) return messages::ValueNotFinite(QString::fromLatin1(what));
  }
  return QString();
}

void PrepareForSave(ProjectFields& f, ProjectTables& tables) {
  if (f.PrintInterval == 0) f.PrintInterval = 1;
  // A circular section is written with perimeter 0 and tip area 0.
  if (f.Circular) f.TipArea = 0;
  if (f.Increment == 0) f.Increment = 1.0L;
  // Unless the user-specified method drives load transfer, the user columns of sand and clay
  // layers are zeroed; silt layers are left as they are.
  if (f.LoadTransferMethod != kUserSpecifiedMethod) {
    TGridTable& d = tables.D();
    for (int i = 0; i < d.RowCount(); ++i) {
      const int type = d.Cells(sc::kSoilType, i).Int();
      if (type != kSand && type != kClay) continue;
      TGridTable& data = tables.LayerData(i);
      for (int location = 0; location < 2; ++location) {
        data.Cells(lc::kUserSkinFriction, location).SetFloat(0);
        data.Cells(lc::kUserEndBearing, location).SetFloat(0);
      }
    }
  }
}

QByteArray ProjectFileText(const ProjectFields& f, ProjectTables& tables) {
  TextLines out;
  out.Line(OneLine(f.Title));
  out.Line(OneLine(f.Designer));
  out.Line(OneLine(f.JobNumber));

  TGridTable& d = tables.D();
  const int layers = d.RowCount();
  // The point count is two per layer, matching the pairs ReadProjectFile expects.
  out.Line(QStringLiteral("%1 %2 %3").arg(f.UnitSystem).arg(f.PrintInterval).arg(2 * layers));
  out.Line(QStringList{f.Circular ? QStringLiteral("0") : Real(f.Perimeter), Real(f.TipArea), Real(f.OuterDiameter),
                       Real(f.InnerDiameter), Real(f.ElasticModulus), Real(f.TotalLength), Real(f.StickupLength)}
               .join(u' '));
  out.Line(Real(f.EndSectionLength) + u' ' + Real(f.EndSectionInnerDiameter));
  // The literal 1 fills the reserved word that the reader skips.
  out.Line(QStringList{Real(f.ZeroFrictionLength), Real(f.Increment), QString::number(f.PileType),
                       Real(f.TaperAngle), QString::number(f.LoadTransferMethod), QStringLiteral("1"),
                       QString::number(f.TzFactorOption)}
               .join(u' '));
  QString flags;
  // Each flag is followed by a space, so the line ends with a trailing space.
  for (int code = 1; code <= kMethodCount; ++code) {
    flags += QString::number(f.CapacityMethods[static_cast<std::size_t>(code)]) + u' ';
  }
  out.Line(flags);

  // Depths are written as the cell's text, not through Real.
  const auto bottom_text = [&d](int row) { return d.Cells(sc::kBottomDepth, row).Text(); };
  // The profile bottom is the last layer's bottom depth, or 0.0 when D has no rows.
  out.Line((layers > 0 ? bottom_text(layers - 1) : kFillerText) + u' ' + Real(f.SectionArea));

  for (int i = 0; i < layers; ++i) {
    const int type = d.Cells(sc::kSoilType, i).Int();
    TGridTable& data = tables.LayerData(i);
    // Maps a place to its text using the same tables the reader walks, so fillers write 0.0 and
    // Row places repeat D's value in both records.
    const auto text_of = [&](const RecordPlace& place, int location) {
      switch (place.source) {
        case Source::Filler: return kFillerText;
        case Source::SubTable: return data.Cells(place.column, location).Text();
        case Source::Layer: return d.Cells(place.column, i).Text();
      }
      return kFillerText;
    };
    for (int location = 0; location < 2; ++location) {
      QString depth;
      // Each top record repeats the bottom of the layer above. For example, bottoms of 10 and 25
      // give the depths 0.0, 10, 10, 25.
      if (location == 1) depth = bottom_text(i);
      else depth = i == 0 ? kFillerText : bottom_text(i - 1);
      QString line_a = depth + u' ' + QString::number(type) + u' ';
      for (const RecordPlace& place : kLineA[type - 1]) line_a += text_of(place, location) + u' ';
      out.Line(line_a);
      QString line_b;
      // All 11 line-B places are written, which is the current format.
      for (const RecordPlace& place : kLineB[type - 1]) line_b += text_of(place, location) + u' ';
      out.Line(line_b);
    }
  }

  out.Line(QString::number(f.TzPrintFlag));
  if (f.TzPrintFlag == 1) {
    TGridTable& depths = tables.TblTZDepth();
    out.Line(QString::number(depths.RowCount()));
    for (int i = 0; i < depths.RowCount(); ++i) out.Line(depths.Cells(0, i).Text() + u' ');
  }
  out.Line(QString::number(f.LoadingType) + u' ' + Real(f.TensionFactor));
  out.Line(QString::number(f.ClayDrained) + u' ' + QString::number(f.PlugOption));
  TGridTable& sections = tables.Sectionaldata();
  // The row count and the area mode share one line, in the order the reader takes them.
  out.Line(QString::number(sections.RowCount()) + u' ' + QString::number(f.AreaMode));
  // Rows are listed only for a count above 1, as ReadProjectFile expects.
  if (sections.RowCount() > 1) {
    for (int i = 0; i < sections.RowCount(); ++i) {
      out.Line(sections.Cells(0, i).Text() + u' ' + sections.Cells(1, i).Text());
    }
  }
  out.Line(QString::number(f.CriticalDepthOption) + u' ' + Real(f.CriticalDepth));
  return out.Bytes();
}

}  // namespace orvex::shell
