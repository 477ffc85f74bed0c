/*
 * Turns each method call into one run of uiprobe.exe under Wine, with the command name and its
 * arguments on the command line and the answer as tab-separated records on standard output. Most
 * methods go through Run, which throws on failure; the few for which failure is an ordinary answer
 * call the session directly. Free text is escaped by ProbeArgument on the way in, and the record
 * parsers undo the escapes on the way out. No window state is kept between calls, so each query
 * shows the program as it is at that moment.
 */
#include "e2e/harness/probe.h"

#include <cstdio>
#include <stdexcept>

#include "e2e/harness/polling.h"

namespace ostrel::e2e {

namespace {

constexpr auto kProbeTimeout = std::chrono::milliseconds(15000);

// UTF-8 to UTF-16 code units; a malformed byte passes as the code point of its value.
std::u16string Utf16(std::string_view text) {
  std::u16string units;
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // The number of continuation bytes the lead byte announces; ASCII and stray continuation bytes
    // announce none.
    std::size_t extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    // One missing or wrong continuation byte sets extra to 0, which also ends the loop: the lead
    // then stands alone and the bytes after it are read afresh.
    for (std::size_t k = 1; k <= extra; ++k)
      if (i + k >= text.size() || (static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80)
        extra = 0;
    // The mask keeps the lead's payload bits: 0x1F, 0x0F or 0x07 for 1, 2 or 3 further bytes. For
    // C3 A9 the lead gives 3, and the next line makes (3 << 6) | 0x29 = 0xE9.
    char32_t code = extra == 0 ? lead : lead & (0x3F >> extra);
    for (std::size_t k = 1; k <= extra; ++k)
      code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    i += extra + 1;
    // Beyond the 16-bit range a surrogate pair is needed: U+1F600 leaves 0xF600, which gives D83D
    // and DE00.
    if (code >= 0x10000) {
      code -= 0x10000;
      units += static_cast<char16_t>(0xD800 + (code >> 10));
      units += static_cast<char16_t>(0xDC00 + (code & 0x3FF));
    } else {
      units += static_cast<char16_t>(code);
    }
  }
  return units;
}

}  // namespace

std::string ProbeArgument(std::string_view utf8Text) {
  std::string argument;
  for (const char16_t unit : Utf16(utf8Text)) {
    switch (unit) {
      // Backslashes are doubled so that a path such as C:\new is not read back as containing a
      // line break.
      case u'\\': argument += "\\\\"; break;
      case u'\t': argument += "\\t"; break;
      case u'\n': argument += "\\n"; break;
      case u'\r': argument += "\\r"; break;
      default:
        if (unit < 0x80) {
          argument += static_cast<char>(unit);
        } else {
          // Six characters and the terminating zero fit, since a 16-bit unit never needs more than
          // four hex digits.
          char escaped[8];
          std::snprintf(escaped, sizeof escaped, "\\u%04X", static_cast<unsigned>(unit));
          argument += escaped;
        }
    }
  }
  return argument;
}

Probe::Probe(WineSession& session, std::filesystem::path uiprobeExe)
    : session_(session), uiprobeExe_(std::move(uiprobeExe)) {}

// The arguments are taken by value because the executable's path is put in front; the error
// message leaves it out again and adds the probe's own error text if there is any.
std::string Probe::Run(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), uiprobeExe_.string());
  const CommandResult result = session_.RunWine(arguments, kProbeTimeout);
  if (result.timedOut || result.exitCode != 0)
    throw std::runtime_error("uiprobe " + Describe({arguments.begin() + 1, arguments.end()}) +
                             (result.timedOut ? ": timed out"
                                              : ": exit code " + std::to_string(result.exitCode)) +
                             (result.err.empty() ? "" : ": " + result.err));
  return result.out;
}

bool Probe::WaitWindow(std::chrono::milliseconds timeout) {
  // The process gets more time than the wait it performs, so the probe can reach its own timeout
  // and report it before it is cut off. Run is not used, because no window is a result here and
  // not an error.
  const CommandResult result = session_.RunWine(
      {uiprobeExe_.string(), "wait-window", std::to_string(timeout.count())},
      timeout + kProbeTimeout);
  return !result.timedOut && result.exitCode == 0;
}

WindowSnapshot Probe::List() { return ParseSnapshot(Run({"list"})); }

RowsRecord Probe::Rows(std::string_view control) {
  return ParseRows(Run({"rows", std::string(control)}));
}

std::vector<TopLevelRecord> Probe::Windows() { return ParseTopLevels(Run({"windows"})); }

void Probe::Click(std::string_view control) { Run({"click", std::string(control)}); }

void Probe::SetText(std::string_view control, std::string_view utf8Text) {
  Run({"settext", std::string(control), ProbeArgument(utf8Text)});
}

void Probe::Select(std::string_view control, int row) {
  Run({"select", std::string(control), std::to_string(row)});
}

void Probe::Key(std::string_view virtualKey, std::optional<std::string_view> control) {
  std::vector<std::string> arguments{"key", std::string(virtualKey)};
  if (control) arguments.emplace_back(*control);
  Run(std::move(arguments));
}

void Probe::Type(std::string_view utf8Text, std::optional<std::string_view> control) {
  std::vector<std::string> arguments{"type", ProbeArgument(utf8Text)};
  if (control) arguments.emplace_back(*control);
  Run(std::move(arguments));
}

void Probe::Drop(std::string_view control, int x, int y, const std::vector<std::string>& files) {
  std::vector<std::string> arguments{"drop", std::string(control), std::to_string(x), std::to_string(y)};
  // Paths are escaped one by one, so each stays a single argument with its backslashes intact.
  for (const std::string& file : files) arguments.push_back(ProbeArgument(file));
  Run(std::move(arguments));
}

void Probe::Close() { Run({"close"}); }

bool Probe::Press(std::string_view windowCaption, std::string_view buttonText) {
  const CommandResult result = session_.RunWine(
      {uiprobeExe_.string(), "press", ProbeArgument(windowCaption), ProbeArgument(buttonText)},
      kProbeTimeout);
  // A timeout and a nonzero exit code both read as false, so a caller cannot tell a missing button
  // from a probe that hung.
  return !result.timedOut && result.exitCode == 0;
}

std::vector<std::string> Probe::Texts(std::string_view windowCaption) {
  std::vector<std::string> texts;
  // SplitRecords never gives an empty record, so record[0] is there; a text record without a field
  // is passed over.
  for (const auto& record : SplitRecords(Run({"texts", ProbeArgument(windowCaption)})))
    if (record[0] == "text" && record.size() > 1) texts.push_back(record[1]);
  return texts;
}

std::optional<int> Probe::RunCommandLine(std::string_view commandLine) {
  const CommandResult result = session_.RunWine(
      {uiprobeExe_.string(), "run-line", ProbeArgument(commandLine)}, kProbeTimeout);
  // Two exit codes are in play: the probe's own says whether the run worked, and the "exit" record
  // carries that of the command line.
  if (result.timedOut || result.exitCode != 0) return std::nullopt;
  for (const auto& record : SplitRecords(result.out))
    if (record[0] == "exit" && record.size() > 1) return std::stoi(record[1]);
  return std::nullopt;
}

std::string Probe::Focus() {
  for (const auto& record : SplitRecords(Run({"focus"})))
    if (record[0] == "focus") return record.size() > 1 ? record[1] : std::string();
  throw std::runtime_error("the probe printed no focus record");
}

void Probe::InputText(std::string_view control, std::string_view utf8Text) {
  Run({"input-text", std::string(control), ProbeArgument(utf8Text)});
}

void Probe::SetClipboard(std::string_view utf8Text) {
  Run({"clipboard", ProbeArgument(utf8Text)});
}

void Probe::DropMouseHook() { Run({"drop-mouse-hook"}); }
void Probe::SendResumeNotice() { Run({"resume-notice"}); }
int Probe::HookReinstalls() {
  for (const auto& record : SplitRecords(Run({"hook-reinstalls"})))
    if (record.size() == 2 && record[0] == "reinstalls") return std::stoi(record[1]);
  throw std::runtime_error("the probe printed no reinstalls record");
}
void Probe::StallHookThread(std::chrono::milliseconds duration) {
  Run({"stall-hook-thread", std::to_string(duration.count())});
}

namespace {

// The fields after the kind of the one record a command prints.
Record OnlyRecord(const std::string& output, std::string_view kind) {
  const std::vector<Record> records = SplitRecords(output);
  if (records.size() != 1 || records[0].empty() || records[0][0] != kind)
    throw std::runtime_error("uiprobe: expected one " + std::string(kind) + " record, got: " + output);
  return Record(records[0].begin() + 1, records[0].end());
}

}  // namespace

bool Probe::TrayIconExists() { return OnlyRecord(Run({"tray"}), "tray").at(0) == "1"; }

void Probe::DeleteTrayIcon() { Run({"tray-delete"}); }

bool Probe::KeyDown(unsigned virtualKey) {
  // The answer is the second field after the kind, hence index 1.
  return OnlyRecord(Run({"key-state", std::to_string(virtualKey)}), "keystate").at(1) == "1";
}

void Probe::Broadcast(std::string_view messageName) { Run({"broadcast", std::string(messageName)}); }

std::string Probe::ControlAt(int x, int y) {
  const Record fields = OnlyRecord(Run({"at", std::to_string(x), std::to_string(y)}), "at");
  return fields.empty() ? std::string() : fields[0];
}

void Probe::SysCommand(unsigned command) { Run({"syscommand", std::to_string(command)}); }

std::string Probe::EndSession(bool ending) {
  return OnlyRecord(Run({"end-session", ending ? "1" : "0"}), "end-session").at(0);
}

int Probe::Alpha() { return std::stoi(OnlyRecord(Run({"alpha"}), "alpha").at(0)); }

int Probe::TextWidth(int fontHeight, std::string_view utf8Text) {
  return std::stoi(OnlyRecord(Run({"text-width", std::to_string(fontHeight), ProbeArgument(utf8Text)}), "text-width").at(0));
}

int Probe::MainWindowCount() { return std::stoi(OnlyRecord(Run({"forms"}), "forms").at(0)); }

Probe::ProcessMemory Probe::Memory() {
  const Record fields = OnlyRecord(Run({"memory"}), "memory");
  // The order of the fields fixes their meaning: private bytes first, then the working set.
  return {std::stoll(fields.at(0)), std::stoll(fields.at(1))};
}

int Probe::RowCount(std::string_view control) {
  return std::stoi(OnlyRecord(Run({"count", std::string(control)}), "count").at(0));
}

std::optional<std::string> Probe::RunValue(std::string_view name) {
  const std::string output = Run({"runvalue", ProbeArgument(name)});
  const std::vector<Record> records = SplitRecords(output);
  // Tested before OnlyRecord, which would throw on this kind. A value that exists but holds
  // nothing comes back as an empty string, not as nullopt.
  if (records.size() == 1 && records[0].size() == 1 && records[0][0] == "none") return std::nullopt;
  const Record fields = OnlyRecord(output, "runvalue");
  return fields.empty() ? std::string() : fields[0];
}

std::string CaptionOf(Probe& probe, std::string_view control) {
  // Takes a new snapshot on each call, so the caption is current but costs a probe run.
  const auto found = probe.List().Find(control);
  return found ? found->text : "(no " + std::string(control) + ")";
}

bool TriggerShowsOn(Probe& probe, std::chrono::milliseconds timeout) {
  return PollUntil(
      [&] {
        // An exception from List is not caught and ends the wait at once, so the main window must
        // already exist. A control without a check state compares unequal to 1 and counts as not
        // on.
        const auto useMouse = probe.List().Find("UseMouse");
        return useMouse && useMouse->check == 1;
      },
      timeout, std::chrono::milliseconds(100));
}

}  // namespace ostrel::e2e
