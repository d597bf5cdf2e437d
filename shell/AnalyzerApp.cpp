#include "shell/AnalyzerApp.h"

#include <algorithm>

namespace kelvask {

TAnalyzerApp::TAnalyzerApp(HistoryStore& store, kelvask::Host& host, const WindowTable& windows, Clock clock)
    : store_(store), host_(host), catalog_(windows), clock_(std::move(clock)) {}

TAnalyzerApp::~TAnalyzerApp() = default;

TMainWindow& TAnalyzerApp::Start() {
  windows_.clear();
  auto main = std::make_unique<TMainWindow>(*this);
  TMainWindow& shown = *main;
  Open(std::move(main));
  return shown;
}

TWindow* TAnalyzerApp::MainWindow() const { return windows_.empty() ? nullptr : windows_.front().get(); }

TWindow& TAnalyzerApp::ActiveWindow() const { return *windows_.back(); }

bool TAnalyzerApp::IsOpen(const TWindow* window) const {
  return std::any_of(windows_.begin(), windows_.end(), [window](const auto& w) { return w.get() == window; });
}

TWindow& TAnalyzerApp::Open(std::unique_ptr<TWindow> window) {
  TWindow& shown = *window;
  windows_.push_back(std::move(window));
  host_.WindowCreated(shown);
  shown.PaintPass(PassKind::Paint, true);
  return shown;
}

void TAnalyzerApp::Close(TWindow& window) {
  auto it = std::find_if(windows_.begin(), windows_.end(), [&window](const auto& w) { return w.get() == &window; });
  if (it == windows_.end()) return;
  const auto index = static_cast<std::size_t>(it - windows_.begin());
  // The closing window may be running one of its own handlers: keep the objects alive until
  // the next close or the end of the program, and tell the host they are gone.
  closed_.clear();
  while (windows_.size() > index) {
    host_.WindowDestroyed(*windows_.back());
    closed_.push_back(std::move(windows_.back()));
    windows_.pop_back();
  }
  if (windows_.empty()) {
    host_.Quit();
    return;
  }
  windows_.back()->PaintPass(PassKind::Paint, true);  // uncovered: erase, then a full paint
}

void TAnalyzerApp::ServeRepaints() {
  for (auto& window : windows_)
    if (window->RepaintPending()) window->PaintPass(PassKind::Repaint, false);
}

void TAnalyzerApp::ButtonPressed(TWindow& window, CommandId id) {
  if (!IsOpen(&window)) return;
  const auto& buttons = window.Buttons();
  if (std::none_of(buttons.begin(), buttons.end(), [id](const ButtonLayout& b) { return b.Id == id; })) return;
  window.Command(id);
}

void TAnalyzerApp::MenuChosen(TWindow& window, CommandId id) {
  if (!IsOpen(&window) || !window.MenuItemEnabled(id)) return;
  ActiveWindow().Command(id);
}

void TAnalyzerApp::LeftClicked(TWindow& window, int x, int y) {
  if (!IsOpen(&window)) return;
  window.LeftButtonDown(x, y);
}

void TAnalyzerApp::CloseRequested(TWindow& window) {
  if (!IsOpen(&window)) return;
  if (&window == MainWindow()) {
    Close(window);
    return;
  }
  const bool subWindow = window.Owner() != MainWindow();
  window.Command(subWindow ? CommandId::ExitToDateWindow : CommandId::Exit);
}

}  // namespace kelvask
