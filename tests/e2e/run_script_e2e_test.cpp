// scripts/run as a newcomer meets it, without a display: it starts the program in a virtual
// display of its own and saves a screenshot that shows the window, which the program keeps hidden
// in the tray until its icon is clicked; it says where the icon is and how to stop the program.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>

#include "e2e/harness/child_process.h"
#include "e2e/harness/e2e_paths.h"

namespace ostrel::e2e {
namespace {

using namespace std::chrono_literals;
using ::testing::HasSubstr;

// A guard against a run that never ends, not a measure of its speed: the first run prepares the
// prefix, and the script polls the program through the probe, which starts a Wine process at
// every poll (about a second each on a busy machine; 150 s were seen to run out under load).
constexpr auto kRunTimeout = 300s;

std::filesystem::path SourceTree() { return WinePrefixScript().parent_path().parent_path(); }

// How many pixels of the rectangle are the desktop's blue (or the icon's).
int BluePixels(const std::filesystem::path& png, int left, int top, int width, int height) {
  const CommandResult result = RunCommand(
      {{"convert", png.string(), "-crop",
        std::to_string(width) + "x" + std::to_string(height) + "+" + std::to_string(left) + "+" + std::to_string(top),
        "+repage", "-depth", "8", "txt:-"},
       {},
       {}},
      15s);
  EXPECT_EQ(result.exitCode, 0) << result.err;
  int blue = 0;
  const std::regex pixel(R"(: \((\d+),(\d+),(\d+))");
  for (auto match = std::sregex_iterator(result.out.begin(), result.out.end(), pixel);
       match != std::sregex_iterator(); ++match) {
    const int r = std::stoi((*match)[1]), g = std::stoi((*match)[2]), b = std::stoi((*match)[3]);
    if (b > 120 && b > r + 60 && b > g + 30) ++blue;
  }
  return blue;
}

TEST(RunScriptTest, WithoutADisplayItsScreenshotShowsTheWindowThatAClickOnTheIconShows) {
  // A prefix of its own, kept from run to run, in the build folder.
  const std::filesystem::path cache = WinePrefixFolder().parent_path() / "run-script-cache";
  const CommandResult run = RunCommand(
      {{(SourceTree() / "scripts" / "run").string()}, {{"DISPLAY", ""}, {"XDG_CACHE_HOME", cache.string()}}, SourceTree()},
      kRunTimeout);
  // Whatever happened, what it started ends here: by the command it printed, or, when it was cut
  // short, by the prefix's wineserver and the display it noted.
  std::smatch stop;
  const std::string stopCommand =
      std::regex_search(run.out, stop, std::regex("stop it with: (.*)"))
          ? stop[1].str()
          : "WINEPREFIX='" + (cache / "ostrel" / "wine").string() + "' wineserver -k; kill \"$(cat '" +
                (SourceTree() / "dist" / "run" / "xvfb.pid").string() + "')\"";
  RunCommand({{"bash", "-c", stopCommand}, {}, {}}, 30s);
  // The script's own log of Wine and Xvfb, beside the test's output.
  std::filesystem::create_directories(TestOutputFolder());
  for (const char* log : {"wine.log", "xvfb.log"})
    if (const auto file = SourceTree() / "dist" / "run" / log; std::filesystem::exists(file))
      std::filesystem::copy_file(file, TestOutputFolder() / log, std::filesystem::copy_options::overwrite_existing);
  ASSERT_EQ(run.exitCode, 0) << run.out << run.err << "(logs in " << TestOutputFolder() << ")";

  EXPECT_THAT(run.out, HasSubstr("tray icon at x 1012, y 757"));
  std::smatch shot;
  ASSERT_TRUE(std::regex_search(run.out, shot, std::regex("screenshot: (\\S+)"))) << run.out;
  const std::filesystem::path screenshot = shot[1].str();
  ASSERT_TRUE(std::filesystem::exists(screenshot));
  std::filesystem::copy_file(screenshot, TestOutputFolder() / "screenshot.png",
                             std::filesystem::copy_options::overwrite_existing);
  // The window sits in the middle of the 1024 x 768 desktop: there the desktop's blue is gone.
  EXPECT_LT(BluePixels(screenshot, 412, 334, 200, 100), 1000) << "the screenshot shows the empty desktop";
}

}  // namespace
}  // namespace ostrel::e2e
