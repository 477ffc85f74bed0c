#pragma once
// The native side of the application: a hidden top-level window of class "OstrelApplication"
// with the application's title and icon. It stands for the program on the taskbar and owns the
// forms; the message loop runs here until the main form closes.
#include "toolkit/application.h"
#include "toolkit/peer.h"
#include "toolkit/win32/windows_api.h"

namespace ostrel::toolkit::win32 {

class ApplicationWindow final : public ApplicationPeer {
 public:
  ApplicationWindow(Application& application, HINSTANCE instance);
  ~ApplicationWindow() override;
  ApplicationWindow(const ApplicationWindow&) = delete;
  ApplicationWindow& operator=(const ApplicationWindow&) = delete;

  WindowHandle Handle() const override { return reinterpret_cast<WindowHandle>(window_); }
  void Changed(Property property, std::int32_t index) override;
  // The loop handles each message as the pump of the modal loops does (message_pump.h).
  void RunMessageLoop() override;
  void Terminate() override;
  std::string UserTextToUtf8(std::string_view userData) const override;

  // The form that has the keyboard focus among the application's forms. A form raises its
  // activation event only when it becomes that form, not each time the system activates its
  // window again (after it was hidden and shown, or another program was in front).
  // Answers whether form has just become it.
  bool BecomeFocusedForm(const Form& form);
  void FormGone(const Form& form);

  // The window procedure of the class (window_classes.h).
  template <typename Owner>
  friend LRESULT CALLBACK OwnedWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

 private:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT OnClose();
  void OnSetFocus();
  LRESULT OnSysCommand(WPARAM wParam, LPARAM lParam);
  void ApplyTitle();
  void ApplyIcon();
  HWND MainFormWindow() const;

  Application& application_;
  HWND window_ = nullptr;
  const Form* focusedForm_ = nullptr;
  bool terminated_ = false;
};

}  // namespace ostrel::toolkit::win32
