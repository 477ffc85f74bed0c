#pragma once
// The native side of a form: a top-level window of class "OstrelForm" owned by the application
// window (a dialog: by its owner form's window), with the form's caption, icon, bounds, minimum
// size and font, one tooltip window for its controls' hints, and the reports of size, activation,
// close requests and key presses.
// Every other message goes to the form's message map.
#include <memory>
#include <optional>

#include "toolkit/form.h"
#include "toolkit/peer.h"
#include "toolkit/win32/tooltips.h"
#include "toolkit/win32/windows_api.h"

namespace ostrel::toolkit::win32 {

class ApplicationWindow;

class FormWindow final : public FormPeer {
 public:
  FormWindow(Form& form, HINSTANCE instance);
  ~FormWindow() override;
  FormWindow(const FormWindow&) = delete;
  FormWindow& operator=(const FormWindow&) = delete;

  WindowHandle Handle() const override { return reinterpret_cast<WindowHandle>(window_); }
  void Changed(Property property, std::int32_t index) override;
  void Show() override;
  void Close() override;

  // The font every control of the form shows its text in.
  HFONT Font() const { return font_; }
  Tooltips& Tips() { return *tooltips_; }

  // The window procedure of the class (window_classes.h).
  template <typename Owner>
  friend LRESULT CALLBACK OwnedWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

 private:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT OnGetMinMaxInfo(MINMAXINFO& limits);
  void OnSizeOrMove();
  void OnActivate(WPARAM wParam);
  LRESULT OnClose();
  LRESULT OnQueryEndSession();
  LRESULT OnChar(WPARAM wParam, LPARAM lParam);
  void OnMouseMove(WPARAM wParam, LPARAM lParam);
  LRESULT OnOtherMessage(UINT message, WPARAM wParam, LPARAM lParam);

  void ApplyFont();
  void ApplyIcon();
  void ApplyBounds();
  void CentreOnScreen();
  // The application window, which stands for the program on the taskbar; shown and hidden with
  // the main form.
  HWND TaskbarWindow() const;
  // The owner form's window for a dialog, otherwise the application window.
  HWND OwnerWindow() const;
  bool IsMainForm() const;
  ApplicationWindow* ApplicationPeerOf() const;

  Form& form_;
  HWND window_ = nullptr;
  HFONT font_ = nullptr;
  // The control that had the keyboard focus when the form was last deactivated.
  HWND focusedChild_ = nullptr;
  std::unique_ptr<Tooltips> tooltips_;
  // Size reports start once the window is fully made; the first show reports one in any case.
  bool reporting_ = false;
  bool sizeReported_ = false;
  bool shownOnce_ = false;
};

}  // namespace ostrel::toolkit::win32
