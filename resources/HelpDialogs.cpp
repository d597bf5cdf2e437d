/*
 * Holds the text and layout of the help boxes and the About box as one table compiled into the
 * program, and finds a row of it by command or by name. Build makes the rows; DialogResources
 * keeps the one copy that both lookups search from the top. Control goes from a command id or a
 * resource name to a pointer into that shared table, from which the caller reads caption, size,
 * texts and button place. Nothing changes the table once it is made, so no call has to come before
 * another, and the pointers stay good until the program's statics are destroyed.
 */
#include "resources/HelpDialogs.h"

namespace kelvask {
namespace {

// Fills the rows by position, not by field name, so their order is that of the members of
// DialogResource and DialogText. In the first row 74, 14 is the place, 164, 43 the size and, after
// the texts, 62, 24 the place of the button. A member added in the middle of either struct would
// shift the figures behind it, and since these are mostly plain ints the compiler may accept the
// mix-up. Trailing members that a row leaves out keep their defaults, which is why About and
// Centred are written only in the last row.
std::vector<DialogResource> Build() {
  using T = DialogText;
  // In each row the button's X is half of what the box's width leaves beside the 40-unit button,
  // rounded down: (164 - 40) / 2 = 62 in the first row, (187 - 40) / 2 = 73 in DIALOG_5. A box
  // that is made wider needs its OkX worked out again. Heights of texts go by lines: at eight
  // units to a line, 9 holds one line, 18 two and 27 three. A text that grows by a line therefore
  // needs a taller rectangle, and the texts below it, OkY and Height have to move with it.
  return {
      {CommandId::FrequencyHelp, "DIALOG_1", "Frequency Analyses Help", 74, 14, 164, 43,
       {T{"Analyze how many Times Numbers were drawn during Indicated Number of Draws.", 6, 6, 157, 18}}, 62, 24},
      {CommandId::RegressionHelp, "DIALOG_2", "Regression Analyses Help", 22, 14, 274, 151,
       {T{"Analyze Frequency and Regression of Drawings for Indicated Number of Draws.", 6, 3, 264, 9},
        T{"Colored Text show Regression Factor, Correlation Coefficient, and Frequency (Expected Frequency in "
          "Brackets) of Drawing for Indicated Number.",
          6, 16, 254, 18},
        T{"Each Color is attributed to a Particular Number of Tested Draws.", 6, 35, 213, 9},
        T{"Positive Regression Factor means Increasing the Number Drawing Frequency in Tested Drawings, Negative "
          "means Decreasing.",
          6, 45, 259, 18},
        T{"Correlation Coefficient indicates how Closely the Line of Regression is Related to Actual Increasing or "
          "Decreasing of Drawing Frequency. In Brackets Correlation Coefficient shown in Percents. The Best "
          "Possible Correlation = 1 or -1 (100 %).",
          6, 64, 265, 27},
        T{"Graphic Representation of Regression for Particular Set of Drawings is shown on Graph as a Colored "
          "Line. Vertical Lines show Actual Drawings.",
          6, 92, 244, 18},
        T{"To select Number for Testing use: Up/Dn Buttons, or choose a Number from Pop-Up 'Number to Test' Menu.",
          6, 113, 250, 18}},
       117, 132},
      {CommandId::ConjunctionHelp, "DIALOG_3", "Conjunction Analyses Help", 68, 14, 182, 69,
       {T{"Analyze how many Times Numbers were drawn with Particular Number during Indicated Number of Draws.", 6, 3,
          177, 18},
        T{"Select Number to test by Clicking the Left Mouse Button over the Number or Vertical Line on Graph for "
          "that Number.",
          6, 25, 164, 24}},
       71, 47},
      {CommandId::OverdueHelp, "DIALOG_4", "'OVERDUE' Chart Analyses Help", 67, 14, 186, 86,
       {T{"Analyze which Numbers are 'OVERDUE' for Drawing and Should be drawn in Near Future, if there is a "
          "Tendency for the Frequencies to become 'Equal'.",
          6, 3, 172, 26},
        T{"Numbers are rated from 0 to 10, 0 meaning very 'HOT' Number, drawn very Often Recently, and 10 meaning "
          "very 'COLD' Number, 'OVERDUE' for Drawing(?).",
          6, 35, 180, 28}},
       73, 67},
      {CommandId::FrequencyChartHelp, "DIALOG_5", "Frequency Chart Help", 67, 14, 187, 52,
       {T{"Analyze Number of Times Numbers were drawn from Saturday April 11, 1992 to Selected Date.", 6, 3, 175, 18},
        T{"First select End-Date for the Chart, then View the Chart.", 6, 24, 185, 9}},
       73, 34},
      {CommandId::ChartDateHelp, "DIALOG_5a", "Frequency Chart - Select Date Help", 65, 14, 191, 149,
       {T{"Analyze Number of Times Numbers were drawn from Saturday April 11, 1992 to Selected Date.", 6, 3, 172, 18},
        T{"First select End-Date for the Chart.", 6, 23, 118, 9}, T{"To select Date:", 6, 35, 53, 9},
        T{"Use 'Go Back' or/and 'Go Forward' Pop-Up Menus. Choose: go 100, 200, 500, or 1000 Draws Back or "
          "Forward, or/and",
          12, 47, 169, 27},
        T{"Click Left Mouse Button over Buttons Indicating to go: 1 Draw Back, 8 Draws Back, 1 Draw Ahead,8 Draws "
          "Ahead, to First Entered Draw (Saturday April 11, 1992), or to Last Entered Draw.",
          12, 73, 178, 36},
        T{"When Date is selected click on 'View Chart' Button to View the Chart.", 6, 115, 169, 18}},
       75, 131},
      {CommandId::FreqChartHelp, "DIALOG_5b", "Frequency Chart Help", 67, 14, 181, 42,
       {T{"Analyze Number of Times Numbers were drawn from Saturday April 11, 1992 to Selected Date.", 6, 3, 172,
          18}},
       70, 23},
      {CommandId::PatternsHelp, "DIALOG_6", "'PATTERNS' Analyses Help", 63, 14, 197, 86,
       {T{"Analyze 'Patterns' composed from Past 208 Draws.", 6, 3, 173, 9},
        T{"Each Small Vertical Magenta Line represents one Draw of a Number. Numbers are each in One Row of Magenta "
          "Lines. Indicated Number is Highlighted with Yellow Color.",
          6, 17, 189, 27},
        T{"To change Indicated Number click the Left Mouse Button over the Row or Draw of Interest.", 6, 49, 184,
          18}},
       78, 67},
      {CommandId::EntryHelp, "DIALOG_7", "Enter New or Change Old Data Help", 95, 14, 132, 74,
       {T{"Entering Numbers of New Draw or Changing Number(s) of Old Data.", 6, 3, 116, 18},
        T{"First Select Date for Input, then Enter New or Change Old Number(s), and Finally Save the Input.", 6, 25,
          123, 27}},
       46, 54},
      {CommandId::EntryDateHelp, "DIALOG_7a", "Enter New or Change Old Data - Select Date Help", 57, 14, 207, 112,
       {T{"Enter New or Change Old Number(s) (up to 208 Draws Back).", 6, 3, 198, 9},
        T{"First select Date for Changes.", 6, 16, 102, 9}, T{"To select Date:", 17, 29, 58, 9},
        T{"Click Left Mouse Button over Buttons Indicating to go: 1 Draw Back, 8 Draws Back, 1 Draw Ahead, 8 Draws "
          "Ahead, or to Last Entered Draw.",
          17, 42, 177, 27},
        T{"When Date is selected click on 'Enter/Change Data' Button to do the Input.", 6, 74, 192, 18}},
       83, 92},
      {CommandId::EntryWindowHelp, "DIALOG_7b", "Enter New or Change Old Data Help", 19, 14, 280, 121,
       {T{"Enter New or Change Old Numbers for Selected Date.", 6, 3, 181, 9},
        T{"New Numbers: to enter Number click Left Mouse Button over the Number. Selected Number will be inside Red "
          "Rectangle.",
          6, 17, 250, 18},
        T{"Old Numbers: to change Number First deselect Unwanted Number by clicking Left Mouse Button over the "
          "Number. Red Rectangle should disappear. Select New Number by Clicking Left Mouse Button over Desired "
          "Number.",
          6, 38, 262, 27},
        T{"Selected Number will be Inside a Red Rectangle.", 6, 62, 260, 9},
        T{"When done, and Input is Valid, Message: 'Data is VALID and CAN be Saved' appears. Now, save New Input by "
          "Clicking 'Save New Data and Exit' (top) Button. To abandon Entering just Click 'Exit without Saving' "
          "Button.",
          6, 74, 265, 27}},
       120, 103},
      {CommandId::ArchivesHelp, "DIALOG_8", "Archives and Trend Graph Help", 86, 14, 149, 63,
       {T{"Analyze Frequency Trend Graph of Number Drawing from Selected Date.", 6, 3, 143, 18},
        T{"First select Start-Date for Graph, then View the Graph.", 6, 24, 140, 18}},
       54, 42},
      {CommandId::TrendDateHelp, "DIALOG_8a", "Archives and Trend Graph - Select Date Help", 65, 14, 190, 151,
       {T{"Analyze Frequency Trend of Numbers Drawing from Selected Date.", 6, 3, 170, 18},
        T{"First select Start-Date for the Graph.", 6, 27, 122, 9}, T{"To select Date:", 6, 39, 57, 9},
        T{"Use 'Go Back' or/and 'Go Forward' Pop-Up Menus. Choose: go 100, 200, 500, or 1000 Draws Back or "
          "Forward, or/and",
          10, 49, 165, 27},
        T{"Click Left Mouse Button over Buttons Indicating to go: 1 Draw Back, 8 Draws Back, 1 Draw Ahead, 8 Draws "
          "Ahead, to First Entered Draw (Saturday April 11, 1992), or to the Last Entered Draw.",
          10, 74, 176, 36},
        T{"When Date is Selected click on 'View Graph' Button to View the Graph.", 6, 112, 167, 18}},
       75, 130},
      {CommandId::TrendGraphHelp, "DIALOG_8b", "Trend Graph Help", 76, 14, 169, 102,
       {T{"Graph shows Frequency Trend of Number Drawing between two Indicated Dates.", 6, 3, 141, 17},
        T{"When Red Line goes Up, it means the Frequency of Drawing a Particular Number was Increasing, when it goes "
          "Down, Frequency was Decreasing.",
          6, 25, 164, 27},
        T{"To select Number for Testing use: Up/Dn Buttons, or choose a Number from Pop-Up 'Number to Test' Menu.",
          6, 55, 128, 27}},
       64, 83},
      {CommandId::SkippingHelp, "DIALOG_9", "Skipping Habit Table Help", 54, 14, 217, 117,
       {T{"Analyze Skipping Habit of Drawing of Particular Number during Indicated Number of Draws.", 6, 4, 205, 18},
        T{"Select Number of Draws from 'Draws to Test' Pop-Up Menu.", 6, 27, 195, 9},
        T{"Possible Selections:", 6, 40, 71, 9}, T{"1. Past 208 Draws", 82, 40, 62, 9},
        T{"2. Past 104 Draws", 152, 40, 63, 9}, T{"3. Past 52 Draws", 15, 52, 59, 9},
        T{"4. Past 26 Draws", 82, 52, 60, 9}, T{"5. Past 13 Draws", 152, 52, 60, 9},
        T{"6. Since Saturday April 11, 1992", 15, 64, 122, 9},
        T{"To select Number for Testing use: Up/Dn Buttons, or choose a Number from Pop-Up 'Number to Test' Menu.",
          6, 77, 200, 18}},
       88, 96},
      {CommandId::RandomHelp, "DIALOG_0", "Random Number Generator Help", 79, 14, 163, 61,
       {T{"Generate a Set of 5 Random Numbers.", 6, 3, 129, 9},
        T{"To generate New Set of Random Numbers click on 'Generate New Random Numbers' Button.", 6, 16, 155, 18}},
       61, 38},
      {CommandId::ChangeHistoryHelp, "DIALOG_10", "Change History Help", 79, 14, 163, 100,
       {T{"The Latest Changes to the Draw History.", 6, 3, 150, 9},
        T{"Every new draw, correction, import, reset and undo is kept with its time and the draws it touched.", 6,
          16, 155, 27},
        T{"'Undo' in the Edit menu of the main window takes back the newest change; an undo can be undone.", 6, 46,
          155, 27}},
       61, 78},
      {CommandId::ImportPreviewHelp, "DIALOG_11", "Import Results Help", 19, 14, 280, 100,
       {T{"What importing the chosen File of Results would do. Nothing is changed until you click 'Import'.", 6, 3,
          264, 18},
        T{"New Draws follow the newest stored Draw. Corrections show the old and the new Numbers. Refused Lines say "
          "what is wrong with them: a File with any Refused Line imports nothing.",
          6, 24, 264, 27},
        T{"'Import' stores every Change in one Step, 'Cancel' leaves the History as it is. 'Page Up' and 'Page Down' "
          "show further Lines.",
          6, 54, 264, 18}},
       120, 78},
      {CommandId::FairnessReportHelp, "DIALOG_F", "Fairness Report Help", 54, 14, 217, 112,
       {T{"Tests whether the whole history looks like the draws of a fair machine: the counts of the 35 numbers, "
          "the numbers repeated from the draw before, the 595 pairs and the gaps between appearances.",
          6, 3, 205, 36},
        T{"The verdict stands first: green when every test finds what chance gives, red when one is rarer than "
          "1 in 20 under chance. p is how often a fair machine gives a figure this far from chance.",
          6, 42, 205, 45}},
       88, 90},
      {CommandId::WalkForwardHelp, "DIALOG_W", "Walk-Forward Test Help", 54, 14, 217, 121,
       {T{"Plays every picking rule (hot, cold, trend on 208 .. 13 draws, overdue, repeat, random) on each draw "
          "from draw 208 on, from the draws before it only, and counts the numbers it matched.",
          6, 3, 205, 36},
        T{"A fair machine's draw matches any pick 0.714 times on average. The verdict stands first; the best "
          "rule's p is multiplied by the number of rules tried (Bonferroni), because the best of many looks good "
          "by luck alone.",
          6, 42, 205, 54}},
       88, 99},
      {CommandId::ChanceHelp, "DIALOG_C", "What Chance Gives Help", 36, 14, 240, 136,
       {T{"'Show What Chance Gives' draws beside each figure what a fair machine, drawing 5 different numbers of "
          "35 at random, gives just as often.",
          6, 4, 228, 27},
        T{"Bar charts: the thin blue lines hold 95% of one number's count, the red ones 95% of the most drawn "
          "number's count; the caption says whether all counts together lie as far from chance as a fair machine "
          "allows.",
          6, 33, 228, 27},
        T{"Regression: p is the chance of so steep a slope. Skipping: the counts chance expects. Trend Graph: at "
          "every draw 95% of fair lines lie inside the blue funnel.",
          6, 63, 228, 27},
        T{"The check mark is shared by every window; it is off when the program starts.", 6, 93, 228, 18}},
       100, 114},
      {CommandId::About, "About", "About ", 79, 14, 164, 145,
       {T{"Kelvask", 13, 15, 137, 9, true}, T{"for MS-Windows 3.0 and Up", 32, 64, 100, 10, true}}, 62, 121, true},
  };
}

}  // namespace

// Gives the table by reference, so callers share one set of strings and cannot alter it through
// the const type. The texts come out as written in Build: figures quoted in them, such as the 595
// pairs (35 * 34 / 2) or the 0.714 matches of a pick (5 * 5 / 35), are part of the wording and do
// not follow a change made elsewhere.
const std::vector<DialogResource>& DialogResources() {
  // A static inside the function is built at the first call, and the language makes a second
  // thread wait until that is done. It also avoids relying on the order in which global objects of
  // different source files are initialised. Being const, the vector never reallocates, so the
  // element addresses that the two lookups return stay valid; a table that could grow later would
  // leave those pointers dangling.
  static const std::vector<DialogResource> dialogs = Build();
  return dialogs;
}

// Goes through the rows in table order and returns the address of the first match. Each row has a
// command of its own, so for the present table the order does not affect the answer; a second row
// with a used command would be unreachable here, though still found by name if its name is new.
// FrequencyHelp stops at the first row, About only at the last.
const DialogResource* FindDialogForCommand(CommandId command) {
  // The reference matters: with a plain auto, d would be a copy that dies with its loop turn, and
  // the returned address would point at nothing valid.
  for (const auto& d : DialogResources())
    if (d.Command == command) return &d;
  // Reached for CommandId::None and for commands that open no box, such as ExitToDateWindow,
  // because no row carries them. Callers have to test the pointer before they use it.
  return nullptr;
}

// Does the same search by resource name. The comparison is exact and case-sensitive: "DIALOG_5"
// finds the Frequency Chart box and not "DIALOG_5a" or "DIALOG_5b", which are rows of their own,
// and "dialog_5" finds nothing. The names have to stay distinct for the same reason as the
// commands.
const DialogResource* FindDialogByName(const std::string& name) {
  // Compares two std::string objects, so a caller that passes a literal builds one temporary
  // string for the call, not one for each row.
  for (const auto& d : DialogResources())
    if (d.Name == name) return &d;
  // An empty or unknown name ends here, since no row's name is empty.
  return nullptr;
}

}  // namespace kelvask
