/*
 * Builds the Wine environment of one test around it, starts the program there and drives its tray
 * icon. SetUp makes the session before the probe and the input, because both are constructed on
 * it; StartProgram then needs the session and the probe, and the tray methods need a started
 * program. What the program does is learned by polling the probe, and a wait that runs out comes
 * back as an AssertionResult, so the test decides whether to stop. TearDown collects evidence
 * while the session still lives, then takes things down in reverse order.
 */
#include "e2e/harness/wine_test.h"

#include <fstream>
#include <thread>

#include "e2e/harness/polling.h"
#include "e2e/harness/screenshot.h"

namespace ostrel::e2e {

namespace {

// StartProgram prints count() followed by "s", so this has to stay in whole seconds.
constexpr auto kMainWindowTimeout = std::chrono::seconds(15);

}  // namespace

// A fatal failure here returns at once and skips the test body, but GoogleTest still calls
// TearDown, which therefore has to cope with members that were never set.
void WineTest::SetUp() {
  binaries_ = BuiltWin32Binaries();
  const std::string missing = MissingBinaries(binaries_);
  ASSERT_TRUE(missing.empty()) << missing;
  // This comes after the check for the binaries, so a run that cannot start leaves the earlier
  // output in place.
  std::filesystem::remove_all(outputFolder_);
  std::filesystem::create_directories(outputFolder_);
  try {
    session_ = std::make_unique<WineSession>(outputFolder_, SessionOptions());
  } catch (const std::exception& error) {
    FAIL() << "Wine session: " << error.what();
  }
  probe_ = std::make_unique<Probe>(*session_, binaries_.uiprobeExe);
  input_ = std::make_unique<XInput>(*session_);
}

void WineTest::TearDown() {
  if (HasFailure() && session_) SaveFailureEvidence();
  // This is a plain pointer to the process that StartWine returned by reference, so it is cleared
  // before the session goes.
  program_ = nullptr;
  input_.reset();
  probe_.reset();
  session_.reset();
}

// Exceptions end here so that TearDown still releases everything. When the screenshot fails, the
// list is not tried and failure-list.txt holds just the error text.
void WineTest::SaveFailureEvidence() {
  try {
    TakeScreenshot(*session_, outputFolder_ / "failure.png");
    std::ofstream(outputFolder_ / "failure-list.txt") << probe_->Run({"list"});
  } catch (const std::exception& error) {
    std::ofstream(outputFolder_ / "failure-list.txt", std::ios::app) << error.what() << "\n";
  }
}

::testing::AssertionResult WineTest::StartProgram(const std::optional<std::string>& gestureIni,
                                                  std::string_view folderName) {
  programFolder_ = std::make_unique<ProgramFolder>(outputFolder_ / std::string(folderName), binaries_, gestureIni);
  // The result is ignored on purpose: reg also fails when the value is not there, which is no
  // problem.
  session_->RunWine({"reg", "delete", R"(HKCU\Software\Microsoft\Windows\CurrentVersion\Run)",
                     "/v", "Ostrel", "/f"},
                    std::chrono::seconds(15));
  program_ = &session_->StartWine({"Ostrel.exe"}, programFolder_->path(),
                                  outputFolder_ / "program.log");
  std::optional<int> exitCode;
  // The poll ends on either event, and exitCode tells them apart afterwards. WaitWindow does the
  // waiting, up to 500 ms a round, hence the poll interval of zero.
  const bool shown = PollUntil(
      [&] {
        exitCode = program_->ExitCode();
        return exitCode || probe_->WaitWindow(std::chrono::milliseconds(500));
      },
      kMainWindowTimeout, std::chrono::milliseconds(0));
  // Tested before `shown`, which is true after an early exit as well.
  if (exitCode)
    return ::testing::AssertionFailure()
           << "Ostrel.exe ended with exit code " << *exitCode << " before its main window appeared";
  if (!shown)
    return ::testing::AssertionFailure() << "no main window within " << kMainWindowTimeout.count()
                                         << " s";
  return ::testing::AssertionSuccess();
}

void WineTest::ClickTrayIcon(MouseButton button) {
  input_->MouseMove(kTrayIcon);
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  input_->Click(button);
  // The pointer goes to (712, 457). After other buttons it stays on the icon.
  if (button == MouseButton::Left) input_->MouseMove({kTrayIcon.x - 300, kTrayIcon.y - 300});
}

// A single look without waiting; ShowFromTray polls it.
bool WineTest::MainWindowShown() { return probe_->List().window.visible; }

::testing::AssertionResult WineTest::ShowFromTray() {
  if (!PollUntil([&] { return probe_->TrayIconExists(); }, std::chrono::seconds(10),
                 std::chrono::milliseconds(100)))
    return ::testing::AssertionFailure() << "no tray icon";
  // The message loop centres the window as it first shows it, and the first activation hides it
  // again at once.
  if (!PollUntil(
          [&] {
            // One snapshot supplies both values, so they describe the same moment. Being invisible
            // is not enough, as the window is also invisible before it is first shown: left 0 and
            // hidden keeps waiting, left 200 and hidden is done.
            const MainWindowRecord window = probe_->List().window;
            return window.outer.left > 0 && !window.visible;
          },
          std::chrono::seconds(10), std::chrono::milliseconds(100)))
    return ::testing::AssertionFailure() << "the window never hid itself";
  ClickTrayIcon(MouseButton::Left);
  if (!PollUntil([&] { return MainWindowShown(); }, std::chrono::seconds(10),
                 std::chrono::milliseconds(100)))
    return ::testing::AssertionFailure() << "a click on the tray icon did not show the window";
  return ::testing::AssertionSuccess();
}

std::filesystem::path WineTest::Screenshot(std::string_view name) {
  const auto file = outputFolder_ / (std::string(name) + ".png");
  TakeScreenshot(*session_, file);
  return file;
}

}  // namespace ostrel::e2e
