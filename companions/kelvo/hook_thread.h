#pragma once
// The thread of the hook library's own on which the low-level mouse and keyboard hooks live. Its
// whole life is a message loop: Windows calls the hooks from it, and it carries out the install
// and removal requests of the exports. A hook callback reads the shared block, asks the policy,
// posts its reports and returns; it never waits for the program's thread, which sits in modal
// loops, message boxes and ShellExecuteA while the user goes on using the mouse. Once a second,
// and at a resume from sleep, the thread checks that the hooks it is meant to have still work
// (hook_health.h) and installs again one that Windows has dropped.
namespace ostrel::kelvo {

enum class HookRequest {
  InstallBoth,     // each hook that is not in place is installed; one in place stays as it is
  RemoveMouse,     // nothing when the mouse hook is not in place; while a swallowed press is
                   // held, the hook goes once it has swallowed that press's release
  RemoveKeyboard,  // nothing when the keyboard hook is not in place
};

// Carries the request out on the hook thread and returns when it is done, or at the deadline
// of request_wait.h when the thread does not answer (the request stays queued for it); the
// first install starts the thread. Calls from several threads are taken one at a time. The
// result: the hooks the request is about are in place (install) or gone (removal); false past
// the deadline.
bool RunHookRequest(HookRequest request);

}  // namespace ostrel::kelvo
