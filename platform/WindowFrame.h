#pragma once
// One program window on screen: a fixed-size top-level widget with the window's menu bar
// (the "Help" popup at the right end) above its client view, and real push buttons at their
// client rectangles in creation order. Everything it receives goes straight to the core.

#include <QWidget>
#include <functional>
#include <map>

#include "resources/Menus.h"
#include "shell/Window.h"

class QAction;
class QMenu;
class QMenuBar;
class QPushButton;

namespace kelvask {

class ClientView;

class WindowFrame final : public QWidget {
  Q_OBJECT

 public:
  // `parent` is the owner's frame (the frame becomes its transient window), or null.
  WindowFrame(TWindow& window, WindowFrame* parent);

  struct Handlers {
    std::function<void(CommandId id)> Button, Menu;
    std::function<void(int x, int y)> LeftPress;
    std::function<void()> Close, Painted;
  };
  void SetHandlers(Handlers handlers);

  [[nodiscard]] TWindow& Window() const { return window_; }
  [[nodiscard]] ClientView& Client() const { return *client_; }
  [[nodiscard]] QAction* MenuAction(CommandId id) const;
  void SetMenuText(CommandId id, const std::string& text);
  [[nodiscard]] QPushButton* Button(CommandId id) const;
  [[nodiscard]] QMenuBar* MenuBarWidget() const { return menuBar_; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void AddItems(QMenu* menu, const MenuItem& popup);
  QMenu* AddPopup(QMenuBar* bar, const MenuItem& popup);

  TWindow& window_;
  Handlers handlers_;
  ClientView* client_ = nullptr;
  QMenuBar* menuBar_ = nullptr;
  std::map<CommandId, QAction*> actions_;
  std::map<CommandId, QPushButton*> buttons_;
};

}  // namespace kelvask
