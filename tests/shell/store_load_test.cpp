// The start-up load into the live window: settings applied to the controls in order, the gestures
// into the table and both lists, the catalogue into MSL, and the file left as it was.
#include "shell/store_load.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/sim/sim_desktop.h"
#include "platform/winapi_numbers.h"
#include "shell/gest.h"
#include "support/main_window_on_sim.h"
#include "support/temp_directory.h"

namespace ostrel::shell {
namespace {

// The window, its folder and the desktop come from MainWindowOnSim. A test writes the store first
// and then calls Start, since creating the form performs the load.
class StartupLoadTest : public ::testing::Test, public ostrel::testing::MainWindowOnSim {
 protected:
  // This title is the caption the error box is expected to carry.
  void SetUp() override { application.SetTitle("Ostrel"); }
  void WriteStore(const std::string& text) { ostrel::testing::WriteBytes(folder.Store(), text); }
  std::string ReadStore() { return StoreBytes(); }
  void Start() { application.CreateForm(form); }
};

TEST_F(StartupLoadTest, FirstStartWithoutAFileShowsTheDefaultsAndWritesNothing) {
  Start();
  EXPECT_EQ(form.Context.LanguageIndex, 0);
  EXPECT_EQ(form.Lang.ItemIndex(), 0);
  EXPECT_EQ(form.Button1.Caption(), "Start");
  EXPECT_FALSE(form.UseLeft.Checked() || form.UseMiddle.Checked() || form.UseRight.Checked());
  EXPECT_FALSE(form.UseMouse.Checked());
  EXPECT_EQ(form.Preview.StartPoint, (platform::Point{0, 0}));
  EXPECT_EQ(form.SE.Text(), "15");
  EXPECT_FALSE(form.CB2.Checked());
  EXPECT_EQ(form.List1.Count(), 0);
  EXPECT_EQ(form.MSL.Count(), 0);
  EXPECT_EQ(form.Table().GestureCount, 0);
  // The defaults live in the window only; a start without a file must not create one.
  EXPECT_FALSE(std::filesystem::exists(folder.Store()));
  EXPECT_EQ(form.Context.ProgramDirectory, folder.Path().string() + "/");
  ASSERT_EQ(desktop.CallsNamed("SetCurrentDirectory").size(), 1u);
}

TEST_F(StartupLoadTest, StoredSettingsGesturesAndCatalogueReachTheWindow) {
  // Steps are numbered from 1 and commands from 0, so "1=" and "a0=" belong to the same gesture.
  // The lower-case a0 is found as A1 is, so the case of a key does not matter. The third gesture
  // has no A2 and gets an empty command.
  const std::string stored =
      "[Main]\r\nLanguage=Russian\r\nMB=2\r\nUM=1\r\nx2=50\r\ny2=60\r\nScale=10\r\nAR=yes\r\n"
      "Num=3\r\n1=0 90 \r\na0=C:\\Tools\\app.exe\r\n2=180 \r\nA1=*Notes,,run notes\r\n3=270 270 \r\n"
      "[Messages]\r\nNumOfMessages=3\r\n1=Notes,,run notes\r\n2=Mail,,send\r\n3=Plain line\r\n";
  WriteStore(stored);
  Start();

  EXPECT_EQ(form.Context.LanguageIndex, 1);
  EXPECT_EQ(form.Lang.ItemIndex(), 1);
  EXPECT_EQ(form.Button1.Caption(), "Старт");
  EXPECT_TRUE(form.UseMiddle.Checked());
  EXPECT_TRUE(form.UseMouse.Checked());
  EXPECT_EQ(form.Preview.StartPoint, (platform::Point{50, 60}));
  EXPECT_EQ(form.SE.Text(), "10");
  EXPECT_TRUE(form.CB2.Checked());

  EXPECT_EQ(form.List1.Items(), (std::vector<std::string>{"0", "1", "2"}));
  // List2 shows a message command only up to its ",,", while the table below keeps the whole text.
  EXPECT_EQ(form.List2.Items(), (std::vector<std::string>{"C:\\Tools\\app.exe", "*Notes", ""}));
  EXPECT_EQ(form.MSL.Items(),
            (std::vector<std::string>{"Notes,,run notes", "Mail,,send", "Plain line"}));
  const model::GestureTable& table = form.Table();
  EXPECT_EQ(table.GestureCount, 3);
  // The space that ends "0 90 " adds no third step, and the equal steps of "270 270 " still count
  // as two.
  EXPECT_EQ(table.Rows[0].Length, 2);
  EXPECT_EQ(table.Rows[0].Directions[1], 90);
  EXPECT_EQ(table.Rows[1].Command, "*Notes,,run notes");
  EXPECT_EQ(table.Rows[2].Length, 2);

  // Ticking CB2 writes AR back, but the value is the same "yes", so the file stays equal byte for
  // byte.
  EXPECT_EQ(ReadStore(), stored);
  EXPECT_TRUE(desktop.CallsNamed("MessageBox").empty());
}

TEST_F(StartupLoadTest, ABadStepIsReportedOnceInTheErrorBoxAndTheLoadGoesOn) {
  // The middle word of the first gesture cannot be converted. It is left out and 90 moves up to
  // index 1, which gives a length of 2 rather than 3 or a gesture cut short after 0.
  WriteStore("[Main]\r\nNum=2\r\n1=0 x 90\r\n2=180\r\n");
  Start();

  const auto boxes = desktop.CallsNamed("MessageBox");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].args[1].Text(), "'x' is not a valid integer value");
  EXPECT_EQ(boxes[0].args[2].Text(), "Ostrel");
  EXPECT_EQ(boxes[0].args[3].Number(), winapi::MbOk | winapi::MbIconError);
  EXPECT_EQ(form.Table().Rows[0].Length, 2);
  EXPECT_EQ(form.Table().Rows[0].Directions[1], 90);
  // The gesture after the bad one is still loaded.
  EXPECT_EQ(form.List1.Items(), (std::vector<std::string>{"0", "1"}));
}

TEST_F(StartupLoadTest, TheScaleIsNormalisedAndATickedCB2WritesItsModeBack) {
  WriteStore("[Main]\r\nScale=+08\r\nAR= yes \r\n");
  Start();

  EXPECT_EQ(form.SE.Text(), "8");
  EXPECT_TRUE(form.CB2.Checked());
  // Only AR is rewritten, without its spaces. Scale keeps its "+08" in the file although the field
  // shows 8, so showing a setting does not store it.
  EXPECT_EQ(ReadStore(), "[Main]\r\nScale=+08\r\nAR=yes\r\n");
  EXPECT_TRUE(desktop.CallsNamed("MessageBox").empty());
}

// The stored text goes to the scale field as it is, whenever the field's own conversion reads it;
// only a text that is no whole number at all gives way to "15".
struct ScaleCase {
  // Becomes part of the test's name, so it may hold only letters, digits and underscores.
  const char* name;
  std::string stored;
  std::string shown;
};
// GoogleTest finds this through the type's namespace and prints the case's name instead of the
// bytes of the struct.
void PrintTo(const ScaleCase& c, std::ostream* out) { *out << c.name; }

class StoredScale : public StartupLoadTest, public ::testing::WithParamInterface<ScaleCase> {};

// No case may open the error box: a text that gives way to the default does so silently, unlike a
// bad step in a gesture.
TEST_P(StoredScale, ReachesTheScaleFieldAsTheFieldConvertsIt) {
  WriteStore("[Main]\r\nScale=" + GetParam().stored + "\r\n");
  Start();
  EXPECT_EQ(form.SE.Text(), GetParam().shown);
  EXPECT_TRUE(desktop.CallsNamed("MessageBox").empty());
}

// An empty value counts as a number and gives 0, not the default. "$A" and "0x0A" are two
// spellings of 10, and "-" falls back to 15 because no digit follows the sign.
INSTANTIATE_TEST_SUITE_P(Table, StoredScale,
                         ::testing::Values(ScaleCase{"Decimal", "12", "12"},
                                           ScaleCase{"DollarHexadecimal", "$A", "10"},
                                           ScaleCase{"CHexadecimal", "0x0A", "10"},
                                           ScaleCase{"EmptyBecomesZero", "", "0"},
                                           ScaleCase{"NoNumberGivesTheDefault", "ten", "15"},
                                           ScaleCase{"ALoneSignGivesTheDefault", "-", "15"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ostrel::shell
