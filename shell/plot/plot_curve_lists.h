#pragma once

#include <vector>

#include <QString>
#include <QStringList>

namespace orvex::shell {

class TGraphPlot;

// The working copy of the legend dialog: the title of every curve of
// graph 1, in curve order, available or not. The plot changes only on
// Commit (OK).
class LegendNameList {
 public:
  explicit LegendNameList(const TGraphPlot& plot);

  int Count() const { return static_cast<int>(titles_.size()); }
  const QStringList& Titles() const { return titles_; }
  QString Title(int row) const { return row >= 0 && row < Count() ? titles_[row] : QString(); }

  // Stores `text` as the row's title. An empty text is refused: the title
  // stays as it was and `message` (when given) receives "The line must have
  // a name!".
  bool SetTitle(int row, const QString& text, QString* message = nullptr);

  // Every curve's Name becomes its edited title.
  void Commit(TGraphPlot& plot) const;

 private:
  QStringList titles_;
};

// The working copy of the active-curves dialog: the title and the state of
// every curve of graph 1, the state " yes : " for an available curve and
// " no  : " for another. The plot changes only on Commit (OK).
class ActiveCurveList {
 public:
  explicit ActiveCurveList(const TGraphPlot& plot);

  int Count() const { return static_cast<int>(titles_.size()); }
  const QString& State(int row) const { return states_[row]; }
  bool Active(int row) const;
  // The row as the list shows it: state, three blanks, title
  // (" yes :    Curve #1").
  QString RowText(int row) const;

  // Flips one row (double-click).
  void Toggle(int row);
  // "Activate/Deactivate Selected": flips the focused row when exactly one
  // row is selected, otherwise every selected row.
  void ToggleSelected(const std::vector<int>& selected, int focused);
  // "Activate All" and "Deactivate All".
  void SetAll(bool active);

  // Each curve is available exactly when its state is " yes : ".
  void Commit(TGraphPlot& plot) const;

 private:
  QStringList titles_;
  QStringList states_;
};

}  // namespace orvex::shell
