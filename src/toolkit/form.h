#pragma once
// A top-level window and the owner of the controls and components on it.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "toolkit/container.h"
#include "toolkit/message_map.h"
#include "toolkit/peer.h"

namespace ostrel::toolkit {

class Component;
class Control;

struct FontSpec {
  std::string nameUtf8 = "MS Sans Serif";
  std::int32_t height = -11;  // pixels, negative: character height, as the system takes it
  friend bool operator==(const FontSpec&, const FontSpec&) = default;
};

// Sizeable: a main window's frame, which the user sizes, minimises and maximises. Dialog: a fixed
// frame with a caption and a close box only.
enum class BorderStyle { Sizeable, Dialog };

class Form : public Container {
 public:
  Form();
  ~Form() override;

  // Set by Application::CreateForm.
  Application* GetApplication() const { return application_; }

  // Every component the form owns, in registration order (controls in group boxes included).
  const std::vector<Component*>& Components() const { return components_; }
  // The controls among them, in the same order.
  std::vector<Control*> Controls() const;

  // --- window
  const std::string& Caption() const { return caption_; }  // UTF-8
  void SetCaption(std::string captionUtf8);
  IconHandle Icon() const { return icon_; }
  void SetIcon(IconHandle icon);
  const FontSpec& Font() const { return font_; }
  void SetFont(FontSpec font);

  // Outer bounds, screen coordinates.
  std::int32_t Left() const { return bounds_.left; }
  std::int32_t Top() const { return bounds_.top; }
  std::int32_t Width() const { return bounds_.Width(); }
  std::int32_t Height() const { return bounds_.Height(); }
  Rect BoundsRect() const { return bounds_; }
  // The size is raised to the minimum size. Without a peer, a change of the client size raises
  // OnResize at once; with a peer, the peer reports the new size (UserResized) and that raises it.
  void SetBounds(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height);
  // The client area: the peer's report, or without one the outer size minus FrameSize.
  std::int32_t ClientWidth() const;
  std::int32_t ClientHeight() const;
  // What the frame (borders and caption) takes from the outer size when no peer reports the real
  // client size. Tests set it to the metrics they want; it raises no OnResize.
  void SetFrameSize(std::int32_t horizontal, std::int32_t vertical);
  std::int32_t FrameWidth() const { return frameWidth_; }
  std::int32_t FrameHeight() const { return frameHeight_; }

  // Minimum outer size (0: none).
  std::int32_t MinWidth() const { return minWidth_; }
  std::int32_t MinHeight() const { return minHeight_; }
  void SetMinSize(std::int32_t width, std::int32_t height);
  // Centred on the screen when first shown.
  bool CenteredOnScreen() const { return centred_; }
  void SetCenteredOnScreen(bool centred);

  // The form's OnKeyPress sees every character typed into any of its controls first.
  bool KeyPreview() const { return keyPreview_; }
  void SetKeyPreview(bool preview);

  bool Visible() const { return visible_; }

  // A form owned by another (a dialog of the main window) stays above its owner and has no
  // taskbar button of its own; it takes its owner's application and peer factory when first
  // shown, and its activation does not count as the application's (the owner raises no OnActivate
  // when the user comes back to it from the dialog). Both are set before the form's peer exists.
  Form* OwnerForm() const { return ownerForm_; }
  void SetOwnerForm(Form* owner) { ownerForm_ = owner; }
  BorderStyle Border() const { return border_; }
  void SetBorderStyle(BorderStyle border) { border_ = border; }

  // --- events
  std::function<void()> OnCreate;
  std::function<void()> OnActivate;
  std::function<void()> OnResize;
  std::function<void(char& key)> OnKeyPress;
  std::function<void(bool& canClose)> OnCloseQuery;
  // The end of the logon. OnQueryEndSession runs when the system asks whether the session may
  // end, and the answer is yes; OnEndSession(ending) when it ends (true) or when another program
  // cancelled it (false). A form without OnQueryEndSession takes the query as a close request.
  // The window moved to a monitor of another DPI (or the user changed the scale): the new dots
  // per inch and the bounds the system suggests for the window there.
  std::function<void(std::int32_t dpi, Rect suggested)> OnDpiChanged;
  std::function<void()> OnQueryEndSession;
  std::function<void(bool ending)> OnEndSession;

  // Handlers of the form window's messages (the program's own ones, WM_SYSCOMMAND).
  MessageMap& Messages() { return messages_; }

  // The close request: runs OnCloseQuery (nested; an exception reaches the caller) and, when it
  // grants the close, hides the form and, for the main form, ends the message loop. Returns
  // whether the close was granted.
  bool Close();

  // Shows the form: creates the pending peers and asks the peer to show the window. Without a
  // peer the first Show() plays what the system would do: the form becomes visible, OnResize
  // runs (the first size report), then OnActivate.
  void Show();

  // The native window, 0 without a peer.
  WindowHandle Handle();

  // --- peer
  FormPeer* GetPeer() const { return peer_.get(); }
  void AttachPeer(std::unique_ptr<FormPeer> peer);
  // Creates the form's peer through the factory and then the peers of all its components; the
  // factory is kept for components added later.
  void CreateHandle(PeerFactory& factory);
  // Gives every component without a peer its peer now (nothing without a factory).
  void CreatePendingPeers();
  PeerFactory* GetPeerFactory() const { return factory_; }

  // --- reports from the peer, each through the dispatch
  // A size report (WM_SIZE and moves): new outer bounds and real client size; OnResize runs on
  // every report that changes the client size and on the first one.
  void UserResized(Rect outerBounds, std::int32_t clientWidth, std::int32_t clientHeight);
  void UserActivated();
  // A character typed while the form itself has the focus (no control): OnKeyPress. Returns the
  // key left over.
  char UserKeyPress(char key);
  // The user or the system asked to close (WM_CLOSE, WM_QUERYENDSESSION): Close(). Returns
  // whether the close was granted.
  bool UserCloseRequested();
  // WM_QUERYENDSESSION: whether the session may end. WM_ENDSESSION: whether it ends.
  bool UserQueryEndSession();
  // WM_DPICHANGED.
  void UserDpiChanged(std::int32_t dpi, Rect suggested);
  void UserEndSession(bool ending);
  MessageOutcome UserMessage(std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam);
  void UserShown(bool visible) { visible_ = visible; }

  // Container
  Form* ContainerForm() override { return this; }
  bool ChildrenTakeInput() const override { return true; }
  void EnsureContainerPeer() override {}

  // Runs an event through the application's dispatch (directly without an application).
  void Dispatch(const std::function<void()>& action) const;

 private:
  friend class Application;
  friend class Component;
  void Register(Component* component);
  void Unregister(Component* component);
  void RaiseResizeIfClientChanged(std::int32_t oldClientWidth, std::int32_t oldClientHeight);

  Application* application_ = nullptr;
  std::vector<Component*> components_;
  std::string caption_;
  IconHandle icon_ = 0;
  FontSpec font_;
  Rect bounds_{0, 0, 596, 404};
  std::int32_t frameWidth_ = 8;
  std::int32_t frameHeight_ = 34;
  std::int32_t reportedClientWidth_ = -1;
  std::int32_t reportedClientHeight_ = -1;
  std::int32_t minWidth_ = 0;
  std::int32_t minHeight_ = 0;
  Form* ownerForm_ = nullptr;
  BorderStyle border_ = BorderStyle::Sizeable;
  bool centred_ = false;
  bool keyPreview_ = false;
  bool visible_ = false;
  bool shownOnce_ = false;
  bool sizeReported_ = false;
  MessageMap messages_;
  PeerFactory* factory_ = nullptr;
  std::unique_ptr<FormPeer> peer_;
};

}  // namespace ostrel::toolkit
