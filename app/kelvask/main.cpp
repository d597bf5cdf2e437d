// kelvask: the desktop program. No options; see platform/Desktop.h. This is where the
// program is put together: the desktop front end over the program's windows.

#include "app/catalog/WindowCatalog.h"
#include "platform/Desktop.h"

int main(int argc, char** argv) {
  const kelvask::WindowCatalog windows;
  return kelvask::RunDesktop(argc, argv, windows);
}
