// Kelvo.dll: the hook library. Its three exports take no arguments and use the stdcall
// convention with undecorated names. The hooks themselves come with the trigger; until then
// installing and removing are accepted and do nothing.
#include <windows.h>

extern "C" {

BOOL WINAPI InstallHook() { return TRUE; }
BOOL WINAPI UnInstallHook() { return TRUE; }
BOOL WINAPI UnInstallHookKB() { return TRUE; }

}

BOOL WINAPI DllMain(HINSTANCE, DWORD, LPVOID) { return TRUE; }
