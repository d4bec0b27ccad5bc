/*
 * Keeps working copies of graph 1's curves for two dialogs: titles alone, or titles with a state
 * string per row. Each copy reads the plot once in its constructor and is then edited by row
 * index. It writes back only in Commit, which walks rows and curves in the same order and stops at
 * the shorter of the two counts.
 */
#include "plot/plot_curve_lists.h"

#include "plot/graph_plot.h"
#include "plot/plot_texts.h"

namespace orvex::shell {

LegendNameList::LegendNameList(const TGraphPlot& plot) {
  // Rows start from LineTitle, the shown title, while Commit writes through SetName.
  for (int i = 0; i < plot.LineCount(1); ++i) titles_.append(plot.LineTitle(plot.Lines(1, i)));
}

bool LegendNameList::SetTitle(int row, const QString& text, QString* message) {
  if (row < 0 || row >= Count()) return false;
  if (text.isEmpty()) {
    if (message != nullptr) *message = plot_texts::LineMustHaveName();
    return false;
  }
  titles_[row] = text;
  return true;
}

void LegendNameList::Commit(TGraphPlot& plot) const {
  for (int i = 0; i < Count() && i < plot.LineCount(1); ++i) plot.Lines(1, i).SetName(titles_[i]);
}

ActiveCurveList::ActiveCurveList(const TGraphPlot& plot) {
  for (int i = 0; i < plot.LineCount(1); ++i) {
    const TLine& line = plot.Lines(1, i);
    titles_.append(plot.LineTitle(line));
    states_.append(line.Available() ? plot_texts::Active() : plot_texts::Inactive());
  }
}

// The state text is the only record of activity, so Active compares strings. State, Active and
// RowText do not check the row's range.
bool ActiveCurveList::Active(int row) const { return states_[row] == plot_texts::Active(); }

QString ActiveCurveList::RowText(int row) const {
  return states_[row] + plot_texts::StateSeparator() + titles_[row];
}

void ActiveCurveList::Toggle(int row) {
  if (row < 0 || row >= Count()) return;
  states_[row] = Active(row) ? plot_texts::Inactive() : plot_texts::Active();
}

void ActiveCurveList::ToggleSelected(const std::vector<int>& selected, int focused) {
  // With one row selected, the focused row is flipped, even if it differs from the selected one.
  if (selected.size() == 1) {
    Toggle(focused);
    return;
  }
  for (int row : selected) Toggle(row);
}

void ActiveCurveList::SetAll(bool active) {
  for (QString& state : states_) state = active ? plot_texts::Active() : plot_texts::Inactive();
}

void ActiveCurveList::Commit(TGraphPlot& plot) const {
  for (int i = 0; i < Count() && i < plot.LineCount(1); ++i) plot.Lines(1, i).SetAvailable(Active(i));
}

}  // namespace orvex::shell
