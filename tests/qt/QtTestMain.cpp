// One QApplication on the offscreen platform for every front-end test.

#include <gtest/gtest.h>

#include <QApplication>

#include "platform/Desktop.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  kelvask::UseWholeNumberScaling();
  QApplication app(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
