#pragma once

#include <unordered_map>

#include <QString>

namespace orvex::shell::gui {

class TDataEdit;

// The numbers a dialog puts into its entries, kept at full precision. An
// entry shows 18 significant digits, fewer than a value can hold (a length
// converted to S.I. units, say), so an entry whose text the user has left
// alone reads back as the value that was shown, not as its rounding: a
// dialog opened and closed without an edit changes nothing.
class ShownNumbers {
 public:
  // Shows the value in the entry (held within the entry's bounds).
  void Show(TDataEdit& entry, long double value);
  // The value shown while the entry's text is the one shown; the entry's
  // number otherwise (which raises as TDataEdit::Number does).
  long double Read(TDataEdit& entry) const;

 private:
  struct Shown {
    QString text;
    long double value;
  };
  std::unordered_map<const TDataEdit*, Shown> shown_;
};

}  // namespace orvex::shell::gui
