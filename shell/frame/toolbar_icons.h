#pragma once

#include <QIcon>

namespace orvex::shell::gui {

// The pictures of the tool bar's buttons, drawn by the program itself so
// that they look the same on every desktop.
enum class ToolIcon {
  NewFile,
  OpenFile,
  SaveFile,
  RunAnalysis,
  SoilLayers,
  ViewOutput,
  SoilProfile,
  CombinedPlot,
  TzCurves,
  LoadSettlement,
  Program,  // the program's own icon
};

QIcon ToolBarIcon(ToolIcon icon);

}  // namespace orvex::shell::gui
