#include "toolkit/win32/application_window.h"

#include "toolkit/form.h"
#include "toolkit/win32/message_pump.h"
#include "toolkit/win32/text_encoding.h"
#include "toolkit/win32/window_classes.h"

namespace ostrel::toolkit::win32 {

ApplicationWindow::ApplicationWindow(Application& application, HINSTANCE instance)
    : application_(application) {
  // No size, in the middle of the screen: it is never seen, only its taskbar button is.
  CreateWindowExW(0, kApplicationClass, Utf8ToWide(application_.Title()).c_str(),
                  WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPSIBLINGS,
                  GetSystemMetrics(SM_CXSCREEN) / 2, GetSystemMetrics(SM_CYSCREEN) / 2, 0, 0,
                  nullptr, nullptr, instance, this);
  ApplyIcon();
}

ApplicationWindow::~ApplicationWindow() {
  if (window_) DestroyWindow(window_);
}

LRESULT ApplicationWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CLOSE:
      return OnClose();
    case WM_SETFOCUS:
      OnSetFocus();
      return 0;
    case WM_SYSCOMMAND:
      return OnSysCommand(wParam, lParam);
    default:
      if (application_.Messages().Has(message) &&
          application_.UserMessage(message, wParam, lParam) == MessageOutcome::Handled)
        return 0;
      return DefWindowProcW(window_, message, wParam, lParam);
  }
}

LRESULT ApplicationWindow::OnClose() {
  // Closing the program from its taskbar button is closing the main form.
  if (Form* form = application_.MainForm()) form->UserCloseRequested();
  return 0;
}

void ApplicationWindow::OnSetFocus() {
  // Activating the taskbar button activates the main form, where the controls are.
  HWND form = MainFormWindow();
  if (form && IsWindowVisible(form) && IsWindowEnabled(form)) ::SetFocus(form);
}

LRESULT ApplicationWindow::OnSysCommand(WPARAM wParam, LPARAM lParam) {
  // Minimising or closing from the taskbar button is the main form's business (the program
  // hides instead of minimising).
  const WPARAM command = wParam & 0xFFF0;
  HWND form = MainFormWindow();
  if (form && (command == SC_MINIMIZE || command == SC_CLOSE))
    return SendMessageW(form, WM_SYSCOMMAND, wParam, lParam);
  return DefWindowProcW(window_, WM_SYSCOMMAND, wParam, lParam);
}

void ApplicationWindow::Changed(Property property, std::int32_t) {
  if (!window_) return;
  if (property == Property::Title) ApplyTitle();
  if (property == Property::Icon) ApplyIcon();
}

void ApplicationWindow::ApplyTitle() {
  SetWindowTextW(window_, Utf8ToWide(application_.Title()).c_str());
}

void ApplicationWindow::ApplyIcon() {
  const auto icon = static_cast<LPARAM>(application_.Icon());
  SendMessageW(window_, WM_SETICON, ICON_BIG, icon);
  SendMessageW(window_, WM_SETICON, ICON_SMALL, icon);
}

void ApplicationWindow::RunMessageLoop() {
  MSG message;
  while (!terminated_) {
    const BOOL got = GetMessageW(&message, nullptr, 0, 0);
    if (got == 0 || got == -1) break;  // WM_QUIT, or no queue any more
    HandleQueuedMessage(message);
  }
  terminated_ = true;
}

std::string ApplicationWindow::UserTextToUtf8(std::string_view userData) const {
  return CodePageToUtf8(userData);
}

void ApplicationWindow::Terminate() {
  if (terminated_) return;
  terminated_ = true;
  // Wakes the loop if it waits in GetMessage.
  PostQuitMessage(0);
}

bool ApplicationWindow::BecomeFocusedForm(const Form& form) {
  if (focusedForm_ == &form) return false;
  focusedForm_ = &form;
  return true;
}

void ApplicationWindow::FormGone(const Form& form) {
  if (focusedForm_ == &form) focusedForm_ = nullptr;
}

HWND ApplicationWindow::MainFormWindow() const {
  const Form* form = application_.MainForm();
  return form && form->GetPeer() ? reinterpret_cast<HWND>(form->GetPeer()->Handle()) : nullptr;
}

}  // namespace ostrel::toolkit::win32
