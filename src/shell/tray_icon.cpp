/*
 * Keeps one data record that every notification sends whole, so Fill has to run before Add,
 * ChangeIcon or Delete.
 */
#include "shell/tray_icon.h"

#include <string>

#include "shell/version.h"

namespace ostrel::shell {
namespace {

constexpr std::uint32_t kTrayId = 1;

}  // namespace

void TrayIcon::Fill(platform::WindowHandle window, platform::IconHandle icon) {
  data_.window = window;
  data_.id = kTrayId;
  data_.flags = winapi::NifMessage | winapi::NifIcon | winapi::NifTip;
  data_.callbackMessage = WM_TRAYICON;
  data_.icon = icon;
  data_.tip = "Ostrel v" + std::string(Version);
}

void TrayIcon::Add() { shell_.NotifyIcon(winapi::NimAdd, data_); }

void TrayIcon::Delete() { shell_.NotifyIcon(winapi::NimDelete, data_); }

// The new icon stays in data_, so a later Add shows it again instead of the one given to Fill.
void TrayIcon::ChangeIcon(platform::IconHandle icon) {
  data_.icon = icon;
  shell_.NotifyIcon(winapi::NimModify, data_);
}

}  // namespace ostrel::shell
