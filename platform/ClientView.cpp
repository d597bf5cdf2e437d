/*
 * Draws the stored image unscaled in widget coordinates, limited to the rectangle being repainted,
 * and hands left presses on through callbacks that may be left empty.
 */
#include "platform/ClientView.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/Conversions.h"

namespace kelvask {

ClientView::ClientView(QImage image, QWidget* parent) : QWidget(parent), image_(std::move(image)) {
  setFixedSize(image_.size());
  setAttribute(Qt::WA_OpaquePaintEvent);  // the image covers every pixel
  setFocusPolicy(Qt::StrongFocus);
}

void ClientView::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  const QRect area = event->rect();
  painter.drawImage(area, image_, area);
  // Painting ends before the callback, so whatever Painted runs finds no painter active on this
  // widget.
  painter.end();
  if (Painted) Painted();
}

void ClientView::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
  const QPoint pixel = ClientPixel(event->position());
  if (LeftPressed) LeftPressed(pixel.x(), pixel.y());
}

}  // namespace kelvask
