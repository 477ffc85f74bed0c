// Kelvo.dll: the hook library. Its three exports take no arguments and use the stdcall
// convention with undecorated names (kelvo.def). Each may be called again in the state it
// brings about: a repeated install leaves one set of hooks, a repeated removal does nothing.
#include <windows.h>

#include "kelvo/hook_thread.h"

using ostrel::kelvo::HookRequest;
using ostrel::kelvo::RunHookRequest;

extern "C" {

// The mouse and keyboard hooks, each installed unless it is in place already.
BOOL WINAPI InstallHook() { return RunHookRequest(HookRequest::InstallBoth) ? TRUE : FALSE; }
// The mouse hook only: Shift goes on being reported, which ends a suspension by Shift.
BOOL WINAPI UnInstallHook() { return RunHookRequest(HookRequest::RemoveMouse) ? TRUE : FALSE; }
BOOL WINAPI UnInstallHookKB() { return RunHookRequest(HookRequest::RemoveKeyboard) ? TRUE : FALSE; }

}

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_ATTACH) ::DisableThreadLibraryCalls(instance);
  return TRUE;
}
