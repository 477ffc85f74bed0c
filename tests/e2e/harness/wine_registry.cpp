/*
 * Answers registry questions by running reg query in the session and judging its exit code and
 * printed text.
 */
#include "e2e/harness/wine_registry.h"

#include <sstream>

#include "e2e/harness/polling.h"

namespace ostrel::e2e {

namespace {

constexpr auto kRegTimeout = 15s;

}  // namespace

std::optional<std::string> ReadRegistryString(WineSession& session, const std::string& key,
                                              const std::string& name) {
  const CommandResult result = session.RunWine({"reg", "query", key, "/v", name}, kRegTimeout);
  if (result.timedOut || result.exitCode != 0) return std::nullopt;
  // "    <name>    REG_SZ    <data>", with CR LF line ends.
  const std::string prefix = "    " + name + "    REG_SZ    ";
  std::istringstream lines(result.out);
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // For the name Version, "    Version    REG_SZ    winxp" gives "winxp". A value of another
    // type matches neither test and ends as nullopt.
    if (line.rfind(prefix, 0) == 0) return line.substr(prefix.size());
    // Empty data may come without the trailing blanks that prefix expects.
    if (line == "    " + name + "    REG_SZ") return std::string();
  }
  return std::nullopt;
}

// A query that times out also counts as a missing key.
bool RegistryKeyExists(WineSession& session, const std::string& key) {
  const CommandResult result = session.RunWine({"reg", "query", key}, kRegTimeout);
  return !result.timedOut && result.exitCode == 0;
}

}  // namespace ostrel::e2e
