/*
 * Links plots to MDI child windows, at most one TPlotForm per plot, found by comparing each form's
 * plot address. ShowPlot reuses that form or builds and opens a new one. RefreshPlotWindows
 * re-opens every form, closing those whose views fail.
 */
#include "plot/plot_windows.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include "plot/plot_form.h"

namespace orvex::shell::gui {

TPlotForm* FindPlotWindow(const TGraphPlot& plot, const QMdiArea& area) {
  for (QMdiSubWindow* window : area.subWindowList()) {
    auto* form = qobject_cast<TPlotForm*>(window->widget());
    if (form != nullptr && &form->Plot() == &plot) return form;
  }
  return nullptr;
}

TPlotForm* ShowPlot(TGraphPlot& plot, QMdiArea& area) {
  TPlotForm* form = FindPlotWindow(plot, area);
  QMdiSubWindow* window = nullptr;
  if (form != nullptr) {
    // The form's parent is the sub-window that addSubWindow wrapped it in.
    window = qobject_cast<QMdiSubWindow*>(form->parentWidget());
  } else {
    form = new TPlotForm(plot);
    // Open runs before the form is added, so a failing form is deleted without ever being shown.
    if (!form->Open()) {
      delete form;
      return nullptr;
    }
    window = area.addSubWindow(form);
    window->setAttribute(Qt::WA_DeleteOnClose);
  }
  window->showMaximized();
  area.setActiveSubWindow(window);
  return form;
}

void RefreshPlotWindows(QMdiArea& area) {
  for (QMdiSubWindow* window : area.subWindowList()) {
    auto* form = qobject_cast<TPlotForm*>(window->widget());
    if (form == nullptr) continue;
    // Open resets the rows and views to the full views, which also drops any zoom.
    if (!form->Open()) {
      window->close();
    } else {
      form->update();
    }
  }
}

}  // namespace orvex::shell::gui
