#include "shell/tray_icon.h"

#include <string>

#include "shell/version.h"

namespace ostrel::shell {
namespace {

constexpr std::uint32_t kTrayId = 1;
constexpr std::uint32_t kMessageIconTip = 7;  // NIF_MESSAGE | NIF_ICON | NIF_TIP
constexpr std::uint32_t kAdd = 0;             // NIM_ADD
constexpr std::uint32_t kModify = 1;          // NIM_MODIFY
constexpr std::uint32_t kDelete = 2;          // NIM_DELETE

}  // namespace

void TrayIcon::Fill(platform::WindowHandle window, platform::IconHandle icon) {
  data_.window = window;
  data_.id = kTrayId;
  data_.flags = kMessageIconTip;
  data_.callbackMessage = WM_TRAYICON;
  data_.icon = icon;
  data_.tip = "Ostrel v" + std::string(Version);
}

void TrayIcon::Add() { shell_.NotifyIcon(kAdd, data_); }

void TrayIcon::Delete() { shell_.NotifyIcon(kDelete, data_); }

void TrayIcon::ChangeIcon(platform::IconHandle icon) {
  data_.icon = icon;
  shell_.NotifyIcon(kModify, data_);
}

}  // namespace ostrel::shell
