#include "platform/HelpDialog.h"

#include <QPushButton>

#include "platform/ClientView.h"
#include "platform/Conversions.h"

namespace kelvask {

HelpDialog::HelpDialog(const HelpBoxLayout& layout, QWidget* ownerFrame, QWidget* ownerClient)
    : QDialog(ownerFrame, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowCloseButtonHint) {
  setWindowTitle(QString::fromStdString(layout.Resource->Caption));
  // The owner (and the windows below it) take no input while the box is open.
  setWindowModality(Qt::WindowModal);
  setFixedSize(layout.Width, layout.Height);

  canvas_.Draw().BeginPass(PassKind::Paint, true);
  DrawHelpBoxClient(canvas_.Draw(), layout, 0, 0);
  auto* client = new ClientView(CanvasImage(canvas_).copy(0, 0, layout.Width, layout.Height), this);
  client->setFocusPolicy(Qt::NoFocus);
  client->move(0, 0);

  auto* ok = new QPushButton("OK", this);
  ok->setGeometry(ToQRect(layout.Ok));
  ok->setDefault(true);  // Enter chooses OK; Escape and the close button reject
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  ok->setFocus();

  if (ownerClient) move(ownerClient->mapToGlobal(QPoint(layout.X, layout.Y)));
}

}  // namespace kelvask
