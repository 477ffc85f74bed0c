/*
 * Runs event code behind a single catch: CreateForm and UserMessage pass their handlers to
 * Dispatch, which hands a std::exception to HandleException, so a failing handler loses only its
 * own remaining steps. With a factory the constructor makes the peer; without one the handle is 0,
 * user text stays unconverted and Run returns after the show.
 */
#include "toolkit/application.h"

#include "toolkit/error.h"
#include "toolkit/form.h"

namespace ostrel::toolkit {

Application::Application(platform::ShellServices& shell, platform::MessagePump& pump,
                         PeerFactory* factory)
    : shell_(shell), pump_(pump), factory_(factory) {
  if (factory_) peer_ = factory_->CreatePeer(*this);
}

Application::~Application() {
  // The main form may outlive this object; the test leaves it alone if another application has
  // taken it since.
  if (mainForm_ && mainForm_->application_ == this) mainForm_->application_ = nullptr;
}

void Application::SetTitle(std::string titleUtf8) {
  if (titleUtf8 == title_) return;
  title_ = std::move(titleUtf8);
  if (peer_) peer_->Changed(Property::Title, -1);
}

void Application::SetIcon(IconHandle icon) {
  if (icon == icon_) return;
  icon_ = icon;
  if (peer_) peer_->Changed(Property::Icon, -1);
}

WindowHandle Application::Handle() const { return peer_ ? peer_->Handle() : 0; }

void Application::CreateForm(Form& form) {
  form.application_ = this;
  // Set before OnCreate runs, so that an error box raised there already has the first form's
  // window as its owner.
  if (!mainForm_) mainForm_ = &form;
  if (factory_) form.CreateHandle(*factory_);
  Dispatch([&form] {
    if (form.OnCreate) form.OnCreate();
  });
}

void Application::Run() {
  if (!mainForm_ || terminated_) return;
  mainForm_->Show();
  // Show can run handlers that call Terminate, so the flag is tested again before the loop starts.
  if (peer_ && !terminated_) peer_->RunMessageLoop();
}

void Application::Terminate() {
  terminated_ = true;
  if (peer_) peer_->Terminate();
}

void Application::ProcessMessages() {
  if (mainForm_) mainForm_->CreatePendingPeers();
  pump_.ProcessMessages();
}

void Application::Dispatch(const std::function<void()>& action) {
  try {
    action();
  } catch (const std::exception& error) {
    HandleException(error);
  }
}

MessageOutcome Application::UserMessage(std::uint32_t message, std::uintptr_t wParam,
                                        std::intptr_t lParam) {
  if (!messages_.Has(message)) return MessageOutcome::NotHandled;
  // Stays Handled when the handler throws, since Dispatch swallows the exception before the
  // assignment happens.
  MessageOutcome outcome = MessageOutcome::Handled;
  Dispatch([&] { outcome = messages_.Handle(message, wParam, lParam); });
  return outcome;
}

void Application::HandleException(const std::exception& error) {
  const WindowHandle owner = mainForm_ ? mainForm_->Handle() : 0;
  const auto* own = dynamic_cast<const Error*>(&error);
  const std::string text =
      own ? own->Message([this](std::string_view userData) { return UserTextToUtf8(userData); })
          : std::string(error.what());
  shell_.MessageBox(owner, text, title_, kErrorBoxStyle);
}

std::string Application::UserTextToUtf8(std::string_view userData) const {
  return peer_ ? peer_->UserTextToUtf8(userData) : std::string(userData);
}

}  // namespace ostrel::toolkit
