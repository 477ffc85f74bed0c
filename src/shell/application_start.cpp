#include "shell/application_start.h"

#include <memory>
#include <string>

#include "shell/gest.h"
#include "shell/version.h"
#include "toolkit/application.h"

namespace ostrel::shell {

void RunApplication(platform::Platform& platform, toolkit::PeerFactory* factory,
                    platform::IconHandle icon) {
  toolkit::Application application(platform.shell, platform.pump, factory);
  application.SetTitle(std::string(ApplicationTitle));
  application.SetIcon(icon);
  // The form holds the gesture table: it lives on the heap, not on the caller's stack.
  auto form = std::make_unique<TForm1>(platform, icon);
  application.CreateForm(*form);
  application.Run();
}

}  // namespace ostrel::shell
