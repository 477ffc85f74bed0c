#pragma once
// A parsed script: the actions that one script command stands for, in the order they run, or
// the first fault in its text. Plain values: the parser makes them without touching the system,
// and the Win32 runner only carries them out.
#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace ostrel::parser {

// One key going down or up, as the system's input queue takes it: a virtual key, or one UTF-16
// unit of a typed character (which needs no key of the keyboard layout).
struct KeyEvent {
  enum class Kind : std::uint8_t { VirtualKey, Unicode };
  Kind kind = Kind::VirtualKey;
  std::uint16_t code = 0;  // the virtual key, or the UTF-16 unit
  bool extended = false;   // a key of the keyboard's extended set (arrows, media keys, Win)
  bool release = false;
  friend bool operator==(const KeyEvent&, const KeyEvent&) = default;
};

// keys SEQUENCE: every event of the sequence, the releases of its modifiers included.
struct SendKeys {
  std::vector<KeyEvent> events;
  friend bool operator==(const SendKeys&, const SendKeys&) = default;
};

// run TARGET [ARGS]: opened by the shell, in the target's own folder.
struct Run {
  std::string target;
  std::string parameters;  // empty when the script gives none
  std::string directory;   // the target cut back to its last backslash, kept; empty when none
  friend bool operator==(const Run&, const Run&) = default;
};

enum class WindowCommand : std::uint8_t { Close, Minimize, Maximize, Restore, Topmost, NoTopmost };

// window ACTION: on the window in front when the action runs.
struct WindowAction {
  WindowCommand command = WindowCommand::Close;
  friend bool operator==(const WindowAction&, const WindowAction&) = default;
};

// wait MS.
struct Wait {
  std::uint32_t milliseconds = 0;
  friend bool operator==(const Wait&, const Wait&) = default;
};

// message TEXT: a message box with the script's label as its caption.
struct Message {
  std::string text;
  std::string caption;
  friend bool operator==(const Message&, const Message&) = default;
};

using Action = std::variant<SendKeys, Run, WindowAction, Wait, Message>;

struct Script {
  std::vector<Action> actions;
  friend bool operator==(const Script&, const Script&) = default;
};

// Where the text first goes wrong, as a byte offset into the whole command, and why.
struct ParseError {
  std::size_t position = 0;
  std::string message;
  friend bool operator==(const ParseError&, const ParseError&) = default;
};

// The numbers of the language.
inline constexpr std::uint32_t MaxWaitMilliseconds = 10000;
inline constexpr int MaxKeyRepeat = 100;
// A script ends after this much run time at most (a message box's wait for the user not counted).
inline constexpr std::uint32_t MaxScriptMilliseconds = 30000;

}  // namespace ostrel::parser
