#pragma once

#include <optional>

#include <QChar>
#include <QString>
#include <QStringList>

#include "components/numeric_entry.h"

namespace orvex::shell {

// The numeric combo field of the input dialogs, without its widget: a list
// of entries (Items) that each stand for a number (Values, parallel to
// Items), and a text that may also be typed as a number or expression.
class TDataCombo : public NumericEntry {
 public:
  TDataCombo() = default;

  const QStringList& Items() const { return items_; }
  void SetItems(const QStringList& items) { items_ = items; }
  // Entry i is the numeric text that Items entry i stands for.
  const QStringList& Values() const { return values_; }
  void SetValues(const QStringList& values) { values_ = values; }

  // The key the field accepts: the key in upper case when it is a backspace,
  // "-", ".", a digit or "E"; nothing for any other key.
  static std::optional<QChar> FilterKey(QChar key);

 protected:
  // The whole part as a decimal integer with IntegerOnly, otherwise the
  // general format with 8 significant digits.
  QString FormatValue(long double value) const override;
  QString FormatBound(long double bound) const override;
  QString ExpandUnits(const QString& codes, int units) const override;
  bool RewritesTextAfterCheck() const override { return false; }
  // A text equal to a list entry stands for that entry's value, and
  // reading the number puts the value into the field.
  QString NumericText(bool replace) override;

 private:
  QStringList items_;
  QStringList values_;
};

}  // namespace orvex::shell
