/*
 * Carries the value and bound logic shared by the numeric fields. While loading_ is set the
 * setters store raw values; otherwise bounds are ordered, held in the 32-bit range for
 * integer-only fields, and the current value is pulled inside them. ProcessExit runs its checks
 * through private exception types so that each failure maps to its own message, and records the
 * outcome in valid_. Number evaluates NumericText(true), which lets a subclass replace its text,
 * while CurrentValue uses NumericText(false) so that setting a bound never rewrites the entry.
 */
#include "components/numeric_entry.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "components/expression_evaluator.h"
#include "components/number_text.h"

namespace orvex::shell {

namespace {

// Raised and caught inside the exit processing only.
class EIntError {};
class EMinError {};
class EMaxError {};

constexpr long double kInt32Min = INT32_MIN;
constexpr long double kInt32Max = INT32_MAX;

}  // namespace

void NumericEntry::SetIntegerOnly(bool integer_only) {
  integer_only_ = integer_only;
  // Both bounds are passed back through their setters so they are clamped to the 32-bit range and
  // the current value moved inside them; the default bounds become INT32_MIN and INT32_MAX.
  if (integer_only && !loading_) {
    SetMaxVal(max_);
    SetMinVal(min_);
  }
}

void NumericEntry::SetMinVal(long double bound) {
  if (loading_) {
    min_ = bound;
    return;
  }
  // A NaN bound is ignored and the old bound kept.
  if (std::isnan(bound)) return;
  if (bound > max_) bound = max_;
  if (integer_only_) bound = std::clamp(bound, kInt32Min, kInt32Max);
  min_ = bound;
  long double value = 0;
  if (CurrentValue(value) && bound > value) SetNumber(bound);
}

void NumericEntry::SetMaxVal(long double bound) {
  if (loading_) {
    max_ = bound;
    return;
  }
  if (std::isnan(bound)) return;
  if (bound < min_) bound = min_;
  if (integer_only_) bound = std::clamp(bound, kInt32Min, kInt32Max);
  long double value = 0;
  if (CurrentValue(value) && bound < value) SetNumber(bound);
  max_ = bound;
}

long double NumericEntry::Number() { return EvaluateExpression(NumericText(true)); }

void NumericEntry::SetNumber(long double value) {
  if (std::isnan(value)) return;
  // While loading, the value is formatted as given, without clamping.
  if (!loading_) {
    // Not std::clamp: bounds restored while loading may stand the wrong way round.
    if (value < min_) value = min_;
    if (value > max_) value = max_;
  }
  text_ = FormatValue(value);
}

int NumericEntry::IntegerNumber() {
  // Rounding comes before the clamp: 2.5 gives 2, and 1e12 gives INT32_MAX.
  const long double value = RoundHalfEven(Number());
  return static_cast<int>(std::clamp(value, kInt32Min, kInt32Max));
}

// 0 becomes 1 and 5 becomes 3.
void NumericEntry::SetUnits(int units) { units_ = std::clamp(units, 1, 3); }

QString NumericEntry::LabelText() const {
  if (units_string_.isEmpty()) return caption_;
  return caption_ + QStringLiteral(" (") + ExpandUnits(units_string_, units_) + QStringLiteral(")");
}

EntryCheck NumericEntry::ProcessExit() {
  // Cleared first so that every failing path below leaves the field invalid.
  valid_ = false;
  try {
    const long double value = Number();
    // The whole-number test here is exact, with no tolerance, so 3.0000000001 is rejected.
    if (integer_only_ && value != std::trunc(value)) throw EIntError();
    if (value < min_) throw EMinError();
    // Written as a negation so that a NaN value, which passes the lower-bound test because every
    // comparison with NaN is false, fails here.
    if (!(value <= max_)) throw EMaxError();
    if (RewritesTextAfterCheck()) text_ = FormatValue(value);
    valid_ = true;
    return {true, QString()};
  } catch (const EAssignError& error) {
    // In integer-only mode the evaluator's own message is replaced by a fixed one.
    return {false, integer_only_ ? QStringLiteral("Entry must be a valid integer.") : error.Message()};
  } catch (const EIntError&) {
    return {false, QStringLiteral("Entry must be an integer.")};
  } catch (const EMinError&) {
    // The bound is written into the text before the message is returned, yet valid_ stays false.
    SetNumber(min_);
    return {false, QStringLiteral("Entry must be greater than or equal to ") + FormatBound(min_)};
  } catch (const EMaxError&) {
    SetNumber(max_);
    return {false, QStringLiteral("Entry must be less than or equal to ") + FormatBound(max_)};
  }
}

// The value of the text without changing it; false when it cannot be
// evaluated, so that a bound set on a field holding a mistyped entry leaves
// the entry for the user to correct.
bool NumericEntry::CurrentValue(long double& value) {
  try {
    value = EvaluateExpression(NumericText(false));
    return true;
  } catch (const EAssignError&) {
    return false;
  }
}

}  // namespace orvex::shell
