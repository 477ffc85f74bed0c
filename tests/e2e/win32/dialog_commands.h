#pragma once
// Probe commands on the windows of other programs than Ostrel, found by their caption: the pages
// of its installer and uninstaller; and the running of a command line that they leave for
// Windows to run.
#include <string>
#include <vector>

namespace ostrel::e2e {

// press <caption> <text>: posts BM_CLICK to the visible button (push button or check box) whose
// text, without its '&' marks, is text, in a top-level window captioned caption (trailing blanks
// aside). Returns 0 when it pressed one, 1 while there is no such window or button.
int PressButton(const std::vector<std::wstring>& arguments);
// texts <caption>: one record "text\t<text>" for each visible static text of the windows captioned
// caption (a message box's message, a page's labels). Returns 0, also when there is none.
int DialogTexts(const std::vector<std::wstring>& arguments, std::string& out);

// run-line <command line>: starts the command line as Windows starts a logon's commands
// (CreateProcess, no command interpreter around it), waits for its end and prints
// "exit\t<code>". Returns 0 once it ended, 1 when it could not be started.
int RunCommandLine(const std::vector<std::wstring>& arguments, std::string& out);

}  // namespace ostrel::e2e
