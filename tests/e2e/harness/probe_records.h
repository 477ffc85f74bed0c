#pragma once
// The records that uiprobe.exe prints, parsed: one record per line, fields split at tabs and
// unescaped (\\, \t, \n, \r).
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace ostrel::e2e {

struct Bounds {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  friend bool operator==(const Bounds&, const Bounds&) = default;
};
std::ostream& operator<<(std::ostream& out, const Bounds& bounds);
// The smallest bounds that hold both.
Bounds Union(const Bounds& first, const Bounds& second);

struct MainWindowRecord {
  std::string caption;
  bool visible = false;
  bool enabled = false;
  Bounds outer;  // screen coordinates
  int clientWidth = 0;
  int clientHeight = 0;
};

// The window's client area on the screen. The side borders are equal and the bottom border as
// wide as a side one; the rest of the height above the client area is the caption.
Bounds ClientArea(const MainWindowRecord& window);

struct ControlRecord {
  std::string name;
  int id = 0;
  std::string className;
  std::string text;
  bool enabled = false;
  bool visible = false;  // the control's own flag, whatever its parents show
  Bounds bounds;         // in its parent's client coordinates
  std::optional<int> check;  // check boxes and radio buttons only
  std::string parent;        // the named control it sits in; empty for the main window
};

struct WindowSnapshot {
  MainWindowRecord window;
  std::vector<ControlRecord> controls;
  std::map<std::string, Bounds> upDowns;  // by the name of the control they belong to

  std::optional<ControlRecord> Find(std::string_view name) const;
};

struct RowsRecord {
  std::vector<std::string> rows;
  int selection = -1;
};

struct ChildRecord {
  int id = 0;
  std::string className;
  std::string text;
  bool visible = false;
  bool enabled = false;
  Bounds bounds;  // screen coordinates
};

struct TopLevelRecord {
  std::string handle;
  std::string className;
  std::string text;
  bool visible = false;
  bool enabled = false;
  Bounds bounds;
  std::string owner;  // "0" for none
  std::vector<ChildRecord> children;
};

using Record = std::vector<std::string>;

std::string UnescapeField(std::string_view field);
std::vector<Record> SplitRecords(std::string_view output);

// Throw std::runtime_error on a record of the wrong shape.
WindowSnapshot ParseSnapshot(std::string_view output);
RowsRecord ParseRows(std::string_view output);
std::vector<TopLevelRecord> ParseTopLevels(std::string_view output);

}  // namespace ostrel::e2e
