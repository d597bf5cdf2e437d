/*
 * Records what the application tells its host as log lines, boxes, a repaint flag and a count of
 * presents, and plays the user by passing actions on to the attached application. Each action does
 * nothing until Attach has supplied that application. It then calls the application and, unless
 * `idle` is false, ends in RunUntilIdle, which serves a waiting repaint.
 */
#include "shell/HeadlessHost.h"

#include "resources/HelpDialogs.h"

namespace kelvask {

void HeadlessHost::WindowCreated(TWindow& window) {
  if (KeepsLog) log_.push_back("created " + window.Title());
}

void HeadlessHost::WindowDestroyed(TWindow& window) {
  if (KeepsLog) log_.push_back("destroyed " + window.Title());
}

void HeadlessHost::MenuItemChanged(TWindow&, CommandId id, bool enabled) {
  if (KeepsLog) log_.push_back((enabled ? "enable " : "grey ") + std::to_string(IdValue(id)));
}

void HeadlessHost::MenuItemRenamed(TWindow&, CommandId id, const std::string& text) {
  if (KeepsLog) log_.push_back("text " + std::to_string(IdValue(id)) + " " + text);
}

void HeadlessHost::MenuItemChecked(TWindow&, CommandId id, bool checked) {
  if (KeepsLog) log_.push_back((checked ? "check " : "clear ") + std::to_string(IdValue(id)));
}

void HeadlessHost::TitleChanged(TWindow& window) {
  if (KeepsLog) log_.push_back("title " + window.Title());
}

void HeadlessHost::Present(TWindow&) { ++presents_; }

// Requests are not counted: several made before the next RunUntilIdle lead to one ServeRepaints
// call.
void HeadlessHost::RepaintRequested() { repaintWaiting_ = true; }

void HeadlessHost::ShowHelpBox(TWindow& owner, CommandId command) {
  const DialogResource* box = FindDialogForCommand(command);
  // A command without a dialog is still recorded, with an empty caption. Boxes are kept even when
  // KeepsLog is off.
  boxes_.push_back(Box{&owner, command, box ? box->Caption : std::string(), {}});
}

void HeadlessHost::ShowMessage(TWindow& owner, const std::string& caption, const std::string& text) {
  boxes_.push_back(Box{&owner, CommandId::None, caption, text});
}

std::string HeadlessHost::ChooseFile(TWindow&, FileChoice choice) {
  if (KeepsLog) log_.push_back(choice == FileChoice::OpenResults ? "choose a file to open" : "choose a file to save");
  return Chooser ? Chooser(choice) : std::string();
}

void HeadlessHost::RunUntilIdle() {
  if (app_ && repaintWaiting_) {
    // Cleared before the call, so that a request made while repaints are being served stays
    // waiting for the next run instead of being wiped.
    repaintWaiting_ = false;
    app_->ServeRepaints();
  }
}

void HeadlessHost::ClickButton(TWindow& window, CommandId id, bool idle) {
  if (!app_) return;
  app_->ButtonPressed(window, id);
  if (idle) RunUntilIdle();
}

void HeadlessHost::ChooseMenuItem(TWindow& window, CommandId id, bool idle) {
  if (!app_) return;
  app_->MenuChosen(window, id);
  if (idle) RunUntilIdle();
}

void HeadlessHost::LeftClick(TWindow& window, int x, int y, bool idle) {
  if (!app_) return;
  app_->LeftClicked(window, x, y);
  if (idle) RunUntilIdle();
}

void HeadlessHost::CloseWindow(TWindow& window, bool idle) {
  if (!app_) return;
  app_->CloseRequested(window);
  if (idle) RunUntilIdle();
}

}  // namespace kelvask
