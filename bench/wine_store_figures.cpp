// Figures of the store under Wine, for scripts/bench: how long the real program takes from its
// launch until its window answers with the catalogue loaded, with a Gesture.ini of 5,000
// catalogue lines beside one without any (the goal: within a second of it). Each figure is a line
// "figure <name> <value>" on the standard output, the median of three starts; nothing is asserted
// beyond what a figure needs (the program started and showed every line). Needs the win32 build.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <string>
#include <vector>

#include "e2e/harness/figures.h"
#include "e2e/harness/polling.h"
#include "e2e/harness/wine_test.h"

namespace ostrel::e2e {
namespace {

using namespace std::chrono_literals;

class StoreFigures : public WineTest {
 protected:
  // Milliseconds from `wine Ostrel.exe` until the catalogue box answers with `lines` rows: the
  // box answers only once the start-up (and its load) is over and the message loop runs.
  long long StartMilliseconds(const std::string& store, std::size_t lines, int run) {
    const std::filesystem::path folder = outputFolder() / ("program-" + std::to_string(lines) + "-" + std::to_string(run));
    const ProgramFolder programFolder(folder, binaries(), store);
    const auto start = std::chrono::steady_clock::now();
    ChildProcess program = ChildProcess::Start({{"wine", "Ostrel.exe"}, session().environment(), folder},
                                               outputFolder() / "program.log");
    const bool loaded = PollUntil(
        [&] {
          try {
            return probe().RowCount("MSL") == static_cast<int>(lines);
          } catch (const std::runtime_error&) {
            return false;  // no window yet
          }
        },
        120s, 20ms);
    const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    probe().Close();
    program.WaitFor(20s);
    if (!loaded) ADD_FAILURE() << "the catalogue of " << lines << " lines did not show";
    return elapsed.count();
  }
};

std::string CatalogueStore(int lines) {
  std::string file = "[Main]\r\nNum=1\r\n1=0 \r\na0=C:\\none.exe\r\n[Messages]\r\nNumOfMessages=" +
                     std::to_string(lines) + "\r\n";
  for (int line = 1; line <= lines; ++line)
    file += std::to_string(line) + "=Script " + std::to_string(line) + ",,keys ^w; wait 100\r\n";
  return file;
}

TEST_F(StoreFigures, StartWithFiveThousandCatalogueLinesBesideNone) {
  std::vector<long long> none, full;
  for (int run = 0; run < 3; ++run) {
    none.push_back(StartMilliseconds(CatalogueStore(0), 0, run));
    full.push_back(StartMilliseconds(CatalogueStore(5000), 5000, run));
  }
  std::cout << "starts without a catalogue: " << Joined(none) << "ms; with 5,000 lines: " << Joined(full) << "ms\n";
  PrintFigure("start_no_catalogue_ms", Median(none));
  PrintFigure("start_5000_catalogue_lines_ms", Median(full));
}

}  // namespace
}  // namespace ostrel::e2e
