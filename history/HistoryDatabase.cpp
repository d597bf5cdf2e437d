// The stored history in SQLite: one table of draws and the journal of every change to them,
// each change and its journal entry written in one transaction with synchronous FULL (see
// OpenStoredHistory for the rollback journal kept beside the file). A file that is not
// plainly our own is looked at but never written. This is the only unit that talks to SQLite.
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "history/PrivateFolder.h"
#include "history/StoredHistory.h"

namespace kelvask {
namespace {

// "KLVS" in the database header marks the file as a Kelvask history.
constexpr std::int32_t kApplicationId = 0x4B4C5653;
// Format 1 held the draws only; format 2 adds the journal. Format 1 is upgraded when opened.
constexpr int kFormat = 2;
constexpr int kFormatWithoutJournal = 1;

constexpr const char* kCreateDraws =
    "CREATE TABLE draws ("
    " draw INTEGER PRIMARY KEY CHECK (draw >= 0),"
    " n1 INTEGER NOT NULL, n2 INTEGER NOT NULL, n3 INTEGER NOT NULL, n4 INTEGER NOT NULL, n5 INTEGER NOT NULL,"
    " CHECK (1 <= n1 AND n1 < n2 AND n2 < n3 AND n3 < n4 AND n4 < n5 AND n5 <= 35)"
    ") STRICT";

// The journal keeps every change for good: one change of one draw takes tens of bytes, so
// even a change a day for a lifetime stays far below a megabyte; a reset or an import of the
// whole schedule costs once what its draws cost.
constexpr const char* kCreateJournal =
    "CREATE TABLE changes ("
    " change INTEGER PRIMARY KEY CHECK (change >= 1),"
    " time TEXT NOT NULL, program TEXT NOT NULL,"
    " kind TEXT NOT NULL CHECK (kind IN ('new draw', 'correction', 'import', 'reset', 'undo')),"
    " source TEXT NOT NULL,"
    " undoes INTEGER CHECK (undoes IS NULL OR (kind = 'undo' AND 1 <= undoes AND undoes < change)),"
    " touched BLOB NOT NULL CHECK (length(touched) % 16 = 0)"
    ") STRICT";

// The statements of a save, each kept prepared by its connection (see KeptStatements).
constexpr const char* kReadDraw = "SELECT n1, n2, n3, n4, n5 FROM draws WHERE draw = ?1";
constexpr const char* kInsertDraw = "INSERT INTO draws VALUES (?1, ?2, ?3, ?4, ?5, ?6)";
constexpr const char* kUpdateDraw = "UPDATE draws SET n1 = ?2, n2 = ?3, n3 = ?4, n4 = ?5, n5 = ?6 WHERE draw = ?1";

class Statement final {
 public:
  Statement(sqlite3* db, const char* sql) : db_(db) {
    if (sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) != SQLITE_OK) stmt_ = nullptr;
  }
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  [[nodiscard]] bool Ok() const { return stmt_ != nullptr; }
  // SQLITE_ROW, SQLITE_DONE or an error code.
  [[nodiscard]] int Step() { return stmt_ ? sqlite3_step(stmt_) : sqlite3_errcode(db_); }
  [[nodiscard]] int Int(int column) const { return sqlite3_column_int(stmt_, column); }
  [[nodiscard]] int Type(int column) const { return sqlite3_column_type(stmt_, column); }
  [[nodiscard]] std::string Text(int column) const {
    const auto* text = sqlite3_column_text(stmt_, column);
    return text ? reinterpret_cast<const char*>(text) : "";
  }
  void Bind(int draw) {
    sqlite3_reset(stmt_);
    sqlite3_bind_int(stmt_, 1, draw);
  }
  void Bind(int draw, const DrawRecord& numbers) {
    Bind(draw);
    for (int j = 0; j < 5; ++j) sqlite3_bind_int(stmt_, j + 2, numbers.Numbers[static_cast<std::size_t>(j)]);
  }
  void Reset() { sqlite3_reset(stmt_); }
  void BindInt(int index, int value) { sqlite3_bind_int(stmt_, index, value); }
  void BindText(int index, const std::string& text) {
    sqlite3_bind_text(stmt_, index, text.c_str(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
  }
  void BindNull(int index) { sqlite3_bind_null(stmt_, index); }
  void BindInt64(int index, long long value) { sqlite3_bind_int64(stmt_, index, value); }
  void BindBlob(int index, const std::string& bytes) {
    sqlite3_bind_blob(stmt_, index, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
  }
  [[nodiscard]] std::string Blob(int column) const {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(stmt_, column));
    return bytes ? std::string(bytes, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column))) : std::string();
  }
  [[nodiscard]] long long Int64(int column) const { return sqlite3_column_int64(stmt_, column); }
  [[nodiscard]] sqlite3_stmt* Handle() const { return stmt_; }

 private:
  sqlite3* db_;
  sqlite3_stmt* stmt_ = nullptr;
};

// Statements prepared once for the life of a connection and reset for every use: a save,
// a look at the journal and a question whether the file changed each run a handful of
// them, and parsing their SQL anew each time cost as much as running them.
class KeptStatements final {
 public:
  explicit KeptStatements(sqlite3* db) : db_(db) {}

  // The statement of `sql` (a string literal: it is kept by its address), ready to bind and
  // step. A statement that failed to prepare is prepared again at its next use.
  [[nodiscard]] Statement& Of(const char* sql) {
    for (auto& [text, statement] : kept_)
      if (text == sql) {
        if (!statement->Ok()) statement = std::make_unique<Statement>(db_, sql);
        statement->Reset();
        if (statement->Ok()) sqlite3_clear_bindings(statement->Handle());
        return *statement;
      }
    kept_.emplace_back(sql, std::make_unique<Statement>(db_, sql));
    return *kept_.back().second;
  }
  // Runs a statement without results and resets it; the reason it failed, or "".
  [[nodiscard]] std::string Run(const char* sql);
  // Resets every kept statement, so that none holds a lock or a read open.
  void ResetAll() {
    for (auto& kept : kept_) kept.second->Reset();
  }
  // Finalizes them all; SQLite closes a connection only when its statements are gone.
  void Clear() { kept_.clear(); }

 private:
  sqlite3* db_;
  std::vector<std::pair<const char*, std::unique_ptr<Statement>>> kept_;
};

// Resets a kept statement when the scope that used it ends, even on an early return, so
// that a read it began does not stay open.
class InUse final {
 public:
  explicit InUse(Statement& statement) : statement_(statement) {}
  ~InUse() { statement_.Reset(); }
  InUse(const InUse&) = delete;
  InUse& operator=(const InUse&) = delete;
  Statement* operator->() { return &statement_; }
  Statement& operator*() { return statement_; }

 private:
  Statement& statement_;
};

// True when the last call failed because another connection holds the file's locks.
[[nodiscard]] bool Busy(sqlite3* db) {
  const int code = sqlite3_extended_errcode(db) & 0xff;
  return code == SQLITE_BUSY || code == SQLITE_LOCKED;
}

// SQLite's message, with what it means said first where SQLite's words alone are unclear.
[[nodiscard]] std::string ErrorOf(sqlite3* db) {
  const std::string message = sqlite3_errmsg(db);
  if (Busy(db)) return "the history is in use: another program holds the file locked (" + message + ")";
  if ((sqlite3_extended_errcode(db) & 0xff) == SQLITE_FULL) return "the disk is full (" + message + ")";
  if (sqlite3_extended_errcode(db) == SQLITE_READONLY_DBMOVED)
    return "the file was removed or moved while Kelvask ran (" + message + ")";
  return message;
}

constexpr const char* kReplacedWhileRunning =
    "the file was removed or replaced while Kelvask ran; restart Kelvask to use what is there now";

// True when the file's name no longer leads to the file the connection has open, as SQLite
// itself asks it (it looks at the name).
[[nodiscard]] bool FileMoved(sqlite3* db) {
  int moved = 0;
  return sqlite3_file_control(db, "main", SQLITE_FCNTL_HAS_MOVED, &moved) == SQLITE_OK && moved != 0;
}

// A save's reason: damage in a part of the file that opening does not read shows only when
// it is written, so it is named as damage with the command that finds it. SQLite refuses the
// first write of a save to a file whose name no longer leads to it (see HistoryDatabase::Begun);
// the journal beside a removed file cannot be opened either, which SQLite calls an I/O error.
[[nodiscard]] std::string SaveErrorOf(sqlite3* db) {
  if (sqlite3_extended_errcode(db) == SQLITE_READONLY_DBMOVED ||
      ((sqlite3_extended_errcode(db) & 0xff) == SQLITE_IOERR && FileMoved(db)))
    return kReplacedWhileRunning;
  if ((sqlite3_extended_errcode(db) & 0xff) == SQLITE_CORRUPT)
    return std::string("the file is damaged (") + sqlite3_errmsg(db) + "); kelvask-tool check names what is wrong";
  return ErrorOf(db);
}

// What the user can do when the file cannot be used at all.
[[nodiscard]] std::string Advice(sqlite3* db) {
  if (db && Busy(db)) return "close the other program and start Kelvask again";
  if (db && (sqlite3_extended_errcode(db) & 0xff) == SQLITE_FULL) return "free some disk space and start Kelvask again";
  return "move the file away or restore a backup, and Kelvask creates a new one at the next start";
}

// Runs SQL without results; the reason it failed, or "".
[[nodiscard]] std::string Execute(sqlite3* db, const char* sql) {
  char* error = nullptr;
  if (sqlite3_exec(db, sql, nullptr, nullptr, &error) == SQLITE_OK) return {};
  sqlite3_free(error);  // the same text as the connection's message, which ErrorOf explains
  std::string reason = ErrorOf(db);
  return reason;
}

std::string KeptStatements::Run(const char* sql) {
  InUse statement(Of(sql));
  const int step = statement->Step();
  return step == SQLITE_DONE || step == SQLITE_ROW ? std::string() : ErrorOf(db_);
}

// A single integer from a query such as a PRAGMA.
[[nodiscard]] bool QueryInt(sqlite3* db, const char* sql, int& value, std::string& problem) {
  Statement query(db, sql);
  if (query.Step() != SQLITE_ROW) {
    problem = ErrorOf(db);
    return false;
  }
  value = query.Int(0);
  return true;
}

// The transaction every change runs in: rolled back unless committed.
class Transaction final {
 public:
  explicit Transaction(sqlite3* db) : db_(db) { problem_ = Run("BEGIN IMMEDIATE"); }
  // With the connection's kept statements, for the saves that run again and again.
  Transaction(sqlite3* db, KeptStatements& kept) : db_(db), kept_(&kept) { problem_ = Run("BEGIN IMMEDIATE"); }
  ~Transaction() {
    if (!IsOpen()) return;
    if (kept_) kept_->ResetAll();  // a statement left mid-way would keep the rollback from ending the write
    (void)Run("ROLLBACK");
  }
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;

  [[nodiscard]] const std::string& Problem() const { return problem_; }
  [[nodiscard]] std::string Commit() {
    auto why = Run("COMMIT");
    if (why.empty()) committed_ = true;
    return why;
  }

 private:
  // Begun and neither committed nor failed: the destructor rolls it back.
  [[nodiscard]] bool IsOpen() const { return problem_.empty() && !committed_; }
  [[nodiscard]] std::string Run(const char* sql) { return kept_ ? kept_->Run(sql) : Execute(db_, sql); }
  sqlite3* db_;
  KeptStatements* kept_ = nullptr;
  std::string problem_;
  bool committed_ = false;
};

// What SQLite's rollback journal ("history.sqlite-journal", not the change journal inside
// the file) beside the file says about the last save. SQLite writes the
// journal's magic number only once it holds the pages a save is about to overwrite, and
// it records how many pages the file had before; a journal of a first start (0 pages) holds
// nothing to lose.
enum class LeftRollbackJournal { None, OfCreation, UnfinishedSave };

[[nodiscard]] std::string RollbackJournalPath(const std::string& path) { return path + "-journal"; }

[[nodiscard]] LeftRollbackJournal RollbackJournalBeside(const std::string& path) {
  struct stat info {};
  // Not there, or a folder that cannot be looked into (then the file cannot be reached either).
  if (lstat(RollbackJournalPath(path).c_str(), &info) != 0) return LeftRollbackJournal::None;
  std::ifstream journal(RollbackJournalPath(path), std::ios::binary);
  // A journal that cannot be read may still hold the only copy of the draws: keep it.
  if (!journal) return LeftRollbackJournal::UnfinishedSave;
  std::array<unsigned char, 20> header{};
  journal.read(reinterpret_cast<char*>(header.data()), header.size());
  if (journal.gcount() < static_cast<std::streamsize>(header.size())) return LeftRollbackJournal::None;  // too short for a page
  constexpr std::array<unsigned char, 8> kMagic = {0xd9, 0xd5, 0x05, 0xf9, 0x20, 0xa1, 0x63, 0xd7};
  if (!std::equal(kMagic.begin(), kMagic.end(), header.begin())) return LeftRollbackJournal::None;  // SQLite ignores it too
  const bool emptyBefore = header[16] == 0 && header[17] == 0 && header[18] == 0 && header[19] == 0;
  return emptyBefore ? LeftRollbackJournal::OfCreation : LeftRollbackJournal::UnfinishedSave;
}

// A save that was cut short (the writer was killed, the machine lost power) is completed by
// the next start that may write both files; until then the file alone is half old, half new.
[[nodiscard]] std::string UnfinishedSave(const std::string& path, const std::string& reason) {
  return "a save was interrupted and must be completed first: " + RollbackJournalPath(path) +
         " holds what the unfinished save was about to overwrite, and it cannot be completed here (" + reason + ")";
}
[[nodiscard]] std::string CompleteTheSave(const std::string& path) {
  const std::string folder = std::filesystem::path(path).parent_path().string();
  return "make " + path + ", " + RollbackJournalPath(path) + " and the folder " + (folder.empty() ? "." : folder) +
         " writable for you and start Kelvask again, which completes the save; keep the two files together: "
         "the file without its journal has lost draws";
}

// --- The journal's rows ---

// Now in UTC, "2026-12-24T03:10:00Z".
[[nodiscard]] std::string UtcNow() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm parts{};
  gmtime_r(&now, &parts);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &parts);
  return text;
}

// Adds the entry of one change inside the caller's transaction; the reason it failed, or "".
// A journal entry as written: the entry without its touched draws, and those as stored.
struct WrittenEntry {
  ChangeEntry Entry;
  std::string Touched;
};

// `written` gets the entry as ReadJournal would read it back.
[[nodiscard]] std::string WriteJournal(sqlite3* db, KeptStatements& kept, const ChangeNote& note,
                                       const std::vector<DrawChange>& draws, WrittenEntry& written) {
  InUse statement(
      kept.Of("INSERT INTO changes (time, program, kind, source, undoes, touched) VALUES (?1, ?2, ?3, ?4, ?5, ?6)"));
  Statement& change = *statement;
  if (!change.Ok()) return SaveErrorOf(db);
  const std::string time = UtcNow();
  std::string touched = PackedDrawChanges(draws, note.Lines);
  change.BindText(1, time);
  change.BindText(2, note.Program);
  change.BindText(3, std::string(ChangeKindName(note.Kind)));
  change.BindText(4, note.Source);
  if (note.Undoes > 0) change.BindInt(5, note.Undoes);
  else change.BindNull(5);
  change.BindBlob(6, touched);
  if (change.Step() != SQLITE_DONE) return SaveErrorOf(db);
  ChangeEntry& entry = written.Entry;
  entry = ChangeEntry{};
  entry.Number = static_cast<int>(sqlite3_last_insert_rowid(db));
  entry.Time = time;
  entry.Program = note.Program;
  entry.Kind = note.Kind;
  entry.Source = note.Source;
  entry.Undoes = note.Undoes > 0 ? note.Undoes : 0;
  entry.DrawsTouched = static_cast<int>(touched.size() / kDrawChangeBytes);
  written.Touched = std::move(touched);  // unpacked when asked for, as a read unpacks it
  return {};
}

// The changes asked for, newest first, each with its touched draws in draw order.
[[nodiscard]] std::string ReadJournal(sqlite3* db, KeptStatements& kept, const JournalRead& what,
                                      std::vector<ChangeEntry>& out) {
  out.clear();
  InUse statement(kept.Of("SELECT change, time, program, kind, source, coalesce(undoes, 0), "
                          "CASE WHEN ?3 < 0 THEN touched ELSE substr(touched, 1, ?3) END, length(touched) FROM changes "
                          "WHERE change >= ?1 ORDER BY change DESC LIMIT ?2"));
  Statement& changes = *statement;
  if (!changes.Ok()) return ErrorOf(db);
  changes.BindInt(1, what.Oldest);
  changes.BindInt(2, what.Limit > 0 ? what.Limit : -1);
  changes.BindInt64(3, what.DrawsEach < 0 ? -1 : static_cast<long long>(what.DrawsEach) * kDrawChangeBytes);
  int step = SQLITE_ROW;
  while ((step = changes.Step()) == SQLITE_ROW) {
    ChangeEntry entry;
    entry.Number = changes.Int(0);
    entry.Time = changes.Text(1);
    entry.Program = changes.Text(2);
    const auto kind = ChangeKindNamed(changes.Text(3));
    entry.Source = changes.Text(4);
    entry.Undoes = changes.Int(5);
    entry.DrawsTouched = static_cast<int>(changes.Int64(7) / kDrawChangeBytes);
    // The table's rules let an undo leave out the change it undid, which its title names.
    if (!kind || (*kind == ChangeKind::Undo && entry.Undoes == 0) || !UnpackedDrawChanges(changes.Blob(6), entry.Draws))
      return "the journal entry of change " + std::to_string(entry.Number) + " is damaged";
    entry.Kind = *kind;
    out.push_back(std::move(entry));
  }
  if (step != SQLITE_DONE) return ErrorOf(db);
  return {};
}

// `inPages` tells whether size.Bytes counts the journal's pages (else its rows' contents).
[[nodiscard]] std::string ReadSize(sqlite3* db, KeptStatements& kept, JournalSize& size, bool& inPages) {
  size = {};
  inPages = false;
  InUse counts(kept.Of("SELECT count(*), coalesce(sum(length(touched)), 0) FROM changes"));
  if (counts->Step() != SQLITE_ROW) return ErrorOf(db);
  size.Changes = counts->Int(0);
  size.DrawsTouched = static_cast<int>(counts->Int64(1) / kDrawChangeBytes);
  // The pages the journal takes; SQLite builds without the dbstat table get the bytes of
  // its rows' contents instead.
  InUse pages(kept.Of("SELECT coalesce(sum(pgsize), 0) FROM dbstat WHERE name = 'changes'"));
  if (pages->Ok() && pages->Step() == SQLITE_ROW) {
    size.Bytes = pages->Int64(0);
    inPages = true;
    return {};
  }
  InUse rows(kept.Of("SELECT coalesce(sum(length(time) + length(program) + length(kind) + length(source) + "
                     "length(touched) + 8), 0) FROM changes"));
  if (rows->Step() != SQLITE_ROW) return ErrorOf(db);
  size.Bytes = rows->Int64(0);
  return {};
}

// What the journal's pages can be worked out from without walking them: every page of the
// file belongs to the schema, the draws or the journal, or is free, in a file without the pages
// of auto-vacuum and below the page SQLite keeps for its locks at 1 GiB. Taken under the read
// lock of a look at the journal's size; nothing when the file is not such a file.
struct PagesBeside {
  long long PagesInUse = 0;  // pages that are not free
  long long DrawsBytes = 0;  // the bytes of the draws' pages
  int PageSize = 0;
};

[[nodiscard]] std::optional<PagesBeside> ReadPagesBeside(KeptStatements& kept) {
  const auto single = [&kept](const char* sql) -> std::optional<long long> {
    InUse query(kept.Of(sql));
    if (!query->Ok() || query->Step() != SQLITE_ROW) return std::nullopt;
    return query->Int64(0);
  };
  const auto pages = single("PRAGMA page_count"), freePages = single("PRAGMA freelist_count");
  const auto pageSize = single("PRAGMA page_size"), vacuum = single("PRAGMA auto_vacuum");
  const auto draws = single("SELECT coalesce(sum(pgsize), 0) FROM dbstat WHERE name = 'draws'");
  if (!pages || !freePages || !pageSize || !vacuum || !draws || *vacuum != 0 || *pageSize <= 0 ||
      *pages >= (1LL << 30) / *pageSize)
    return std::nullopt;
  return PagesBeside{*pages - *freePages, *draws, static_cast<int>(*pageSize)};
}

// The first 100 bytes of the file say whether it is an SQLite file of ours, before SQLite
// ever opens it: a foreign file is thus never touched by recovery or journals.
[[nodiscard]] std::string HeaderProblem(const std::string& path) {
  struct stat info {};
  if (stat(path.c_str(), &info) != 0) return std::string("the file cannot be reached: ") + std::strerror(errno);
  if (!S_ISREG(info.st_mode)) return "it is not a regular file";
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::string("the file cannot be read: ") + std::strerror(errno);
  std::array<unsigned char, 100> header{};
  file.read(reinterpret_cast<char*>(header.data()), header.size());
  if (file.gcount() < static_cast<std::streamsize>(header.size()) ||
      std::memcmp(header.data(), "SQLite format 3", 16) != 0)
    return "the file is not an SQLite database";
  const auto byte = [&header](std::size_t i) { return static_cast<std::uint32_t>(header[i]); };
  const auto id = static_cast<std::int32_t>(byte(68) << 24 | byte(69) << 16 | byte(70) << 8 | byte(71));
  if (id != kApplicationId) return "the file is an SQLite database of another program, not a Kelvask history";
  if (header[18] != 1 || header[19] != 1) return "the file uses a journal mode that Kelvask does not write";
  return {};
}

// How much a read of the file checks. Quick, on every open: the header, the file's size
// against its page count, the layout, and every draw as it is read (SQLite checks each page it
// reads). Full, for kelvask-tool check: SQLite's integrity check of every page first.
enum class ReadCheck { Quick, Full };

[[nodiscard]] std::string ReadHistory(sqlite3* db, DrawHistory& history, int& dataVersion, int& format,
                                      ReadCheck check = ReadCheck::Quick);

// Bytes 24 to 39 of the file's header, which every commit to the file changes (see ChangeCounter).
using FileChange = std::array<unsigned char, 16>;

class HistoryDatabase final : public DrawPersistence {
 public:
  HistoryDatabase(std::string path, sqlite3* db, int count, int version, const struct stat& identity, bool journal)
      : path_(std::move(path)), db_(db), kept_(db), count_(count), dataVersion_(version), device_(identity.st_dev),
        inode_(identity.st_ino), journal_(journal) {}
  ~HistoryDatabase() override {
    kept_.Clear();  // SQLite closes a connection only when its statements are gone
    // The journal kept beside the file between saves goes with this program: SQLite deletes it
    // on leaving the persistent mode, under the write lock, so never while another program
    // writes (then it stays, zeroed, and is no harm). A journal beside a closed history thus
    // still means a save that was cut short.
    (void)Execute(db_, "PRAGMA journal_mode = DELETE");
    sqlite3_close(db_);
  }
  HistoryDatabase(const HistoryDatabase&) = delete;
  HistoryDatabase& operator=(const HistoryDatabase&) = delete;

  CommitResult Save(int draw, const DrawRecord& numbers, const ChangeNote& note) override {
    written_.reset();
    if (draw < 0 || draw > count_) return Refused("draw " + std::to_string(draw) + " is not in the stored history");
    Transaction transaction(db_, kept_);
    if (auto why = Begun(transaction); !why.empty()) return Refused(why);
    const auto pagesWrittenBefore = PagesWritten();
    DrawChange change{draw, std::nullopt, numbers, 0};
    if (draw < count_) {
      InUse old(kept_.Of(kReadDraw));
      old->Bind(draw);
      if (old->Step() != SQLITE_ROW) return Refused(SaveErrorOf(db_));
      DrawRecord before;
      for (int j = 0; j < 5; ++j) before.Numbers[static_cast<std::size_t>(j)] = static_cast<std::uint8_t>(old->Int(j));
      change.Before = before;
    }
    {
      InUse write(kept_.Of(draw == count_ ? kInsertDraw : kUpdateDraw));
      if (!write->Ok()) return Refused(SaveErrorOf(db_));
      write->Bind(draw, numbers);
      if (write->Step() != SQLITE_DONE || sqlite3_changes(db_) != 1) return Refused(SaveErrorOf(db_));
    }
    WrittenEntry entry;
    if (auto why = WriteJournal(db_, kept_, note, {change}, entry); !why.empty()) return Refused(why);
    // Under the write lock nobody else can commit: the header as it stands before ours.
    FileChange before{};
    const bool counted = ChangeCounter(before);
    if (auto why = transaction.Commit(); !why.empty()) return Refused(why);
    if (draw == count_) ++count_;
    const int touched = entry.Entry.DrawsTouched;
    written_ = std::move(entry);
    KnownAfterOwnCommit(counted, before);
    KeepSizeAfterOwnSave(counted, before, pagesWrittenBefore, touched);
    return {true, {}};
  }

  CommitResult SaveArchive(const std::vector<DrawRecord>& from, const std::vector<DrawRecord>& to,
                           const ChangeNote& note) override {
    written_.reset();
    if (static_cast<int>(from.size()) != count_) return Refused("the stored history and memory disagree");
    Transaction transaction(db_, kept_);
    if (auto why = Begun(transaction); !why.empty()) return Refused(why);
    const auto pagesWrittenBefore = PagesWritten();
    const auto changes = ArchiveDifference(from, to);
    {
      InUse cut(kept_.Of("DELETE FROM draws WHERE draw >= ?1"));
      InUse update(kept_.Of(kUpdateDraw));
      InUse insert(kept_.Of(kInsertDraw));
      if (!cut->Ok() || !update->Ok() || !insert->Ok()) return Refused(SaveErrorOf(db_));
      cut->Bind(static_cast<int>(to.size()));
      if (cut->Step() != SQLITE_DONE) return Refused(SaveErrorOf(db_));
      for (const auto& change : changes) {
        if (!change.After) continue;  // cut above
        Statement& write = change.Before ? *update : *insert;
        write.Bind(change.Draw, *change.After);
        if (write.Step() != SQLITE_DONE || sqlite3_changes(db_) != 1) return Refused(SaveErrorOf(db_));
      }
    }
    // A replacement that changes no draw leaves no entry: there would be nothing to undo. It
    // writes no page either, so SQLite never asks whether the file is still there.
    if (changes.empty() && Replaced()) return Refused(kReplacedWhileRunning);
    std::optional<WrittenEntry> entry;
    if (!changes.empty())
      if (auto why = WriteJournal(db_, kept_, note, changes, entry.emplace()); !why.empty()) return Refused(why);
    FileChange before{};
    const bool counted = ChangeCounter(before);
    if (auto why = transaction.Commit(); !why.empty()) return Refused(why);
    count_ = static_cast<int>(to.size());
    KnownAfterOwnCommit(counted, before);
    // Without an entry nothing was written, and the kept size still stands.
    if (entry) KeepSizeAfterOwnSave(counted, before, pagesWrittenBefore, entry->Entry.DrawsTouched);
    written_ = std::move(entry);
    return {true, {}};
  }

  [[nodiscard]] std::string ReadChanges(const JournalRead& what, std::vector<ChangeEntry>& out) override {
    out.clear();
    if (!journal_) return {};  // a read-only file of the format before the journal
    if (auto why = kept_.Run("BEGIN"); !why.empty()) return why;
    auto why = ReadJournal(db_, kept_, what, out);
    (void)kept_.Run("COMMIT");
    return why;
  }

  [[nodiscard]] std::string ReadJournalSize(JournalSize& out) override {
    out = {};
    // A read-only file of the format before the journal is read as it is, never upgraded.
    if (!journal_) return "none yet: the file is read-only, so it keeps its older format";
    // Summing the journal's pages walks all of them: the sum stands while nobody commits.
    FileChange counter{};
    if (keptSize_ && ChangeCounter(counter) && counter == keptSize_->Counter &&
        (keptSize_->BytesStand || BytesFromPagesBeside(*keptSize_))) {
      out = keptSize_->Size;
      return {};
    }
    keptSize_.reset();
    if (auto why = kept_.Run("BEGIN"); !why.empty()) return why;
    bool inPages = false;
    auto why = ReadSize(db_, kept_, out, inPages);
    std::optional<PagesBeside> beside;
    if (why.empty() && inPages) beside = ReadPagesBeside(kept_);
    const bool counted = why.empty() && ChangeCounter(counter);  // under the read lock of the sums
    (void)kept_.Run("COMMIT");
    if (counted) keptSize_ = KeptSize{counter, out, true, beside};
    sizeInPages_ = inPages;
    return why;
  }

  [[nodiscard]] std::optional<ChangeEntry> TakeWrittenChange(int drawsEach) override {
    auto written = std::exchange(written_, std::nullopt);
    if (!written) return std::nullopt;
    std::string_view touched = written->Touched;
    if (drawsEach >= 0) touched = touched.substr(0, static_cast<std::size_t>(drawsEach) * kDrawChangeBytes);
    if (!UnpackedDrawChanges(touched, written->Entry.Draws)) return std::nullopt;  // the very bytes a read unpacks
    return std::move(written->Entry);
  }

  [[nodiscard]] bool ChangedElsewhere() override {
    if (Replaced()) return true;
    // Every commit to the file, by any program, raises the change counter in its header: while
    // the header still holds what it held when the file was last found unchanged, nobody
    // committed. That takes one read of a few bytes instead of a read transaction with its locks.
    FileChange counter{};
    if (unchangedCounter_ && ChangeCounter(counter) && counter == *unchangedCounter_) return false;
    // Else the question is asked under a read lock, as SQLite asks it: this program's own
    // commits raise the counter too, and a save cut short may have left it raised.
    unchangedCounter_.reset();
    if (!kept_.Run("BEGIN").empty()) return false;
    int version = 0;
    std::string problem;
    const bool read = DataVersion(version, problem);
    const bool counted = read && ChangeCounter(counter);  // under the lock the data version took
    (void)kept_.Run("COMMIT");
    if (!read) return false;
    if (version != dataVersion_) return true;
    if (counted) unchangedCounter_ = counter;
    return false;
  }

  [[nodiscard]] std::string Reload(DrawHistory& out) override {
    if (Replaced()) return kReplacedWhileRunning;
    int version = 0;
    int format = 0;
    DrawHistory read;
    if (auto why = ReadHistory(db_, read, version, format); !why.empty()) return why;
    if (format != kFormat) return "the file lost its change journal; restart Kelvask";
    dataVersion_ = version;
    unchangedCounter_.reset();  // taken again under a lock at the next question
    count_ = read.TotalDraws();
    out = std::move(read);
    return {};
  }

  [[nodiscard]] std::string Describe() const override { return path_; }

 private:
  // The journal's size at a change counter. Its bytes stand, or were known when the pages
  // beside the journal were as in Beside, before this program's own saves since.
  struct KeptSize {
    FileChange Counter;
    JournalSize Size;
    bool BytesStand = true;
    std::optional<PagesBeside> Beside;
  };
  // SQLite goes on writing to a removed file's last link, where nobody finds it again.
  [[nodiscard]] bool Replaced() const {
    struct stat now {};
    return stat(path_.c_str(), &now) != 0 || now.st_dev != device_ || now.st_ino != inode_;
  }
  // Takes the write lock and makes sure nobody else changed the file since it was read:
  // writing over another program's changes would lose them. Whether the file's name still
  // leads to it is asked by SQLite itself, at the save's first write (before it changes a page,
  // later than here): a look at the name here too would ask it twice. A save that writes
  // nothing asks it itself (see SaveArchive).
  [[nodiscard]] std::string Begun(const Transaction& transaction) {
    if (!transaction.Problem().empty()) return FileMoved(db_) ? kReplacedWhileRunning : transaction.Problem();
    int version = 0;
    std::string problem;
    if (!DataVersion(version, problem)) return problem;
    if (version != dataVersion_)
      return "another program changed it after Kelvask read it; restart Kelvask to load the changes";
    return {};
  }
  [[nodiscard]] CommitResult Refused(const std::string& why) const {
    return {false, "the draw history could not be saved to " + path_ + ": " + why};
  }
  // A save that changed the file raised the change counter by exactly one: SQLite writes the
  // counter of the file as the save found it, plus one, whenever it writes the header page,
  // at the commit or earlier when a large save spills pages (then `before` already holds the
  // raised counter). Any commit after it raises it once more. A counter one above `before`
  // thus shows the file as this save left it, and the next question need not take a lock to
  // learn what its own commit changed.
  void KnownAfterOwnCommit(bool counted, const FileChange& before) {
    unchangedCounter_.reset();
    FileChange after{};
    if (counted && ChangeCounter(after) && CounterOf(after) == CounterOf(before) + 1) unchangedCounter_ = after;
  }
  // The journal's size after this program's own save that wrote one entry, from the size kept
  // before it, without summing the journal's pages again (which reads every one of them). The
  // entry took no page from or gave none to either table when the file has as many pages and
  // free pages as before and the save wrote no more than the header page and one page of each
  // table: a page freed in one table and taken by the other writes the free list and a parent
  // as well. Otherwise the journal's bytes are worked out when next asked from the pages beside
  // it (see BytesFromPagesBeside), which takes a walk of the draws' pages only; without those
  // the size is summed again. `pagesWrittenBefore` is PagesWritten when the save began,
  // `before` the header just before its commit; it runs after KnownAfterOwnCommit.
  void KeepSizeAfterOwnSave(bool counted, const FileChange& before, std::optional<int> pagesWrittenBefore,
                            int drawsTouched) {
    if (!keptSize_) return;
    auto kept = std::exchange(keptSize_, std::nullopt);
    const auto pagesWritten = PagesWritten();
    // unchangedCounter_: the header as this save left it, when KnownAfterOwnCommit knew it.
    if (!counted || !sizeInPages_ || kept->Counter != before || !unchangedCounter_) return;
    const FileChange& after = *unchangedCounter_;
    // The page count, the first free page and the free pages, as before the save.
    const bool noPageMoved = pagesWrittenBefore && pagesWritten && *pagesWritten - *pagesWrittenBefore <= 3 &&
                             std::equal(before.begin() + 4, before.end(), after.begin() + 4);
    if (!noPageMoved && !kept->Beside) return;
    kept->Counter = after;
    ++kept->Size.Changes;
    kept->Size.DrawsTouched += drawsTouched;
    kept->BytesStand = kept->BytesStand && noPageMoved;
    keptSize_ = std::move(kept);
  }
  // The journal's bytes after this program's own saves since they were last known, when the
  // pages beside the journal were taken with them: the journal gained what the file's pages in
  // use gained less what the draws' pages gained (the schema stays as it is in those saves).
  // True when `kept` holds the bytes now, still under the counter it was kept at.
  [[nodiscard]] bool BytesFromPagesBeside(KeptSize& kept) {
    if (!kept.Beside || !kept_.Run("BEGIN").empty()) return false;
    FileChange counter{};
    const auto now = ReadPagesBeside(kept_);
    const bool counted = ChangeCounter(counter);  // under the read lock of the pages read
    (void)kept_.Run("COMMIT");
    if (!now || !counted || counter != kept.Counter || now->PageSize != kept.Beside->PageSize) return false;
    kept.Size.Bytes += (now->PagesInUse - kept.Beside->PagesInUse) * now->PageSize - (now->DrawsBytes - kept.Beside->DrawsBytes);
    kept.Beside = now;
    kept.BytesStand = true;
    return true;
  }
  // The pages this connection has written to the file so far.
  [[nodiscard]] std::optional<int> PagesWritten() const {
    int current = 0, highest = 0;
    if (sqlite3_db_status(db_, SQLITE_DBSTATUS_CACHE_WRITE, &current, &highest, 0) != SQLITE_OK) return std::nullopt;
    return current;
  }
  [[nodiscard]] static std::uint32_t CounterOf(const FileChange& header) {
    return static_cast<std::uint32_t>(header[0]) << 24 | static_cast<std::uint32_t>(header[1]) << 16 |
           static_cast<std::uint32_t>(header[2]) << 8 | header[3];
  }
  // PRAGMA data_version: changes when another connection committed since this one last read.
  [[nodiscard]] bool DataVersion(int& version, std::string& problem) {
    InUse query(kept_.Of("PRAGMA data_version"));  // reset after: holds no lock between two questions
    const bool read = query->Step() == SQLITE_ROW;
    if (read) version = query->Int(0);
    else problem = ErrorOf(db_);
    return read;
  }
  // The file change counter with the page count and the free list beside it, bytes 24 to 39
  // of the file's header: what SQLite itself compares to know whether its pages are still the
  // file's. Read through the connection's own open file (a second descriptor of the file,
  // once closed, would drop the locks SQLite holds on it). False when it cannot be read, or
  // when bytes 18 and 19 say the file is no longer in the rollback-journal mode this program
  // writes: commits in the write-ahead mode another program may switch to leave them as they were.
  [[nodiscard]] bool ChangeCounter(FileChange& counter) const {
    sqlite3_file* file = nullptr;
    if (sqlite3_file_control(db_, "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK || file == nullptr ||
        file->pMethods == nullptr)
      return false;
    std::array<unsigned char, 22> bytes{};  // header bytes 18 to 39
    if (file->pMethods->xRead(file, bytes.data(), static_cast<int>(bytes.size()), 18) != SQLITE_OK) return false;
    if (bytes[0] != 1 || bytes[1] != 1) return false;
    std::copy(bytes.begin() + 6, bytes.end(), counter.begin());
    return true;
  }

  std::string path_;
  sqlite3* db_;
  KeptStatements kept_;
  int count_;
  int dataVersion_;
  dev_t device_;
  ino_t inode_;
  bool journal_;
  // The change counter when the file was last found unchanged under a lock; none until then.
  std::optional<FileChange> unchangedCounter_;
  std::optional<WrittenEntry> written_;  // the journal entry of the last save, until taken
  std::optional<KeptSize> keptSize_;
  bool sizeInPages_ = false;  // its bytes are those of the journal's pages, which a row need not add to
};

// Writes the built-in draws into a new, empty database. Returns false without a problem when
// another program got there first and the file is no longer empty.
[[nodiscard]] bool CreateFromBuiltin(sqlite3* db, std::string& problem) {
  Transaction transaction(db);
  if (!(problem = transaction.Problem()).empty()) return false;
  int objects = 0;
  int id = 0;
  if (!QueryInt(db, "SELECT count(*) FROM sqlite_schema", objects, problem) ||
      !QueryInt(db, "PRAGMA application_id", id, problem))
    return false;
  if (objects != 0 || id != 0) return false;
  const std::string header = "PRAGMA application_id = " + std::to_string(kApplicationId) +
                             "; PRAGMA user_version = " + std::to_string(kFormat) + ";";
  if (!(problem = Execute(db, header.c_str())).empty() || !(problem = Execute(db, kCreateDraws)).empty() ||
      !(problem = Execute(db, kCreateJournal)).empty())
    return false;
  Statement insert(db, "INSERT INTO draws VALUES (?1, ?2, ?3, ?4, ?5, ?6)");
  const auto builtin = DrawHistory::Builtin();
  for (int d = 0; d < builtin.TotalDraws(); ++d) {
    insert.Bind(d, builtin.Archive(d));
    if (insert.Step() != SQLITE_DONE) {
      problem = ErrorOf(db);
      return false;
    }
  }
  problem = transaction.Commit();
  return problem.empty();
}

// Adds the journal to a file of the format before it, in one transaction; the draws stay
// as they are. Nothing is done when another program upgraded the file first.
[[nodiscard]] std::string UpgradeToJournal(sqlite3* db) {
  Transaction transaction(db);
  if (!transaction.Problem().empty()) return transaction.Problem();
  int format = 0;
  std::string problem;
  if (!QueryInt(db, "PRAGMA user_version", format, problem)) return problem;
  if (format != kFormatWithoutJournal) return {};
  const std::string version = "PRAGMA user_version = " + std::to_string(kFormat);
  if (auto why = Execute(db, kCreateJournal); !why.empty()) return why;
  if (auto why = Execute(db, version.c_str()); !why.empty()) return why;
  return transaction.Commit();
}

// Reads and checks the file in one read transaction; `format` is 1 or 2 on success.
// The file ends where its header says it does: a cut file is damaged even where no read reaches.
[[nodiscard]] std::string SizeProblem(sqlite3* db) {
  int pages = 0, pageSize = 0;
  std::string problem;
  if (!QueryInt(db, "PRAGMA page_count", pages, problem) || !QueryInt(db, "PRAGMA page_size", pageSize, problem))
    return Busy(db) ? problem : "the file is damaged (" + problem + ")";
  const char* file = sqlite3_db_filename(db, "main");
  struct stat info {};
  if (file == nullptr || *file == '\0' || stat(file, &info) != 0) return {};
  const auto expected = static_cast<long long>(pages) * pageSize;
  if (static_cast<long long>(info.st_size) < expected)
    return "the file is damaged (it ends after " + std::to_string(info.st_size) + " bytes; its header counts " +
           std::to_string(expected) + ")";
  return {};
}

[[nodiscard]] std::string ReadHistoryWith(ReadCheck check, sqlite3* db, DrawHistory& history, int& dataVersion,
                                          int& format) {
  if (auto why = Execute(db, "BEGIN"); !why.empty()) return why;
  struct EndRead {
    sqlite3* db;
    ~EndRead() { (void)Execute(db, "COMMIT"); }
  } endRead{db};

  std::string verdict = "ok";
  if (check == ReadCheck::Full) {
    Statement integrity(db, "PRAGMA integrity_check(1)");
    if (integrity.Step() != SQLITE_ROW) return Busy(db) ? ErrorOf(db) : "the file is damaged (" + ErrorOf(db) + ")";
    verdict = integrity.Text(0);
    std::replace(verdict.begin(), verdict.end(), '\n', ' ');
  } else if (auto why = SizeProblem(db); !why.empty()) {
    return why;
  }
  // A broken rule in an intact file is named below by the draw it concerns.
  const bool ruleBroken = verdict.starts_with("CHECK constraint failed") || verdict.starts_with("NULL value in");
  if (verdict != "ok" && !ruleBroken) return "the file is damaged (integrity check: " + verdict + ")";

  std::string problem;
  if (!QueryInt(db, "PRAGMA user_version", format, problem)) return problem;
  if (format != kFormat && format != kFormatWithoutJournal)
    return "the file is in format " + std::to_string(format) + "; this Kelvask reads format " + std::to_string(kFormat) +
           " (and upgrades format " + std::to_string(kFormatWithoutJournal) + ")";
  // Exactly our tables with our columns; anything else is not a file this program wrote.
  Statement schema(db, "SELECT type || ' ' || name FROM sqlite_schema ORDER BY name");
  std::string objects;
  while (schema.Step() == SQLITE_ROW) objects += schema.Text(0) + ";";
  auto layoutOf = [db](const char* table) {
    Statement columns(db, "SELECT name || ' ' || type || ' ' || \"notnull\" || ' ' || pk FROM pragma_table_info(?1)");
    columns.BindText(1, table);
    std::string layout;
    while (columns.Step() == SQLITE_ROW) layout += columns.Text(0) + ";";
    return layout;
  };
  const bool journal = format == kFormat;
  if (objects != (journal ? "table changes;table draws;" : "table draws;") ||
      layoutOf("draws") != "draw INTEGER 0 1;n1 INTEGER 1 0;n2 INTEGER 1 0;n3 INTEGER 1 0;n4 INTEGER 1 0;n5 INTEGER 1 0;" ||
      (journal && layoutOf("changes") != "change INTEGER 0 1;time TEXT 1 0;program TEXT 1 0;kind TEXT 1 0;"
                                          "source TEXT 1 0;undoes INTEGER 0 0;touched BLOB 1 0;"))
    return "the file does not have the layout of a Kelvask history";
  // The tables' rules too, blanks aside: a file whose rules were changed would refuse saves.
  const auto unblanked = [](std::string sql) {
    std::erase_if(sql, [](unsigned char c) { return std::isspace(c) != 0; });
    return sql;
  };
  Statement rules(db, "SELECT name, sql FROM sqlite_schema ORDER BY name");
  while (rules.Step() == SQLITE_ROW)
    if (unblanked(rules.Text(1)) != unblanked(rules.Text(0) == "draws" ? kCreateDraws : kCreateJournal))
      return "the rules of the table '" + rules.Text(0) + "' are not those of a Kelvask history";

  // The journal's tree is walked (not its rows' contents), so a damaged page there is found
  // at open rather than at the next save.
  int changes = 0;
  if (journal && !QueryInt(db, "SELECT count(*) FROM changes", changes, problem))
    return Busy(db) ? problem : "the file is damaged (" + problem + ")";
  if (!QueryInt(db, "PRAGMA data_version", dataVersion, problem)) return problem;
  std::vector<DrawRecord> archive;
  Statement rows(db, "SELECT draw, n1, n2, n3, n4, n5 FROM draws ORDER BY draw");
  int step = SQLITE_ROW;
  while ((step = rows.Step()) == SQLITE_ROW) {
    const int expected = static_cast<int>(archive.size());
    // The table is STRICT, so a sound file holds numbers only; a damaged one that does not is
    // caught by the rules of the draws below and named by the full check.
    if (check == ReadCheck::Full)
      for (int c = 0; c < 6; ++c)
        if (rows.Type(c) != SQLITE_INTEGER) return "the row of draw " + std::to_string(expected) + " holds a non-number";
    if (rows.Int(0) != expected)
      return "draw " + std::to_string(expected) + " is missing (the next row is draw " + std::to_string(rows.Int(0)) + ")";
    DrawRecord record;
    for (int j = 0; j < 5; ++j) {
      const int n = rows.Int(j + 1);
      record.Numbers[static_cast<std::size_t>(j)] = static_cast<std::uint8_t>(n >= 0 && n <= 255 ? n : 0);
    }
    archive.push_back(record);
  }
  if (step != SQLITE_DONE) return Busy(db) ? ErrorOf(db) : "the file is damaged (" + ErrorOf(db) + ")";
  if (!DrawHistory::FromArchive(std::move(archive), history, problem)) return "the stored draws are not valid: " + problem;
  if (verdict != "ok") return "the file is damaged (integrity check: " + verdict + ")";
  return {};
}

[[nodiscard]] std::string ReadHistory(sqlite3* db, DrawHistory& history, int& dataVersion, int& format, ReadCheck check) {
  std::string problem = ReadHistoryWith(check, db, history, dataVersion, format);
  // A file the quick read refuses gets the full check, which names damage as damage.
  if (!problem.empty() && check == ReadCheck::Quick) problem = ReadHistoryWith(ReadCheck::Full, db, history, dataVersion, format);
  return problem;
}

[[nodiscard]] bool IsEmptyOrMissing(const std::string& path) {
  struct stat info {};
  if (stat(path.c_str(), &info) != 0) return errno == ENOENT;
  return S_ISREG(info.st_mode) && info.st_size == 0;
}

// The built-in draws, refusing every commit: the file is left as it is.
StoredHistory Unusable(StoredHistory stored, const std::string& problem, const std::string& advice = Advice(nullptr)) {
  stored.Problem = stored.Path + ": " + problem;
  stored.Advice = advice;
  stored.Store = std::make_unique<HistoryStore>(
      DrawHistory::Builtin(), nullptr,
      "draws cannot be saved: " + stored.Problem + ". Nothing on disk was changed and Kelvask shows the built-in draws; " +
          advice + ".");
  return stored;
}

// The reason a file cannot be used, with what the user can do; a journal left by an
// unfinished save changes both, since moving or copying the file alone would lose draws.
// Closes `db` (which may be null) after reading SQLite's own words from it.
StoredHistory Refused(StoredHistory stored, const std::string& problem, sqlite3* db) {
  const std::string advice = Advice(db);
  const bool busy = db && Busy(db);
  sqlite3_close(db);
  // With a journal beside it the file is not damaged but unfinished: keep SQLite's words only.
  constexpr std::string_view kDamaged = "the file is damaged (";
  const std::string sqliteSays = problem.starts_with(kDamaged) && problem.ends_with(")")
                                     ? problem.substr(kDamaged.size(), problem.size() - kDamaged.size() - 1)
                                     : problem;
  if (!busy && RollbackJournalBeside(stored.Path) == LeftRollbackJournal::UnfinishedSave)
    return Unusable(std::move(stored), UnfinishedSave(stored.Path, sqliteSays), CompleteTheSave(stored.Path));
  struct stat journal {};
  if (advice == Advice(nullptr) && lstat(RollbackJournalPath(stored.Path).c_str(), &journal) == 0)
    return Unusable(std::move(stored), problem,
                    "move the file away together with " + RollbackJournalPath(stored.Path) +
                        " (never the file alone), or restore a backup, and Kelvask creates a new one at the next start");
  return Unusable(std::move(stored), problem, advice);
}

}  // namespace

StoredHistory OpenStoredHistory(const std::string& path, const HistoryOptions& options) {
  StoredHistory stored;
  stored.Path = path;
  const std::string folder = std::filesystem::path(path).parent_path().string();
  if (auto why = CreatePrivateFolder(folder.empty() ? "." : folder); !why.empty()) return Unusable(std::move(stored), why);

  bool create = IsEmptyOrMissing(path);
  // SQLite deletes a journal it finds beside an empty file: it would delete the only record
  // of a history that was moved away in the middle of a save.
  if (create && RollbackJournalBeside(path) == LeftRollbackJournal::UnfinishedSave)
    return Unusable(std::move(stored),
                    "the history is missing, but " + RollbackJournalPath(path) +
                        " beside it holds an unfinished save of it, so no new history is made there",
                    "put the history file back at " + path + " (beside its journal) and start Kelvask again; "
                    "only if that history is lost for good, delete " + RollbackJournalPath(path) +
                        " and Kelvask creates a new history at the next start");
  if (!create) {
    if (auto why = HeaderProblem(path); !why.empty()) return Refused(std::move(stored), why, nullptr);
  }
  sqlite3* db = nullptr;
  const int flags = SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0) | SQLITE_OPEN_NOMUTEX;
  if (sqlite3_open_v2(path.c_str(), &db, flags, nullptr) != SQLITE_OK) {
    std::string why = db ? ErrorOf(db) : "out of memory";
    return Refused(std::move(stored), "the file cannot be opened (" + why + ")", db);
  }
  sqlite3_busy_timeout(db, static_cast<int>(options.LockWait.count()));
  sqlite3_extended_result_codes(db, 1);
  // A first start killed while it wrote the built-in draws leaves a hot journal, and SQLite's
  // recovery (run by the first read) rolls the file back to empty: create it afresh then.
  if (!create) {
    int pages = 0;
    std::string why;
    create = QueryInt(db, "PRAGMA page_count", pages, why) && pages == 0;
    if (Busy(db)) return Refused(std::move(stored), why, db);
  }
  // Every commit reaches the disk before it returns. (Set once the file is known to be
  // readable: even a PRAGMA first reads the schema of an existing file.)
  std::string problem;
  if (create) {
    problem = Execute(db, "PRAGMA synchronous = FULL");
    if (problem.empty() && !CreateFromBuiltin(db, problem) && !problem.empty())
      problem = "the file cannot be created (" + problem + ")";
  }
  DrawHistory history;
  int dataVersion = 0;
  int format = 0;
  if (problem.empty()) problem = ReadHistory(db, history, dataVersion, format);
  // SQLite's persistent journal mode ends a commit by zeroing the header of the journal beside
  // the file and syncing it, before the commit returns; the default mode deletes the journal
  // without syncing its folder, so that a power cut just after a commit could bring the
  // journal back and undo the commit. Keeping the journal also spares each save making and
  // deleting it. Any other program may use the file in any rollback mode beside this one:
  // SQLite takes a zeroed journal for none.
  if (problem.empty()) problem = Execute(db, "PRAGMA synchronous = FULL; PRAGMA journal_mode = PERSIST");
  if (!problem.empty()) return Refused(std::move(stored), problem, db);
  struct stat identity {};  // the file in use, to notice when another one takes its place
  (void)stat(path.c_str(), &identity);

  stored.ReadOnly = sqlite3_db_readonly(db, "main") == 1 || access(folder.empty() ? "." : folder.c_str(), W_OK) != 0;
  if (format == kFormatWithoutJournal && !stored.ReadOnly) {
    problem = UpgradeToJournal(db);
    if (problem.empty()) problem = ReadHistory(db, history, dataVersion, format);
    if (!problem.empty())
      return Refused(std::move(stored), "the file could not gain the change journal (" + problem + ")", db);
  }
  const int count = history.TotalDraws();
  auto database = std::make_unique<HistoryDatabase>(path, db, count, dataVersion, identity, format == kFormat);
  std::string refusal;
  if (stored.ReadOnly) refusal = "draws cannot be saved: " + path + " is read-only";
  stored.Store = std::make_unique<HistoryStore>(std::move(history), std::move(database), std::move(refusal));
  return stored;
}

struct StoredDrawReader::Connection {
  sqlite3* Db = nullptr;
  std::unique_ptr<Statement> Row;
  ~Connection() {
    Row.reset();
    sqlite3_close(Db);
  }
};

StoredDrawReader::StoredDrawReader(std::string path) : path_(std::move(path)) {}

StoredDrawReader::~StoredDrawReader() = default;

StoredDraw StoredDrawReader::Read(int draw) {
  StoredDraw result;
  if (!connection_) {
    auto connection = std::make_unique<Connection>();
    if (sqlite3_open_v2(path_.c_str(), &connection->Db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
      result.Problem = "the file cannot be opened (" + std::string(connection->Db ? ErrorOf(connection->Db) : "out of memory") + ")";
      return result;
    }
    sqlite3_busy_timeout(connection->Db, 5000);
    // One row whether the draw is stored or not, so that each read is one read transaction
    // (each costs SQLite a look at the rollback journal beside the file).
    connection->Row = std::make_unique<Statement>(
        connection->Db,
        "SELECT d.n1, d.n2, d.n3, d.n4, d.n5, (SELECT max(draw) FROM draws), d.draw IS NOT NULL "
        "FROM (SELECT ?1 AS wanted) LEFT JOIN draws AS d ON d.draw = wanted");
    connection_ = std::move(connection);
  }
  Connection& c = *connection_;
  c.Row->Bind(draw);
  if (c.Row->Step() == SQLITE_ROW) {
    result.Found = c.Row->Int(6) != 0;
    if (result.Found)
      for (int j = 0; j < 5; ++j) result.Numbers.Numbers[static_cast<std::size_t>(j)] = static_cast<std::uint8_t>(c.Row->Int(j));
    result.LastDraw = c.Row->Type(5) == SQLITE_NULL ? -1 : c.Row->Int(5);
  } else {
    result.Problem = ErrorOf(c.Db);
  }
  // End the read, so that the connection holds no lock and sees the next commit.
  c.Row->Reset();
  return result;
}

struct StoredHistoryReader::Connection {
  sqlite3* Db = nullptr;
  dev_t Device = 0;  // the file it has open
  ino_t Inode = 0;
  ~Connection() { sqlite3_close(Db); }
};

StoredHistoryReader::StoredHistoryReader(std::string path) : path_(std::move(path)) {}

StoredHistoryReader::~StoredHistoryReader() = default;

StoredRead StoredHistoryReader::Read() {
  StoredRead result;
  const auto refused = [this, &result](const std::string& why) {
    result.Problem = path_ + ": " + why;
    return std::move(result);
  };
  // The file the path leads to now, looked at as a start looks at it before SQLite opens it.
  if (auto why = HeaderProblem(path_); !why.empty()) return refused(why);
  struct stat identity {};
  if (stat(path_.c_str(), &identity) != 0) return refused(std::string("the file cannot be reached: ") + std::strerror(errno));
  if (connection_ && (connection_->Device != identity.st_dev || connection_->Inode != identity.st_ino)) connection_.reset();
  if (!connection_) {
    auto connection = std::make_unique<Connection>();
    if (sqlite3_open_v2(path_.c_str(), &connection->Db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK)
      return refused("the file cannot be opened (" +
                     std::string(connection->Db ? ErrorOf(connection->Db) : "out of memory") + ")");
    sqlite3_busy_timeout(connection->Db, static_cast<int>(HistoryOptions{}.LockWait.count()));
    sqlite3_extended_result_codes(connection->Db, 1);
    connection->Device = identity.st_dev;
    connection->Inode = identity.st_ino;
    connection_ = std::move(connection);
  }
  sqlite3* db = connection_->Db;
  // A start parses the schema from the file: so does this read, not trusting the one kept.
  if (auto why = Execute(db, "PRAGMA writable_schema = RESET"); !why.empty()) return refused(why);
  int dataVersion = 0;
  int format = 0;
  if (auto why = ReadHistory(db, result.History, dataVersion, format); !why.empty()) return refused(why);
  if (format != kFormat) return refused("the file lost its change journal");
  return result;
}

HistoryCheck CheckStoredHistory(const std::string& path) {
  HistoryCheck check;
  auto found = [&check](std::string line) { check.Findings.push_back(std::move(line)); };
  if (auto why = HeaderProblem(path); !why.empty()) {
    found("header: " + why);
    return check;
  }
  found("header: an SQLite database of Kelvask");
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
    found("open: the file cannot be opened (" + std::string(db ? ErrorOf(db) : "out of memory") + ")");
    sqlite3_close(db);
    return check;
  }
  sqlite3_busy_timeout(db, 5000);
  bool sound = true;
  {
    // Every page, up to ten findings.
    Statement integrity(db, "PRAGMA integrity_check(10)");
    std::vector<std::string> verdicts;
    int step = SQLITE_ROW;
    while ((step = integrity.Step()) == SQLITE_ROW) verdicts.push_back(integrity.Text(0));
    if (step != SQLITE_DONE) {
      found("pages: the check could not run (" + ErrorOf(db) + ")");
      sound = false;
    } else if (verdicts.size() == 1 && verdicts.front() == "ok") {
      found("pages: SQLite's integrity check found every page sound");
    } else {
      sound = false;
      for (const auto& verdict : verdicts) {
        std::size_t from = 0;
        while (from < verdict.size()) {
          const std::size_t end = std::min(verdict.find('\n', from), verdict.size());
          found("pages: " + verdict.substr(from, end - from));
          from = end + 1;
        }
      }
    }
  }
  DrawHistory history;
  int dataVersion = 0, format = 0;
  if (auto why = ReadHistoryWith(ReadCheck::Full, db, history, dataVersion, format); !why.empty()) {
    found("draws: " + why);
    sound = false;
  } else {
    found("draws: " + std::to_string(history.TotalDraws()) + " draws, numbered from 0 without a gap, each valid");
    if (format == kFormat) {
      int changes = 0;
      std::string problem;
      if (QueryInt(db, "SELECT count(*) FROM changes", changes, problem))
        found("journal: " + std::to_string(changes) + (changes == 1 ? " change" : " changes"));
      else {
        found("journal: " + problem);
        sound = false;
      }
    } else {
      found("journal: none yet (the file is in format " + std::to_string(format) + "; Kelvask adds it when it opens the file)");
    }
  }
  sqlite3_close(db);
  check.Ok = sound;
  return check;
}

}  // namespace kelvask
