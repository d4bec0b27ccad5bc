#include "dialogs/shown_numbers.h"

#include "components/data_edit.h"

namespace orvex::shell::gui {

void ShownNumbers::Show(TDataEdit& entry, long double value) {
  entry.SetNumber(value);
  // A value beyond the entry's bounds is shown as the bound.
  const long double shown = value < entry.MinVal() || value > entry.MaxVal() ? entry.Number() : value;
  shown_[&entry] = {entry.text(), shown};
}

long double ShownNumbers::Read(TDataEdit& entry) const {
  const auto found = shown_.find(&entry);
  if (found != shown_.end() && found->second.text == entry.text()) return found->second.value;
  return entry.Number();
}

}  // namespace orvex::shell::gui
