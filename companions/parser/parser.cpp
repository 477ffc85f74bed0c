// parser.dll: receives every script command, "*" and label included, and answers whether it
// could parse it. The script language is not built yet, so every script is reported as not
// parsed and the program shows its parse error.
#include <windows.h>

extern "C" BOOL WINAPI ParseScript(const char* command) {
  (void)command;
  return FALSE;
}

BOOL WINAPI DllMain(HINSTANCE, DWORD, LPVOID) { return TRUE; }
