#include "toolkit/win32/tooltips.h"

namespace ostrel::toolkit::win32 {

Tooltips::Tooltips(HWND form, HINSTANCE instance)
    : form_(form),
      window_(CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                              WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT, CW_USEDEFAULT,
                              CW_USEDEFAULT, CW_USEDEFAULT, form, nullptr, instance, nullptr)) {
  // Long Russian hints stay on one line up to this width, then wrap.
  if (window_) SendMessageW(window_, TTM_SETMAXTIPWIDTH, 0, 400);
}

Tooltips::~Tooltips() {
  if (window_ && IsWindow(window_)) DestroyWindow(window_);
}

TOOLINFOW Tooltips::ToolInfo(HWND tool, const wchar_t* text) const {
  TOOLINFOW info{};
  // The older layout is understood by every version of the common controls.
  info.cbSize = TTTOOLINFOW_V2_SIZE;
  info.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
  info.hwnd = form_;
  info.uId = reinterpret_cast<UINT_PTR>(tool);
  info.lpszText = const_cast<wchar_t*>(text);
  return info;
}

void Tooltips::SetTip(HWND tool, const std::wstring& text) {
  if (!window_ || !tool) return;
  if (text.empty()) {
    Remove(tool);
    return;
  }
  TOOLINFOW info = ToolInfo(tool, text.c_str());
  if (tools_.count(tool)) {
    SendMessageW(window_, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&info));
  } else if (SendMessageW(window_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&info))) {
    tools_.insert(tool);
  }
}

void Tooltips::Remove(HWND tool) {
  if (!tools_.erase(tool) || !window_) return;
  TOOLINFOW info = ToolInfo(tool, nullptr);
  SendMessageW(window_, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&info));
}

}  // namespace ostrel::toolkit::win32
