#pragma once
// The system headers for the peers: the platform's (with its macro clean-up) and the common
// controls.
#include "platform/win32/windows_api.h"

#include <commctrl.h>
