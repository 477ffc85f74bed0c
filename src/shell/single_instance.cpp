/*
 * The broadcast comes before ExitProcess because nothing after that call runs; a normal return
 * means this process holds the event.
 */
#include "shell/single_instance.h"

namespace ostrel::shell {

void EndUnlessAlone(platform::Kernel& kernel, platform::WindowSystem& windows) {
  if (kernel.AcquireInstanceEvent(InstanceEventName, InstanceWaitMilliseconds)) return;
  windows.BroadcastMessage(windows.RegisterWindowMessage(ShowRunningInstanceMessage));
  kernel.ExitProcess(0);
}

}  // namespace ostrel::shell
