#pragma once
// <windows.h> and the shell and dialog headers, for the files that make the real calls.
// <windows.h> defines MessageBox, ShellExecute, SetCurrentDirectory and RegisterWindowMessage as
// macros for their A and W forms, which would rename the platform interfaces' methods of those
// names in any file that sees both; they are undefined here, and the real calls name the A or W
// form themselves.
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <commdlg.h>
#include <shellapi.h>

#undef MessageBox
#undef ShellExecute
#undef SetCurrentDirectory
#undef RegisterWindowMessage
