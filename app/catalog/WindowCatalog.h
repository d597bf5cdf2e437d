#pragma once
// The program's window table: the row of every window (its view, the button that opens it,
// its caption, menu, help items, `kelvask-tool render` scene and class). Both programs and
// the tests build their windows through it. A new window is its own unit and one row here.

#include "shell/WindowTable.h"

namespace kelvask {

class WindowCatalog final : public WindowTable {
 public:
  WindowCatalog();
};

}  // namespace kelvask
