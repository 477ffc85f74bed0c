#pragma once
// The Windows numbers that code without <windows.h> speaks: window messages, system commands,
// show commands, styles and flags of the calls in platform.h, virtual keys and keystroke flags.
// The program, the simulated desktop, the hook library's rules and the tests all name them from
// here; platform/win32/winapi_numbers_check.cpp compares every one with <windows.h>, so a wrong
// number does not build. Each name is the system's own, in the spelling of this code base
// (WM_LBUTTONDOWN is WmLButtonDown).
#include <cstdint>

namespace ostrel::winapi {

// Window messages.
inline constexpr std::uint32_t WmKeyDown = 0x0100;
inline constexpr std::uint32_t WmKeyUp = 0x0101;
inline constexpr std::uint32_t WmSysKeyDown = 0x0104;
inline constexpr std::uint32_t WmSysKeyUp = 0x0105;
inline constexpr std::uint32_t WmSysCommand = 0x0112;
inline constexpr std::uint32_t WmMouseMove = 0x0200;
inline constexpr std::uint32_t WmLButtonDown = 0x0201;
inline constexpr std::uint32_t WmLButtonUp = 0x0202;
inline constexpr std::uint32_t WmLButtonDblClk = 0x0203;
inline constexpr std::uint32_t WmRButtonDown = 0x0204;
inline constexpr std::uint32_t WmRButtonUp = 0x0205;
inline constexpr std::uint32_t WmContextMenu = 0x007B;
inline constexpr std::uint32_t WmMButtonDown = 0x0207;
inline constexpr std::uint32_t WmMButtonUp = 0x0208;
inline constexpr std::uint32_t WmMouseWheel = 0x020A;
inline constexpr std::uint32_t WmNcLButtonDown = 0x00A1;
inline constexpr std::uint32_t WmNcLButtonUp = 0x00A2;
inline constexpr std::uint32_t WmNcRButtonDown = 0x00A4;
inline constexpr std::uint32_t WmNcRButtonUp = 0x00A5;
inline constexpr std::uint32_t WmNcMButtonDown = 0x00A7;
inline constexpr std::uint32_t WmNcMButtonUp = 0x00A8;
inline constexpr std::uint32_t WmDropFiles = 0x0233;
// The first numbers of a window class's own messages and of a program's own messages.
inline constexpr std::uint32_t WmUser = 0x0400;
inline constexpr std::uint32_t WmApp = 0x8000;

// System commands (the wParam of WM_SYSCOMMAND, and the items of a system menu). The system keeps
// the low four bits of a command for itself, so a command is compared under SysCommandMask.
inline constexpr std::uint32_t ScMove = 0xF010;
inline constexpr std::uint32_t ScMinimize = 0xF020;
inline constexpr std::uint32_t ScMaximize = 0xF030;
inline constexpr std::uint32_t ScClose = 0xF060;
inline constexpr std::uint32_t ScRestore = 0xF120;
inline constexpr std::uint32_t SysCommandMask = 0xFFF0;

// DeleteMenu: whether the item is a command or a position.
inline constexpr std::uint32_t MfByCommand = 0x0000;
inline constexpr std::uint32_t MfByPosition = 0x0400;

// Show commands of ShowWindow and ShellExecute.
inline constexpr int SwHide = 0;
inline constexpr int SwShowNormal = 1;
inline constexpr int SwShow = 5;

// Extended window styles.
inline constexpr std::uint32_t WsExTopmost = 0x00000008;
inline constexpr std::uint32_t WsExToolWindow = 0x00000080;
inline constexpr std::uint32_t WsExLayered = 0x00080000;

// Message box styles.
inline constexpr std::uint32_t MbOk = 0x00000000;
inline constexpr std::uint32_t MbIconError = 0x00000010;

// Shell_NotifyIcon: the operation, and which fields of the data count.
inline constexpr std::uint32_t NimAdd = 0;
inline constexpr std::uint32_t NimModify = 1;
inline constexpr std::uint32_t NimDelete = 2;
inline constexpr std::uint32_t NifMessage = 0x1;
inline constexpr std::uint32_t NifIcon = 0x2;
inline constexpr std::uint32_t NifTip = 0x4;

// Options of the open-file dialog.
inline constexpr std::uint32_t OfnHideReadOnly = 0x00000004;
inline constexpr std::uint32_t OfnNoChangeDir = 0x00000008;
inline constexpr std::uint32_t OfnPathMustExist = 0x00000800;
inline constexpr std::uint32_t OfnExplorer = 0x00080000;
inline constexpr std::uint32_t OfnFileMustExist = 0x00001000;
inline constexpr std::uint32_t OfnEnableSizing = 0x00800000;

// mouse_event flags.
inline constexpr std::uint32_t MouseEventFLeftDown = 0x0002;
inline constexpr std::uint32_t MouseEventFLeftUp = 0x0004;
inline constexpr std::uint32_t MouseEventFRightDown = 0x0008;
inline constexpr std::uint32_t MouseEventFRightUp = 0x0010;
inline constexpr std::uint32_t MouseEventFMiddleDown = 0x0020;
inline constexpr std::uint32_t MouseEventFMiddleUp = 0x0040;

// Virtual keys: the Shift keys the hook library reports, the key that deletes a gesture, and the
// keys that a script's key sequences name or type.
inline constexpr std::uint32_t VkCancel = 0x03;
inline constexpr std::uint32_t VkBack = 0x08;
inline constexpr std::uint32_t VkTab = 0x09;
inline constexpr std::uint32_t VkReturn = 0x0D;
inline constexpr std::uint32_t VkShift = 0x10;
inline constexpr std::uint32_t VkControl = 0x11;
inline constexpr std::uint32_t VkMenu = 0x12;
inline constexpr std::uint32_t VkCapital = 0x14;
inline constexpr std::uint32_t VkEscape = 0x1B;
inline constexpr std::uint32_t VkSpace = 0x20;
inline constexpr std::uint32_t VkPrior = 0x21;
inline constexpr std::uint32_t VkNext = 0x22;
inline constexpr std::uint32_t VkEnd = 0x23;
inline constexpr std::uint32_t VkHome = 0x24;
inline constexpr std::uint32_t VkLeft = 0x25;
inline constexpr std::uint32_t VkUp = 0x26;
inline constexpr std::uint32_t VkRight = 0x27;
inline constexpr std::uint32_t VkDown = 0x28;
inline constexpr std::uint32_t VkSnapshot = 0x2C;
inline constexpr std::uint32_t VkInsert = 0x2D;
inline constexpr std::uint32_t VkDelete = 0x2E;
inline constexpr std::uint32_t VkHelp = 0x2F;
inline constexpr std::uint32_t VkLWin = 0x5B;
inline constexpr std::uint32_t VkMultiply = 0x6A;
inline constexpr std::uint32_t VkAdd = 0x6B;
inline constexpr std::uint32_t VkSubtract = 0x6D;
inline constexpr std::uint32_t VkDivide = 0x6F;
inline constexpr std::uint32_t VkF1 = 0x70;  // F2 to F24 follow in order
inline constexpr std::uint32_t VkF4 = 0x73;
inline constexpr std::uint32_t VkF12 = 0x7B;
inline constexpr std::uint32_t VkF24 = 0x87;
inline constexpr std::uint32_t VkNumLock = 0x90;
inline constexpr std::uint32_t VkScroll = 0x91;
inline constexpr std::uint32_t VkLShift = 0xA0;
inline constexpr std::uint32_t VkRShift = 0xA1;
inline constexpr std::uint32_t VkLControl = 0xA2;
inline constexpr std::uint32_t VkBrowserBack = 0xA6;
inline constexpr std::uint32_t VkBrowserForward = 0xA7;
inline constexpr std::uint32_t VkBrowserRefresh = 0xA8;
inline constexpr std::uint32_t VkVolumeMute = 0xAD;
inline constexpr std::uint32_t VkVolumeDown = 0xAE;
inline constexpr std::uint32_t VkVolumeUp = 0xAF;
inline constexpr std::uint32_t VkMediaNextTrack = 0xB0;
inline constexpr std::uint32_t VkMediaPrevTrack = 0xB1;
inline constexpr std::uint32_t VkMediaStop = 0xB2;
inline constexpr std::uint32_t VkMediaPlayPause = 0xB3;
inline constexpr std::uint32_t VkOem1 = 0xBA;  // ; and : on a US keyboard
inline constexpr std::uint32_t VkOemPlus = 0xBB;
inline constexpr std::uint32_t VkOemComma = 0xBC;
inline constexpr std::uint32_t VkOemMinus = 0xBD;
inline constexpr std::uint32_t VkOemPeriod = 0xBE;
inline constexpr std::uint32_t VkOem2 = 0xBF;  // / and ?
inline constexpr std::uint32_t VkOem3 = 0xC0;  // ` and ~
inline constexpr std::uint32_t VkOem4 = 0xDB;  // [ and {
inline constexpr std::uint32_t VkOem5 = 0xDC;  // \ and |
inline constexpr std::uint32_t VkOem6 = 0xDD;  // ] and }
inline constexpr std::uint32_t VkOem7 = 0xDE;  // ' and "

// The keystroke flags of a key message's lParam, in its high word (so KfUp << 16 is bit 31).
inline constexpr std::uint32_t KfExtended = 0x0100;
inline constexpr std::uint32_t KfAltDown = 0x2000;
inline constexpr std::uint32_t KfRepeat = 0x4000;
inline constexpr std::uint32_t KfUp = 0x8000;

}  // namespace ostrel::winapi
