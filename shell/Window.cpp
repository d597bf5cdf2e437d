#include "shell/Window.h"

#include <algorithm>

#include "shell/AnalyzerApp.h"
#include "statistics/SimulationCache.h"

namespace kelvask {

TWindow::TWindow(TAnalyzerApp& app, TWindow* owner, const WindowRow& row)
    : app_(app),
      title_(TitleFor(row.Title)),
      style_(owner ? FrameStyle::Child : FrameStyle::Main),
      menu_(FindMenu(row.Menu)),
      owner_(owner),
      rowTitle_(row.Title),
      menuEnabled_(menu_.SortedIds.size(), 1) {
  app_.State.ViewState = row.Shows;
}

void TWindow::AddButton(CommandId id, std::string caption, int x, int y, int width, int height) {
  buttons_.push_back(ButtonLayout{id, std::move(caption), x, y, width, height});
}

void TWindow::AddNumberButtons(std::string downCaption, CommandId exit) {
  AddButton(CommandId::NumberDown, std::move(downCaption), 7, 395, 208, 40);
  AddButton(CommandId::NumberUp, "Number UP", 215, 395, 208, 40);
  AddButton(exit, "Exit", 423, 395, 209, 40);
}

std::ptrdiff_t TWindow::MenuItemIndex(CommandId id) const {
  const auto& ids = menu_.SortedIds;
  const auto it = std::lower_bound(ids.begin(), ids.end(), id);
  return it != ids.end() && *it == id ? it - ids.begin() : -1;
}

bool TWindow::HasMenuItem(CommandId id) const { return MenuItemIndex(id) >= 0; }

bool TWindow::MenuItemEnabled(CommandId id) const {
  const auto at = MenuItemIndex(id);
  return at >= 0 && menuEnabled_[static_cast<std::size_t>(at)] != 0;
}

void TWindow::SetMenuItemEnabled(CommandId id, bool enabled) {
  const auto at = MenuItemIndex(id);
  if (at < 0) return;
  menuEnabled_[static_cast<std::size_t>(at)] = enabled ? 1 : 0;
  app_.Host().MenuItemChanged(*this, id, enabled);
}

std::string TWindow::TitleFor(std::string_view rowTitle) const {
  std::string title(rowTitle);
  if (app_.ShowingFairMachine()) title += kFairMachineTitle;
  return title;
}

namespace {

const MenuItem* FindItem(const std::vector<MenuItem>& items, CommandId id) {
  for (const MenuItem& item : items) {
    if (item.Id == id) return &item;
    if (const MenuItem* inner = FindItem(item.Items, id)) return inner;
  }
  return nullptr;
}

}  // namespace

std::string TWindow::MenuItemText(CommandId id) const {
  if (auto it = menuText_.find(id); it != menuText_.end()) return it->second;
  const MenuItem* item = FindItem(menu_.Popups, id);
  return item ? item->Text : std::string();
}

void TWindow::SetMenuItemText(CommandId id, std::string text) {
  if (!HasMenuItem(id) || MenuItemText(id) == text) return;
  menuText_[id] = std::move(text);
  app_.Host().MenuItemRenamed(*this, id, menuText_[id]);
}

bool TWindow::MenuItemChecked(CommandId id) const {
  if (!HasMenuItem(id)) return false;
  if (id == CommandId::ShowChance) return app_.State.ShowChance;
  if (id == CommandId::ShowFairMachine) return app_.ShowingFairMachine();
  return false;
}

void TWindow::LeftButtonDown(int, int) {}

TWindow::PictureInputs TWindow::CurrentInputs() const {
  if (PictureNeverChanges()) return {};
  // A history still being opened is not opened for this: no picture has drawn from it yet.
  const std::uint64_t version = app_.Store().Opening() ? 0 : app_.History().Version();
  return PictureInputs{version, app_.State, SimulationCache::Shared().Finished(), app_.Random, ownChanges_};
}

bool TWindow::HoldsAWholePicture() const { return shown_ && canvas_.Drawings() == drawingsAfterPass_; }

bool TWindow::PictureCurrent() const { return HoldsAWholePicture() && *shown_ == CurrentInputs(); }

void TWindow::PaintPass(PassKind kind, bool erase) {
  // A full paint covers the repaint rectangle too, so a waiting request merges into it.
  repaintPending_ = false;
  // Read before drawing: a simulation the worker finishes while this pass draws is then
  // still new to the next one.
  const PictureInputs before = CurrentInputs();
  const bool whole = HoldsAWholePicture();
  if (whole && *shown_ == before && !canvas_.Tracing()) {
    if (app_.CheckKeptPictures) CheckKeptPicture(kind, erase);
    app_.Host().Present(*this);
    return;
  }
  DrawPass(kind, erase);
  // What the picture now shows: the state after BeforePaint took in the clicks it applies.
  PictureInputs after = CurrentInputs();
  after.SimulationsFinished = before.SimulationsFinished;
  // An unerased pass over the whole picture of the same inputs draws the same pixels again;
  // over anything else (or over drawing that was not the window's) it leaves pixels of the
  // old picture where the new one draws nothing.
  const bool erased = kind == PassKind::Paint && erase;
  const bool overItsPicture = whole && *shown_ == after;
  if (erased || overItsPicture) shown_ = after;
  else shown_.reset();
  drawingsAfterPass_ = canvas_.Drawings();
  app_.Host().Present(*this);
}

void TWindow::DrawPass(PassKind kind, bool erase) {
  BeforePaint();
  Painter& painter = canvas_.Draw();
  painter.BeginPass(kind, erase);
  Paint(painter);
}

void TWindow::CheckKeptPicture(PassKind kind, bool erase) {
  const Canvas kept = canvas_;
  DrawPass(kind, erase);
  drawingsAfterPass_ = canvas_.Drawings();
  if (kept.Pixels() != canvas_.Pixels()) app_.KeptPictureWrong(*this);
}

void TWindow::RepaintClient() {
  if (repaintPending_) return;
  repaintPending_ = true;
  app_.Host().RepaintRequested();
}

void TWindow::RunInternal(CommandId command) {
  if (!IsRedrawCommand(command)) {
    shown_.reset();  // as a pass that begins and draws nothing: the next paint draws afresh
    OwnStateChanged();
    canvas_.Draw().BeginPass(PassKind::Immediate, false);
    return;
  }
  // Over the whole picture of the window as it is now, the operation would draw its part
  // with the pixels already there: every primitive only sets pixels, so drawing the same part
  // twice leaves what drawing it once leaves. Nothing it is drawn from changed since that
  // picture (a click would have), so nothing is drawn and the picture stays whole.
  if (PictureCurrent() && !canvas_.Tracing()) {
    if (app_.CheckKeptPictures) CheckKeptImmediate(command);
    app_.Host().Present(*this);
    return;
  }
  shown_.reset();  // an immediate pass draws a part over the picture, from state of its own
  OwnStateChanged();
  DrawImmediate(command);
  app_.Host().Present(*this);
}

void TWindow::DrawImmediate(CommandId command) {
  Painter& painter = canvas_.Draw();
  painter.BeginPass(PassKind::Immediate, false);
  BeforeImmediate(command);
  switch (command) {
    case CommandId::RedrawCalendar: DrawCalendarMonth(painter); break;
    case CommandId::RedrawPatternField: DrawPatternField(painter); break;
    case CommandId::RedrawSkipTable: DrawSkipTable(painter); break;
    case CommandId::RedrawEntrySlots: UpdateEntrySlots(painter); break;
    default: break;
  }
}

void TWindow::CheckKeptImmediate(CommandId command) {
  const Canvas kept = canvas_;
  const auto shown = shown_;
  DrawImmediate(command);
  drawingsAfterPass_ = canvas_.Drawings();
  shown_ = shown;
  if (kept.Pixels() != canvas_.Pixels()) app_.KeptPictureWrong(*this);
}

}  // namespace kelvask
