#include "shell/single_instance.h"

namespace ostrel::shell {

void EndUnlessAlone(platform::Kernel& kernel) {
  if (!kernel.AcquireInstanceEvent(InstanceEventName, InstanceWaitMilliseconds)) kernel.ExitProcess(0);
}

}  // namespace ostrel::shell
