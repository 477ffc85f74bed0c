#pragma once
// The services and the state that every subsystem of the program shares, owned once by the main
// window: the system's services, the gesture table, the store, the pump, the flags through which
// the modal loops talk, the language and the one remembered foreground window. A subsystem takes
// the context first, then the controls it touches and the other subsystems it calls.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>

#include "model/gesture_store.h"
#include "model/gesture_table.h"
#include "model/program_flags.h"
#include "platform/platform.h"

namespace ostrel {

struct ProgramContext {
  ProgramContext(platform::Platform platform, model::GestureTable& table,
                 model::StoreOpener openStore, std::function<void()> pump)
      : platform(platform), table(table), openStore(std::move(openStore)), pump(std::move(pump)) {}
  ProgramContext(const ProgramContext&) = delete;
  ProgramContext& operator=(const ProgramContext&) = delete;

  platform::Platform platform;
  model::GestureTable& table;
  // A store object over Gesture.ini for one handler, the name spelled as the handler spells it.
  model::StoreOpener openStore;
  // Runs the pending window messages (the toolkit's ProcessMessages); every modal loop calls it at
  // each poll.
  std::function<void()> pump;
  model::ProgramFlags flags;
  // The program's folder with a trailing backslash, the current directory from start-up on; set
  // back as the current directory after the file dialog may have moved it. A path, since an 8-bit
  // name in the code page cannot spell every folder.
  std::filesystem::path ProgramDirectory;
  // 0 English, 1 Russian; read whenever a text of the program is shown.
  std::int32_t LanguageIndex = 0;
  // A trigger press held still this long (milliseconds) becomes an ordinary press; 0: never.
  std::int32_t HoldMilliseconds = 0;
  // The foreground window remembered by the last foreground shuffle.
  platform::WindowHandle SavedForeground = 0;
  // The window in front when the open menu's loop began (the menu's owner), while flags.MenuOpen.
  platform::WindowHandle MenuForeground = 0;
};

}  // namespace ostrel
