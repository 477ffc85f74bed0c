#pragma once
// The notification-area icon's data, filled once for the main window and sent whole with every
// Shell_NotifyIconA call.
#include <cstdint>

#include "platform/platform.h"
#include "platform/winapi_numbers.h"

namespace ostrel::shell {

// The message the tray sends to the main window about the mouse over the icon.
inline constexpr std::uint32_t WM_TRAYICON = winapi::WmUser + 2;
// What a desktop shell broadcasts to every top-level window when its notification area is new.
inline constexpr char TaskbarCreatedMessage[] = "TaskbarCreated";

class TrayIcon {
 public:
  explicit TrayIcon(platform::ShellServices& shell) : shell_(shell) {}

  // The data for the main window: id 1, a callback message, an icon and a tip (NIF_MESSAGE,
  // NIF_ICON and NIF_TIP), the callback WM_TRAYICON, the icon given and the tip "Ostrel v" with
  // the version.
  void Fill(platform::WindowHandle window, platform::IconHandle icon);

  // Sends the whole data with NIM_ADD (at start-up, and again whenever a restarted desktop shell
  // announces its new notification area with "TaskbarCreated").
  void Add();
  // Puts the icon into the data and sends the whole data with NIM_MODIFY.
  void ChangeIcon(platform::IconHandle icon);
  // Sends the whole data with NIM_DELETE (at shutdown).
  void Delete();

  const platform::ShellServices::TrayData& Data() const { return data_; }

 private:
  platform::ShellServices& shell_;
  platform::ShellServices::TrayData data_;
};

}  // namespace ostrel::shell
