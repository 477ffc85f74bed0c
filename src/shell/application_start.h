#pragma once
// The toolkit's application start once the single-instance test has passed: the application with
// its title and icon, the main window (whose creation runs the start-up sequence), then the
// message loop, which shows the window (and its first activation hides it again).
#include "platform/platform.h"
#include "toolkit/peer.h"

namespace ostrel::shell {

// factory: the native peers; nullptr keeps everything plain memory, and Run then returns after
// the first show.
void RunApplication(platform::Platform& platform, toolkit::PeerFactory* factory,
                    platform::IconHandle icon);

}  // namespace ostrel::shell
