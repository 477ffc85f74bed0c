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

namespace {

// The area tool's ID: not a window handle, which is never this small.
constexpr UINT_PTR kAreaToolId = 1;

}  // namespace

void Tooltips::SetArea(const RECT& area, const std::wstring& text, const MSG& mouseMessage) {
  if (!window_) return;
  TOOLINFOW info{};
  info.cbSize = TTTOOLINFOW_V2_SIZE;
  info.uFlags = TTF_SUBCLASS;
  info.hwnd = form_;
  info.uId = kAreaToolId;
  info.rect = area;
  info.lpszText = const_cast<wchar_t*>(text.c_str());
  if (!areaAdded_) {
    areaAdded_ = SendMessageW(window_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&info)) != 0;
  } else if (!EqualRect(&area, &area_) || text != areaText_) {
    // Another control: the tip of the previous one must not stay up with the new text.
    SendMessageW(window_, TTM_POP, 0, 0);
    SendMessageW(window_, TTM_NEWTOOLRECTW, 0, reinterpret_cast<LPARAM>(&info));
    SendMessageW(window_, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&info));
  }
  area_ = area;
  areaText_ = text;
  // The tooltip saw this message before the area moved under it.
  SendMessageW(window_, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&mouseMessage));
}

void Tooltips::ClearArea() {
  if (!areaAdded_ || IsRectEmpty(&area_)) return;
  SetRectEmpty(&area_);
  TOOLINFOW info{};
  info.cbSize = TTTOOLINFOW_V2_SIZE;
  info.hwnd = form_;
  info.uId = kAreaToolId;
  info.rect = area_;
  SendMessageW(window_, TTM_NEWTOOLRECTW, 0, reinterpret_cast<LPARAM>(&info));
}

}  // namespace ostrel::toolkit::win32
