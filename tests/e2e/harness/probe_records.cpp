/*
 * Parses the probe's text output into typed records. SplitRecords cuts it into lines and
 * tab-separated fields, and the Parse functions pick out the kinds they know by the first field,
 * check the field count and convert by position. Kinds they do not know are ignored, while a known
 * kind with the wrong number of fields throws. The small geometry helpers work on the resulting
 * bounds.
 */
#include "e2e/harness/probe_records.h"

#include <algorithm>
#include <stdexcept>

namespace ostrel::e2e {

namespace {

int Number(const std::string& field) {
  std::size_t used = 0;
  const int value = std::stoi(field, &used);
  // std::stoi stops at the first character that is not a digit, so "12x" would pass as 12 without
  // this check.
  if (used != field.size()) throw std::runtime_error("not a number in a probe record: " + field);
  return value;
}

bool Flag(const std::string& field) { return Number(field) != 0; }

// The indices are not checked here; RequireFields must have passed for the record first.
Bounds BoundsAt(const Record& record, std::size_t first) {
  return {Number(record[first]), Number(record[first + 1]), Number(record[first + 2]),
          Number(record[first + 3])};
}

// The count includes the kind in field 0.
void RequireFields(const Record& record, std::size_t count) {
  if (record.size() != count)
    throw std::runtime_error("probe record '" + record[0] + "' has " +
                             std::to_string(record.size()) + " fields, not " +
                             std::to_string(count));
}

}  // namespace

std::ostream& operator<<(std::ostream& out, const Bounds& bounds) {
  return out << "{" << bounds.left << ", " << bounds.top << ", " << bounds.width << ", "
             << bounds.height << "}";
}

Bounds Union(const Bounds& first, const Bounds& second) {
  const int left = std::min(first.left, second.left);
  const int top = std::min(first.top, second.top);
  // Right and bottom edges are compared, not sizes: {0, 0, 10, 10} and {20, 5, 10, 10} give {0, 0,
  // 30, 15}.
  const int right = std::max(first.left + first.width, second.left + second.width);
  const int bottom = std::max(first.top + first.height, second.top + second.height);
  return {left, top, right - left, bottom - top};
}

Bounds ClientArea(const MainWindowRecord& window) {
  // Assumes borders of equal width left, right and below, with the rest of the height above the
  // client area. An outer {100, 50, 606, 432} around a client of 600 x 400 has a border of 3 and
  // gives {103, 79, 600, 400}.
  const int border = (window.outer.width - window.clientWidth) / 2;
  return {window.outer.left + border, window.outer.top + window.outer.height - window.clientHeight - border,
          window.clientWidth, window.clientHeight};
}

std::optional<ControlRecord> WindowSnapshot::Find(std::string_view name) const {
  // The first control of that name wins, and the caller gets a copy that outlives the snapshot.
  for (const auto& control : controls)
    if (control.name == name) return control;
  return std::nullopt;
}

std::string UnescapeField(std::string_view field) {
  std::string text;
  for (std::size_t i = 0; i < field.size(); ++i) {
    // A backslash at the very end has nothing to escape and stays as it is; an unknown escape
    // further down keeps both characters.
    if (field[i] != '\\' || i + 1 == field.size()) {
      text += field[i];
      continue;
    }
    switch (const char next = field[++i]) {
      case '\\': text += '\\'; break;
      case 't': text += '\t'; break;
      case 'n': text += '\n'; break;
      case 'r': text += '\r'; break;
      default: text += '\\'; text += next;
    }
  }
  return text;
}

std::vector<Record> SplitRecords(std::string_view output) {
  std::vector<Record> records;
  while (!output.empty()) {
    const auto end = output.find('\n');
    std::string_view line = output.substr(0, end);
    output = end == std::string_view::npos ? std::string_view() : output.substr(end + 1);
    // Windows line ends leave a carriage return, which would otherwise become part of the last
    // field.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // With empty lines skipped, every record has at least one field, which the callers rely on
    // when they read record[0].
    if (line.empty()) continue;
    Record record;
    for (;;) {
      const auto tab = line.find('\t');
      // Unescaped only after the split, so a tab written as an escape stays inside its field. Two
      // tabs in a row give an empty field, which keeps the positions right.
      record.push_back(UnescapeField(line.substr(0, tab)));
      if (tab == std::string_view::npos) break;
      line = line.substr(tab + 1);
    }
    records.push_back(std::move(record));
  }
  return records;
}

WindowSnapshot ParseSnapshot(std::string_view output) {
  WindowSnapshot snapshot;
  bool windowSeen = false;
  for (const auto& record : SplitRecords(output)) {
    if (record[0] == "window") {
      RequireFields(record, 10);
      snapshot.window = {record[1],          Flag(record[2]),   Flag(record[3]),
                         BoundsAt(record, 4), Number(record[8]), Number(record[9])};
      windowSeen = true;
    } else if (record[0] == "control") {
      RequireFields(record, 13);
      ControlRecord control{record[1],       Number(record[2]), record[3],
                            record[4],       Flag(record[5]),   Flag(record[6]),
                            BoundsAt(record, 7), std::nullopt,  record[12]};
      // "-" marks a control without a check state, which stays nullopt and so differs from an
      // unchecked 0.
      if (record[11] != "-") control.check = Number(record[11]);
      snapshot.controls.push_back(std::move(control));
    } else if (record[0] == "updown") {
      RequireFields(record, 6);
      snapshot.upDowns[record[1]] = BoundsAt(record, 2);
    }
  }
  // Without this record the snapshot would hold only default values, so it is an error and not an
  // empty result.
  if (!windowSeen) throw std::runtime_error("the probe printed no window record");
  return snapshot;
}

RowsRecord ParseRows(std::string_view output) {
  RowsRecord rows;
  for (const auto& record : SplitRecords(output)) {
    if (record[0] == "row") {
      RequireFields(record, 3);
      rows.rows.push_back(record[2]);
    } else if (record[0] == "selection") {
      RequireFields(record, 2);
      // Stays at the default of RowsRecord when no selection record is printed.
      rows.selection = Number(record[1]);
    }
  }
  return rows;
}

std::vector<TopLevelRecord> ParseTopLevels(std::string_view output) {
  std::vector<TopLevelRecord> windows;
  for (const auto& record : SplitRecords(output)) {
    if (record[0] == "toplevel") {
      RequireFields(record, 11);
      windows.push_back({record[1], record[2], record[3], Flag(record[4]), Flag(record[5]),
                         BoundsAt(record, 6), record[10], {}});
    } else if (record[0] == "child") {
      RequireFields(record, 11);
      // A child names its window by handle and is attached only to windows already read, so its
      // top-level record must come first; a child without a match is dropped.
      for (auto& window : windows)
        if (window.handle == record[1])
          window.children.push_back(
              {Number(record[2]), record[3], record[4], Flag(record[5]), Flag(record[6]), BoundsAt(record, 7)});
    }
  }
  return windows;
}

}  // namespace ostrel::e2e
