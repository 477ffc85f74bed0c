// The store's heaviest work: the start-up load of a full Gesture.ini (101 gestures of 101 steps,
// their commands, 200 catalogue lines), the delete of gesture 0 of 101, which moves every later key
// down (about 200 reads and 200 writes), and the delete of catalogue line 1 of 200, which does the
// same for the catalogue. Each delete reaches the file as one replace, flushed to the disk. Then a
// catalogue of 20,000 lines: its load at start-up and one Add, on a file just written, so that
// every look at it compares its bytes as on Windows, where files have no cheap stamp. The files
// live in the system's temporary folder (TMPDIR), on its real file system.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <thread>

#include "model/catalogue_lines.h"
#include "model/gesture_load.h"
#include "model/gesture_table.h"
#include "model/memory_list_rows.h"
#include "model/store_keys.h"
#include "model/stored_settings.h"

namespace {

using namespace ostrel::model;

std::string FullStore() {
  std::string file = "[Main]\r\nLanguage=English\r\nMB=1\r\nUM=1\r\nx2=10\r\ny2=10\r\nScale=15\r\nAR=no\r\n";
  file += "Num=101\r\n";
  for (std::int32_t row = 0; row < MaxGestures; ++row) {
    file += AngleKey(row) + "=";
    for (std::int32_t step = 0; step < MaxSteps; ++step) file += std::to_string((row + step) % 12 * 30) + " ";
    file += "\r\n";
    file += CommandKey(row) + "=" +
            (row % 2 ? "*Script " + std::to_string(row) + ",,Run(\"tool\")"
                     : "C:\\Program Files\\Tools\\tool" + std::to_string(row) + ".exe") +
            "\r\n";
  }
  file += "[Messages]\r\nNumOfMessages=200\r\n";
  for (int line = 1; line <= 200; ++line) {
    file += CatalogueKey(line) + "=Script " + std::to_string(line) + ",,Run(\"tool " + std::to_string(line) + "\")\r\n";
  }
  return file;
}

class Folder {
 public:
  Folder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "ostrel-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
  }
  ~Folder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  const std::filesystem::path& Path() const { return path_; }
  void Write(const std::string& bytes) const {
    std::ofstream out(path_ / "Gesture.ini", std::ios::binary | std::ios::trunc);
    out << bytes;
  }

 private:
  std::filesystem::path path_;
};

void Load(const Folder& folder) {
  GestureStore settingsStore(".\\gesture.ini", folder.Path());
  benchmark::DoNotOptimize(ReadSettings(settingsStore));
  GestureStore store(".\\gesture.ini", folder.Path());
  GestureTable table;
  MemoryListRows list1, list2, catalogue;
  LoadGestures(store, table, list1, list2, catalogue, nullptr);
  if (table.GestureCount != MaxGestures || catalogue.Count() != 200) throw std::logic_error("incomplete load");
  benchmark::DoNotOptimize(table);
}

// The start-up case: a file last written a while ago.
void BM_LoadFullStore(benchmark::State& state) {
  Folder folder;
  folder.Write(FullStore());
  std::this_thread::sleep_for(std::chrono::milliseconds(2100));  // let the file's times settle
  for (auto _ : state) Load(folder);
}
BENCHMARK(BM_LoadFullStore)->Unit(benchmark::kMillisecond);

// The smallest change a handler makes, one key of a full file (a check box's setting): the floor
// of every write, since the whole file is replaced whatever changed.
void BM_WriteOneKeyOfAFullStore(benchmark::State& state) {
  Folder folder;
  folder.Write(FullStore());
  bool useMouse = false;
  for (auto _ : state) {
    useMouse = !useMouse;
    GestureStore store(".\\Gesture.ini", folder.Path());
    store.WriteBool(MainSection, UseMouseKey, useMouse);
  }
}
BENCHMARK(BM_WriteOneKeyOfAFullStore)->Unit(benchmark::kMillisecond);

// A file written just before the load: every read compares the file's bytes.
void BM_LoadFullStoreJustWritten(benchmark::State& state) {
  Folder folder;
  const std::string file = FullStore();
  for (auto _ : state) {
    state.PauseTiming();
    folder.Write(file);
    state.ResumeTiming();
    Load(folder);
  }
}
BENCHMARK(BM_LoadFullStoreJustWritten)->Unit(benchmark::kMillisecond);

// The full store on disk and what its start-up load made of it, for the deletes to start from.
struct LoadedFullStore {
  LoadedFullStore() {
    folder.Write(file);
    GestureStore store(".\\gesture.ini", folder.Path());
    LoadGestures(store, table, list1, list2, catalogue, nullptr);
  }
  Folder folder;
  const std::string file = FullStore();
  GestureTable table;
  MemoryListRows list1, list2, catalogue;
};

void BM_DeleteFirstOfHundredAndOneGestures(benchmark::State& state) {
  const LoadedFullStore loaded;
  for (auto _ : state) {
    state.PauseTiming();
    loaded.folder.Write(loaded.file);
    GestureTable table = loaded.table;
    MemoryListRows list1 = loaded.list1, list2 = loaded.list2;
    list1.SetItemIndex(0);
    state.ResumeTiming();
    GestureStore store(".\\Gesture.ini", loaded.folder.Path());
    DeleteGesture(table, list1, list2, store);
    if (table.GestureCount != MaxGestures - 1) throw std::logic_error("delete did not happen");
  }
}
BENCHMARK(BM_DeleteFirstOfHundredAndOneGestures)->Unit(benchmark::kMillisecond);

void BM_DeleteFirstOfTwoHundredCatalogueLines(benchmark::State& state) {
  const LoadedFullStore loaded;
  for (auto _ : state) {
    state.PauseTiming();
    loaded.folder.Write(loaded.file);
    MemoryListRows catalogue = loaded.catalogue;
    catalogue.SetItemIndex(0);
    state.ResumeTiming();
    GestureStore store(".\\Gesture.ini", loaded.folder.Path());
    DeleteCatalogueLine(store, catalogue);
    if (catalogue.Count() != 199) throw std::logic_error("delete did not happen");
  }
}
BENCHMARK(BM_DeleteFirstOfTwoHundredCatalogueLines)->Unit(benchmark::kMillisecond);

constexpr int kLargeCatalogue = 20000;

std::string LargeCatalogueStore() {
  std::string file = "[Main]\r\nNum=0\r\n[Messages]\r\nNumOfMessages=" + std::to_string(kLargeCatalogue) + "\r\n";
  for (int line = 1; line <= kLargeCatalogue; ++line) {
    file += CatalogueKey(line) + "=Script " + std::to_string(line) + ",,keys ^w; wait 100\r\n";
  }
  return file;
}

void BM_LoadCatalogueOf20000Lines(benchmark::State& state) {
  Folder folder;
  const std::string file = LargeCatalogueStore();
  for (auto _ : state) {
    state.PauseTiming();
    folder.Write(file);
    state.ResumeTiming();
    GestureStore settingsStore(".\\gesture.ini", folder.Path());
    benchmark::DoNotOptimize(ReadSettings(settingsStore));
    GestureStore store(".\\gesture.ini", folder.Path());
    GestureTable table;
    MemoryListRows list1, list2, catalogue;
    LoadGestures(store, table, list1, list2, catalogue, nullptr);
    if (catalogue.Count() != kLargeCatalogue) throw std::logic_error("incomplete load");
  }
}
BENCHMARK(BM_LoadCatalogueOf20000Lines)->Unit(benchmark::kMillisecond);

void BM_AddAt20000CatalogueLines(benchmark::State& state) {
  Folder folder;
  const std::string file = LargeCatalogueStore();
  folder.Write(file);
  MemoryListRows loaded;
  {
    GestureStore store(".\\Gesture.ini", folder.Path());
    LoadCatalogue(store, loaded);
  }
  for (auto _ : state) {
    state.PauseTiming();
    folder.Write(file);
    MemoryListRows catalogue = loaded;
    state.ResumeTiming();
    GestureStore store(".\\Gesture.ini", folder.Path());
    if (!AddCatalogueLine(store, catalogue, "New,,keys ^t")) throw std::logic_error("add did not happen");
  }
}
BENCHMARK(BM_AddAt20000CatalogueLines)->Unit(benchmark::kMillisecond);

}  // namespace
