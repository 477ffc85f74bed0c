/*
 * Writes text lines to a file emptied at construction.
 */
#include "event_log.h"

namespace ostrel::toolkit::win32::demo {

// A failed open throws nothing; later writes are dropped.
EventLog::EventLog(const std::string& path) : file_(path, std::ios::out | std::ios::trunc) {}

void EventLog::Write(const std::string& line) {
  file_ << line << '\n';
  file_.flush();
}

}  // namespace ostrel::toolkit::win32::demo
