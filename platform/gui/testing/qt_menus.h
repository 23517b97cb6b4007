#pragma once

#include "platform/gui/qt_toolkit.h"

class QMenu;

namespace gui::testing {

// The menu of a window's menu bar that holds an item.
QMenu* menuHolding(const QtToolkit& qt, WindowId window, int menuId);

// Opens that menu as the user does, with a click on its title in the menu bar; nothing when it
// did not show within the bound.
QMenu* openMenuHolding(const QtToolkit& qt, WindowId window, int menuId);

}  // namespace gui::testing
