/*
 * Checks the help boxes from their resources to the screen: text wrapping and placement, the link
 * from command to box and caption, the menus that open them, and the final drawing. One table of
 * commands, resource names and captions serves two tests. The first compares it with the
 * resources, the second tries each of its commands in each listed window, so a new box needs a row
 * there and an entry in the set of every window that offers it. The routing tests read the boxes
 * the host has recorded, while the layout and drawing tests need no shell.
 */
#include <gtest/gtest.h>

#include <set>

#include "resources/HelpDialogs.h"
#include "shell/Font.h"
#include "shell/HelpBox.h"
#include "support/ShellFixture.h"

namespace kelvask {
namespace {

// Every text of every box, wrapped in the canvas font, stays inside its rectangle; the
// button, the icon and the frame stay inside the client area, and the box inside its owner.
TEST(HelpBoxLayout, EveryTextFitsItsRectangle) {
  for (const auto& resource : DialogResources()) {
    SCOPED_TRACE(resource.Name);
    const HelpBoxLayout layout = LayoutHelpBox(resource);
    // The loop reads both lists with one index, so a difference in length has to stop the test
    // here.
    ASSERT_EQ(layout.Texts.size(), resource.Texts.size());
    for (std::size_t i = 0; i < layout.Texts.size(); ++i) {
      const PlacedText& text = layout.Texts[i];
      SCOPED_TRACE(resource.Texts[i].Text);
      const int width = text.Box.Right - text.Box.Left, height = text.Box.Bottom - text.Box.Top;
      ASSERT_FALSE(text.Lines.empty());
      EXPECT_LE(static_cast<int>(text.Lines.size()) * kFontCellHeight, height);
      std::string rejoined;
      for (const auto& line : text.Lines) {
        EXPECT_LE(TextWidth(line), width) << line;
        rejoined += (rejoined.empty() ? "" : " ") + line;
      }
      // Lines are joined with one blank, so this also fails if wrapping had to split a word, since
      // the join would put a blank inside it. It likewise requires single blanks wherever a text
      // is broken.
      EXPECT_EQ(rejoined, resource.Texts[i].Text);  // nothing lost or changed by the wrapping
      EXPECT_LE(text.Box.Right, layout.Width);
      EXPECT_LE(text.Box.Bottom, layout.Height);
    }
    EXPECT_LE(layout.Ok.Right, layout.Width);
    EXPECT_LE(layout.Ok.Bottom, layout.Height);
    // Width and Height are those of the client area. The outer box adds a border on both sides
    // and, vertically, the caption as well.
    EXPECT_LE(layout.X + layout.Width + 2 * kBoxBorder, Canvas::Width);
    EXPECT_LE(layout.Y + layout.Height + 2 * kBoxBorder + kBoxCaptionHeight, Canvas::Height);
    if (resource.About) {
      EXPECT_GE(layout.Icon.Left, layout.Frame.Left);
      EXPECT_LE(layout.Icon.Right, layout.Frame.Right);
      EXPECT_LE(layout.Icon.Bottom, layout.Frame.Bottom);
    }
  }
}

TEST(HelpBoxLayout, DialogUnitsFollowTheFontsBaseUnits) {
  int sum = 0;
  for (char c = 'a'; c <= 'z'; ++c) sum += CharWidth(c) + CharWidth(static_cast<char>(c - 32));
  // The base unit is the average width of the 52 upper and lower case letters, and adding 26
  // rounds it to the nearest pixel. A sum of 389 gives 415 / 52 = 7, and 390 gives 416 / 52 = 8.
  // Subtracting 32 turns a lower case ASCII letter into its capital.
  EXPECT_EQ(DialogBaseUnitX(), (sum + 26) / 52);
  // A vertical unit is an eighth of the cell height, so with 16-pixel cells 9 units make 16 + 2 =
  // 18. A horizontal unit is a quarter of the base unit.
  EXPECT_EQ(DialogUnitsToPixelsY(9), kFontCellHeight + kFontCellHeight / 8);
  EXPECT_EQ(DialogUnitsToPixelsX(4), DialogBaseUnitX());
  EXPECT_EQ(DialogUnitsToPixelsX(0), 0);
}

struct WrapCase {
  const char* Text;
  int WidthInChars;  // in widths of 'n'
  std::vector<std::string> Lines;
};

TEST(HelpBoxLayout, WrapsAtBlanksAndBreaksOverlongWords) {
  const int n = CharWidth('n');
  // The last three rows are the edge cases. An overlong word is cut into full lines with the rest
  // on its own, a double blank at a break leaves neither an empty line nor a leading blank, and an
  // empty text gives no lines at all.
  const WrapCase cases[] = {
      {"nn nn nn", 5, {"nn nn", "nn"}},
      {"nn nn", 5, {"nn nn"}},
      {"nnnnnnn", 3, {"nnn", "nnn", "n"}},
      {"nn  nn", 2, {"nn", "nn"}},
      {"", 5, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Text);
    // A blank may be narrower than 'n': widen the line by a blank's worth where one is needed.
    const int width = c.WidthInChars * n + (c.WidthInChars == 5 ? CharWidth(' ') - n : 0);
    // For the rows of 5 the width comes to four 'n' and one blank, exactly that of "nn nn". A text
    // that fills the line to the last pixel must therefore still fit.
    EXPECT_EQ(WrapText(c.Text, width), c.Lines);
  }
}

// The help commands, the boxes they open, and the captions (separate texts from the items).
struct HelpRow {
  int Command;
  const char* Resource;
  const char* Caption;
};
constexpr HelpRow kHelpTable[] = {
    {109, "DIALOG_1", "Frequency Analyses Help"},
    {110, "DIALOG_2", "Regression Analyses Help"},
    {111, "DIALOG_3", "Conjunction Analyses Help"},
    {112, "DIALOG_4", "'OVERDUE' Chart Analyses Help"},
    {113, "DIALOG_5", "Frequency Chart Help"},
    {1131, "DIALOG_5a", "Frequency Chart - Select Date Help"},
    {1132, "DIALOG_5b", "Frequency Chart Help"},
    {114, "DIALOG_6", "'PATTERNS' Analyses Help"},
    {115, "DIALOG_7", "Enter New or Change Old Data Help"},
    {1151, "DIALOG_7a", "Enter New or Change Old Data - Select Date Help"},
    {1152, "DIALOG_7b", "Enter New or Change Old Data Help"},
    {116, "DIALOG_8", "Archives and Trend Graph Help"},
    {1161, "DIALOG_8a", "Archives and Trend Graph - Select Date Help"},
    {1162, "DIALOG_8b", "Trend Graph Help"},
    {117, "DIALOG_9", "Skipping Habit Table Help"},
    {118, "DIALOG_0", "Random Number Generator Help"},
    {2003, "DIALOG_10", "Change History Help"},
    {1207, "DIALOG_11", "Import Results Help"},
    {1211, "DIALOG_C", "What Chance Gives Help"},
    {1231, "DIALOG_F", "Fairness Report Help"},
    {1232, "DIALOG_W", "Walk-Forward Test Help"},
    {12, "About", "About "},
};

TEST(HelpBoxTable, EveryCommandNamesItsBoxAndCaption) {
  // The names in the table are all different, so equal sizes together with a match for each row
  // mean that no resource is left out of the table.
  ASSERT_EQ(DialogResources().size(), std::size(kHelpTable));
  for (const auto& row : kHelpTable) {
    SCOPED_TRACE(row.Command);
    const DialogResource* box = FindDialogForCommand(CommandFromValue(row.Command));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->Name, row.Resource);
    EXPECT_EQ(box->Caption, row.Caption);
    // Pointers are compared, so both lookups must return the same resource object and not merely
    // an equal one.
    EXPECT_EQ(FindDialogByName(row.Resource), box);
  }
  // 119 follows the last main menu command, 118, and belongs to no box; the lookup must answer
  // with null.
  EXPECT_EQ(FindDialogForCommand(CommandFromValue(119)), nullptr);
}

// A window reached from the main window by its buttons, and the help commands its menu carries.
struct MenuRow {
  // Commands to issue in turn, starting from the main window; an empty path stays there.
  std::vector<CommandId> Path;
  // The help commands that must open a box in this window. All others in the table must open
  // nothing, so 2003 and 1207, which no row lists, are expected to stay silent everywhere here.
  std::set<int> Carried;
};

TEST(HelpBoxRouting, EachMenuOpensExactlyItsOwnBoxes) {
  const std::set<int> mainItems = {12, 109, 110, 111, 112, 113, 114, 115, 116, 117, 118};
  const MenuRow rows[] = {
      {{}, mainItems},
      {{CommandId::OpenFrequency}, {109, 1211}},
      {{CommandId::OpenRegression}, {110, 1211}},
      {{CommandId::OpenConjunction}, {111, 1211}},
      {{CommandId::OpenOverdue}, {112, 1211}},
      {{CommandId::OpenChartDate}, {1131}},
      {{CommandId::OpenChartDate, CommandId::OpenSubWindow}, {1132, 1211}},
      {{CommandId::OpenPatterns}, {114, 1211}},
      {{CommandId::OpenEntryDate}, {1151}},
      {{CommandId::OpenEntryDate, CommandId::OpenSubWindow}, {1152}},
      {{CommandId::OpenTrendDate}, {1161}},
      {{CommandId::OpenTrendDate, CommandId::OpenSubWindow}, {1162, 1211}},
      {{CommandId::OpenSkipping}, {117, 1211}},
      {{CommandId::OpenRandom}, {118, 1211}},
      {{CommandId::OpenFairnessReport}, {1231}},
      {{CommandId::OpenWalkForward}, {1232}},
  };
  for (const auto& row : rows) {
    // A fresh shell for each row lets every path start from the main window, with no window left
    // open by the row before.
    ShellFixture f;
    // The Chance popup's windows open from a menu item, all others from a button.
    for (CommandId step : row.Path) {
      if (f.Active().HasMenuItem(step)) f.host.ChooseMenuItem(f.Active(), step);
      else f.host.ClickButton(f.Active(), step);
    }
    TWindow& window = f.Active();
    SCOPED_TRACE(window.Title());
    const View state = f.app.State.ViewState;
    for (const auto& help : kHelpTable) {
      const std::size_t before = f.host.Boxes().size();
      f.host.ChooseMenuItem(window, CommandFromValue(help.Command));
      // Exactly one more box counts as opened. Comparing with the count before the command keeps
      // boxes from earlier commands out of the result.
      const bool opened = f.host.Boxes().size() == before + 1;
      EXPECT_EQ(opened, row.Carried.contains(help.Command)) << help.Command;
      if (opened) {
        EXPECT_EQ(IdValue(f.host.Boxes().back().Command), help.Command);
        EXPECT_EQ(f.host.Boxes().back().Caption, help.Caption);
        EXPECT_EQ(f.host.Boxes().back().Owner, &window);
      }
      // Help must not disturb navigation: whether or not a box opened, the view and the active
      // window stay as they were. The later commands of this loop rely on that.
      EXPECT_EQ(f.app.State.ViewState, state);
      EXPECT_EQ(&f.Active(), &window);
    }
  }
}

TEST(HelpBoxRouting, GreyedMainItemsOpenNothingWhileAWindowIsOpen) {
  ShellFixture f;
  TWindow& regression = f.OpenFromMain(CommandId::OpenRegression);
  for (CommandId id :
       {CommandId::About, CommandId::FrequencyHelp, CommandId::RegressionHelp, CommandId::ConjunctionHelp,
        CommandId::OverdueHelp, CommandId::FrequencyChartHelp, CommandId::PatternsHelp, CommandId::EntryHelp,
        CommandId::ArchivesHelp, CommandId::SkippingHelp, CommandId::RandomHelp}) {
    EXPECT_FALSE(f.Main().MenuItemEnabled(id)) << id;
    // The item is chosen although it is disabled, so the test covers the refusal itself and not
    // just the grey state.
    f.host.ChooseMenuItem(f.Main(), id);
  }
  EXPECT_TRUE(f.host.Boxes().empty());
  f.host.ChooseMenuItem(regression, CommandId::RegressionHelp);  // the window's own help item still works
  ASSERT_EQ(f.host.Boxes().size(), 1u);
  EXPECT_EQ(f.host.Boxes()[0].Owner, &regression);
}

TEST(HelpBoxRouting, ItemTextAndCaptionAreSeparateTexts) {
  const MenuBar& menu5 = FindMenu("menu5");
  // Calling back() on an empty vector is undefined, so the test has to stop here if the menu has
  // no popups.
  ASSERT_FALSE(menu5.Popups.empty());
  const MenuItem& help = menu5.Popups.back();
  EXPECT_EQ(help.Text, "Help");
  ASSERT_EQ(help.Items.size(), 1u);
  EXPECT_EQ(IdValue(help.Items[0].Id), 1131);
  EXPECT_EQ(help.Items[0].Text, "Frequency Chart - Chose Date Help");
  // The same command, 1131, has one wording in the menu and another in its box, so neither text
  // can be derived from the other.
  EXPECT_EQ(FindDialogForCommand(CommandId::ChartDateHelp)->Caption, "Frequency Chart - Select Date Help");
}

// The rendered box shows its texts at their places over the owner's picture.
TEST(HelpBoxPicture, DrawsTheBoxOverItsOwner) {
  const DialogResource& about = *FindDialogByName("About");
  const HelpBoxLayout layout = LayoutHelpBox(about);
  Canvas canvas;
  canvas.Draw().BeginPass(PassKind::Paint, true);
  std::vector<std::string> trace;
  // Tracing starts after BeginPass, so the list holds only what is drawn from here on.
  canvas.SetTrace(&trace);
  DrawHelpBox(canvas.Draw(), layout);
  const auto has = [&](const std::string& prefix) {
    // Searching backwards from position 0 can only match at the start of the line, so this is a
    // prefix test.
    return std::any_of(trace.begin(), trace.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
  };
  EXPECT_TRUE(has("DrawBitmap"));
  EXPECT_TRUE(std::any_of(trace.begin(), trace.end(),
                          [](const std::string& l) { return l.find("\"Kelvask\"") != std::string::npos; }));
  // Layout rectangles are relative to the client area, while X and Y place the outer corner of the
  // box. The border and caption must be added to reach canvas coordinates.
  const int clientX = layout.X + kBoxBorder, clientY = layout.Y + kBoxBorder + kBoxCaptionHeight;
  // Five pixels below the corner, the probe lies on the frame's left edge alone.
  EXPECT_TRUE(canvas.Is(clientX + layout.Frame.Left, clientY + layout.Frame.Top + 5, Colour::Black));
}

}  // namespace
}  // namespace kelvask
