#pragma once
// A help box or the About box on screen: a fixed-size modal dialog over its owner window,
// whose client shows the box's texts (and icon and frame) as the core lays them out, with a
// real "OK" push button. OK, Enter, Escape and the close button all close it.

#include <QDialog>

#include "shell/Canvas.h"
#include "shell/HelpBox.h"

namespace kelvask {

class HelpDialog final : public QDialog {
 public:
  // `ownerClient` is the client view of the window whose menu opened the box.
  HelpDialog(const HelpBoxLayout& layout, QWidget* ownerFrame, QWidget* ownerClient);

 private:
  Canvas canvas_;  // the client picture; outlives the image wrapped over it
};

}  // namespace kelvask
