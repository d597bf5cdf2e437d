#pragma once
// The client area of a window on screen: shows an image of exactly its own size in pixels,
// scaled by the screen's whole-number device pixel ratio without smoothing, and reports left
// presses in client pixels. It holds no program logic.

#include <QImage>
#include <QWidget>
#include <functional>

namespace kelvask {

class ClientView final : public QWidget {
 public:
  ClientView(QImage image, QWidget* parent);
  // Called with the client pixel of each left-button press.
  std::function<void(int x, int y)> LeftPressed;
  // Called after each paint (used to time the start-up).
  std::function<void()> Painted;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  QImage image_;
};

}  // namespace kelvask
