#pragma once

#include <map>
#include <utility>
#include <vector>

#include <QDialog>

#include "dialogs/layer_data_state.h"
#include "dialogs/shown_numbers.h"

class QLabel;
class QRadioButton;
class QTabWidget;

namespace orvex::shell {

class DocumentContext;

namespace gui {

class TDataEdit;

// "Data for Layer n": the values at the top and bottom of one soil layer,
// on the page of its soil type (sand, clay or silt), with only the entries
// that a selected method uses enabled. Opened modally from the soil layers
// dialog; it loads the layer when it opens and writes it when it closes,
// and will not close while an entry is wrong.
class LayerDataDialog : public QDialog {
  Q_OBJECT

 public:
  LayerDataDialog(DocumentContext& context, int layer, QWidget* parent = nullptr);

  QTabWidget* Pages() const { return pages_; }
  // The entry of a sub-table column at the top or bottom of the layer
  // (LayerDataState::kTop or kBottom), on the page shown; none for a column
  // the page does not have.
  TDataEdit* Entry(int column, int location) const;
  QRadioButton* FrictionAngleRadio() const;
  QRadioButton* BlowCountsRadio() const;
  // The heading of the sand page's group 3.
  QLabel* SandGroupHeading() const { return sand_heading_; }

  // Checks the entries and writes the layer; false (and the dialog stays)
  // when an entry is wrong.
  bool CommitEdits();
  // Closing by any way (the Close button, Escape, the window's close
  // button) commits first.
  void done(int result) override;

 private:
  // One page's entries, radios and the labels enabled with them.
  struct Page {
    QWidget* widget = nullptr;
    std::map<int, std::pair<TDataEdit*, TDataEdit*>> entries;  // by column: top, bottom
    std::map<int, std::vector<QWidget*>> companions;  // labels enabled with a column's entries
    QRadioButton* friction = nullptr;
    QRadioButton* blow_counts = nullptr;
  };

  QWidget* BuildPage(int soil_type);
  void Load();
  void Refresh();
  const Page& Shown() const;

  LayerDataState state_;
  QTabWidget* pages_ = nullptr;
  std::map<int, Page> page_of_type_;
  ShownNumbers shown_;
  QLabel* sand_heading_ = nullptr;
  std::vector<QLabel*> sand_notes_;
};

}  // namespace gui
}  // namespace orvex::shell
