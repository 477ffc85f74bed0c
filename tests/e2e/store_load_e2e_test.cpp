// Gesture.ini beside the program loads into the live window at start-up, and the start-up leaves
// every stored key with the value it had.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <sstream>
#include <string>

#include "e2e/harness/polling.h"
#include "e2e/harness/wine_test.h"

namespace ostrel::e2e {
namespace {

using ::testing::ElementsAre;

// "section/key" (lower case) -> value, as the file holds them.
std::map<std::string, std::string> KeysAndValues(const std::string& text) {
  std::map<std::string, std::string> values;
  std::istringstream lines(text);
  std::string line, section;
  while (std::getline(lines, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) continue;
    if (line.front() == '[') {
      section = line.substr(1, line.find(']') - 1);
      continue;
    }
    const auto equals = line.find('=');
    if (equals == std::string::npos) continue;
    std::string key = section + "/" + line.substr(0, equals);
    std::transform(key.begin(), key.end(), key.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    values[key] = line.substr(equals + 1);
  }
  return values;
}

class StoreLoadTest : public WineTest {};

TEST_F(StoreLoadTest, GesturesCommandsCatalogueAndSettingsReachTheWindow) {
  const std::string stored = ReadFixture("three_gestures.ini");
  ASSERT_TRUE(StartProgram(stored));

  // The rows appear while start-up loads the store.
  PollUntil([&] { return probe().Rows("List1").rows.size() == 3; }, std::chrono::seconds(10),
            std::chrono::milliseconds(100));
  EXPECT_THAT(probe().Rows("List1").rows, ElementsAre("0", "1", "2"));
  EXPECT_THAT(probe().Rows("List2").rows, ElementsAre("C:\\windows\\notepad.exe", "*Greeting", ""));
  EXPECT_THAT(probe().Rows("MSL").rows,
              ElementsAre("Greeting,,say hello", "Mail check,,open mail", "Plain line"));

  const WindowSnapshot snapshot = probe().List();
  ASSERT_TRUE(snapshot.Find("SE"));
  EXPECT_EQ(snapshot.Find("SE")->text, "10");
  ASSERT_TRUE(snapshot.Find("CB2"));
  EXPECT_EQ(snapshot.Find("CB2")->check, 1);

  const auto after = programFolder().ReadGestureIni();
  ASSERT_TRUE(after.has_value());
  EXPECT_EQ(KeysAndValues(*after), KeysAndValues(stored));
  Screenshot("loaded");
}

}  // namespace
}  // namespace ostrel::e2e
