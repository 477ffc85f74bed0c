#pragma once
// The fixture of the end-to-end tests that run the program: a Wine session of the test's own,
// the program folder, the probe and real input, and the test's output folder
// (<build>/e2e-output/<Suite>.<Test>/, emptied at the start) for logs and screenshots.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "e2e/harness/child_process.h"
#include "e2e/harness/e2e_paths.h"
#include "e2e/harness/probe.h"
#include "e2e/harness/program_folder.h"
#include "e2e/harness/wine_session.h"
#include "e2e/harness/x_input.h"

namespace ostrel::e2e {

class WineTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // A test that needs another locale overrides this.
  virtual WineSessionOptions SessionOptions() const { return {}; }

  // Lays out the program folder with gestureIni (its bytes; nothing: no file), removes the
  // autostart value that an earlier test may have left in the shared prefix, starts
  // `wine Ostrel.exe` there and waits for its main window. The folder is `folderName` in the
  // output folder. Use as ASSERT_TRUE(StartProgram(...)).
  ::testing::AssertionResult StartProgram(const std::optional<std::string>& gestureIni,
                                          std::string_view folderName = "program");
  // Programs started from now on get the hook library's test build as Kelvo.dll.
  void UseHookLibraryTestRoute() { binaries_.kelvoDll = binaries_.kelvoTestRouteDll; }

  // The program's icon in the virtual desktop's tray, the only icon there.
  static constexpr Point kTrayIcon{1012, 757};
  // Waits for the tray icon, clicks it with the real left button and waits until the main window
  // shows (it hides itself at start). Use as ASSERT_TRUE(ShowFromTray()).
  ::testing::AssertionResult ShowFromTray();
  bool MainWindowShown();
  // A real click on the tray icon: the pointer rests on it first (the tray takes a click right
  // after a jump of the pointer as no click on the icon), and leaves it afterwards (so that the
  // icon's tip does not cover it at the next click).
  void ClickTrayIcon(MouseButton button);

  // A screenshot of the whole screen into the output folder, as <name>.png.
  std::filesystem::path Screenshot(std::string_view name);

  WineSession& session() { return *session_; }
  Probe& probe() { return *probe_; }
  XInput& input() { return *input_; }
  ProgramFolder& programFolder() { return *programFolder_; }
  ChildProcess& program() { return *program_; }
  const std::filesystem::path& outputFolder() const { return outputFolder_; }
  const Win32Binaries& binaries() const { return binaries_; }

 private:
  void SaveFailureEvidence();

  Win32Binaries binaries_;
  // Known from construction on, so that a fixture's members can name files in it.
  std::filesystem::path outputFolder_ = TestOutputFolder();
  std::unique_ptr<WineSession> session_;
  std::unique_ptr<Probe> probe_;
  std::unique_ptr<XInput> input_;
  std::unique_ptr<ProgramFolder> programFolder_;
  ChildProcess* program_ = nullptr;
};

}  // namespace ostrel::e2e
