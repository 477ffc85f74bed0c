#pragma once
// The hints of one form's controls: a single tooltip window owned by the form, with one tool per
// control window that has a hint.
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

 private:
  TOOLINFOW ToolInfo(HWND tool, const wchar_t* text) const;
  HWND form_;
  HWND window_;
  std::set<HWND> tools_;
};

}  // namespace ostrel::toolkit::win32
