// Arbitrary bytes as Gesture.ini, through the start-up loads. Checks what the rest of the program
// relies on: the count and every length within 101, List1 and List2 aligned with the table rows,
// texts within the read limit, at most one error box per load in its one form, and that a write
// elsewhere in the file changes nothing the loads see.
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "model/gesture_load.h"
#include "model/memory_list_rows.h"
#include "model/profile_document.h"
#include "model/script_label.h"
#include "model/stored_settings.h"

namespace {

using namespace ostrel::model;

void Check(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "invariant broken: %s\n", what);
  std::abort();
}

// The folder of the fuzzed Gesture.ini, on tmpfs where there is one (every write of the store is
// flushed to the disk), removed at exit.
struct ScratchDirectory {
  ScratchDirectory() {
    const std::filesystem::path base =
        std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
    path = base / ("ostrel-fuzz-" + std::to_string(static_cast<long>(::getpid())));
    std::filesystem::create_directories(path);
  }
  ~ScratchDirectory() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
  std::filesystem::path path;
};

const std::filesystem::path& Directory() {
  static const ScratchDirectory directory;
  return directory.path;
}

struct Loaded {
  GestureTable table;
  MemoryListRows list1, list2, catalogue;
  std::vector<std::string> reports;
  StoredSettings settings;
};

void LoadAll(Loaded& loaded) {
  GestureStore settingsStore(".\\gesture.ini", Directory());
  loaded.settings = ReadSettings(settingsStore);
  GestureStore store(".\\gesture.ini", Directory());
  LoadGestures(store, loaded.table, loaded.list1, loaded.list2, loaded.catalogue,
               [&](const std::string& text) { loaded.reports.push_back(text); });
}

bool SameLoad(const Loaded& a, const Loaded& b) {
  return a.table.Rows == b.table.Rows && a.table.GestureCount == b.table.GestureCount &&
         a.list1.Items() == b.list1.Items() && a.list2.Items() == b.list2.Items() &&
         a.catalogue.Items() == b.catalogue.Items() && a.reports == b.reports &&
         a.settings.language == b.settings.language && a.settings.triggerButton == b.settings.triggerButton &&
         a.settings.useMouse == b.settings.useMouse && a.settings.startPointX == b.settings.startPointX && a.settings.startPointY == b.settings.startPointY &&
         a.settings.scale == b.settings.scale && a.settings.aimedRecording == b.settings.aimedRecording;
}

void CheckInvariants(const Loaded& loaded, std::size_t inputLines) {
  const GestureTable& table = loaded.table;
  Check(table.GestureCount >= 0 && table.GestureCount <= MaxGestures, "count within the table");
  for (std::int32_t row = 0; row < MaxGestures; ++row) {
    const auto r = static_cast<std::size_t>(row);
    Check(table.Rows[r].Length >= 0 && table.Rows[r].Length <= MaxSteps, "length within the row");
    Check(table.Rows[r].Command.size() <= MaxReadLength, "command within the read limit");
    if (row >= table.GestureCount) {
      Check(table.Rows[r].Length == 0 && table.Rows[r].Command.empty(), "rows past the count are empty");
    }
  }
  Check(loaded.list1.Count() == table.GestureCount, "List1 has one row per gesture");
  Check(loaded.list2.Count() == table.GestureCount, "List2 has one row per gesture");
  for (std::int32_t row = 0; row < table.GestureCount; ++row) {
    Check(loaded.list1.Item(row) == std::to_string(row), "List1 row shows its table row");
    Check(loaded.list2.Item(row) == CommandRowText(table.Rows[static_cast<std::size_t>(row)].Command),
          "List2 row shows its table row's command");
  }
  Check(static_cast<std::size_t>(loaded.catalogue.Count()) <= inputLines, "catalogue items come from lines");
  for (const std::string& item : loaded.catalogue.Items()) Check(item.size() <= MaxReadLength, "catalogue item limit");
  // However many steps are bad, a load shows at most one box: the first bad step, then how many
  // more there were.
  Check(loaded.reports.size() <= 1, "at most one error box per load");
  const std::string suffix = "' is not a valid integer value";
  const std::string more = " more steps in Gesture.ini are no whole numbers either; all of them were skipped.";
  for (const std::string& report : loaded.reports) {
    const auto lineEnd = report.find("\r\n");
    const std::string first = report.substr(0, lineEnd);
    Check(first.size() > suffix.size() + 1 && first.front() == '\'' && first.ends_with(suffix), "report text");
    if (lineEnd == std::string::npos) continue;
    const std::string second = report.substr(lineEnd + 2);
    Check(second.ends_with(more) && second.size() > more.size() &&
              std::all_of(second.begin(), second.end() - static_cast<std::ptrdiff_t>(more.size()),
                          [](char c) { return c >= '0' && c <= '9'; }),
          "the count of more bad steps");
  }
  Check(loaded.settings.scale.size() <= MaxReadLength, "scale limit");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::filesystem::path file = Directory() / "Gesture.ini";
  {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  Loaded first;
  LoadAll(first);
  CheckInvariants(first, static_cast<std::size_t>(std::count(data, data + size, '\n')) + 1);

  // A write to a section that the loads do not read must leave all they read as it was.
  const std::string probe = "probe value " + std::to_string(size);
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  try {
    GestureStore(".\\Gesture.ini", Directory()).WriteString("OstrelFuzzProbe", "key", probe);
  } catch (const StoreError&) {
    // Only a UTF-16 file refuses 8-bit lines, and it stays as it was.
    std::ifstream in(file, std::ios::binary);
    const std::string after{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    Check(IsUtf16Text(bytes) && after == bytes, "only a UTF-16 file refuses a write, untouched");
    return 0;
  }
  Check(!IsUtf16Text(bytes), "a UTF-16 file is never written");
  Check(GestureStore("Gesture.ini", Directory()).ReadString("ostrelfuzzprobe", "KEY", "") == probe, "probe reads back");
  Loaded second;
  LoadAll(second);
  Check(SameLoad(first, second), "a write elsewhere changes nothing the loads see");
  return 0;
}
