// Every number of platform/winapi_numbers.h against <windows.h>: code without the system headers
// names its Windows numbers from there, and a wrong one stops the Windows build here.
#include "platform/win32/windows_api.h"
#include "platform/winapi_numbers.h"

namespace winapi = ostrel::winapi;

// These comparisons run at compile time and leave nothing in the program. The constants are
// unsigned and many system macros are signed, but the values are not negative, so the conversion
// changes none of them.
static_assert(winapi::WmKeyDown == WM_KEYDOWN);
static_assert(winapi::WmKeyUp == WM_KEYUP);
static_assert(winapi::WmSysKeyDown == WM_SYSKEYDOWN);
static_assert(winapi::WmSysKeyUp == WM_SYSKEYUP);
static_assert(winapi::WmSysCommand == WM_SYSCOMMAND);
static_assert(winapi::WmMouseMove == WM_MOUSEMOVE);
static_assert(winapi::WmLButtonDown == WM_LBUTTONDOWN);
static_assert(winapi::WmLButtonUp == WM_LBUTTONUP);
static_assert(winapi::WmLButtonDblClk == WM_LBUTTONDBLCLK);
static_assert(winapi::WmRButtonDown == WM_RBUTTONDOWN);
static_assert(winapi::WmRButtonUp == WM_RBUTTONUP);
static_assert(winapi::WmContextMenu == WM_CONTEXTMENU);
static_assert(winapi::WmMButtonDown == WM_MBUTTONDOWN);
static_assert(winapi::WmMButtonUp == WM_MBUTTONUP);
static_assert(winapi::WmMouseWheel == WM_MOUSEWHEEL);
// The title bar and borders have button messages of their own: a left press there is 0x00A1, not
// 0x0201, so code that follows a button everywhere has to know both sets.
static_assert(winapi::WmNcLButtonDown == WM_NCLBUTTONDOWN);
static_assert(winapi::WmNcLButtonUp == WM_NCLBUTTONUP);
static_assert(winapi::WmNcRButtonDown == WM_NCRBUTTONDOWN);
static_assert(winapi::WmNcRButtonUp == WM_NCRBUTTONUP);
static_assert(winapi::WmNcMButtonDown == WM_NCMBUTTONDOWN);
static_assert(winapi::WmNcMButtonUp == WM_NCMBUTTONUP);
static_assert(winapi::WmDropFiles == WM_DROPFILES);
// These two are bases to which an offset is added, so a wrong base would shift every message built
// on it: WmApp + 1 is 0x8001.
static_assert(winapi::WmUser == WM_USER);
static_assert(winapi::WmApp == WM_APP);

// The commands are compared whole here, without the mask; their low four bits are zero, as in
// 0xF060.
static_assert(winapi::ScMove == SC_MOVE);
static_assert(winapi::ScMinimize == SC_MINIMIZE);
static_assert(winapi::ScMaximize == SC_MAXIMIZE);
static_assert(winapi::ScClose == SC_CLOSE);
static_assert(winapi::ScRestore == SC_RESTORE);

// MfByCommand is zero and cannot be tested with a bitwise and; an item counts as a command when
// the 0x0400 of MfByPosition is absent.
static_assert(winapi::MfByCommand == MF_BYCOMMAND);
static_assert(winapi::MfByPosition == MF_BYPOSITION);

// Show commands are plain values, not bits to combine.
static_assert(winapi::SwHide == SW_HIDE);
static_assert(winapi::SwShowNormal == SW_SHOWNORMAL);
static_assert(winapi::SwShow == SW_SHOW);

// Each style is a single bit, so they can be set and cleared independently: all three together
// give 0x00080088.
static_assert(winapi::WsExTopmost == WS_EX_TOPMOST);
static_assert(winapi::WsExToolWindow == WS_EX_TOOLWINDOW);
static_assert(winapi::WsExLayered == WS_EX_LAYERED);

// MbOk is zero and adds nothing to a combination: MbOk | MbIconError is 0x10.
static_assert(winapi::MbOk == MB_OK);
static_assert(winapi::MbIconError == MB_ICONERROR);

// The three operations are alternatives, 0, 1 and 2, of which a call takes one.
static_assert(winapi::NimAdd == NIM_ADD);
static_assert(winapi::NimModify == NIM_MODIFY);
static_assert(winapi::NimDelete == NIM_DELETE);
// The field flags are bits, unlike the operations above: message, icon and tip together make 0x7.
static_assert(winapi::NifMessage == NIF_MESSAGE);
static_assert(winapi::NifIcon == NIF_ICON);
static_assert(winapi::NifTip == NIF_TIP);

// The dialog options are separate bits as well; all six combined give 0x0088180C.
static_assert(winapi::OfnHideReadOnly == OFN_HIDEREADONLY);
static_assert(winapi::OfnNoChangeDir == OFN_NOCHANGEDIR);
static_assert(winapi::OfnPathMustExist == OFN_PATHMUSTEXIST);
static_assert(winapi::OfnExplorer == OFN_EXPLORER);
static_assert(winapi::OfnFileMustExist == OFN_FILEMUSTEXIST);
static_assert(winapi::OfnEnableSizing == OFN_ENABLESIZING);

// Press and release are separate flags, and each release is its press shifted left by one bit:
// 0x0002 and 0x0004 for the left button. A click needs both.
static_assert(winapi::MouseEventFLeftDown == MOUSEEVENTF_LEFTDOWN);
static_assert(winapi::MouseEventFLeftUp == MOUSEEVENTF_LEFTUP);
static_assert(winapi::MouseEventFRightDown == MOUSEEVENTF_RIGHTDOWN);
static_assert(winapi::MouseEventFRightUp == MOUSEEVENTF_RIGHTUP);
static_assert(winapi::MouseEventFMiddleDown == MOUSEEVENTF_MIDDLEDOWN);
static_assert(winapi::MouseEventFMiddleUp == MOUSEEVENTF_MIDDLEUP);

// Virtual keys name keys, not characters. Letters and digits have no VK_ names in <windows.h>, so
// there is nothing to compare for them.
static_assert(winapi::VkBack == VK_BACK);
static_assert(winapi::VkCancel == VK_CANCEL);
static_assert(winapi::VkCapital == VK_CAPITAL);
static_assert(winapi::VkSnapshot == VK_SNAPSHOT);
static_assert(winapi::VkHelp == VK_HELP);
static_assert(winapi::VkMultiply == VK_MULTIPLY);
static_assert(winapi::VkAdd == VK_ADD);
static_assert(winapi::VkSubtract == VK_SUBTRACT);
static_assert(winapi::VkDivide == VK_DIVIDE);
static_assert(winapi::VkNumLock == VK_NUMLOCK);
static_assert(winapi::VkScroll == VK_SCROLL);
static_assert(winapi::VkTab == VK_TAB);
// Both Enter keys share this number; only the extended flag of the keystroke tells them apart.
static_assert(winapi::VkReturn == VK_RETURN);
// Shift, Control and Menu (Alt) here mean either side; the numbers for one side come further down.
static_assert(winapi::VkShift == VK_SHIFT);
static_assert(winapi::VkControl == VK_CONTROL);
static_assert(winapi::VkMenu == VK_MENU);
static_assert(winapi::VkEscape == VK_ESCAPE);
static_assert(winapi::VkSpace == VK_SPACE);
// Prior and Next are Page Up and Page Down.
static_assert(winapi::VkPrior == VK_PRIOR);
static_assert(winapi::VkNext == VK_NEXT);
static_assert(winapi::VkEnd == VK_END);
static_assert(winapi::VkHome == VK_HOME);
static_assert(winapi::VkLeft == VK_LEFT);
static_assert(winapi::VkUp == VK_UP);
static_assert(winapi::VkRight == VK_RIGHT);
static_assert(winapi::VkDown == VK_DOWN);
static_assert(winapi::VkInsert == VK_INSERT);
static_assert(winapi::VkDelete == VK_DELETE);
static_assert(winapi::VkLWin == VK_LWIN);
// Function keys are counted from F1, so Fn is VkF1 + n - 1: F4 is 0x70 + 3 = 0x73, F12 is 0x7B and
// F24 is 0x87. The later three checks confirm that this counting holds up to the last key.
static_assert(winapi::VkF1 == VK_F1);
static_assert(winapi::VkF4 == VK_F4);
static_assert(winapi::VkF12 == VK_F12);
static_assert(winapi::VkF24 == VK_F24);
// Low-level keyboard hooks report these sided numbers, while key messages carry the neutral ones,
// so a comparison with VkShift alone misses a hook's 0xA0 or 0xA1.
static_assert(winapi::VkLShift == VK_LSHIFT);
static_assert(winapi::VkRShift == VK_RSHIFT);
static_assert(winapi::VkLControl == VK_LCONTROL);
static_assert(winapi::VkBrowserBack == VK_BROWSER_BACK);
static_assert(winapi::VkBrowserForward == VK_BROWSER_FORWARD);
static_assert(winapi::VkBrowserRefresh == VK_BROWSER_REFRESH);
static_assert(winapi::VkVolumeMute == VK_VOLUME_MUTE);
static_assert(winapi::VkVolumeDown == VK_VOLUME_DOWN);
static_assert(winapi::VkVolumeUp == VK_VOLUME_UP);
static_assert(winapi::VkMediaNextTrack == VK_MEDIA_NEXT_TRACK);
static_assert(winapi::VkMediaPrevTrack == VK_MEDIA_PREV_TRACK);
static_assert(winapi::VkMediaStop == VK_MEDIA_STOP);
static_assert(winapi::VkMediaPlayPause == VK_MEDIA_PLAY_PAUSE);
// The characters on the numbered OEM keys depend on the keyboard layout, whereas plus, comma,
// minus and period keep their meaning on every layout.
static_assert(winapi::VkOem1 == VK_OEM_1);
static_assert(winapi::VkOemPlus == VK_OEM_PLUS);
static_assert(winapi::VkOemComma == VK_OEM_COMMA);
static_assert(winapi::VkOemMinus == VK_OEM_MINUS);
static_assert(winapi::VkOemPeriod == VK_OEM_PERIOD);
static_assert(winapi::VkOem2 == VK_OEM_2);
static_assert(winapi::VkOem3 == VK_OEM_3);
static_assert(winapi::VkOem4 == VK_OEM_4);
static_assert(winapi::VkOem5 == VK_OEM_5);
static_assert(winapi::VkOem6 == VK_OEM_6);
static_assert(winapi::VkOem7 == VK_OEM_7);

// These fit the high word of lParam, so they must be shifted before testing the whole value:
// KfExtended << 16 is bit 24, and KfRepeat << 16 is bit 30.
static_assert(winapi::KfExtended == KF_EXTENDED);
static_assert(winapi::KfAltDown == KF_ALTDOWN);
static_assert(winapi::KfRepeat == KF_REPEAT);
static_assert(winapi::KfUp == KF_UP);

// The mask has no name of its own: it keeps every system command whole and drops the bits that the
// system adds to a minimise from the title bar (SC_MINIMIZE + 2).
static_assert((SC_MOVE & winapi::SysCommandMask) == SC_MOVE && (SC_MINIMIZE & winapi::SysCommandMask) == SC_MINIMIZE &&
              (SC_MAXIMIZE & winapi::SysCommandMask) == SC_MAXIMIZE && (SC_CLOSE & winapi::SysCommandMask) == SC_CLOSE &&
              (SC_RESTORE & winapi::SysCommandMask) == SC_RESTORE && ((SC_MINIMIZE + 2) & winapi::SysCommandMask) == SC_MINIMIZE &&
              (winapi::SysCommandMask & 0xF) == 0);
