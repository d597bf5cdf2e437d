/*
 * Builds the widgets of one core window in the constructor and turns their signals into calls of
 * the handlers. Each signal looks up its handler when it fires, so SetHandlers() may come after
 * construction, and an unset handler means the event is dropped. In the other direction, menu
 * items and buttons are found by command id through two maps filled during building.
 */
#include "platform/WindowFrame.h"

#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/ClientView.h"
#include "platform/Conversions.h"

namespace kelvask {
namespace {

// Menu texts are shown as they stand; an ampersand would otherwise mark a mnemonic.
QString MenuText(const std::string& text) { return QString::fromStdString(text).replace('&', "&&"); }

// CustomizeWindowHint switches off the default decorations, so a frame gets just the hints named
// here; none has a maximize button.
Qt::WindowFlags FrameFlags(FrameStyle style) {
  Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
  if (style == FrameStyle::Main) flags |= Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint;
  return flags;
}

}  // namespace

// The window is kept by reference and read again later, so it must outlive the frame.
WindowFrame::WindowFrame(TWindow& window, WindowFrame* parent)
    : QWidget(parent, FrameFlags(window.Style())), window_(window) {
  setWindowTitle(QString::fromStdString(window.Title()));
  setAttribute(Qt::WA_DeleteOnClose, false);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  // Ties the frame to the size its contents ask for, so the user cannot resize it.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  menuBar_ = new QMenuBar(this);
  menuBar_->setNativeMenuBar(false);
  const MenuBar& menu = window.Menu();
  QMenuBar* right = nullptr;
  for (int i = 0; i < static_cast<int>(menu.Popups.size()); ++i) {
    // A negative RightAlignedFrom puts every popup on the left; with 5, popups 0 to 4 stay left
    // and the rest go into a second bar in the corner, made when the first of them turns up.
    const bool pushedRight = menu.RightAlignedFrom >= 0 && i >= menu.RightAlignedFrom;
    if (pushedRight && !right) {
      right = new QMenuBar(menuBar_);
      right->setNativeMenuBar(false);
      menuBar_->setCornerWidget(right, Qt::TopRightCorner);
    }
    AddPopup(pushedRight ? right : menuBar_, menu.Popups[static_cast<std::size_t>(i)]);
  }
  layout->setMenuBar(menuBar_);

  client_ = new ClientView(CanvasImage(window.Surface()), this);
  layout->addWidget(client_);
  // Creation order is the Tab order.
  for (const ButtonLayout& place : window.Buttons()) {
    auto* button = new QPushButton(QString::fromStdString(place.Caption), client_);
    // Rect takes edges, not a size: X 10 with Width 80 gives a right edge of 90. The button is a
    // child of the client, so these are client coordinates.
    button->setGeometry(ToQRect(Rect{place.X, place.Y, place.X + place.Width, place.Y + place.Height}));
    button->setAutoDefault(false);
    button->setDefault(false);
    const CommandId id = place.Id;
    connect(button, &QPushButton::clicked, this, [this, id] {
      if (handlers_.Button) handlers_.Button(id);
    });
    buttons_[id] = button;
  }
  client_->LeftPressed = [this](int x, int y) {
    if (handlers_.LeftPress) handlers_.LeftPress(x, y);
  };
  client_->Painted = [this] {
    if (handlers_.Painted) handlers_.Painted();
  };
}

void WindowFrame::SetHandlers(Handlers handlers) { handlers_ = std::move(handlers); }

QMenu* WindowFrame::AddPopup(QMenuBar* bar, const MenuItem& popup) {
  QMenu* menu = bar->addMenu(MenuText(popup.Text));
  AddItems(menu, popup);
  return menu;
}

// An item without a command is a submenu and is filled by recursion. The others take text,
// enabling and check mark from the window's present state, not from the menu description.
void WindowFrame::AddItems(QMenu* menu, const MenuItem& popup) {
  for (const MenuItem& item : popup.Items) {
    if (item.Id == CommandId::None) {
      AddItems(menu->addMenu(MenuText(item.Text)), item);
      continue;
    }
    QAction* action = menu->addAction(MenuText(window_.MenuItemText(item.Id)));
    action->setEnabled(window_.MenuItemEnabled(item.Id));
    if (item.Checkable) {
      action->setCheckable(true);
      action->setChecked(window_.MenuItemChecked(item.Id));
    }
    const CommandId id = item.Id;
    // triggered fires when the user picks the item but not on setChecked(), so a check mark set by
    // the program does not come back as a command.
    connect(action, &QAction::triggered, this, [this, id] {
      if (handlers_.Menu) handlers_.Menu(id);
    });
    actions_[id] = action;
  }
}

// Null for an id that has no item in this window's menus; SetMenuText() then does nothing.
QAction* WindowFrame::MenuAction(CommandId id) const {
  auto it = actions_.find(id);
  return it == actions_.end() ? nullptr : it->second;
}

void WindowFrame::SetMenuText(CommandId id, const std::string& text) {
  if (QAction* action = MenuAction(id)) action->setText(MenuText(text));
}

QPushButton* WindowFrame::Button(CommandId id) const {
  auto it = buttons_.find(id);
  return it == buttons_.end() ? nullptr : it->second;
}

// The window manager's close: the core decides (Exit, or the end of the program).
void WindowFrame::closeEvent(QCloseEvent* event) {
  // An ignored close leaves the frame on screen, even when no Close handler is set.
  event->ignore();
  if (handlers_.Close) handlers_.Close();
}

}  // namespace kelvask
