/*
 * Posts a run of hook reports to the main window at a chosen average pace, then writes one record
 * of how it went. Every report is parsed before the window is looked up, so a malformed one stops
 * the command with nothing posted. The performance counter decides how many reports are due, and
 * the loop posts them in bursts to catch up. Posting does not wait for the window to handle a
 * report, so the time in the record covers the posting alone.
 */
#include "probe_report_commands.h"

#include <windows.h>

#include <algorithm>
#include <cwchar>

#include "kelvo/hook_protocol.h"
#include "probe_window.h"

namespace ostrel::e2e {

const char kReportProbeUsage[] =
    "  post-reports <count> <ms> <code>[:<lParam>]...\n"
    "                             posts count hook reports (WM_HOOKEVENT) to the main window,\n"
    "                             the codes in turn, spread evenly over ms milliseconds; prints\n"
    "                             reports <posted> <elapsed-ms> <refused>\n";

namespace {

struct Report {
  WPARAM code = 0;
  LPARAM lParam = 0;
};

// Base 0 takes decimal, 0x hexadecimal and leading-zero octal, so 0x10:3 gives code 16 and lParam
// 3. Without a colon lParam stays 0. Characters left over after the last number throw.
Report ParseReport(const std::wstring& text) {
  wchar_t* end = nullptr;
  Report report;
  report.code = std::wcstoul(text.c_str(), &end, 0);
  if (*end == L':') report.lParam = static_cast<LPARAM>(std::wcstoul(end + 1, &end, 0));
  if (text.empty() || *end != L'\0') throw ProbeError("not a report: code or code:lParam");
  return report;
}

double MillisecondsSince(const LARGE_INTEGER& start) {
  LARGE_INTEGER now, frequency;
  QueryPerformanceCounter(&now);
  QueryPerformanceFrequency(&frequency);
  return static_cast<double>(now.QuadPart - start.QuadPart) * 1000.0 / static_cast<double>(frequency.QuadPart);
}

int PostReports(const std::vector<std::wstring>& arguments, std::string& out) {
  if (arguments.size() < 4) throw ProbeError("post-reports needs a count, a time and codes");
  const long count = std::wcstol(arguments[1].c_str(), nullptr, 10);
  const double milliseconds = std::wcstod(arguments[2].c_str(), nullptr);
  std::vector<Report> reports;
  for (std::size_t index = 3; index < arguments.size(); ++index) reports.push_back(ParseReport(arguments[index]));
  HWND main = FindMainWindow();
  if (!main) throw ProbeError("no main window");

  LARGE_INTEGER start;
  QueryPerformanceCounter(&start);
  long posted = 0, refused = 0;
  while (posted < count) {
    // All the reports that are due by now, then a millisecond's rest: the pace holds on average
    // whatever the granularity of Sleep.
    const double elapsed = MillisecondsSince(start);
    // The elapsed share of count plus one, so the first report goes out at once: for 100 reports
    // over 1000 ms, 250 ms in, 25 + 1 = 26 are due. The cap keeps a late round from passing count.
    const long due = milliseconds <= 0 ? count
                                       : std::min(count, static_cast<long>(elapsed * count / milliseconds) + 1);
    for (; posted < due; ++posted) {
      const Report& report = reports[static_cast<std::size_t>(posted) % reports.size()];
      // A refused report still counts as posted and is not tried again.
      if (!PostMessageW(main, kelvo::WmHookEvent, report.code, report.lParam)) ++refused;
    }
    if (posted < count) Sleep(1);
  }
  out += "reports\t" + std::to_string(posted) + "\t" + std::to_string(static_cast<long>(MillisecondsSince(start))) +
         "\t" + std::to_string(refused) + "\n";
  return 0;
}

}  // namespace

std::optional<int> RunReportProbeCommand(const std::vector<std::wstring>& arguments, std::string& out) {
  if (arguments[0] == L"post-reports") return PostReports(arguments, out);
  return std::nullopt;
}

}  // namespace ostrel::e2e
