#pragma once
// The dialog resources as data: every help box and the About box, each
// with the command that opens it, its caption, its place and size, its texts with their
// rectangles and the place of its "OK" button. Every figure is in dialog units (a quarter of
// the font's average character width across, an eighth of its cell height down), relative
// to the client area of the window that owns the box.

#include <string>
#include <vector>

#include "resources/CommandId.h"

namespace kelvask {

struct DialogText {
  std::string Text;
  int X = 0, Y = 0, Width = 0, Height = 0;
  bool Centred = false;  // left-aligned and word-wrapped otherwise
};

struct DialogResource {
  CommandId Command = CommandId::None;  // the help command, About for the About box
  std::string Name;      // the resource name, e.g. "DIALOG_5a"
  std::string Caption;
  int X = 0, Y = 0, Width = 0, Height = 0;  // Width and Height are the client area's
  std::vector<DialogText> Texts;
  int OkX = 0, OkY = 0;  // the "OK" button, id 1, 40 x 18
  bool About = false;    // adds the program icon and the black frame
};

inline constexpr int kOkWidth = 40, kOkHeight = 18;
// The About box's icon and its black frame, in dialog units.
inline constexpr int kAboutIconX = 74, kAboutIconY = 40;
inline constexpr int kAboutFrameX = 8, kAboutFrameY = 8, kAboutFrameWidth = 147, kAboutFrameHeight = 106;

// Every box: the help boxes in the order of the help table, then About.
[[nodiscard]] const std::vector<DialogResource>& DialogResources();
// The box a command opens, or nullptr.
[[nodiscard]] const DialogResource* FindDialogForCommand(CommandId command);
// The box of a resource name ("DIALOG_2", "About"), or nullptr.
[[nodiscard]] const DialogResource* FindDialogByName(const std::string& name);

}  // namespace kelvask
