#pragma once
// Lets the offscreen Qt platform deliver what a test's action queued: posted events, repaints
// and the deletion of closed frames.

#include <QCoreApplication>
#include <QEvent>

namespace kelvask {

inline void Settle() {
  for (int i = 0; i < 3; ++i) {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

}  // namespace kelvask
