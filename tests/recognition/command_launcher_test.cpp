// The launcher: which commands go to the shell and in which folder, which go to the script
// interpreter, and the error box of a script that fails or has no interpreter.
#include "recognition/command_launcher.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/winapi_numbers.h"
#include "recognition/launch_directory.h"
#include "recognition_rig.h"

namespace ostrel::recognition {
namespace {

using platform::sim::Arg;
using platform::sim::Args;
using testing::kMainWindow;
using testing::kUserWindow;
using winapi::MbIconError;
using winapi::MbOk;
using winapi::SwShowNormal;

// Checks how the launcher routes a command: a star as the first character sends it to the script
// parser, and other commands go to ShellExecute. Table rows feed parameterized tests that run
// LaunchCommand on a fresh RecognitionRig and compare the desktop's recorded calls with the
// expected ones. The shell route is a single call without a pump. The script route switches the
// foreground window, pumps, parses, shows an error box on failure and pumps again. A separate test
// starts with the desktop window in front.
struct ShellCase {
  const char* command;
  // Expected working folder: the command up to and including its last backslash, or empty if it
  // has none.
  const char* directory;
  friend void PrintTo(const ShellCase& launch, std::ostream* out) { *out << launch.command; }
};

const ShellCase kShellCases[] = {
    {"C:\\Tools\\app.exe", "C:\\Tools\\"},
    {"C:\\Tools\\", "C:\\Tools\\"},                            // ends with a backslash: all of it
    {"\\\\server\\share\\tool.exe", "\\\\server\\share\\"},
    {"C:\\My Documents\\notes.txt -x", "C:\\My Documents\\"},
    {"http://example.com/page", ""},                           // no backslash: empty, not missing
    {"mailto:someone@example.com", ""},
    {"notepad", ""},
    {"C:/Tools/app.exe", ""},                                  // only a backslash ends a folder
    {" *Notes,,run notes", ""},                                // a blank first: not a script
    {"x*", ""},
};

class ShellLaunch : public ::testing::TestWithParam<ShellCase> {};

TEST_P(ShellLaunch, OpensTheCommandInItsFolderWithoutOwnerVerbOrParameters) {
  const ShellCase& launch = GetParam();
  testing::RecognitionRig rig;
  rig.tracePumps = true;
  rig.launcher.LaunchCommand(launch.command);

  // An ASSERT, because the checks after it index the first call.
  ASSERT_EQ(rig.desktop.Calls().size(), 1u) << "no pump, no foreground shuffle, no script";
  EXPECT_EQ(rig.desktop.Calls()[0].name, "ShellExecute");
  // In ShellExecute's order: owner, verb, file, parameters, folder, show mode. The command goes
  // whole into the file argument, so the "-x" after notes.txt stays there and is not split off as
  // a parameter.
  EXPECT_EQ(rig.desktop.Calls()[0].args,
            (Args{0, nullptr, launch.command, nullptr, launch.directory, SwShowNormal}));
  EXPECT_EQ(rig.pumps, 0);
  // Tests the folder rule directly on the same rows, which tells a wrong folder from a wrong call.
  EXPECT_EQ(LaunchDirectory(launch.command), launch.directory);
}

INSTANTIATE_TEST_SUITE_P(Commands, ShellLaunch, ::testing::ValuesIn(kShellCases));

struct ScriptCase {
  const char* name;
  const char* command;
  // 0 expects the English text and 1 the Russian one.
  std::int32_t language;
  bool parserAvailable;
  // What the parser callback answers. It has no effect where parserAvailable is false, so those
  // rows say true and still expect a box.
  bool parses;
  const char* errorText;  // nullptr: no box
  friend void PrintTo(const ScriptCase& script, std::ostream* out) { *out << script.name; }
};

const char kEnglishError[] = "Parse error! To correct this error\r\ninstall standart Parser.dll!";
const char kRussianError[] =
    "Ошибка Parser'а! Чтобы избежать этой ошибки,\r\nпоставьте стандартный Parser.dll!";

const ScriptCase kScriptCases[] = {
    {"ACatalogueEntryGoesWholeWithItsStar", "*Notes,,run(\"notes\")", 0, true, true, nullptr},
    {"AStarAloneIsAScript", "*", 0, true, true, nullptr},
    {"AFailureShowsTheEnglishBox", "*Notes,,bad", 0, true, false, kEnglishError},
    {"AFailureShowsTheRussianBox", "*Notes,,bad", 1, true, false, kRussianError},
    {"WithoutTheParserEveryScriptShowsTheBox", "*Notes,,run(\"notes\")", 0, false, true, kEnglishError},
    {"WithoutTheParserInRussian", "*", 1, false, true, kRussianError},
};

class ScriptLaunch : public ::testing::TestWithParam<ScriptCase> {};

TEST_P(ScriptLaunch, RefreshesTheForegroundPumpsParsesReportsAndPumps) {
  const ScriptCase& script = GetParam();
  testing::RecognitionRig rig;
  // Puts a "pump" mark into the rig's trace for each pump, so that the comparison below also fixes
  // where the two pumps fall between the calls.
  rig.tracePumps = true;
  rig.desktop.facts.parserAvailable = script.parserAvailable;
  rig.desktop.facts.parseScript = [&](const std::string&) { return script.parses; };
  // Starts with the opposite language, 1 for a row that wants 0. The event at time 0 sets the
  // right one when the launcher first pumps, so an index read before that pump would pick the
  // wrong box.
  rig.context.LanguageIndex = 1 - script.language;
  rig.desktop.At(0, [&] { rig.context.LanguageIndex = script.language; });  // read at the launch, not before

  rig.launcher.LaunchCommand(script.command);

  const std::string desktopWindow = std::to_string(rig.desktop.facts.desktopWindow);
  // The foreground goes to the desktop window and back to the user's window, and the pump comes
  // before the parse. The parser gets the command with its star.
  std::vector<std::string> expected = {"SetForegroundWindow(" + desktopWindow + ")",
                                       "SetForegroundWindow(" + std::to_string(kUserWindow) + ")", "pump",
                                       "ParseScript(" + Arg(script.command).ToString() + ")"};
  if (script.errorText) {
    // The box is owned by the main window and has a null caption. It comes before the closing
    // pump, which runs whether or not the script failed.
    expected.push_back("MessageBox(" + std::to_string(kMainWindow) + ", " + Arg(script.errorText).ToString() +
                       ", null, " + std::to_string(MbOk | MbIconError) + ")");
  }
  expected.push_back("pump");
  EXPECT_EQ(rig.Trace(), expected);
  // The switch that the trigger's release has just made comes through first.
  EXPECT_EQ(rig.desktop.CallsNamed("SetForegroundWindow")[0].time, 15u);
  // The rig puts kUserWindow in front at the start, so that is the window the switch has to save
  // and bring back.
  EXPECT_EQ(rig.context.SavedForeground, kUserWindow);
  EXPECT_TRUE(rig.desktop.CallsNamed("ShellExecute").empty());
}

TEST(ScriptLaunchForeground, WithTheDesktopLeftInFrontTheWindowTheReleaseSavedComesBack) {
  testing::RecognitionRig rig;
  // The user's window is already saved while the desktop window is in front. Saving the foreground
  // again at this point would store the desktop and lose kUserWindow.
  rig.context.SavedForeground = kUserWindow;
  rig.desktop.facts.foregroundWindow = rig.desktop.facts.desktopWindow;

  rig.launcher.LaunchCommand("*Notes,,keys abc");

  const auto switches = rig.desktop.CallsNamed("SetForegroundWindow");
  ASSERT_EQ(switches.size(), 1u) << "one switch back, and no shuffle that saves the desktop";
  EXPECT_EQ(switches[0].args[0].Number(), static_cast<std::int64_t>(kUserWindow));
  EXPECT_EQ(rig.context.SavedForeground, kUserWindow);
  EXPECT_EQ(rig.desktop.facts.foregroundWindow, kUserWindow);
  // Skipping the usual switch must not skip the script: it is still parsed, once.
  ASSERT_EQ(rig.desktop.CallsNamed("ParseScript").size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Commands, ScriptLaunch, ::testing::ValuesIn(kScriptCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ostrel::recognition
