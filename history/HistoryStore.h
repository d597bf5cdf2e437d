#pragma once
// The draw history as the program uses it: the in-memory store plus, when the history is
// kept on disk, the persistence that every commit is written to before memory changes.
// A commit that cannot be written leaves memory exactly as it was and says why. Every
// change goes into the persistence's journal with it, and undo is one more such change.

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "history/ChangeJournal.h"
#include "history/DrawHistory.h"

namespace kelvask {

// Which changes of the journal to read.
struct JournalRead {
  int Oldest = 1;      // the oldest change number wanted
  int Limit = 0;       // at most this many changes, newest first; 0 for all
  int DrawsEach = -1;  // at most this many touched draws of each change; -1 for all
};

// How much the journal holds; it keeps every change.
struct JournalSize {
  int Changes = 0;
  int DrawsTouched = 0;
  long long Bytes = 0;  // the space its tables take in the file
};

// Where committed draws are kept between runs.
class DrawPersistence {
 public:
  virtual ~DrawPersistence() = default;
  // Writes draw index `draw` (an append when draw equals the current count) and its journal
  // entry in one transaction; durable on return.
  [[nodiscard]] virtual CommitResult Save(int draw, const DrawRecord& numbers, const ChangeNote& note) = 0;
  // Replaces the stored archive `from` by `to` in one step (import, reset, undo), journal
  // entry included; durable on return. A persistence that keeps single draws only refuses.
  [[nodiscard]] virtual CommitResult SaveArchive(const std::vector<DrawRecord>& from,
                                                 const std::vector<DrawRecord>& to, const ChangeNote& note) {
    (void)from;
    (void)to;
    (void)note;
    return {false, "this history cannot be replaced as a whole"};
  }
  // The journal's changes newest first, or the reason they cannot be read.
  [[nodiscard]] virtual std::string ReadChanges(const JournalRead& what, std::vector<ChangeEntry>& out) {
    (void)what;
    out.clear();
    return {};
  }
  [[nodiscard]] virtual std::string ReadJournalSize(JournalSize& out) {
    out = {};
    return {};
  }
  // The journal entry the last Save or SaveArchive wrote, as ReadChanges would give it with
  // at most `drawsEach` touched draws (-1 for all), and forgets it; nothing when that save
  // wrote none or failed, or when the persistence does not tell (then the store reads the
  // journal again).
  [[nodiscard]] virtual std::optional<ChangeEntry> TakeWrittenChange(int drawsEach) {
    (void)drawsEach;
    return std::nullopt;
  }
  // True when another program committed to the file since this one last read or wrote it.
  [[nodiscard]] virtual bool ChangedElsewhere() { return false; }
  // Reads the stored draws again; the reason they cannot be used, or "".
  [[nodiscard]] virtual std::string Reload(DrawHistory& out) {
    (void)out;
    return "this history cannot be read again";
  }
  // A one-line description of where the history lives, for messages.
  [[nodiscard]] virtual std::string Describe() const = 0;
};

class HistoryStore {
 public:
  // Memory only: commits change the history for this run.
  explicit HistoryStore(DrawHistory history);
  // Backed by persistence; `refusal`, when not empty, refuses every commit with that reason
  // (for example a damaged database that the program will not touch).
  HistoryStore(DrawHistory history, std::unique_ptr<DrawPersistence> persistence, std::string refusal = {});
  // Opened when first used: `open` gives the store as it would have been opened at once, and
  // it runs before anything reads or changes the history, its journal or its refusal (or at
  // FinishOpening, whichever is first). Nothing of the file need be read before then.
  explicit HistoryStore(std::function<std::unique_ptr<HistoryStore>()> open);

  // Runs the opening now unless it has run. Every member below that reads the history, the
  // persistence or the refusal calls it first.
  void FinishOpening() const;
  // True until the opening has run.
  [[nodiscard]] bool Opening() const { return static_cast<bool>(open_); }

  [[nodiscard]] const DrawHistory& History() const {
    FinishOpening();
    return history_;
  }
  // Checks, writes through the persistence (a new draw or a correction), then changes memory.
  CommitResult CommitDraw(int row, const DrawRecord& numbers);
  // Replaces the whole archive (it must make a valid history), written first like a commit.
  CommitResult ReplaceArchive(std::vector<DrawRecord> archive, const ChangeNote& note);
  // Reverts change `number` (the newest when 0) and every later one, as one new change.
  CommitResult Undo(int number = 0);
  // The newest change, when the journal holds any (its first few draws only).
  [[nodiscard]] std::optional<ChangeEntry> NewestChange();
  // The newest `count` changes, newest first (their first few draws only); none when the
  // journal cannot be read. Kept between calls until this store writes or another program
  // commits to the file, so the Edit menu does not read the journal at every window. The
  // changes are the store's own: they stand until its next call that writes, reloads or asks
  // for the newest changes again.
  [[nodiscard]] std::span<const ChangeEntry> NewestChanges(int count);

  // Takes in what another program stored since this one read the file. Reloaded is true when
  // memory now holds the stored history; Problem says why it could not be read.
  struct ReloadResult {
    bool Reloaded = false;
    std::string Problem;
  };
  ReloadResult ReloadIfChanged();

  // One user action (a button, a menu item, a click, a close). While one lasts, the file is
  // asked at most once whether another program committed to it: the window the action opens,
  // the Edit menu and the save share that answer, as they would if the other program had
  // committed just after the action. Only "unchanged" is kept (a change is taken in by a
  // reload, after which memory holds what is stored); a refused write forgets it, and a write
  // still checks the file itself under its lock. Outside an action every question asks.
  class Action {
   public:
    explicit Action(HistoryStore& store) : store_(store) { ++store_.actions_; }
    ~Action() {
      if (--store_.actions_ == 0) store_.unchangedInAction_ = false;
    }
    Action(const Action&) = delete;
    Action& operator=(const Action&) = delete;

   private:
    HistoryStore& store_;
  };

  // The program named in the journal's entries: "kelvask" unless told otherwise.
  void SetProgram(std::string program) { program_ = std::move(program); }
  [[nodiscard]] const std::string& Program() const { return program_; }

  [[nodiscard]] const std::string& Refusal() const {
    FinishOpening();
    return refusal_;
  }
  [[nodiscard]] DrawPersistence* Persistence() const {
    FinishOpening();
    return persistence_.get();
  }

 private:
  // Set once by the opening of a store opened when first used, hence mutable.
  mutable std::function<std::unique_ptr<HistoryStore>()> open_;
  mutable DrawHistory history_;
  mutable std::unique_ptr<DrawPersistence> persistence_;
  mutable std::string refusal_;
  std::string program_ = "kelvask";
  struct KeptChanges {
    int Asked = 0;  // the count read: a smaller one is its first entries
    std::vector<ChangeEntry> Changes;
  };
  std::optional<KeptChanges> newest_;
  // After a save of this store: the kept changes gain the entry the save wrote, so the Edit
  // menu need not read the journal again; without it they are read again when asked.
  void KeepWrittenChange();
  // Whether another program committed, asked once per action (see Action).
  [[nodiscard]] bool ChangedElsewhere();
  void KnownUnchanged() { unchangedInAction_ = actions_ > 0; }
  int actions_ = 0;                 // actions under way, nested ones counted
  bool unchangedInAction_ = false;  // the file was asked in this action and said "unchanged"
};

}  // namespace kelvask
