#pragma once
// The hints of one form's controls: a single tooltip window owned by the form, with one tool per
// control window that has a hint. A disabled window gets no mouse messages, so its own tool never
// shows; for those the form keeps one more tool, an area of its client that it moves over the
// disabled control under the pointer.
#include <set>
#include <string>

#include "toolkit/win32/windows_api.h"

namespace ostrel::toolkit::win32 {

class Tooltips {
 public:
  Tooltips(HWND form, HINSTANCE instance);
  ~Tooltips();
  Tooltips(const Tooltips&) = delete;
  Tooltips& operator=(const Tooltips&) = delete;

  // Shows text over tool; an empty text removes the tool's tip.
  void SetTip(HWND tool, const std::wstring& text);
  void Remove(HWND tool);

  // Shows text over area (form client coordinates) for the mouse message the form just got;
  // ClearArea takes the area tool away from under the pointer.
  void SetArea(const RECT& area, const std::wstring& text, const MSG& mouseMessage);
  void ClearArea();

 private:
  TOOLINFOW ToolInfo(HWND tool, const wchar_t* text) const;
  HWND form_;
  HWND window_;
  std::set<HWND> tools_;
  bool areaAdded_ = false;
  RECT area_{};
  std::wstring areaText_;
};

}  // namespace ostrel::toolkit::win32
