#pragma once
// <windows.h> and the common controls, for the peers. <windows.h> defines MessageBox,
// ShellExecute and SetCurrentDirectory as macros for their A and W forms, which would rename the
// platform interfaces' methods of those names in a file that sees both; they are undefined here,
// and the peers name the A or W form of every call themselves.
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
// clang-format off
#include <windows.h>
#include <commctrl.h>
// clang-format on

#undef MessageBox
#undef ShellExecute
#undef SetCurrentDirectory
