#pragma once
// The program's application object: the hidden application window, the title, the pump, and
// the one place where an exception escaping an event handler is caught and shown.
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/platform.h"
#include "platform/winapi_numbers.h"
#include "toolkit/message_map.h"
#include "toolkit/peer.h"

namespace ostrel::toolkit {

// The style of the program's error boxes: MB_OK | MB_ICONERROR, the single OK button.
inline constexpr std::uint32_t kErrorBoxStyle = winapi::MbOk | winapi::MbIconError;

class Application {
 public:
  // factory: nullptr keeps every object plain memory (the tests); otherwise the application's
  // peer (its hidden window) is created at once and every form's at CreateForm.
  Application(platform::ShellServices& shell, platform::MessagePump& pump,
              PeerFactory* factory = nullptr);
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  const std::string& Title() const { return title_; }  // UTF-8
  void SetTitle(std::string titleUtf8);
  IconHandle Icon() const { return icon_; }
  void SetIcon(IconHandle icon);
  // The hidden application window, 0 without a peer.
  WindowHandle Handle() const;

  // Makes the form one of the application's: the first becomes the main form. With a factory its
  // window and its components' peers are created; then OnCreate runs through the dispatch (an
  // exception there ends OnCreate, shows the error box, and the form still exists).
  void CreateForm(Form& form);
  Form* MainForm() const { return mainForm_; }

  // Shows the main form; with a peer then runs the message loop until it ends. Without a peer it
  // returns after the show (tests drive the rest through the pump).
  void Run();
  // Ends the message loop (the main form's granted close does this).
  void Terminate();
  bool Terminated() const { return terminated_; }

  // Runs every pending message through the platform's pump (handlers run nested in it). New
  // components of the main form get their peers first.
  void ProcessMessages();

  // Every event the user or the system raises runs through here. A std::exception escaping the
  // action is shown in the default error box (HandleException) and the program goes on;
  // anything else (platform::ProcessExit, which ends the program in the simulated desktop)
  // passes through.
  void Dispatch(const std::function<void()>& action);
  // The default error box: MessageBox(owner: the main form's window, text: the exception's
  // message, caption: Title, kErrorBoxStyle). A toolkit Error's quote of user data is
  // converted from the system's code page first.
  void HandleException(const std::exception& error);
  // 8-bit user data as UTF-8: through the peer, which knows the system's code page; without one
  // the bytes as they are.
  std::string UserTextToUtf8(std::string_view userData) const;

  // Handlers of the application window's own messages. A message broadcast to every top-level
  // window ("TaskbarCreated") reaches this unowned window, not a hidden form that it owns.
  MessageMap& Messages() { return messages_; }
  // A message for the application window, run through the dispatch; see MessageMap.
  MessageOutcome UserMessage(std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam);

  platform::ShellServices& Shell() const { return shell_; }
  PeerFactory* GetPeerFactory() const { return factory_; }
  ApplicationPeer* GetPeer() const { return peer_.get(); }

 private:
  friend class Form;
  platform::ShellServices& shell_;
  platform::MessagePump& pump_;
  PeerFactory* factory_;
  std::unique_ptr<ApplicationPeer> peer_;
  std::string title_;
  IconHandle icon_ = 0;
  Form* mainForm_ = nullptr;
  bool terminated_ = false;
  MessageMap messages_;
};

}  // namespace ostrel::toolkit
