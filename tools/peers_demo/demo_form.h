#pragma once
// A window with one control of every kind the toolkit has, laid out like the program's main
// window and carrying its control IDs (so the end-to-end probe can read it too). Every event a
// peer reports is written to the log.
#include <string>

#include "event_log.h"
#include "platform/platform.h"
#include "toolkit/toolkit.h"

namespace ostrel::toolkit::win32::demo {

class DemoForm : public Form {
 public:
  // hideOnActivate: behave as the program at start-up (hidden at the first activation, shown
  // again at the second timer tick).
  DemoForm(Application& application, platform::ShellServices& shell,
           platform::WindowSystem& windows, EventLog& log, bool hideOnActivate);

 private:
  void Build();
  void Wire();
  void SetTexts(int language);
  void Layout();
  void DrawPicture();
  void OpenEditor(const std::string& prefix);
  void ShowBoth(bool show);
  void Log(const std::string& line) { log_.Write(line); }

  Application& application_;
  platform::ShellServices& shell_;
  platform::WindowSystem& windows_;
  EventLog& log_;
  bool hideOnActivate_;
  int language_ = 0;

  Image image1_{*this};
  Label label1_{*this};
  Button button1_{*this};
  Button button2_{*this};
  ListBox list1_{*this};
  Button button3_{*this};
  ListBox list2_{*this};
  CheckBox cb2_{*this};
  Button button4_{*this};
  GroupBox gb_{*this};
  CheckBox useMouse_{gb_};
  RadioButton useLeft_{gb_};
  RadioButton useRight_{gb_};
  RadioButton useMiddle_{gb_};
  ComboBox msl_{*this};
  Button button5_{*this};
  Button button6_{*this};
  ComboBox lang_{*this};
  SpinEdit se_{*this};
  Button button7_{*this};
  CheckBox checkBox1_{*this};
  Edit inlineEditor_{*this};
  PopupMenu act_{this};
  MenuItem n1_{act_};
  MenuItem n2_{act_};
  MenuItem n3_{act_};
  MenuItem n4_{act_};
  MenuItem n5_{act_};
  Timer timer2_{this};
  int ticks_ = 0;
};

}  // namespace ostrel::toolkit::win32::demo
