// A full store (101 gestures of 101 steps, their commands, 200 catalogue lines) through 500 random
// recordings, bindings and deletes in the live window over the simulated desktop. After every one
// Gesture.ini is loaded afresh, as the next start would load it, and must hold exactly what the
// window holds: the table, the rows of both lists and the catalogue.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "model/gesture_load.h"
#include "model/gesture_store.h"
#include "model/memory_list_rows.h"
#include "support/main_window_on_sim.h"

namespace ostrel {
namespace {

using platform::Point;
using platform::sim::Milliseconds;

constexpr char kEnter = 13;
constexpr char kEscape = 27;
constexpr char kBackspace = 8;
constexpr int kOperations = 500;
// The screen's centre on 1024 x 768, where a recording by movement starts.
constexpr Point kCentre{512, 384};

class StoreOperations : public ::testing::Test, public testing::MainWindowOnSim {
 protected:
  std::string FullStore() {
    std::string file = "[Main]\r\nNum=101\r\n";
    for (int row = 0; row < model::MaxGestures; ++row) {
      file += std::to_string(row + 1) + "=";
      for (int step = 0; step < model::MaxSteps; ++step) file += std::to_string(Pick(12) * 30) + " ";
      file += "\r\na" + std::to_string(row) + "=" + SomeCommand() + "\r\n";
    }
    file += "[Messages]\r\nNumOfMessages=200\r\n";
    for (int line = 1; line <= 200; ++line) file += std::to_string(line) + "=" + SomeScriptLine() + "\r\n";
    return file;
  }

  int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }
  std::string SomeCommand() {
    switch (Pick(3)) {
      case 0: return "C:\\Tools\\tool" + std::to_string(Pick(1000)) + ".exe";
      case 1: return "*" + SomeScriptLine();
      default: return "mailto:user" + std::to_string(Pick(1000)) + "@example.org";
    }
  }
  std::string SomeScriptLine() {
    const int number = Pick(100000);
    return "Script " + std::to_string(number) + ",,Run(\"tool " + std::to_string(number) + "\")";
  }
  std::int32_t Count() { return form.Table().GestureCount; }

  // Moves from the centre in some of the twelve directions, 30 pixels each, 10 ms apart, with
  // Backspaces among them, then Esc; the recording itself is started by `start`. A new recording
  // that its Backspaces have not cancelled keeps a step at the Esc: committed without one, it would
  // stay in the window while the file, which gets no empty angle text, does not count it.
  std::string Record(const std::string& what, bool isNew, const std::function<void()>& start) {
    const Milliseconds begin = desktop.Now();
    Milliseconds t = begin;
    Point at = kCentre;
    std::string events;
    std::int32_t steps = 0;
    bool cancelled = false;
    const auto move = [&] {
      const double angle = Pick(12) * 30 * 3.14159265358979 / 180;
      at = {at.x + static_cast<std::int32_t>(std::lround(30 * std::cos(angle))),
            at.y - static_cast<std::int32_t>(std::lround(30 * std::sin(angle)))};
      desktop.Cursor().At(t += 10, at);
      events += " move";
      ++steps;
    };
    const int count = 1 + Pick(4);
    for (int event = 0; event < count; ++event) {
      if (Pick(4) == 0) {
        Key(t += 10, kBackspace);
        events += " back";
        // On a gesture without steps a Backspace cancels the recording; nothing after it counts.
        if (isNew && steps == 0) {
          cancelled = true;
          break;
        }
        steps = std::max(0, steps - 1);
      } else {
        move();
      }
    }
    if (isNew && steps == 0 && !cancelled) move();
    Key(t += 10, kEscape);
    start();
    // The script's rest, when the recording ended before it: run now, so that nothing of it
    // reaches the next operation.
    if (desktop.Now() < t) desktop.Sleep(static_cast<std::uint32_t>(t - desktop.Now()));
    desktop.ProcessMessages();
    return what + events;
  }
  // A key for the recording: none once it has ended.
  void Key(Milliseconds time, char key) {
    desktop.At(time, [this, key] {
      if (form.Recorder.Recording()) form.UserKeyPress(key);
    });
  }

  // One operation of the user's, chosen at random; what it was, for the failure message.
  std::string AnyOperation() {
    const std::int32_t row = Count() > 0 ? Pick(Count()) : -1;
    switch (Pick(7)) {
      case 0:
        if (Count() < model::MaxGestures)
          return Record("new recording", true, [this] { form.Button2.UserClicked(); });
        [[fallthrough]];
      case 1:
        if (row < 0) return "no row to re-record";
        return Record("re-recording of " + std::to_string(row), false, [this, row] {
          form.List1.UserSelected(row);
          form.List1.UserDoubleClicked();
        });
      case 2: {
        form.List2.SetItemIndex(row);
        desktop.facts.openFileAnswer = "C:\\Apps\\app" + std::to_string(Pick(1000)) + ".exe";
        form.N1.UserClicked();
        return "file bound to " + std::to_string(row);
      }
      case 3: {
        if (form.MSL.Count() == 0) return "no catalogue line to bind";
        const std::int32_t line = Pick(form.MSL.Count());
        form.List2.SetItemIndex(row);
        form.MSL.UserPicked(line);
        form.N2.UserClicked();
        return "catalogue line " + std::to_string(line) + " bound to " + std::to_string(row);
      }
      case 4: {
        form.List2.SetItemIndex(row);
        form.N3.UserClicked();
        toolkit::Edit& editor = *form.Commands.InlineEditor();
        editor.UserTextChanged(SomeCommand());
        editor.UserKeyPress(kEnter);
        return "text bound to " + std::to_string(row);
      }
      case 5:
        form.List1.UserSelected(row);
        form.Button3.UserClicked();
        return "delete of gesture " + std::to_string(row);
      default: {
        if (form.MSL.Count() == 0) return "no catalogue line to delete";
        const std::int32_t line = Pick(form.MSL.Count());
        form.MSL.UserPicked(line);
        form.Button6.UserClicked();
        return "delete of catalogue line " + std::to_string(line);
      }
    }
  }

  // What the next start would load, against what the window holds.
  ::testing::AssertionResult FileMatchesTheWindow() {
    model::GestureStore store(".\\Gesture.ini", folder.Path());
    model::GestureTable loaded;
    model::MemoryListRows list1, list2, catalogue;
    model::LoadGestures(store, loaded, list1, list2, catalogue, nullptr);
    const model::GestureTable& table = form.Table();
    if (loaded.GestureCount != table.GestureCount)
      return ::testing::AssertionFailure() << "count " << loaded.GestureCount << " in the file, "
                                           << table.GestureCount << " in the table";
    for (std::int32_t row = 0; row < table.GestureCount; ++row) {
      const auto r = static_cast<std::size_t>(row);
      const std::int32_t length = table.Rows[r].Length;
      if (loaded.Rows[r].Length != length ||
          !std::equal(table.Rows[r].Directions.begin(), table.Rows[r].Directions.begin() + length,
                      loaded.Rows[r].Directions.begin()))
        return ::testing::AssertionFailure() << "the steps of row " << row;
      if (loaded.Rows[r].Command != table.Rows[r].Command)
        return ::testing::AssertionFailure() << "the command of row " << row << ": \""
                                             << loaded.Rows[r].Command << "\" in the file, \""
                                             << table.Rows[r].Command << "\" in the table";
    }
    if (list1.Items() != form.List1.Items()) return ::testing::AssertionFailure() << "List1";
    // Only List2's rows, not their texts: a script command typed into the edit box shows whole
    // until the next start shows its label.
    if (list2.Count() != form.List2.Count()) return ::testing::AssertionFailure() << "List2's rows";
    if (catalogue.Items() != form.MSL.Items()) return ::testing::AssertionFailure() << "the catalogue";
    return ::testing::AssertionSuccess();
  }

  std::mt19937 random_{17};
};

TEST_F(StoreOperations, AfterEachOfFiveHundredTheFileHoldsWhatTheWindowShows) {
  CreateWindowOver(FullStore());
  ASSERT_EQ(Count(), model::MaxGestures);
  ASSERT_EQ(form.MSL.Count(), 200);
  ASSERT_TRUE(FileMatchesTheWindow()) << "after the start";

  for (int operation = 1; operation <= kOperations; ++operation) {
    const std::string what = AnyOperation();
    ASSERT_TRUE(FileMatchesTheWindow()) << "after operation " << operation << ", " << what;
    ASSERT_TRUE(desktop.CallsNamed("MessageBox").empty()) << "an error box at operation " << operation << ", " << what;
  }
}

}  // namespace
}  // namespace ostrel
