#pragma once
// The main window over the simulated desktop with a Gesture.ini of the test's own, and the moves
// a user makes on the command list and the catalogue box. Without a peer List2's rows are 13
// pixels tall from the top of its client area, 325 pixels wide.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/gesture_store.h"
#include "platform/winapi_numbers.h"
#include "support/main_window_on_sim.h"

namespace ostrel::binding::testing {

using platform::Point;

// Three gestures: a path, a script and one without a command.
inline const std::string kThreeGestures =
    "[Main]\r\nNum=3\r\n1=0 \r\na0=C:\\Tools\\app.exe\r\n2=90 \r\na1=*Notes,,run notes\r\n3=180 \r\n"
    "[Messages]\r\nNumOfMessages=2\r\n1=Notes,,run notes\r\n2=Mail,,send mail\r\n";

// Public, so that the cases of a table can act on the window.
class BindingTest : public ::testing::Test, public ostrel::testing::MainWindowOnSim {
 public:
  void Start(const std::string& store = kThreeGestures) {
    CreateWindowOver(store);
    desktop.ClearCalls();
  }

  std::string File() const { return StoreBytes(); }
  std::string Stored(std::string_view section, std::string_view key) {
    return model::GestureStore(".\\Gesture.ini", folder.Path()).ReadString(section, key, "<missing>");
  }
  const std::string& Command(std::int32_t row) {
    return form.Table().Rows[static_cast<std::size_t>(row)].Command;
  }
  toolkit::Edit& Editor() { return *form.Commands.InlineEditor(); }

  // The middle of a row of List2, in its client coordinates.
  static Point OnRow(std::int32_t row) { return {100, row * 13 + 6}; }
  // A left click on a row: the list selects it as the button goes down, then the button comes up.
  void LeftClick(std::int32_t row) {
    const Point at = OnRow(row);
    form.List2.UserSelected(row);
    form.List2.UserMouseDown(toolkit::MouseButton::Left, at.x, at.y);
    form.List2.UserMouseUp(toolkit::MouseButton::Left, at.x, at.y);
  }
  // A right click at a point of List2: the button's events, then the context menu request.
  void RightClick(Point at) {
    form.List2.UserMouseDown(toolkit::MouseButton::Right, at.x, at.y);
    form.List2.UserMouseUp(toolkit::MouseButton::Right, at.x, at.y);
    form.List2.UserContextPopup(at, {at.x + 256, at.y + 29});
  }
  // The user types into the open edit box (replacing what is selected), then presses a key.
  void TypeIntoEditor(const std::string& text) {
    std::string edited = Editor().Text();
    edited.replace(static_cast<std::size_t>(Editor().SelStart()), static_cast<std::size_t>(Editor().SelLength()), text);
    Editor().UserTextChanged(edited);
  }
  void PressInEditor(char key) { Editor().UserKeyPress(key); }
  // A drop of files from the shell at a point of List2.
  void Drop(std::vector<std::string> files, Point at) {
    const platform::DropHandle drop = desktop.AddDrop(std::move(files), at);
    form.List2.UserMessage(winapi::WmDropFiles, drop, 0);
  }
  // Makes every later replace of Gesture.ini fail (the temporary file's place is taken).
  void RefuseWrites() { std::filesystem::create_directory(folder.Path() / "Gesture.ini.tmp"); }
  std::vector<std::string> ErrorBoxes() const {
    std::vector<std::string> texts;
    for (const auto& call : desktop.CallsNamed("MessageBox")) texts.push_back(call.args[1].Text());
    return texts;
  }
};

}  // namespace ostrel::binding::testing
