#pragma once
// The main window over the simulated desktop, in a folder of its own: the program's file name
// points into the folder, so the window's store is the folder's Gesture.ini. A test fixture
// derives from it and starts the window when its case has laid out the file.
#include <string>

#include "platform/sim/sim_desktop.h"
#include "shell/gest.h"
#include "support/temp_directory.h"

namespace ostrel::testing {

inline constexpr platform::IconHandle kProgramIcon = 0x1234;

class MainWindowOnSim {
 public:
  MainWindowOnSim() { desktop.facts.moduleFileName = (folder.Path() / "Ostrel.exe").string(); }

  // Writes `store` as Gesture.ini (none when empty) and creates the window, which runs its
  // start-up.
  void CreateWindowOver(const std::string& store) {
    if (!store.empty()) WriteBytes(folder.Store(), store);
    application.CreateForm(form);
  }
  std::string StoreBytes() const { return ReadBytes(folder.Store()); }

  TempDirectory folder;
  platform::sim::SimDesktop desktop;
  platform::Platform services = desktop.Bundle();
  toolkit::Application application{services.shell, services.pump};
  shell::TForm1 form{services, kProgramIcon};
};

}  // namespace ostrel::testing
