#pragma once

#include <QString>

#include "components/grid_error.h"

namespace orvex::shell {

// The message of the GridError that `action` raises, or "(no error)".
template <class Action>
QString GridErrorOf(Action action) {
  try {
    action();
  } catch (const GridError& error) {
    return error.Message();
  }
  return QStringLiteral("(no error)");
}

}  // namespace orvex::shell
