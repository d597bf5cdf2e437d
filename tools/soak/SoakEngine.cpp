#include "tools/soak/SoakEngine.h"

#include <unistd.h>

#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <sstream>
#include <utility>
#include <vector>

#include "app/catalog/WindowCatalog.h"
#include "archive/EntryWindow.h"
#include "history/StoredHistory.h"
#include "resources/Menus.h"
#include "shell/AnalyzerApp.h"
#include "shell/HeadlessHost.h"
#include "tools/soak/ArchiveCompare.h"
#include "tools/soak/ChosenFile.h"
#include "tools/soak/ReferenceUndo.h"
#include "tools/soak/ViewRules.h"

namespace kelvask {
namespace {

// A small generator of our own (splitmix64), so a seed gives the same run everywhere.
class Dice final {
 public:
  explicit Dice(std::uint64_t seed) : state_(seed) {}
  std::uint64_t Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  [[nodiscard]] int Below(int n) { return n <= 0 ? 0 : static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }
  [[nodiscard]] int Between(int low, int high) { return low + Below(high - low + 1); }
  [[nodiscard]] bool Chance(int percent) { return Below(100) < percent; }

 private:
  std::uint64_t state_;
};

// What the user does in one step, with the weight that makes it likely.
enum class Kind {
  ActiveButton, OtherButton, ActiveMenu, OtherMenu, ActiveClick, OtherClick, Paint, Repaint,
  Idle, Immediate, StrayCommand, Close, DirectCommit,
};
struct Weighted {
  Kind What;
  int Weight;
  const char* Name;
};
constexpr Weighted kActions[] = {
    {Kind::ActiveButton, 28, "button"},        {Kind::OtherButton, 5, "button of a covered window"},
    {Kind::ActiveMenu, 16, "menu item"},       {Kind::OtherMenu, 4, "menu item of a covered window"},
    {Kind::ActiveClick, 22, "click"},          {Kind::OtherClick, 3, "click on a covered window"},
    {Kind::Paint, 5, "paint"},                 {Kind::Repaint, 4, "repaint request"},
    {Kind::Idle, 3, "idle"},                   {Kind::Immediate, 4, "internal command"},
    {Kind::StrayCommand, 2, "unknown command"}, {Kind::Close, 2, "window-manager close"},
    {Kind::DirectCommit, 2, "commit"},
};

// Ids that no table knows: each must change nothing.
constexpr int kStrayIds[] = {-1, 0, 1, 11, 13, 100, 107, 119, 300, 305, 400, 405, 600, 636, 716,
                             722, 1011, 1012, 1014, 1018, 1027, 1130, 1133, 11114, 11119, 32767};

// The internal commands, as a handler sends them.
constexpr CommandId kRedrawCommands[] = {CommandId::RedrawCalendar, CommandId::RedrawPatternField,
                                         CommandId::RedrawSkipTable, CommandId::RedrawEntrySlots};

// One step as it is told in a failure report.
struct Record {
  long long Step = 0;
  const char* Name = "";
  int State = 0;   // `ViewState` before the step
  int Window = 0;  // level of the window acted on, 1 = main window
  int A = 0, B = 0;
  bool Idle = true;
};

std::string Told(const Record& r) {
  std::ostringstream text;
  text << "  step " << r.Step << ": " << r.Name << " (" << r.A << ", " << r.B << ") on window " << r.Window
       << " in ViewState " << r.State << (r.Idle ? "" : ", no idle");
  return text.str();
}

DrawRecord RandomDraw(Dice& dice) {
  DrawRecord draw;
  int n = 0;
  for (int j = 0; j < 5; ++j) {
    n = dice.Between(n + 1, 31 + j);  // leaves room for the numbers still to come
    draw.Numbers[static_cast<std::size_t>(j)] = static_cast<std::uint8_t>(n);
  }
  return draw;
}

// A draw that breaks one rule: a zero, a number past 35, a repeat, or the wrong order.
DrawRecord BrokenDraw(Dice& dice) {
  DrawRecord draw = RandomDraw(dice);
  auto& n = draw.Numbers;
  switch (dice.Below(4)) {
    case 0: n[static_cast<std::size_t>(dice.Below(5))] = 0; break;
    case 1: n[4] = static_cast<std::uint8_t>(dice.Between(36, 255)); break;
    case 2: n[1] = n[0]; break;
    default: std::swap(n[0], n[4]); break;
  }
  return draw;
}

// A running program: the host, the catalog and the application over the one store.
struct Session {
  // The file choosers of the File menu are answered with `resultsFile` (now and then
  // cancelled); an import gets the stored history's own export, so it changes nothing.
  Session(HistoryStore& store, Dice& dice, ChosenFile& resultsFile, bool checkKeptPictures)
      : app(store, host, catalog, [&dice] {
          return TimeOfDay{dice.Below(24), dice.Below(60), dice.Below(60), dice.Below(100)};
        }) {
    app.CheckKeptPictures = checkKeptPictures;
    host.KeepsLog = false;  // the rules are checked against the program itself, not the host's log
    host.Attach(app);
    host.Chooser = [&store, &dice, &resultsFile](FileChoice choice) {
      if (dice.Chance(20)) return std::string();
      if (choice == FileChoice::OpenResults) resultsFile.Hold(store.History().Archive());
      else resultsFile.Forget();
      return resultsFile.Path();
    };
    app.Start();
  }
  HeadlessHost host;
  WindowCatalog catalog;
  TAnalyzerApp app;
};

bool SameState(const SelectionState& a, const SelectionState& b) {
  return a.ViewState == b.ViewState && a.DrawsToTest == b.DrawsToTest && a.TestedNumber == b.TestedNumber &&
         a.SelectedDraw == b.SelectedDraw && a.DrawCount == b.DrawCount && a.EntryRow == b.EntryRow &&
         a.EntryTotal == b.EntryTotal;
}

class Soak final {
 public:
  explicit Soak(const SoakOptions& options) : options_(options), dice_(options.Seed) {}
  ~Soak() {
    std::error_code ignored;
    std::filesystem::remove(resultsFile_.Path(), ignored);
  }

  [[nodiscard]] const SoakReport& Report() const { return report_; }

  SoakReport Run() {
    if (!Open()) return report_;
    StartSession();
    reference_ = std::make_unique<ReferenceUndo>(store_->History());
    for (long long step = 1; step <= options_.Steps && report_.Ok; ++step) {
      report_.Steps = step;
      record_ = Record{step, "", ViewValue(State().ViewState), 0, 0, 0, true};
      const int before = ViewValue(State().ViewState);
      commitTried_ = false;
      Act();
      Remember();
      bool restarted = false;
      if (!session_->app.Running()) {
        session_.reset();  // the main window was closed: the program ended; start it again
        StartSession();
        ++report_.Restarts;
        restarted = true;
      }
      if (auto why = Check(before, restarted); !why.empty()) Fail(why);
      if (report_.Ok) ++report_.StepsInState[static_cast<std::size_t>(ViewValue(State().ViewState))];
    }
    return report_;
  }

 private:
  bool Open() {
    if (options_.DatabasePath.empty()) {
      store_ = std::make_unique<HistoryStore>(DrawHistory::Builtin());
      return true;
    }
    stored_ = OpenStoredHistory(options_.DatabasePath);
    if (!stored_.Problem.empty() || stored_.ReadOnly) {
      report_.Ok = false;
      report_.Failure = "the soak's database cannot be used: " + stored_.StatusText();
      return false;
    }
    store_ = std::move(stored_.Store);
    return true;
  }

  void StartSession() {
    session_ = std::make_unique<Session>(*store_, dice_, resultsFile_, options_.CheckKeptPictures);
    session_->app.KeptPictureWrong = [this](TWindow& window) {
      Fail("the picture kept by \"" + window.Title() + "\" differs from the one its paint draws");
    };
  }

  SelectionState& State() { return session_->app.State; }
  TAnalyzerApp& App() { return session_->app; }
  const DrawHistory& Reference() const { return reference_->History(); }
  // Read from the window table once: it is the program's fixed table of rows.
  const ViewRules& Rules() {
    if (!rules_ || !rules_->ReadFrom(App().Catalog())) rules_.emplace(App().Catalog());
    return *rules_;
  }
  HeadlessHost& Host() { return session_->host; }

  // The active window mostly; now and then one of the windows it covers.
  TWindow& Pick(bool covered) {
    const auto& windows = App().Windows();
    const int count = static_cast<int>(windows.size());
    const int level = covered && count > 1 ? dice_.Below(count - 1) : count - 1;
    record_.Window = level + 1;
    return *windows[static_cast<std::size_t>(level)];
  }

  Kind Choose() {
    int total = 0;
    for (const auto& a : kActions) total += a.Weight;
    int roll = dice_.Below(total);
    for (const auto& a : kActions) {
      if (roll < a.Weight) {
        record_.Name = a.Name;
        return a.What;
      }
      roll -= a.Weight;
    }
    return Kind::Idle;
  }

  // Every command id of a menu bar, in the bar's order. The bars are the program's fixed
  // table of menus, so each is collected once.
  const std::vector<CommandId>& MenuIds(const MenuBar& bar) {
    for (const auto& [known, ids] : menuIds_)
      if (known == &bar) return ids;
    return menuIds_.emplace_back(&bar, MenuCommandIds(bar)).second;
  }

  // A click: mostly inside the client area, sometimes far outside, now and then at the ends
  // of the 16-bit range.
  std::pair<int, int> Point() {
    const int roll = dice_.Below(100);
    if (roll < 75) return {dice_.Below(640), dice_.Below(440)};
    if (roll < 95) return {dice_.Between(-700, 1400), dice_.Between(-500, 1000)};
    constexpr int ends[] = {-32768, -1, 640, 32767};
    return {ends[dice_.Below(4)], ends[dice_.Below(4)]};
  }

  void Act() {
    const Kind kind = Choose();
    const bool idle = dice_.Chance(90);
    record_.Idle = idle;
    switch (kind) {
      case Kind::ActiveButton:
      case Kind::OtherButton: {
        TWindow& window = Pick(kind == Kind::OtherButton);
        if (window.Buttons().empty()) break;
        const CommandId id =
            window.Buttons()[static_cast<std::size_t>(dice_.Below(static_cast<int>(window.Buttons().size())))].Id;
        record_.A = IdValue(id);
        if (auto* entry = dynamic_cast<TEntryWindow*>(&window); entry && id == CommandId::SaveNewData)
          ExpectSave(*entry);
        Host().ClickButton(window, id, idle);
        break;
      }
      case Kind::ActiveMenu:
      case Kind::OtherMenu: {
        TWindow& window = Pick(kind == Kind::OtherMenu);
        const auto& ids = MenuIds(window.Menu());
        const CommandId id = ids.empty() || dice_.Chance(5)
                                 ? CommandFromValue(dice_.Between(1, 1200))
                                 : ids[static_cast<std::size_t>(dice_.Below(static_cast<int>(ids.size())))];
        record_.A = IdValue(id);
        record_.B = window.MenuItemEnabled(id);
        if (id == CommandId::UndoChange && &window == App().MainWindow() && window.MenuItemEnabled(id)) ExpectUndo();
        Host().ChooseMenuItem(window, id, idle);
        break;
      }
      case Kind::ActiveClick:
      case Kind::OtherClick: {
        TWindow& window = Pick(kind == Kind::OtherClick);
        const auto [x, y] = Point();
        record_.A = x;
        record_.B = y;
        Host().LeftClick(window, x, y, idle);
        break;
      }
      case Kind::Paint: {
        TWindow& window = Pick(dice_.Chance(30));
        const bool erase = dice_.Chance(50);
        record_.A = erase;
        window.PaintPass(PassKind::Paint, erase);
        break;
      }
      case Kind::Repaint: Pick(dice_.Chance(30)).RepaintClient(); break;
      case Kind::Idle: break;
      case Kind::Immediate: {
        // As a handler sends it: to the main window, which passes it to the active one.
        const CommandId id = kRedrawCommands[static_cast<std::size_t>(dice_.Below(4))];
        record_.A = IdValue(id);
        record_.Window = 1;
        App().MainWindow()->Command(id);
        break;
      }
      case Kind::StrayCommand: {
        TWindow& window = Pick(dice_.Chance(50));
        const int id = kStrayIds[dice_.Below(static_cast<int>(std::size(kStrayIds)))];
        record_.A = id;
        const SelectionState before = State();
        const auto windows = App().Windows().size();
        window.Command(CommandFromValue(id));
        if (!SameState(before, State()) || windows != App().Windows().size())
          Fail("the unknown command " + std::to_string(id) + " changed the program");
        break;
      }
      case Kind::Close: {
        // The main window only now and then, so that runs reach the deeper windows.
        TWindow& window = dice_.Chance(20) ? *App().MainWindow() : Pick(false);
        record_.A = &window == App().MainWindow();
        Host().CloseWindow(window, idle);
        break;
      }
      case Kind::DirectCommit: DirectCommit(); break;
    }
    if (idle) Host().RunUntilIdle();
  }

  // Save in the entry window: what the reference history expects of the same commit.
  void ExpectSave(const TEntryWindow& entry) {
    if (!EntryComplete(entry.Slots())) return;  // Save does nothing until all five are entered
    commitTried_ = true;
    committedDraw_ = Reference().RowDraw(State().EntryRow);
    // A fair machine's history refuses every save; the stored history stays as it was.
    expectedStored_ =
        !App().ShowingFairMachine() && reference_->CommitDraw(State().EntryRow, EntryRecord(entry.Slots())).Stored;
    record_.B = State().EntryRow;
    expectedState_ = ViewValue(expectedStored_ ? View::EntryDate : View::Entry);
  }

  // Edit > Undo: the reference goes back to its state before its newest change, and that is a
  // change again (so a second undo brings it back). An undo that would change nothing is refused.
  void ExpectUndo() {
    commitTried_ = true;
    expectedState_ = -1;
    // Nothing is undone while a fair machine's history is shown.
    expectedStored_ = !App().ShowingFairMachine() && reference_->CanUndo();
    if (!expectedStored_) return;
    std::string problem;
    if (!reference_->Undo(problem)) Fail("the reference cannot go back: " + problem);
  }

  // A commit straight to the store, as a second writer in the program would make it; not
  // while the entry windows are open, since they reckon their rows from the history.
  void DirectCommit() {
    if (State().ViewState == View::EntryDate || State().ViewState == View::Entry) return;
    int row = dice_.Chance(40) ? 209 : dice_.Between(1, 208);
    if (dice_.Chance(5)) {
      constexpr int outside[] = {-3, 0, 210, 500};
      row = outside[dice_.Below(4)];
    }
    const DrawRecord draw = dice_.Chance(75) ? RandomDraw(dice_) : BrokenDraw(dice_);
    record_.A = row;
    record_.B = draw.Numbers[0] * 100 + draw.Numbers[4];
    committedDraw_ = Reference().RowDraw(row);
    const bool want = reference_->CommitDraw(row, draw).Stored;
    const auto got = store_->CommitDraw(row, draw);
    commitTried_ = true;
    expectedStored_ = want;
    expectedState_ = -1;
    if (got.Stored != want)
      Fail(std::string("the store ") + (got.Stored ? "stored" : "refused (" + got.Reason + ")") +
           " a commit of row " + std::to_string(row) + " that the reference history " +
           (want ? "stored" : "refused"));
  }

  std::string Check(int before, bool restarted) {
    const SelectionState& s = State();
    const int view = ViewValue(s.ViewState);
    const DrawHistory& history = store_->History();
    if (view < 0 || view >= kViewCount) return "ViewState " + std::to_string(view) + " is out of range";
    const ViewRules& rules = Rules();
    if (!restarted && !rules.Reachable(static_cast<View>(before), s.ViewState))
      return "ViewState went from " + std::to_string(before) + " to " + std::to_string(view) +
             ", which no transition allows";
    const std::size_t open = App().Windows().size();
    if (open != static_cast<std::size_t>(rules.Depth(s.ViewState)))
      return std::to_string(open) + " windows are open in ViewState " + std::to_string(view);
    // The row's caption, followed by the fair machine's words while its history is shown.
    const std::string& active = App().ActiveWindow().Title();
    const std::string_view caption = rules.Title(s.ViewState);
    const std::string_view fair = App().ShowingFairMachine() ? kFairMachineTitle : std::string_view();
    if (active.size() != caption.size() + fair.size() || !active.starts_with(caption) || !active.ends_with(fair))
      return "the active window is \"" + App().ActiveWindow().Title() + "\" in ViewState " + std::to_string(view);
    if (s.TestedNumber < 1 || s.TestedNumber > 35) return "TestedNumber is " + std::to_string(s.TestedNumber);
    if (s.DrawsToTest < 1 || s.DrawsToTest > 6) return "DrawsToTest is " + std::to_string(s.DrawsToTest);
    const bool dated = rules.ShowsADate(s.ViewState);
    if (dated && (s.SelectedDraw < 0 || s.SelectedDraw > history.TotalDraws()))
      return "SelectedDraw is " + std::to_string(s.SelectedDraw) + " of " + std::to_string(history.TotalDraws());
    if ((s.ViewState == View::EntryDate || s.ViewState == View::Entry) && (s.EntryRow < 1 || s.EntryRow > 209))
      return "EntryRow is " + std::to_string(s.EntryRow);
    // Every draw's validity only when the history may have changed or now and then, in one
    // quick pass (the store's own check then names the draw at fault); the ring and its
    // tables after every step.
    const bool whole = commitTried_ || record_.Step % 64 == 0;
    std::string broken = history.RingInvariantProblem();
    if (broken.empty() && whole && !EveryDrawValid(history.Archive())) broken = history.InvariantProblem();
    if (!broken.empty()) return "store invariant broken: " + broken;
    for (const auto& window : App().Windows())
      if (window->Surface().Pixels().size() != static_cast<std::size_t>(Canvas::Width * Canvas::Height))
        return "the canvas of \"" + window->Title() + "\" changed size";
    if (record_.Idle)
      for (const auto& window : App().Windows())
        if (window->RepaintPending()) return "\"" + window->Title() + "\" still waits for a repaint after the loop went idle";

    if (commitTried_ && expectedState_ >= 0 && !restarted && view != expectedState_)
      return std::string("Save ") + (expectedStored_ ? "stored" : "refused") + " a draw but left ViewState " +
             std::to_string(view);
    if (commitTried_ || record_.Step % 64 == 0) {
      if (auto why = ArchiveDifference(history, Reference()); !why.empty()) return "the history " + why + " from the reference";
    }
    if (commitTried_) {
      (expectedStored_ ? report_.Commits : report_.RefusedCommits) += 1;
      if (!options_.DatabasePath.empty()) {
        if (options_.AfterCommit) options_.AfterCommit(record_.Step, committedDraw_);
        if (auto why = CommittedRowProblem(); !why.empty()) return why;
        ++commitsSinceFullCheck_;
        if (options_.FullCheckEvery > 0 && commitsSinceFullCheck_ >= options_.FullCheckEvery) return DatabaseProblem();
      }
    }
    return {};
  }

 public:
  // The whole database once more at the end of a run that kept every rule.
  void FinalCheck() {
    if (!report_.Ok || options_.DatabasePath.empty()) return;
    if (auto why = DatabaseProblem(); !why.empty()) Fail(why);
  }

 private:
  // Reads the row of the commit just made back from the database, through a connection of its
  // own, and the highest draw stored: both as memory has them, stored or refused.
  std::string CommittedRowProblem() {
    ++report_.DatabaseChecks;
    const DrawHistory& history = store_->History();
    if (!reader_) reader_ = std::make_unique<StoredDrawReader>(options_.DatabasePath);
    const StoredDraw stored = reader_->Read(committedDraw_);
    if (!stored.Problem.empty()) return "the committed row cannot be read back: " + stored.Problem;
    if (stored.LastDraw != history.TotalDraws() - 1)
      return "the database ends at draw " + std::to_string(stored.LastDraw) + ", memory at draw " +
             std::to_string(history.TotalDraws() - 1);
    const bool inMemory = committedDraw_ >= 0 && committedDraw_ < history.TotalDraws();
    if (stored.Found != inMemory || (inMemory && !(stored.Numbers == history.Archive(committedDraw_))))
      return "the database's draw " + std::to_string(committedDraw_) + " differs from memory";
    return {};
  }

  // Reads the database back as the next start would and compares it with memory.
  std::string DatabaseProblem() {
    ++report_.FullDatabaseChecks;
    commitsSinceFullCheck_ = 0;
    if (!fullReader_) fullReader_ = std::make_unique<StoredHistoryReader>(options_.DatabasePath);
    const StoredRead copy = fullReader_->Read();
    if (!copy.Problem.empty()) return "the database cannot be read back: " + copy.Problem;
    if (auto why = ArchiveDifference(copy.History, store_->History()); !why.empty())
      return "the database " + why + " in memory";
    return {};
  }

  void Remember() {
    trail_.push_back(record_);
    if (trail_.size() > 24) trail_.pop_front();
  }

  void Fail(const std::string& why) {
    if (!report_.Ok) return;
    report_.Ok = false;
    std::string text = "seed " + std::to_string(options_.Seed) + ", step " + std::to_string(record_.Step) + ": " + why +
                       "\nthe last steps:";
    for (const auto& r : trail_) text.append("\n").append(Told(r));
    if (trail_.empty() || trail_.back().Step != record_.Step) text.append("\n").append(Told(record_));
    report_.Failure = text;
  }

  SoakOptions options_;
  // Where the File menu's choosers point, one file per soak: in the folder asked for, else
  // beside the database, so that exports and imports go to the same file system as the
  // commits; else beside the temporary files.
  ChosenFile resultsFile_{
      ((!options_.ResultsFolder.empty()       ? std::filesystem::path(options_.ResultsFolder)
        : options_.DatabasePath.empty() ? std::filesystem::temp_directory_path()
                                        : std::filesystem::path(options_.DatabasePath).parent_path()) /
       ("kelvask-soak-" + std::to_string(::getpid()) + "-" + std::to_string(reinterpret_cast<std::uintptr_t>(this)) +
        ".csv"))
          .string()};
  Dice dice_;
  SoakReport report_;
  StoredHistory stored_;
  std::unique_ptr<HistoryStore> store_;
  std::unique_ptr<Session> session_;
  std::optional<ViewRules> rules_;
  std::vector<std::pair<const MenuBar*, std::vector<CommandId>>> menuIds_;
  std::unique_ptr<ReferenceUndo> reference_;  // sees the same commits and undos as the store
  Record record_;
  std::deque<Record> trail_;
  bool commitTried_ = false;
  int committedDraw_ = -1;  // the draw index the last commit tried to write
  std::unique_ptr<StoredDrawReader> reader_;  // the database as another program reads it
  std::unique_ptr<StoredHistoryReader> fullReader_;  // the whole database as the next start reads it
  long long commitsSinceFullCheck_ = 0;
  bool expectedStored_ = false;
  int expectedState_ = -1;
};

}  // namespace

SoakReport RunSoak(const SoakOptions& options) {
  Soak soak(options);
  (void)soak.Run();
  soak.FinalCheck();
  return soak.Report();
}

}  // namespace kelvask
