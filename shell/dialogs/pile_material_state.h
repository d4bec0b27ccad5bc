#pragma once

#include "dialogs/entry_definition.h"

namespace orvex::shell {

class DocumentContext;

// What the pile material dialog shows and edits, without its widgets: the
// pile type (which decides whether the section is circular), the taper
// angle of tapered piles for the FHWA method, the modulus of elasticity and
// the cross-section area used for the elastic shortening of the pile.
class PileMaterialState {
 public:
  // Pile type codes.
  static constexpr int kSteelPipe = 1;
  static constexpr int kTimber = 2;
  static constexpr int kPrecastConcrete = 3;
  static constexpr int kRaymondStepTaper = 4;
  static constexpr int kRaymondUniformTaper = 5;
  static constexpr int kHPile = 6;
  static constexpr int kTaperedMonotube = 7;
  // Cross-section area modes.
  static constexpr int kAreaFromSection = 0;
  static constexpr int kConstantArea = 1;
  static constexpr int kNonConstantArea = 2;

  explicit PileMaterialState(DocumentContext& context) : context_(&context) {}

  static EntryDefinition TaperAngleEntry();
  static EntryDefinition ModulusEntry();
  // The computed area (never typed) and the constant area.
  static EntryDefinition AreaEntry();

  // Reads the document; a taper angle or constant area that cannot be used
  // with the document's choices is shown as 0.
  void Load();
  // Writes pile type, section kind, taper angle (0 unless it can be used:
  // FHWA selected and a tapered pile type), modulus, area mode and constant
  // area. Marks the document modified when anything changed.
  void Commit();

  int PileType() const { return pile_type_; }
  void SetPileType(int type);
  // For precast concrete: a circular section, or a square one.
  bool ConcreteCircular() const { return concrete_circular_; }
  void SetConcreteCircular(bool circular) { concrete_circular_ = circular; }
  // Whether the section the checked choices give is circular.
  bool Circular() const;
  long double TaperAngle() const { return taper_angle_; }
  void SetTaperAngle(long double angle) { taper_angle_ = angle; }
  long double ElasticModulus() const { return elastic_modulus_; }
  void SetElasticModulus(long double modulus) { elastic_modulus_ = modulus; }
  int AreaMode() const { return area_mode_; }
  void SetAreaMode(int mode);
  long double SectionArea() const { return section_area_; }
  void SetSectionArea(long double area) { section_area_ = area; }

  // The enabling rules.
  // The taper angle is used by the FHWA method for tapered piles only.
  bool TaperAngleEnabled() const;
  bool ConcreteShapeEnabled() const { return pile_type_ == kPrecastConcrete; }
  bool SectionAreaEnabled() const { return area_mode_ == kConstantArea; }
  bool DataButtonEnabled() const { return area_mode_ == kNonConstantArea; }

  // The area the section gives, for the pile type checked now: the tip area
  // of a noncircular section (H-pile, square concrete), otherwise the ring
  // of a steel pipe or the full circle of any other pile, from the
  // document's diameters (in2, or m2 from mm in S.I. units).
  long double ComputedArea() const;

  int Units() const;

 private:
  DocumentContext* context_;
  int pile_type_ = kSteelPipe;
  bool concrete_circular_ = true;
  long double taper_angle_ = 0;
  long double elastic_modulus_ = 0;
  int area_mode_ = kAreaFromSection;
  long double section_area_ = 0;
};

}  // namespace orvex::shell
