// The desktop opens its history after the main window's first picture, which shows nothing of
// it: the picture comes before any read of the file, a command given sooner acts on the stored
// history, and a damaged, foreign or locked file is still named in a message and left as it was.
// Real SQLite files and real Qt windows on the offscreen platform.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <optional>

#include "app/catalog/WindowCatalog.h"
#include "history/StoredHistory.h"
#include "platform/QtHost.h"
#include "platform/StartUp.h"
#include "platform/WindowFrame.h"
#include "shell/AnalyzerApp.h"
#include "tests/FileBytes.h"
#include "tests/HandMadeHistory.h"
#include "tests/LockHolder.h"
#include "tests/qt/Settle.h"

namespace kelvask {
namespace {

// The built-in draws and 40 more, stored by one import.
std::vector<DrawRecord> StoredArchive() {
  auto archive = DrawHistory::Builtin().Archive();
  for (int i = 0; i < 40; ++i) archive.push_back(MakeDraw(1 + i % 7, 9, 17, 25, 33));
  return archive;
}

// The desktop's start over the history at `path`: the store is opened on first use, the main
// window is shown, and the test waits for its first picture.
struct DesktopStart {
  explicit DesktopStart(const std::string& path)
      : history(OpenStoredHistoryOnFirstUse(path, HistoryOptions{std::chrono::milliseconds(50)})),
        app(*history.Store, host, catalog, [] { return TimeOfDay{9, 0, 0, 0}; }) {
    host.Attach(app);
    host.Ended = [] {};
    host.FirstPaint = [this] { painted = true; };
    app.Start();
    QElapsedTimer clock;
    clock.start();
    while (!painted && clock.elapsed() < 10000) Settle();
  }
  ~DesktopStart() {
    if (app.Running()) app.Close(*app.MainWindow());
    Settle();
  }
  WindowFrame& MainFrame() { return *host.Frame(*app.MainWindow()); }
  QAction& UndoItem() { return *MainFrame().MenuAction(CommandId::UndoChange); }
  // Runs the desktop's step after the first picture; returns the text of the message it showed.
  std::optional<QString> FinishOpening() {
    std::optional<QString> shown;
    QTimer poll;
    poll.setInterval(2);
    QObject::connect(&poll, &QTimer::timeout, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box || shown) return;
      shown = box->text();
      box->accept();
    });
    poll.start();
    FinishOpeningHistory(history, app, host);
    Settle();
    return shown;
  }

  StoredHistory history;
  QtHost host;
  WindowCatalog catalog;
  TAnalyzerApp app;
  bool painted = false;
};

class HistoryOpeningTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder.isValid());
    auto stored = OpenStoredHistory(path);
    ASSERT_EQ(stored.Problem, "");
    ASSERT_TRUE(stored.Store->ReplaceArchive(StoredArchive(), ChangeNote(ChangeKind::Import, "results.csv")).Stored);
  }
  QTemporaryDir folder;
  const std::string path = folder.filePath("kelvask/history.sqlite").toStdString();
};

TEST_F(HistoryOpeningTest, TheFirstPictureComesBeforeTheFileIsReadAndTheEditMenuNamesTheChangeAfter) {
  DesktopStart start(path);
  ASSERT_TRUE(start.painted);
  EXPECT_TRUE(start.history.Store->Opening()) << "the first picture needed the history";
  // Undo cannot be chosen before the change it would take back is known.
  EXPECT_FALSE(start.UndoItem().isEnabled());
  EXPECT_EQ(start.UndoItem().text(), "Undo");

  EXPECT_EQ(start.FinishOpening(), std::nullopt) << "a sound file gave a message";
  EXPECT_FALSE(start.history.Store->Opening());
  EXPECT_EQ(start.history.Problem, "");
  EXPECT_EQ(start.app.History().Archive(), StoredArchive());
  EXPECT_TRUE(start.UndoItem().isEnabled());
  EXPECT_EQ(start.UndoItem().text().toStdString(), UndoActionText(start.app.Store().NewestChanges(8)));
  EXPECT_NE(start.UndoItem().text(), "Undo");
}

TEST_F(HistoryOpeningTest, ACommandGivenBeforeTheOpeningFinishesActsOnTheStoredHistory) {
  {
    DesktopStart start(path);
    ASSERT_TRUE(start.history.Store->Opening());
    // The date window of Enter New or Change Old Data counts the draws as it opens.
    QTest::mouseClick(start.MainFrame().Button(CommandId::OpenEntryDate), Qt::LeftButton);
    Settle();
    EXPECT_EQ(start.app.State.ViewState, View::EntryDate);
    EXPECT_FALSE(start.history.Store->Opening());
    EXPECT_EQ(start.app.State.EntryTotal, 495);
    ASSERT_TRUE(start.app.Store().CommitDraw(209, MakeDraw(2, 4, 6, 8, 10)).Stored);

    // The step after the first picture then finds the history open and changes nothing.
    EXPECT_EQ(start.FinishOpening(), std::nullopt);
    EXPECT_EQ(start.app.History().TotalDraws(), 496);
    EXPECT_FALSE(start.UndoItem().isEnabled()) << "Undo offered while the date window is open";
  }
  const auto reopened = OpenStoredHistory(path);
  ASSERT_EQ(reopened.Problem, "");
  EXPECT_EQ(reopened.Store->History().TotalDraws(), 496);
  EXPECT_EQ(reopened.Store->History().Archive(495), MakeDraw(2, 4, 6, 8, 10));
}

struct UnusableCase {
  const char* Name;
  std::function<void(const std::string& path, Bytes& bytes)> Spoil;  // changes the file's bytes
  const char* Named;  // part of the message
  bool Locked = false;
};

TEST_F(HistoryOpeningTest, ADamagedForeignOrLockedFileIsNamedAfterTheFirstPictureAndLeftAsItWas) {
  const Bytes sound = ReadBytes(path);
  const UnusableCase cases[] = {
      {"overwritten page", [](const std::string&, Bytes& b) { std::fill(b.begin() + 4096, b.begin() + 4160, '\x55'); },
       "damaged"},
      {"cut short", [](const std::string&, Bytes& b) { b.resize(4096 + 1000); }, "damaged"},
      {"another program's database", [](const std::string&, Bytes& b) { b[68] = 0x12; }, "another program"},
      {"newer format", [](const std::string&, Bytes& b) { b[63] = 3; }, "format 3"},
      {"held locked by another program", [](const std::string&, Bytes&) {}, "in use", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    Bytes bytes = sound;
    c.Spoil(path, bytes);
    WriteBytes(path, bytes);
    std::optional<LockHolder> other;
    if (c.Locked) {
      other.emplace(path, std::chrono::milliseconds(20000));
      ASSERT_TRUE(other->Locked());
    }
    {
      DesktopStart start(path);
      ASSERT_TRUE(start.painted);
      EXPECT_TRUE(start.history.Store->Opening()) << "the first picture waited for the file";
      const auto shown = start.FinishOpening();
      ASSERT_TRUE(shown.has_value()) << "no message";
      EXPECT_TRUE(shown->contains(QString::fromStdString(path))) << shown->toStdString();
      EXPECT_TRUE(shown->contains(c.Named)) << shown->toStdString();
      EXPECT_TRUE(shown->contains("What to do:")) << shown->toStdString();
      EXPECT_NE(start.history.Problem.find(c.Named), std::string::npos) << start.history.Problem;
      // The program runs on the built-in draws and refuses every save with the reason.
      EXPECT_EQ(start.app.History().Archive(), DrawHistory::Builtin().Archive());
      const auto refused = start.app.Store().CommitDraw(209, MakeDraw(2, 4, 6, 8, 10));
      EXPECT_FALSE(refused.Stored);
      EXPECT_NE(refused.Reason.find(start.history.Problem), std::string::npos) << refused.Reason;
      EXPECT_FALSE(start.UndoItem().isEnabled());
    }
    EXPECT_TRUE(ReadBytes(path) == bytes) << "the file was changed";
    other.reset();
    WriteBytes(path, sound);
  }
  // Once the other program lets go, every stored draw is there.
  const auto reopened = OpenStoredHistory(path);
  EXPECT_EQ(reopened.Problem, "");
  EXPECT_EQ(reopened.Store->History().Archive(), StoredArchive());
}

TEST_F(HistoryOpeningTest, ASaveBeforeTheOpeningFinishesIsRefusedWithTheReasonTheMessageThenGives) {
  Bytes bytes = ReadBytes(path);
  bytes[68] = 0x12;  // another program's database
  WriteBytes(path, bytes);
  DesktopStart start(path);
  ASSERT_TRUE(start.history.Store->Opening());
  const auto refused = start.app.Store().CommitDraw(209, MakeDraw(2, 4, 6, 8, 10));
  EXPECT_FALSE(refused.Stored);
  EXPECT_NE(refused.Reason.find("another program"), std::string::npos) << refused.Reason;
  const auto shown = start.FinishOpening();
  ASSERT_TRUE(shown.has_value()) << "the message was lost because a command opened the file first";
  EXPECT_TRUE(shown->contains("another program")) << shown->toStdString();
  EXPECT_TRUE(ReadBytes(path) == bytes);
}

}  // namespace
}  // namespace kelvask
