#pragma once
// What every control peer shares: the native child window with the control's ID, bounds, state,
// font, tooltip and tab order; the subclass procedure that reports keys, focus, mouse buttons and
// context menus; and the routing of the parent notifications to the kind that understands them.
// Each kind (button, list, edit, ...) is a small class on top that creates its window and handles
// its own properties and notifications.
#include <optional>
#include <string>
#include <vector>

#include "toolkit/control.h"
#include "toolkit/peer.h"
#include "toolkit/win32/child_notifications.h"
#include "toolkit/win32/windows_api.h"

namespace ostrel::toolkit::win32 {

class FormWindow;

class ControlWindow : public ControlPeer, public ChildNotificationTarget {
 public:
  ~ControlWindow() override;
  ControlWindow(const ControlWindow&) = delete;
  ControlWindow& operator=(const ControlWindow&) = delete;

  WindowHandle Handle() const override { return reinterpret_cast<WindowHandle>(window_); }
  void Changed(Property property, std::int32_t index) override;
  void SetFocus() override;

  std::optional<LRESULT> ChildNotification(HWND child, UINT message, WPARAM wParam,
                                           LPARAM lParam) override;

  HWND Window() const { return window_; }
  // The companion window placed just before this one, or null.
  HWND Companion() const;
  const Control& Subject() const { return control_; }

 protected:
  ControlWindow(Control& control, HINSTANCE instance);

  // Creates the native window in its parent window with the control's ID, bounds, enabled and
  // visible state, then gives it the form's font, its tooltip and its place in the tab order.
  // Kinds call it from their constructor, then apply their own state.
  void Create(const wchar_t* className, DWORD style, DWORD exStyle, const std::wstring& text);

  // A second window of the same control (the spin edit's up-down, the combo box's edit field):
  // subclassed for keys and focus, shown with the same hint. A companion is a sibling that also
  // follows the control's enabled and visible state and sits just before it in the Z-order; its
  // notifications reach this peer too.
  enum class Extra { Inner, Companion };
  void AdoptWindow(HWND window, Extra kind);

  // The kind's own properties (Caption, Items, Text, ...). The base applies ControlId, Parent,
  // Bounds, Enabled, Visible, Hint and TabOrder first and then calls this for every property.
  virtual void ApplyProperty(Property property, std::int32_t index) = 0;
  // Places the native windows at the control's bounds. The combo box and the spin edit differ.
  virtual void PlaceWindows();

  // Notifications the parent received from one of this peer's windows. Echoes of a change being
  // applied never get here.
  virtual std::optional<LRESULT> OnCommand(HWND source, WORD code);
  virtual std::optional<LRESULT> OnNotify(HWND source, NMHDR& header);

  // Messages to one of this peer's windows before the native procedure sees them. No value: the
  // native procedure runs. Kinds override it for their messages and call this one for the rest,
  // which reports characters, key releases, focus, mouse buttons, context menus, the client size
  // and the messages of the control's message map.
  virtual std::optional<LRESULT> OnMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  // Runs right after the native procedure handled a mouse button, before it is reported (the
  // list box brings its scroll position up to date there).
  virtual void AfterNativeMouse() {}

  // The native procedure below this peer's subclass.
  static LRESULT CallNative(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

  // True while a change from code is being applied: native notifications are echoes then.
  bool Applying() const { return applying_ > 0; }
  class ApplyingScope {
   public:
    explicit ApplyingScope(ControlWindow& peer) : peer_(peer) { ++peer_.applying_; }
    ~ApplyingScope() { --peer_.applying_; }
    ApplyingScope(const ApplyingScope&) = delete;
    ApplyingScope& operator=(const ApplyingScope&) = delete;

   private:
    ControlWindow& peer_;
  };

  // The window the control lives in: its ParentWindow's, its group box's or its form's.
  HWND NativeParent() const;
  FormWindow* OwnerFormWindow() const;

 private:
  struct ExtraWindow {
    HWND window;
    Extra kind;
  };
  static LRESULT CALLBACK SubclassProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                            UINT_PTR id, DWORD_PTR self);
  LRESULT HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  void Subclass(HWND window);
  void Release(HWND window);

  std::optional<LRESULT> OnChar(HWND window, WPARAM wParam, LPARAM lParam);
  std::optional<LRESULT> OnContextMenu(HWND window, WPARAM wParam, LPARAM lParam);
  LRESULT OnMouseButton(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  std::optional<LRESULT> OnMappedMessage(UINT message, WPARAM wParam, LPARAM lParam);

  // A move the system made (a list box scrolling the windows in it) reaches the control.
  void ReportPlace();
  void ApplyCommon(Property property);
  void ApplyParent();
  void ApplyHint();
  void ApplyEnabled();
  void ApplyVisible();
  void GiveUpFocus();

  Control& control_;
  HINSTANCE instance_;
  HWND window_ = nullptr;
  std::vector<ExtraWindow> extras_;
  int applying_ = 0;
};

}  // namespace ostrel::toolkit::win32
