// The contract with the native side, seen through a recording peer factory: when peers are made
// and in which order, what setters push, and which handle the error box gets.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sim/sim_desktop.h"
#include "support/message_boxes.h"
#include "toolkit/toolkit.h"

namespace ostrel::toolkit {
namespace {

using ostrel::testing::MessageBoxes;

// One journal is shared by reference among the factory and the peers it makes, so the entries of
// different components form a single sequence whose order can be compared.
struct Journal {
  std::vector<std::string> created;
  std::vector<std::string> changes;
  // Starts above zero because the tests take a zero handle to mean no window. Each recorded peer
  // takes the next number, timers included, so no two share a handle.
  WindowHandle nextHandle = 0x100;
};

template <typename Base>
class RecordingPeer : public Base {
 public:
  // The name is copied here, when the peer is made: a later SetName does not reach the journal.
  // Tests therefore name a component before CreateForm or the pump makes its peer.
  RecordingPeer(Journal& journal, std::string name)
      : journal_(journal), name_(std::move(name)), handle_(journal.nextHandle++) {
    journal_.created.push_back(name_);
  }
  WindowHandle Handle() const override { return handle_; }
  void Changed(Property property, std::int32_t index) override {
    // The entry has the form name:property number:index, the same text that Change builds for the
    // expected side, so the two must be altered together.
    journal_.changes.push_back(name_ + ":" + std::to_string(static_cast<int>(property)) + ":" +
                               std::to_string(index));
  }

 private:
  Journal& journal_;
  std::string name_;
  WindowHandle handle_;
};

class ControlRecorder : public RecordingPeer<ControlPeer> {
 public:
  using RecordingPeer::RecordingPeer;
  void SetFocus() override {}
};
class FormRecorder : public RecordingPeer<FormPeer> {
 public:
  using RecordingPeer::RecordingPeer;
  void Show() override {}
  void Close() override {}
};
class ApplicationRecorder : public RecordingPeer<ApplicationPeer> {
 public:
  using RecordingPeer::RecordingPeer;
  void RunMessageLoop() override {}
  void Terminate() override {}
  // A system whose code page is Latin-1 (the letters of code page 1252 above 0x9F).
  std::string UserTextToUtf8(std::string_view userData) const override {
    std::string utf8;
    for (const char byte : userData) {
      // char may be signed, and 0xE9 would then be negative and pass the test below as ASCII.
      const auto code = static_cast<unsigned char>(byte);
      if (code < 0x80) {
        utf8 += byte;
      } else {
        // A Latin-1 code from 0x80 up takes two UTF-8 bytes: its top two bits go in the lead byte,
        // the low six in the second. For 0xE9, 0xC0 | 3 gives 0xC3 and 0x80 | 0x29 gives 0xA9.
        utf8 += static_cast<char>(0xC0 | (code >> 6));
        utf8 += static_cast<char>(0x80 | (code & 0x3F));
      }
    }
    return utf8;
  }
};
class MenuRecorder : public RecordingPeer<PopupMenuPeer> {
 public:
  using RecordingPeer::RecordingPeer;
  void Popup(Point) override {}
};

class RecordingFactory : public PeerFactory {
 public:
  explicit RecordingFactory(Journal& journal) : journal_(journal) {}
  int labelRequests = 0;

  std::unique_ptr<ApplicationPeer> CreatePeer(Application&) override {
    return std::make_unique<ApplicationRecorder>(journal_, "application");
  }
  std::unique_ptr<FormPeer> CreatePeer(Form&) override {
    return std::make_unique<FormRecorder>(journal_, "form");
  }
  std::unique_ptr<ControlPeer> CreatePeer(Button& c) override { return Make(c); }
  std::unique_ptr<ControlPeer> CreatePeer(CheckBox& c) override { return Make(c); }
  std::unique_ptr<ControlPeer> CreatePeer(GroupBox& c) override { return Make(c); }
  std::unique_ptr<ControlPeer> CreatePeer(Label&) override {
    // Counted because a null answer leaves no journal entry, so a repeated request would otherwise
    // go unseen.
    ++labelRequests;
    return nullptr;  // a factory may leave a kind in memory only
  }
  std::unique_ptr<ControlPeer> CreatePeer(ListBox& c) override { return Make(c); }
  std::unique_ptr<ControlPeer> CreatePeer(ComboBox& c) override { return Make(c); }
  std::unique_ptr<ControlPeer> CreatePeer(Edit& c) override { return Make(c); }
  std::unique_ptr<ControlPeer> CreatePeer(SpinEdit& c) override { return Make(c); }
  std::unique_ptr<ControlPeer> CreatePeer(Image& c) override { return Make(c); }
  std::unique_ptr<Peer> CreatePeer(Timer& timer) override {
    return std::make_unique<RecordingPeer<Peer>>(journal_, timer.Name());
  }
  std::unique_ptr<PopupMenuPeer> CreatePeer(PopupMenu& menu) override {
    return std::make_unique<MenuRecorder>(journal_, menu.Name());
  }

 private:
  std::unique_ptr<ControlPeer> Make(Control& control) {
    return std::make_unique<ControlRecorder>(journal_, control.Name());
  }
  Journal& journal_;
};

// Builds one expected entry. The default of -1 is the index of changes that do not name an item,
// such as Caption or Bounds.
std::string Change(const std::string& name, Property property, int index = -1) {
  return name + ":" + std::to_string(static_cast<int>(property)) + ":" + std::to_string(index);
}

class WithPeers : public ::testing::Test {
 protected:
  // Members are destroyed in reverse order, so the application goes before the factory it points
  // to, and the journal that the peers refer to goes last.
  Journal journal;
  RecordingFactory factory{journal};
  platform::sim::SimDesktop desktop;
  Application application{desktop, desktop, &factory};
};

TEST_F(WithPeers, TheFormsWindowComesFirstThenItsComponentsInOrder) {
  Form form;
  GroupBox group(form);
  group.SetName("GB");
  CheckBox inGroup(group);
  inGroup.SetName("UseMouse");
  ListBox list(form);
  list.SetName("List2");
  Label label(form);
  Timer timer(&form);
  timer.SetName("Timer2");
  std::vector<std::string> atCreate;
  form.OnCreate = [&] {
    // Copied inside the handler: the comparison after CreateForm then shows which peers existed
    // when OnCreate ran, not those made later.
    atCreate = journal.created;
    EXPECT_NE(form.Handle(), 0u) << "the handle exists while the form is created";
  };
  application.CreateForm(form);
  // The label is missing since the factory returned null for it, and the check box follows its
  // group box, before the list.
  EXPECT_EQ(atCreate,
            (std::vector<std::string>{"application", "form", "GB", "UseMouse", "List2", "Timer2"}));

  // Made during creation (the inline editor): its peer appears at the next pump, inside the
  // window of the control it is placed in.
  Edit editor(form);
  editor.SetName("InlineEditor");
  editor.SetParentWindow(&list);
  // Still the six from before: constructing, naming and placing the editor makes no peer until the
  // pump runs.
  EXPECT_EQ(journal.created.size(), 6u);
  application.ProcessMessages();
  EXPECT_EQ(journal.created.back(), "InlineEditor");
  EXPECT_EQ(factory.labelRequests, 1) << "a kind without a peer is asked for once";
  EXPECT_FALSE(label.HasPeer());
}

TEST_F(WithPeers, SettersPushOnlyRealChanges) {
  Form form;
  ListBox list(form);
  list.SetName("List1");
  Button button(form);
  button.SetName("Button1");
  application.CreateForm(form);
  journal.changes.clear();

  button.SetCaption("Start");
  button.SetCaption("Start");
  button.SetEnabled(true);  // already
  button.Click();           // code clicks push nothing
  list.Add("1");
  list.Add("2");
  list.SetItemIndex(1);
  list.SetItemIndex(1);
  // Row 1 is the selected one, so deleting it pushes two changes: the deletion, then the selection
  // it alters.
  list.Delete(1);
  EXPECT_EQ(journal.changes,
            (std::vector<std::string>{
                Change("Button1", Property::Caption), Change("List1", Property::ItemInserted, 0),
                Change("List1", Property::ItemInserted, 1), Change("List1", Property::ItemIndex),
                Change("List1", Property::ItemDeleted, 1), Change("List1", Property::ItemIndex)}));

  // A report from the peer updates the state without pushing it back.
  journal.changes.clear();
  list.UserSelected(0);
  EXPECT_EQ(list.ItemIndex(), 0);
  EXPECT_TRUE(journal.changes.empty());
}

// A catalogue of thousands of lines reaches the native box as one change, filled in one pass.
TEST_F(WithPeers, ManyItemsReachTheComboBoxAsOneChange) {
  Form form;
  ComboBox combo(form);
  combo.SetName("MSL");
  application.CreateForm(form);
  // One line goes in first so that the batch starts at index 1, which the single ItemsAdded entry
  // must carry. The empty batch at the end pushes nothing.
  combo.Add("first");
  journal.changes.clear();
  combo.AddAll(std::vector<std::string>(5000, "line"));
  combo.AddAll({});
  EXPECT_EQ(journal.changes, (std::vector<std::string>{Change("MSL", Property::ItemsAdded, 1)}));
  EXPECT_EQ(combo.Count(), 5001);
  EXPECT_EQ(combo.Item(5000), "line");
}

TEST_F(WithPeers, TheErrorBoxIsOwnedByTheMainFormsWindow) {
  Form form;
  Button button(form);
  application.CreateForm(form);
  button.OnClick = [] { RaiseError("boom"); };
  // The error raised in the handler does not leave this call: it ends as a recorded message box,
  // which is why the test can go on.
  button.UserClicked();
  ASSERT_EQ(MessageBoxes(desktop).size(), 1u);
  EXPECT_EQ(MessageBoxes(desktop)[0].owner, form.Handle());
  // Without this check the owner comparison would also pass with zero on both sides.
  EXPECT_NE(form.Handle(), 0u);
  EXPECT_NE(application.Handle(), 0u);
}

TEST_F(WithPeers, TheErrorBoxQuotesAFieldsTextInTheSystemsCodePage) {
  Form form;
  SpinEdit scale(form);
  application.CreateForm(form);
  scale.OnChange = [&] { StrToInt(scale.Text()); };
  scale.UserTextChanged("15\xE9");  // "15" and e-acute, as the field holds it in code page 1252
  ASSERT_EQ(MessageBoxes(desktop).size(), 1u);
  // The box must show what UserTextToUtf8 makes of the field's bytes: the single 0xE9 becomes C3
  // A9.
  EXPECT_EQ(MessageBoxes(desktop)[0].text, "'15\xC3\xA9' is not a valid integer value");
}

TEST_F(WithPeers, APlaceTheSystemMovedAControlToIsWhereTheToolkitHasIt) {
  // The inline editor in the command list's window: the list scrolls it with its rows.
  Form form;
  ListBox list(form);
  Edit editor(form);
  editor.SetName("InlineEditor");
  editor.SetParentWindow(&list);
  application.CreateForm(form);
  editor.SetBounds(0, 39, 279, 13);
  journal.changes.clear();

  editor.UserMoved(0, 0);  // three rows up
  EXPECT_EQ(editor.BoundsRect(), (Rect{0, 0, 279, 13}));
  EXPECT_TRUE(journal.changes.empty()) << "the native window is there already";
  // This pushes a change only because UserMoved updated the stored bounds. Had they stayed at 39,
  // the setter would see no difference and the native window would remain at 0.
  editor.SetBounds(0, 39, 279, 13);  // back over the row it stood on before
  EXPECT_EQ(journal.changes, (std::vector<std::string>{Change("InlineEditor", Property::Bounds)}));
}

TEST_F(WithPeers, APictureChangeAsksForARepaint) {
  Form form;
  Image image(form);
  image.SetName("Image1");
  image.SetBounds(0, 0, 20, 20);
  application.CreateForm(form);
  journal.changes.clear();
  image.Canvas().FillRect({0, 0, 5, 5});  // sizes the picture, then draws
  EXPECT_EQ(journal.changes, (std::vector<std::string>{Change("Image1", Property::Picture),
                                                       Change("Image1", Property::Picture)}));
}

}  // namespace
}  // namespace ostrel::toolkit
