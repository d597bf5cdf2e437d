#include "shell/AnalyzerApp.h"

#include <algorithm>
#include <mutex>
#include <optional>

#include "shell/MessageText.h"
#include "shell/Navigation.h"
#include "statistics/TwinHistory.h"

namespace kelvask {

TAnalyzerApp::TAnalyzerApp(HistoryStore& store, kelvask::Host& host, const WindowTable& windows, Clock clock)
    : store_(store), host_(host), catalog_(windows), clock_(std::move(clock)) {}

TAnalyzerApp::~TAnalyzerApp() = default;

namespace {

// The fair machine's history of `draws` draws. It depends on nothing but its length, so the
// one made last is kept for the whole program and shown again as a copy, its version too:
// figures kept for it stay good. The machine's draws are kept too, for a history that has
// grown since.
DrawHistory FairMachineHistory(int draws) {
  static std::mutex guard;
  static std::optional<DrawHistory> last;
  static TwinDraws machine(kFairMachineSeed);
  const std::lock_guard<std::mutex> lock(guard);
  if (!last || last->TotalDraws() != draws) {
    DrawHistory twin;
    std::string problem;
    // A twin as long as a valid history is always a valid history.
    (void)DrawHistory::FromArchive(machine.First(draws), twin, problem);
    last = std::move(twin);
  }
  return *last;
}

}  // namespace

void TAnalyzerApp::ShowFairMachine(bool on) {
  if (on == ShowingFairMachine()) return;
  if (!on) {
    twin_.reset();
    return;
  }
  twin_ = std::make_unique<HistoryStore>(FairMachineHistory(store_.History().TotalDraws()), nullptr,
                                         std::string(kFairMachineRefusal));
}

TMainWindow& TAnalyzerApp::Start() {
  windows_.clear();
  auto main = std::make_unique<TMainWindow>(*this);
  TMainWindow& shown = *main;
  Open(std::move(main));
  RefreshEditMenu(true);
  return shown;
}

HistoryStore::ReloadResult TAnalyzerApp::TakeInStoredChanges() {
  auto reload = store_.ReloadIfChanged();
  if (!reload.Reloaded) return reload;
  // An open date window counts the draws anew and keeps the draw it points at where that
  // draw still exists (the entry row is reckoned again from the draw, not kept as a row).
  const int total = store_.History().TotalDraws();
  switch (State.ViewState) {
    case View::EntryDate:
    case View::Entry:
      State.EntryRow = std::clamp(State.SelectedDraw - total + 209, 1, LastEntryRow(total));
      State.EntryTotal = total;
      State.SelectedDraw = total - 209 + State.EntryRow;
      break;
    case View::ChartDate:
    case View::FreqChart:
    case View::TrendDate:
    case View::TrendGraph:
      State.DrawCount = total;
      State.SelectedDraw = std::min(State.SelectedDraw, total - 1);
      break;
    default: break;
  }
  RefreshEditMenu(State.ViewState == View::Main);
  return reload;
}

void TAnalyzerApp::UndoNewestChange() {
  TWindow* main = MainWindow();
  if (main == nullptr) return;
  // The windows show a fair machine's draws; the stored ones change only when they are shown.
  if (ShowingFairMachine()) {
    host_.ShowMessage(*main, "Nothing Undone", "Nothing is undone while " + std::string(kFairMachineRefusal) + ".");
    return;
  }
  // The menu named the newest change Kelvask knew of; after another program's change it
  // would take back something else, so the user sees the new menu text first.
  const auto reload = TakeInStoredChanges();
  if (reload.Reloaded || !reload.Problem.empty()) {
    host_.ShowMessage(*main, "Nothing Undone",
                      reload.Reloaded ? "Another program changed the draw history since Kelvask read it. Kelvask "
                                        "has read it again; the Edit menu now names the newest change."
                                      : AsSentence(reload.Problem));
    return;
  }
  const auto result = store_.Undo();
  if (!result.Stored) host_.ShowMessage(*main, "Nothing Undone", AsSentence(result.Reason));
  RefreshEditMenu(State.ViewState == View::Main);
}

void TAnalyzerApp::RefreshEditMenu(bool mainActive) {
  TWindow* main = MainWindow();
  if (main == nullptr) return;
  // Enough changes to name an undo undone back and forth a few times. A history still being
  // opened names none: the item stays greyed until the host has the history opened.
  const auto newest = store_.Opening() ? std::span<const ChangeEntry>{} : store_.NewestChanges(8);
  main->SetMenuItemText(CommandId::UndoChange, UndoActionText(newest));
  main->SetMenuItemEnabled(CommandId::UndoChange, mainActive && !newest.empty() && store_.Refusal().empty());
  main->SetMenuItemEnabled(CommandId::OpenChangeHistory, mainActive);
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
  const HistoryStore::Action action(store_);
  if (!IsOpen(&window)) return;
  const auto& buttons = window.Buttons();
  if (std::none_of(buttons.begin(), buttons.end(), [id](const ButtonLayout& b) { return b.Id == id; })) return;
  window.Command(id);
}

void TAnalyzerApp::MenuChosen(TWindow& window, CommandId id) {
  const HistoryStore::Action action(store_);
  if (!IsOpen(&window) || !window.MenuItemEnabled(id)) return;
  ActiveWindow().Command(id);
}

void TAnalyzerApp::Give(TWindow& window, CommandId id) {
  const auto& buttons = window.Buttons();
  if (std::any_of(buttons.begin(), buttons.end(), [id](const ButtonLayout& b) { return b.Id == id; }))
    ButtonPressed(window, id);
  else
    MenuChosen(window, id);
}

void TAnalyzerApp::LeftClicked(TWindow& window, int x, int y) {
  const HistoryStore::Action action(store_);
  if (!IsOpen(&window)) return;
  window.OwnStateChanged();  // a click may pick something the next paint shows
  window.LeftButtonDown(x, y);
}

void TAnalyzerApp::CloseRequested(TWindow& window) {
  const HistoryStore::Action action(store_);
  if (!IsOpen(&window)) return;
  if (&window == MainWindow()) {
    Close(window);
    return;
  }
  const bool subWindow = window.Owner() != MainWindow();
  window.Command(subWindow ? CommandId::ExitToDateWindow : CommandId::Exit);
}

}  // namespace kelvask
