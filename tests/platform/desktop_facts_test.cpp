// The facts the simulated desktop answers with, and how the program's calls change them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sim/sim_desktop.h"
#include "platform/winapi_numbers.h"

namespace ostrel::platform::sim {
namespace {

using ::testing::ElementsAre;
using winapi::OfnExplorer;
using winapi::OfnHideReadOnly;
using winapi::OfnNoChangeDir;
using winapi::OfnPathMustExist;
using winapi::SwHide;
using winapi::SwShow;
using winapi::WsExLayered;

// Checks that SimDesktop answers queries from its public facts and from the state that earlier
// calls left, and that it logs what the program asks it to do. A test sets facts or seeds state,
// calls the desktop as the program would, then reads the answers, the facts or the log. Refused
// and failing calls are logged too, with virtual time, name and arguments. The helpers meant for
// tests, such as RegistryValue, SetRegistryValue and AddDrop, leave no entry.
constexpr const char* kRun = "\\Software\\Microsoft\\Windows\\CurrentVersion\\Run";

TEST(SimRegistry, MatchesKeysAndNamesLikeTheRegistry) {
  SimDesktop desktop;
  EXPECT_FALSE(desktop.ValueExists(kRun, "Ostrel"));
  EXPECT_TRUE(desktop.WriteString(kRun, "Ostrel", "C:\\Ostrel\\Ostrel.exe"));
  // Key and value names match without regard to case, and the leading backslash of kRun is
  // optional. A parent key does not match, as the lookup of \Software\Microsoft below shows.
  EXPECT_TRUE(desktop.ValueExists("software\\microsoft\\windows\\currentversion\\run", "OSTREL"));
  EXPECT_EQ(desktop.RegistryValue("Software\\Microsoft\\Windows\\CurrentVersion\\Run", "ostrel"),
            "C:\\Ostrel\\Ostrel.exe");
  EXPECT_FALSE(desktop.ValueExists(kRun, "Ostrel2"));
  EXPECT_FALSE(desktop.ValueExists("\\Software\\Microsoft", "Ostrel"));

  desktop.DeleteValue(kRun, "OSTREL");
  EXPECT_FALSE(desktop.ValueExists(kRun, "Ostrel"));
  desktop.DeleteValue(kRun, "Ostrel");  // a missing value: nothing happens
  // Nine calls, eight entries: RegistryValue is absent because it is the test's own look into the
  // store, while the delete that found nothing is present.
  EXPECT_THAT(desktop.CallNames(), ElementsAre("ValueExists", "WriteString", "ValueExists",
                                               "ValueExists", "ValueExists", "DeleteValue",
                                               "ValueExists", "DeleteValue"));
}

TEST(SimRegistry, RefusedWritesAndDeletesChangeNothingButAreRecorded) {
  SimDesktop desktop;
  // Seeds the value before refusal is switched on, so the old path is what has to survive both the
  // write and the delete.
  desktop.SetRegistryValue(kRun, "Ostrel", "C:\\Old\\Ostrel.exe");
  desktop.facts.registryRefusesWrites = true;
  EXPECT_FALSE(desktop.WriteString(kRun, "Ostrel", "C:\\New\\Ostrel.exe"));
  desktop.DeleteValue(kRun, "Ostrel");
  EXPECT_EQ(desktop.RegistryValue(kRun, "Ostrel"), "C:\\Old\\Ostrel.exe");
  EXPECT_THAT(desktop.Calls(),
              ElementsAre(Call{0, "WriteString", {kRun, "Ostrel", "C:\\New\\Ostrel.exe"}},
                          Call{0, "DeleteValue", {kRun, "Ostrel"}}));
}

TEST(SimKernel, InstanceEventIsHeldOnceAndNotWhenAnotherProcessHoldsIt) {
  SimDesktop first;
  EXPECT_TRUE(first.AcquireInstanceEvent("Ostrel_MESSAGE", 10));
  EXPECT_FALSE(first.AcquireInstanceEvent("Ostrel_MESSAGE", 10));
  EXPECT_TRUE(first.AcquireInstanceEvent("ostrel_message", 10));  // event names keep their case

  SimDesktop second;
  // Names in heldEvents count as held by another process, so even the first request on this
  // desktop is refused.
  second.facts.heldEvents.insert("Ostrel_MESSAGE");
  EXPECT_FALSE(second.AcquireInstanceEvent("Ostrel_MESSAGE", 10));
  EXPECT_EQ(second.Calls().at(0), (Call{0, "AcquireInstanceEvent", {"Ostrel_MESSAGE", 10}}));
}

TEST(SimKernel, SharedBlockIsZeroedMemoryThatTheTestCanReadAndThatOpensAgainByName) {
  SimDesktop desktop;
  std::uint8_t* block = desktop.CreateSharedBlock("OstrelGlobal", 20);
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(std::vector<std::uint8_t>(block, block + 20), std::vector<std::uint8_t>(20, 0));
  // Writes through the raw pointer to show that SharedBlock reads the same memory and not a
  // snapshot taken at creation.
  block[16] = 2;
  EXPECT_EQ(desktop.SharedBlock("OstrelGlobal").size(), 20u);
  EXPECT_EQ(desktop.SharedBlock("OstrelGlobal")[16], 2);
  // The same name and size give the same address again; asking for 21 bytes of a 20-byte block
  // gives null.
  EXPECT_EQ(desktop.CreateSharedBlock("OstrelGlobal", 20), block);
  EXPECT_EQ(desktop.CreateSharedBlock("OstrelGlobal", 21), nullptr);
  EXPECT_TRUE(desktop.SharedBlock("Other").empty());

  SimDesktop failing;
  failing.facts.sharedBlockFails = true;
  EXPECT_EQ(failing.CreateSharedBlock("OstrelGlobal", 20), nullptr);
  EXPECT_THAT(failing.Calls(), ElementsAre(Call{0, "CreateSharedBlock", {"OstrelGlobal", 20}}));
}

TEST(SimKernel, CurrentDirectoryFollowsTheProgramAndTheFileDialog) {
  SimDesktop desktop;
  constexpr std::uint32_t kFlags = OfnHideReadOnly | OfnPathMustExist | OfnExplorer;
  ShellServices::OpenFileRequest request{0x300, "All files|*.*", 1, ".", kFlags};
  // With no openFileAnswer set the dialog acts as if cancelled: no path comes back and the
  // directory stays as it was.
  EXPECT_EQ(desktop.OpenFileDialog(request), std::nullopt);
  EXPECT_EQ(desktop.facts.currentDirectory, "C:\\");

  EXPECT_TRUE(desktop.SetCurrentDirectory("C:\\Ostrel\\"));
  EXPECT_EQ(desktop.facts.currentDirectory, "C:\\Ostrel\\");

  desktop.facts.openFileAnswer = "D:\\Tools\\app.exe";
  EXPECT_EQ(desktop.OpenFileDialog(request), "D:\\Tools\\app.exe");
  // The dialog moves the current directory to the folder of the chosen file, without the final
  // backslash except at a drive root: D:\Tools\app.exe gives D:\Tools, but E:\app.exe gives E:\.
  // SetCurrentDirectory, in contrast, keeps the text it was given.
  EXPECT_EQ(desktop.facts.currentDirectory, "D:\\Tools");
  desktop.facts.openFileAnswer = "E:\\app.exe";
  desktop.OpenFileDialog(request);
  EXPECT_EQ(desktop.facts.currentDirectory, "E:\\");
  request.flags |= OfnNoChangeDir;
  desktop.facts.openFileAnswer = "F:\\x\\app.exe";
  desktop.OpenFileDialog(request);
  EXPECT_EQ(desktop.facts.currentDirectory, "E:\\");

  // The entry holds the flags as they were at the first call; adding OfnNoChangeDir to the request
  // afterwards does not alter it.
  EXPECT_EQ(desktop.Calls().at(0), (Call{0, "OpenFileDialog", {0x300, "All files|*.*", 1, ".", kFlags}}));
}

TEST(SimWindows, CallsChangeWhatTheQueriesAnswer) {
  SimDesktop desktop;
  desktop.facts.foregroundWindow = 0x500;
  desktop.facts.windowRects[0x500] = {0, 0, 1024, 768};
  EXPECT_EQ(desktop.GetWindowRect(0x500), (Rect{0, 0, 1024, 768}));
  // A window without an entry in windowRects gets a default Rect, not an error.
  EXPECT_EQ(desktop.GetWindowRect(0x501), Rect{});

  EXPECT_TRUE(desktop.SetForegroundWindow(desktop.GetDesktopWindow()));
  EXPECT_EQ(desktop.GetForegroundWindow(), desktop.facts.desktopWindow);

  EXPECT_EQ(desktop.GetWindowExStyle(0x300), 0u);
  // Style and visibility are kept per handle, and the window needs no setup first: 0x300 is in
  // none of the facts set here.
  desktop.SetWindowExStyle(0x300, WsExLayered);
  EXPECT_EQ(desktop.GetWindowExStyle(0x300), WsExLayered);

  desktop.ShowWindow(0x300, SwShow);
  EXPECT_TRUE(desktop.IsWindowVisible(0x300));
  desktop.ShowWindow(0x300, SwHide);
  EXPECT_FALSE(desktop.IsWindowVisible(0x300));
}

TEST(SimShell, DropsAnswerLikeTheShellUntilFinished) {
  SimDesktop desktop;
  const DropHandle drop = desktop.AddDrop({"C:\\a.txt", "C:\\long\\name.txt"}, {12, 34});
  EXPECT_EQ(desktop.DroppedFileCount(drop), 2u);
  EXPECT_EQ(desktop.DroppedFile(drop, 1, 256), "C:\\long\\name.txt");
  EXPECT_EQ(desktop.DroppedFile(drop, 1, 8), "C:\\long");  // 7 bytes and the zero
  // Index 2 is one past the last of two files and gives an empty string, the same answer as after
  // FinishDrop.
  EXPECT_EQ(desktop.DroppedFile(drop, 2, 256), "");
  EXPECT_EQ(desktop.DropPoint(drop), (Point{12, 34}));

  desktop.FinishDrop(drop);
  EXPECT_EQ(desktop.DroppedFileCount(drop), 0u);
  EXPECT_EQ(desktop.DroppedFile(drop, 0, 256), "");
  // The queries for count, name and point leave no entry, so FinishDrop stands alone in the log.
  EXPECT_THAT(desktop.Calls(), ElementsAre(Call{0, "FinishDrop", {drop}}));
}

TEST(SimParser, AnswersPerCallAndFailsEveryScriptWhenMissing) {
  SimDesktop desktop;
  // With no parseScript callback set, a script parses successfully.
  EXPECT_TRUE(desktop.ParseScript("*any"));
  std::vector<std::string> asked;
  desktop.facts.parseScript = [&](const std::string& command) {
    asked.push_back(command);
    return command == "*good";
  };
  EXPECT_TRUE(desktop.ParseScript("*good"));
  EXPECT_FALSE(desktop.ParseScript("*bad"));

  desktop.facts.parserAvailable = false;
  EXPECT_FALSE(desktop.Available());
  EXPECT_FALSE(desktop.ParseScript("*good"));
  // The last call came while the parser was unavailable, so it failed without reaching the
  // callback, although the same command had passed before. The log still counts it, which together
  // with "*any" makes four.
  EXPECT_THAT(asked, ElementsAre("*good", "*bad"));
  EXPECT_EQ(desktop.CallsNamed("ParseScript").size(), 4u);
}

}  // namespace
}  // namespace ostrel::platform::sim
