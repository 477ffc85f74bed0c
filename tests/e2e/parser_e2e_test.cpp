// Script commands with real input under Wine: a gesture drawn with the middle button runs the
// script bound to it through parser.dll, and the window in front receives exactly what the script
// says: its characters, a chord key by key, a minimise; a run opens its target with its arguments
// in the target's folder; a message shows with the label as caption; a broken script shows the
// program's parse error box in its language and types nothing. While a script runs the program
// answers and the trigger is passive; Esc and 30 s end a script; a letter arrives as its key;
// the keys after a message reach the window that was in front; a relative target runs.
//
// clicklog.exe is the window in front: with --keys it logs the key messages and characters it
// receives, with --size its minimising, with --hook the real button events ahead of the program.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "e2e/harness/click_log.h"
#include "e2e/harness/polling.h"
#include "e2e/harness/probe.h"
#include "e2e/harness/windows_path.h"
#include "e2e/harness/wine_test.h"

namespace ostrel::e2e {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using namespace std::chrono_literals;

struct Language {
  const char* stored;   // the store's "Language"
  const char* running;  // Button1's caption during a run
  const char* parseError;
};

void PrintTo(const Language& language, std::ostream* out) { *out << language.stored; }

const Language kEnglish{"English", "Waiting...", "Parse error! To correct this error\r\ninstall standart Parser.dll!"};
const Language kRussian{"Russian", "Ожидание",
                        "Ошибка Parser'а! Чтобы избежать этой ошибки,\r\nпоставьте стандартный Parser.dll!"};

class ScriptTest : public WineTest {
 protected:
  static constexpr Point kGestureStart{40, 640};
  static constexpr Point kLogWindowCentre{920, 140};  // clicklog's client area, clear of the main window

  // The trigger on with the middle button and the rightward gesture (0) bound to command; then
  // clicklog, clicked so that it is the window in front. With logWindowFirst clicklog starts
  // before the program, as a window the user had open already.
  ::testing::AssertionResult StartWithScript(const std::string& command, const Language& language = kEnglish,
                                             bool logWindowFirst = false) {
    language_ = language;
    if (logWindowFirst) {
      if (auto started = StartLogWindow(); !started) return started;
    }
    auto started = StartProgram(std::string("[Main]\r\nLanguage=") + language.stored +
                                "\r\nMB=2\r\nUM=1\r\nNum=1\r\n1=0 \r\na0=" + command + "\r\n");
    if (!started) return started;
    if (!TriggerShowsOn(probe(), 10s))
      return ::testing::AssertionFailure() << "UseMouse never showed the trigger on";
    if (!logWindowFirst) {
      if (auto started = StartLogWindow(); !started) return started;
    }
    // clicklog says it is ready once its window is shown for Windows; the X server may map it a
    // little later, and a click before that lands on the desktop behind it.
    if (!PollUntil([&] { return input().WindowShown("Click log"); }, 10s, 50ms))
      return ::testing::AssertionFailure() << "clicklog's window was never mapped";
    input().MouseMove(kLogWindowCentre);
    input().Click(MouseButton::Left);
    if (!PollUntil([&] { return log_->Has("lup"); }, 5s, 50ms))
      return ::testing::AssertionFailure() << "clicklog did not get its click";
    return ::testing::AssertionSuccess();
  }

  ::testing::AssertionResult StartLogWindow() {
    log_.emplace(outputFolder() / "keys.log");
    session().StartWine({binaries().uiprobeExe.parent_path().string() + "/clicklog.exe", "--log", "keys.log", "--rect",
                         "830", "60", "180", "160", "--keys", "--size", "--hook", "--focus"},
                        outputFolder(), outputFolder() / "clicklog.out");
    if (!PollUntil([&] { return log_->Has("ready"); }, 15s, 50ms))
      return ::testing::AssertionFailure() << "clicklog did not start";
    return ::testing::AssertionSuccess();
  }

  // Press, 60 px to the right in three moves once Button1 shows the run, release. The press
  // waits until clicklog is the active window, as the user's window is when a gesture begins.
  void DrawGesture() {
    EXPECT_TRUE(PollUntil([&] { return log().Active(); }, 10s, 20ms)) << "clicklog is not in front";
    input().MouseMove(kGestureStart);
    input().MouseDown(MouseButton::Middle);
    EXPECT_TRUE(PollUntil([&] { return Button1Caption() == language_.running; }, 5s, 20ms))
        << "no run started; Button1: " << Button1Caption();
    for (int dx : {20, 40, 60}) input().MouseMove({kGestureStart.x + dx, kGestureStart.y});
    input().MouseUp(MouseButton::Middle);
  }

  std::string Button1Caption() { return CaptionOf(probe(), "Button1"); }
  // The program's visible dialog whose text is shown by a child with the given text.
  std::optional<TopLevelRecord> BoxShowing(const std::string& text) {
    for (const TopLevelRecord& window : probe().Windows()) {
      if (window.className != "#32770" || !window.visible) continue;
      for (const ChildRecord& child : window.children)
        if (child.text == text) return window;
    }
    return std::nullopt;
  }

  const ClickLog& log() const { return *log_; }

 private:
  Language language_ = kEnglish;
  std::optional<ClickLog> log_;
};

TEST_F(ScriptTest, AGestureTypesExactlyTheCharactersOfItsScript) {
  ASSERT_TRUE(StartWithScript("*Sign,,keys Hi {+}{;}{a 3}{{}; wait 50; keys Best regards~"));

  DrawGesture();

  const std::u16string expected = u"Hi +;aaa{Best regards\r";
  EXPECT_TRUE(PollUntil([&] { return log().Typed().size() >= expected.size(); }, 10s, 50ms))
      << "typed so far: " << log().Typed().size() << " characters";
  std::this_thread::sleep_for(500ms);
  EXPECT_EQ(log().Typed(), expected);
}

TEST_F(ScriptTest, AChordArrivesAsCtrlDownWDownAndUpCtrlUp) {
  ASSERT_TRUE(StartWithScript("*Close tab,,keys ^w"));

  DrawGesture();

  EXPECT_TRUE(PollUntil([&] { return log().Keys().size() >= 4; }, 10s, 50ms));
  std::this_thread::sleep_for(500ms);
  EXPECT_THAT(log().Keys(), ElementsAre("keydown 17", "keydown 87", "keyup 87", "keyup 17"));
}

TEST_F(ScriptTest, WindowMinimizeMinimisesTheWindowInFront) {
  ASSERT_TRUE(StartWithScript("*Minimise,,window minimize"));
  ASSERT_FALSE(log().Has("minimized"));

  DrawGesture();

  EXPECT_TRUE(PollUntil([&] { return log().Has("minimized"); }, 10s, 50ms)) << "clicklog was not minimised";
}

TEST_F(ScriptTest, RunOpensItsTargetWithItsArgumentsInTheTargetsFolder) {
  const std::filesystem::path tools = outputFolder() / "tool folder";
  const std::filesystem::path marker = outputFolder() / "ran.txt";
  std::filesystem::create_directories(tools);
  std::ofstream(tools / "mark.cmd", std::ios::binary) << "@echo %CD%;%1;%2> \"" << WindowsPath(marker) << "\"\r\n";
  ASSERT_TRUE(StartWithScript("*Tool,,run \"" + WindowsPath(tools / "mark.cmd") + "\" first \"second one\""));

  DrawGesture();

  ASSERT_TRUE(PollUntil([&] { return std::filesystem::exists(marker) && std::filesystem::file_size(marker) > 0; },
                        10s, 50ms))
      << "the target did not run";
  std::this_thread::sleep_for(200ms);
  std::ifstream in(marker);
  std::string line;
  std::getline(in, line);
  if (!line.empty() && line.back() == '\r') line.pop_back();
  EXPECT_EQ(line, WindowsPath(tools) + ";first;\"second one\"");
}

TEST_F(ScriptTest, AMessageShowsWithTheLabelAsCaptionAndTheScriptGoesOnWhenItCloses) {
  const std::filesystem::path marker = outputFolder() / "after.txt";
  std::ofstream(outputFolder() / "after.cmd", std::ios::binary) << "@echo after> \"" << WindowsPath(marker) << "\"\r\n";
  ASSERT_TRUE(StartWithScript("*Hello,,message Hi there; run " + WindowsPath(outputFolder() / "after.cmd")));

  DrawGesture();

  std::optional<TopLevelRecord> box;
  ASSERT_TRUE(PollUntil([&] { return (box = BoxShowing("Hi there")).has_value(); }, 10s, 100ms)) << "no message box";
  EXPECT_EQ(box->text, "Hello");
  std::this_thread::sleep_for(1s);  // a launch leaves its marker within about 0.35 s
  EXPECT_FALSE(std::filesystem::exists(marker)) << "the statement after the message ran before the box closed";

  input().Key("Return");
  EXPECT_TRUE(PollUntil([&] { return !BoxShowing("Hi there"); }, 5s, 100ms)) << "Enter did not close the box";
  EXPECT_TRUE(PollUntil([&] { return std::filesystem::exists(marker); }, 10s, 50ms))
      << "the statement after the message did not run";
}

TEST_F(ScriptTest, AClickOfTheTriggerWhileTheMessageIsOpenLeavesTheProgramStopped) {
  ASSERT_TRUE(StartWithScript("*Hello,,message Hi there"));
  DrawGesture();
  std::optional<TopLevelRecord> box;
  ASSERT_TRUE(PollUntil([&] { return (box = BoxShowing("Hi there")).has_value(); }, 10s, 100ms)) << "no message box";

  // A plain click of the trigger button: its run starts and stops inside the box's loop. The box
  // is then brought to the front by a click on its caption and closed with Enter.
  input().MouseMove(kGestureStart);
  input().Click(MouseButton::Middle);
  std::this_thread::sleep_for(500ms);
  input().MouseMove({box->bounds.left + box->bounds.width / 2, box->bounds.top + 10});
  input().Click(MouseButton::Left);
  std::this_thread::sleep_for(300ms);
  input().Key("Return");
  ASSERT_TRUE(PollUntil([&] { return !BoxShowing("Hi there"); }, 5s, 100ms)) << "Enter did not close the box";

  EXPECT_TRUE(PollUntil([&] { return Button1Caption() == "Start"; }, 5s, 50ms)) << "Button1: " << Button1Caption();
  std::this_thread::sleep_for(1s);
  EXPECT_EQ(Button1Caption(), "Start") << "a run started that no release ends";
}

// The user's window was open before the program started: when the box closes, the system gives
// the foreground to the desktop, and the script gives it back.
TEST_F(ScriptTest, KeysAfterAMessageGoToTheWindowThatWasInFront) {
  ASSERT_TRUE(StartWithScript("*Hello,,message hi; keys abc", kEnglish, true));

  DrawGesture();
  ASSERT_TRUE(PollUntil([&] { return BoxShowing("hi").has_value(); }, 10s, 100ms)) << "no message box";
  Screenshot("message-box");
  input().Key("Return");

  EXPECT_TRUE(PollUntil([&] { return log().Typed().size() >= 3; }, 10s, 50ms)) << "typed: " << log().Typed().size();
  EXPECT_TRUE(PollUntil([&] { return Button1Caption() == "Start"; }, 5s, 50ms));
  EXPECT_EQ(log().Typed(), u"abc");
}

// A letter goes as its key, so that a program acting on keys (a single-letter shortcut) sees it.
TEST_F(ScriptTest, ALetterArrivesAsItsKey) {
  ASSERT_TRUE(StartWithScript("*Next,,keys j"));

  DrawGesture();

  EXPECT_TRUE(PollUntil([&] { return log().Typed().size() >= 1; }, 10s, 50ms));
  EXPECT_TRUE(PollUntil([&] { return Button1Caption() == "Start"; }, 5s, 50ms));
  EXPECT_THAT(log().Keys(), ElementsAre("keydown 74", "keyup 74"));
  EXPECT_EQ(log().Typed(), u"j");
}

// While a script waits, the trigger is passive: a plain click of the trigger button reaches the
// window under the cursor as it is made (clicklog's own hook sees it physical, and no replay
// follows), before the wait ends and the keys after it are typed.
TEST_F(ScriptTest, APlainClickOfTheTriggerDuringAWaitReachesItsWindowBeforeTheWaitEnds) {
  ASSERT_TRUE(StartWithScript("*Pause,,keys a; wait 3000; keys x"));

  DrawGesture();
  ASSERT_TRUE(PollUntil([&] { return log().Typed() == u"a"; }, 10s, 20ms)) << "the script did not begin";
  input().MouseMove(kLogWindowCentre);
  input().Click(MouseButton::Middle);

  ASSERT_TRUE(PollUntil([&] { return log().Typed() == u"ax"; }, 10s, 50ms)) << "the script did not end";
  std::vector<std::string> buttons;
  for (const LogLine& line : log().Lines()) {
    if (line.event == "char" && line.first == 'x') break;
    if (line.event == "mdown" || line.event == "mup") buttons.push_back(line.event);
  }
  EXPECT_THAT(buttons, ElementsAre("mdown", "mup")) << "the click did not reach the window during the wait";
  std::vector<std::string> middle;
  for (const std::string& hooked : log().Hooked())
    if (hooked.starts_with("mdown") || hooked.starts_with("mup")) middle.push_back(hooked);
  // The gesture's press and release, then the click, all physical: nothing was replayed.
  EXPECT_THAT(middle, ElementsAre("mdown 0", "mup 0", "mdown 0", "mup 0"));
}

// Esc stops a script in the middle of a long keys statement; the Shift it holds goes up.
TEST_F(ScriptTest, EscEndsALongKeysAndReleasesItsShift) {
  std::string groups;
  for (int group = 0; group < 100; ++group) groups += "{d 100}";
  ASSERT_TRUE(StartWithScript("*Long,,keys +(" + groups + ")"));

  DrawGesture();
  ASSERT_TRUE(PollUntil([&] { return log().Typed().size() >= 20; }, 10s, 20ms)) << "the script did not begin";
  input().Key("Escape");

  ASSERT_TRUE(PollUntil([&] { return Button1Caption() == "Start"; }, 10s, 50ms)) << "the script went on";
  std::this_thread::sleep_for(500ms);
  const std::size_t typed = log().Typed().size();
  EXPECT_LT(typed, 10000u);
  std::this_thread::sleep_for(500ms);
  EXPECT_EQ(log().Typed().size(), typed) << "keys came after the script ended";
  const std::vector<std::string> keys = log().Keys();
  const auto lastShift = std::find_if(keys.rbegin(), keys.rend(), [](const std::string& key) { return key.ends_with(" 16"); });
  ASSERT_NE(lastShift, keys.rend());
  EXPECT_EQ(*lastShift, "keyup 16") << "Shift was left down";
}

// Waits of 40 s in all: the program answers while they run, and the script ends at 30 s, before
// its last keys.
TEST_F(ScriptTest, AScriptEndsAfterThirtySecondsAndTheProgramAnswersMeanwhile) {
  ASSERT_TRUE(StartWithScript("*Long,,keys a; wait 10000; wait 10000; wait 10000; wait 10000; keys x"));

  DrawGesture();
  ASSERT_TRUE(PollUntil([&] { return log().Typed() == u"a"; }, 10s, 20ms)) << "the script did not begin";
  const auto began = std::chrono::steady_clock::now();
  std::this_thread::sleep_for(12s);  // into the second wait
  const auto asked = std::chrono::steady_clock::now();
  EXPECT_EQ(Button1Caption(), "Waiting...");
  EXPECT_LT(std::chrono::steady_clock::now() - asked, 5s) << "the program did not answer during the wait";

  EXPECT_TRUE(PollUntil([&] { return Button1Caption() == "Start"; }, 30s, 100ms)) << "the script went on";
  EXPECT_LT(std::chrono::steady_clock::now() - began, 38s) << "the script ran its 40 s";
  std::this_thread::sleep_for(500ms);
  EXPECT_EQ(log().Typed(), u"a");
}

// A relative target is started from the folder the script runs in, the program's; a target that
// cannot be started ends the script.
TEST_F(ScriptTest, ARelativeBatchFileRunsFromTheProgramsFolderAndAMissingOneEndsTheScript) {
  const std::filesystem::path marker = outputFolder() / "rel.txt";
  ASSERT_TRUE(StartWithScript("*Rel,,run tools\\rel.cmd; keys ok; run tools\\missing.cmd; keys no"));
  const std::filesystem::path tools = programFolder().path() / "tools";
  std::filesystem::create_directories(tools);
  std::ofstream(tools / "rel.cmd", std::ios::binary) << "@echo %CD%> \"" << WindowsPath(marker) << "\"\r\n";

  DrawGesture();

  ASSERT_TRUE(PollUntil([&] { return std::filesystem::exists(marker) && std::filesystem::file_size(marker) > 0; },
                        10s, 50ms))
      << "the batch file did not run";
  EXPECT_TRUE(PollUntil([&] { return Button1Caption() == "Start"; }, 10s, 50ms));
  std::this_thread::sleep_for(300ms);
  std::ifstream in(marker);
  std::string line;
  std::getline(in, line);
  if (!line.empty() && line.back() == '\r') line.pop_back();
  EXPECT_EQ(line, WindowsPath(tools));
  EXPECT_EQ(log().Typed(), u"ok");
}

class BrokenScriptTest : public ScriptTest, public ::testing::WithParamInterface<Language> {};

TEST_P(BrokenScriptTest, ShowsTheParseErrorBoxOfTheLanguageAndTypesNothing) {
  // Its first statement is sound: only the whole script is run, or none of it.
  ASSERT_TRUE(StartWithScript("*Broken,,keys abc; frobnicate", GetParam()));

  DrawGesture();

  EXPECT_TRUE(PollUntil([&] { return BoxShowing(GetParam().parseError).has_value(); }, 10s, 100ms))
      << "no parse error box";
  std::this_thread::sleep_for(500ms);
  EXPECT_THAT(log().Typed(), IsEmpty());
  EXPECT_THAT(log().Keys(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Languages, BrokenScriptTest, ::testing::Values(kEnglish, kRussian),
                         [](const auto& info) { return std::string(info.param.stored); });

// Under code page 1251 the bytes of a script are Cyrillic, and typed as such.
class CyrillicScriptTest : public ScriptTest {
 protected:
  WineSessionOptions SessionOptions() const override { return {.locale = "ru_RU.UTF-8", .windowsVersion = ""}; }
};

TEST_F(CyrillicScriptTest, CharactersOfTheAnsiCodePageTypeAsTheirUnicode) {
  ASSERT_TRUE(StartWithScript("*\xCF\xF0\xE8\xE2\xE5\xF2,,keys \xCF\xF0\xE8\xE2\xE5\xF2!"));  // "Привет" in 1251

  DrawGesture();

  const std::u16string expected = u"Привет!";
  EXPECT_TRUE(PollUntil([&] { return log().Typed().size() >= expected.size(); }, 10s, 50ms));
  std::this_thread::sleep_for(300ms);
  EXPECT_EQ(log().Typed(), expected);
}

// From the real release of the trigger, stamped by clicklog's own hook ahead of the program's,
// to the first character the window receives, over 20 gestures. A figure only: the test checks
// that every gesture typed its character.
TEST_F(ScriptTest, ReleaseToFirstCharacter) {
  ASSERT_TRUE(StartWithScript("*Mark,,keys x"));

  constexpr int kGestures = 20;
  for (int gesture = 1; gesture <= kGestures; ++gesture) {
    DrawGesture();
    ASSERT_TRUE(PollUntil([&] { return log().Typed().size() == static_cast<std::size_t>(gesture); }, 10s, 20ms))
        << "gesture " << gesture;
    ASSERT_TRUE(PollUntil([&] { return Button1Caption() == "Start"; }, 5s, 50ms));
  }
  std::vector<long long> delays;
  const std::vector<LogLine> lines = log().Lines();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].event != "hook" || lines[i].detail != "mup 0") continue;
    const auto typed = std::find_if(lines.begin() + static_cast<long>(i), lines.end(),
                                    [](const LogLine& line) { return line.event == "char"; });
    if (typed != lines.end()) delays.push_back(static_cast<long long>(typed->micros - lines[i].micros));
  }
  EXPECT_EQ(delays.size(), static_cast<std::size_t>(kGestures));
  std::vector<long long> sorted = delays;
  std::sort(sorted.begin(), sorted.end());
  std::ostringstream all;
  for (long long delay : delays) all << delay << " ";
  const long long median = sorted.empty() ? -1 : sorted[sorted.size() / 2];
  RecordProperty("release_to_first_character_us", all.str());
  RecordProperty("release_to_first_character_median_us", std::to_string(median));
  std::cout << "release to first character (us): " << all.str() << "\nmedian (us): " << median << "\n";
}

}  // namespace
}  // namespace ostrel::e2e
