// kelvask: the desktop program. No options; see platform/Desktop.h.

#include "platform/Desktop.h"

int main(int argc, char** argv) { return kelvask::RunDesktop(argc, argv); }
