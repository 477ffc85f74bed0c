// The recorder in the live window over the simulated desktop: recording by movement from the
// screen's centre and by aiming at the preview, undo, cancel, commit, re-recording, the captions
// in both languages, the mode setting, the delete, and the cases where a recording must not start
// or must not change anything.
#include "recording/gesture_recorder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/winapi_numbers.h"
#include "window_fixture.h"

namespace ostrel::recording {
namespace {

using platform::Point;
using platform::sim::Milliseconds;
using testing::Differences;
using testing::ExpectedPicture;
using testing::WindowFixture;

constexpr char kBackspace = 8;
constexpr char kEscape = 27;
constexpr std::int32_t kImageWidth = 209;
constexpr std::int32_t kImageHeight = 281;
// The screen's centre on 1024 x 768, where a recording by movement puts the cursor.
constexpr Point kCentre{512, 384};

class RecorderTest : public WindowFixture {
 protected:
  const model::GestureTable& Table() { return form.Table(); }
  std::vector<model::Direction> Steps(std::int32_t row) {
    const auto r = static_cast<std::size_t>(row);
    return {Table().Rows[r].Directions.begin(),
            Table().Rows[r].Directions.begin() + Table().Rows[r].Length};
  }
  bool StoreHas(const std::string& line) { return Store().find("\r\n" + line + "\r\n") != std::string::npos; }
  // The screen position whose place on the image is `image` (see window_fixture.h).
  static Point OnImage(Point image) { return {image.x + 3, image.y + 29}; }
  // Blue dot at (50, 60) and the steps of 15 pixels drawn from it.
  static ExpectedPicture Path(const std::vector<model::Direction>& steps);
};

ExpectedPicture RecorderTest::Path(const std::vector<model::Direction>& steps) {
  ExpectedPicture picture(kImageWidth, kImageHeight);
  picture.Marker({47, 57, 53, 63});
  Point at{50, 60};
  for (const model::Direction step : steps) {
    // The four axis directions at scale 15, with the arrowhead strokes of each.
    switch (step) {
      case 0: picture.Step(at, {at.x + 15, at.y}, {at.x + 10, at.y - 2}, {at.x + 10, at.y + 2}); at.x += 15; break;
      case 90: picture.Step(at, {at.x, at.y - 15}, {at.x - 2, at.y - 10}, {at.x + 2, at.y - 10}); at.y -= 15; break;
      case 180: picture.Step(at, {at.x - 15, at.y}, {at.x - 10, at.y + 2}, {at.x - 10, at.y - 2}); at.x -= 15; break;
      case 270: picture.Step(at, {at.x, at.y + 15}, {at.x + 2, at.y + 10}, {at.x - 2, at.y + 10}); at.y += 15; break;
      default: ADD_FAILURE() << "no picture for direction " << step;
    }
  }
  return picture;
}

const std::string kStartAt50x60 = "[Main]\r\nx2=50\r\ny2=60\r\nScale=15\r\n";

TEST_F(RecorderTest, MovementStartsAtTheScreenCentreAndA21PixelMoveIsAStep) {
  Start(kStartAt50x60);
  const Milliseconds t = desktop.Now();
  desktop.Cursor().At(t + 10, {532, 384}).At(t + 20, {533, 384}).At(t + 30, {533, 344});
  std::int32_t lengthAt20Pixels = -1;
  std::int32_t lengthAt21Pixels = -1;
  AtTime(t + 15, [&] { lengthAt20Pixels = Table().Rows[0].Length; });
  AtTime(t + 25, [&] { lengthAt21Pixels = Table().Rows[0].Length; });
  KeyAt(t + 40, kEscape);

  form.Button2.UserClicked();

  ASSERT_FALSE(CursorSets().empty());
  EXPECT_EQ(CursorSets().front(), kCentre);
  EXPECT_EQ(lengthAt20Pixels, 0);
  EXPECT_EQ(lengthAt21Pixels, 1);
  EXPECT_EQ(Steps(0), (std::vector<model::Direction>{0, 90}));
  EXPECT_EQ(Table().GestureCount, 1);
  EXPECT_TRUE(StoreHas("1=0 90 ")) << Store();
  EXPECT_TRUE(StoreHas("Num=1")) << Store();
  EXPECT_EQ(form.List1.Items(), (std::vector<std::string>{"0"}));
  EXPECT_EQ(form.List2.Items(), (std::vector<std::string>{""}));
  EXPECT_EQ(form.List1.ItemIndex(), 0);
  EXPECT_EQ(Differences(Picture(), Path({0, 90}).Bitmap()), std::vector<std::string>{});
  EXPECT_FALSE(form.Recorder.Recording());
  EXPECT_TRUE(form.Context.flags.Idle);
}

struct CaptionCase {
  const char* store;
  const char* idle;
  const char* running;
};

TEST_F(RecorderTest, CaptionsAndControlsShowTheRecordingInBothLanguages) {
  for (const CaptionCase c : {CaptionCase{"[Main]\r\nLanguage=English\r\n", "Record", "Recording..."},
                              CaptionCase{"[Main]\r\nLanguage=Russian\r\n", "Запись", "Записывается"}}) {
    SCOPED_TRACE(c.idle);
    ostrel::testing::WriteBytes(folder.Store(), c.store);
    form.FormCreate();
    ASSERT_EQ(form.Button2.Caption(), c.idle);
    std::string captionWhileRecording;
    bool controlsDisabled = false;
    AtTime(desktop.Now() + 5, [&] {
      captionWhileRecording = form.Button2.Caption();
      controlsDisabled = !form.Button1.Enabled() && !form.Button3.Enabled() && !form.List1.Enabled() &&
                         form.Recorder.Recording() && !form.Context.flags.Idle;
    });
    KeyAt(desktop.Now() + 10, kEscape);

    form.Button2.UserClicked();

    EXPECT_EQ(captionWhileRecording, c.running);
    EXPECT_TRUE(controlsDisabled);
    EXPECT_EQ(form.Button2.Caption(), c.idle);
    EXPECT_TRUE(form.Button1.Enabled() && form.Button3.Enabled() && form.List1.Enabled());
  }
}

TEST_F(RecorderTest, BackspaceTwiceUndoesBothStepsAndAThirdCancelsTheNewGesture) {
  Start(kStartAt50x60 + "Num=2\r\n1=0 \r\na0=C:\\one.exe\r\n2=90 \r\n");
  const std::string before = Store();
  const Milliseconds t = desktop.Now();
  desktop.Cursor().At(t + 10, {552, 384}).At(t + 20, {552, 344});
  std::vector<std::string> afterFirstBackspace{"not run"};
  std::int32_t lengthAfterSecond = -1;
  std::vector<std::string> rowsBeforeCancel;
  KeyAt(t + 30, kBackspace);
  AtTime(t + 31, [&] {
    EXPECT_EQ(Steps(2), (std::vector<model::Direction>{0}));
    afterFirstBackspace = Differences(Picture(), Path({0}).Bitmap());
  });
  KeyAt(t + 40, kBackspace);
  AtTime(t + 41, [&] {
    lengthAfterSecond = Table().Rows[2].Length;
    rowsBeforeCancel = form.List1.Items();
  });
  KeyAt(t + 50, kBackspace);

  form.Button2.UserClicked();

  EXPECT_EQ(afterFirstBackspace, std::vector<std::string>{});
  EXPECT_EQ(lengthAfterSecond, 0);
  EXPECT_EQ(rowsBeforeCancel, (std::vector<std::string>{"0", "1", "2"}));
  EXPECT_EQ(form.List1.Items(), (std::vector<std::string>{"0", "1"}));
  EXPECT_EQ(form.List2.Items(), (std::vector<std::string>{"C:\\one.exe", ""}));
  EXPECT_EQ(form.List1.ItemIndex(), -1);
  EXPECT_EQ(Table().GestureCount, 2);
  EXPECT_EQ(Store(), before);  // "Num" rewritten with the value it had; nothing else touched
  EXPECT_EQ(Differences(Picture(), ExpectedPicture(kImageWidth, kImageHeight).Bitmap()),
            std::vector<std::string>{});
  EXPECT_EQ(form.Button2.Caption(), "Record");
  EXPECT_TRUE(form.Button1.Enabled() && form.Button3.Enabled() && form.List1.Enabled());
  EXPECT_FALSE(form.Recorder.Recording());
}

TEST_F(RecorderTest, AfterBackspaceTheNextMoveIsMeasuredFromWhereTheCursorIsNow) {
  Start(kStartAt50x60);
  const Milliseconds t = desktop.Now();
  // A step right, a small move on, Backspace, then 21 pixels back to the left: a step from the
  // cursor's place at the Backspace, though only 11 pixels from the old anchor.
  desktop.Cursor().At(t + 10, {552, 384}).At(t + 20, {562, 384}).At(t + 40, {541, 384});
  KeyAt(t + 30, kBackspace);
  KeyAt(t + 50, kEscape);

  form.Button2.UserClicked();

  EXPECT_EQ(Steps(0), (std::vector<model::Direction>{180}));
  EXPECT_TRUE(StoreHas("1=180 ")) << Store();
}

TEST_F(RecorderTest, AimedModeCountsOnlyLeftReleasesOnTheImage) {
  Start(kStartAt50x60 + "AR=yes\r\n");
  ASSERT_TRUE(form.CB2.Checked());
  const Milliseconds t = desktop.Now();
  // Aims from the end of the path: right, then up, then left; the pen is at (50, 60), then at
  // (65, 60) after the first counted step, then at (65, 45).
  desktop.Cursor().At(t, OnImage({100, 60})).At(t + 15, OnImage({65, 10})).At(t + 30, OnImage({20, 45}));
  AtTime(t + 10, [&] { form.Image1.UserMouseUp(toolkit::MouseButton::Left, 97, 31); });
  AtTime(t + 20, [&] {
    form.List2.UserMouseUp(toolkit::MouseButton::Left, 5, 5);  // another control: nothing
    form.Image1.UserMouseUp(toolkit::MouseButton::Middle, 5, 5);
  });
  AtTime(t + 25, [&] { form.Image1.UserMouseUp(toolkit::MouseButton::Left, 62, 0); });
  std::vector<std::string> aimedSegmentShown{"not run"};
  AtTime(t + 35, [&] {
    EXPECT_EQ(Steps(0), (std::vector<model::Direction>{0, 90}));
    ExpectedPicture withSegment = Path({0, 90});
    withSegment.Step({65, 45}, {50, 45}, {55, 47}, {55, 43});
    aimedSegmentShown = Differences(Picture(), withSegment.Bitmap());
    EXPECT_EQ(form.Recorder.SegmentEnd, (Point{50, 45}));
    EXPECT_EQ(form.Image1.Canvas().PenPos(), (Point{65, 45}));  // back at the path's end
  });
  KeyAt(t + 40, kEscape);

  form.Button2.UserClicked();

  EXPECT_EQ(aimedSegmentShown, std::vector<std::string>{});
  EXPECT_EQ(Steps(0), (std::vector<model::Direction>{0, 90}));
  EXPECT_EQ(Table().Rows[0].Directions[2], 180);  // the aim stays in the cell after the last step
  EXPECT_TRUE(StoreHas("1=0 90 ")) << Store();
  EXPECT_TRUE(StoreHas("Num=1")) << Store();
  EXPECT_EQ(Differences(Picture(), Path({0, 90}).Bitmap()), std::vector<std::string>{});
  EXPECT_FALSE(form.Recorder.Recording());
}

TEST_F(RecorderTest, AimedEscWithoutAReleaseCommitsAGestureWithoutSteps) {
  Start(kStartAt50x60 + "AR=yes\r\nNum=1\r\n1=90 \r\n");
  const std::string before = Store();
  desktop.Cursor().At(desktop.Now(), OnImage({100, 60}));
  KeyAt(desktop.Now() + 10, kEscape);

  form.Button2.UserClicked();

  EXPECT_EQ(Table().GestureCount, 2);
  EXPECT_EQ(Table().Rows[1].Length, 0);
  EXPECT_EQ(form.List1.Items(), (std::vector<std::string>{"0", "1"}));
  EXPECT_EQ(Store(), before);
  EXPECT_EQ(Differences(Picture(), Path({}).Bitmap()), std::vector<std::string>{});
}

TEST_F(RecorderTest, AReleaseOnTheImageBeforeTheRecordingCountsNothingInIt) {
  Start(kStartAt50x60 + "AR=yes\r\n");
  form.Image1.UserMouseUp(toolkit::MouseButton::Left, 10, 10);
  ASSERT_TRUE(form.Context.flags.CommitRequest);
  desktop.Cursor().At(desktop.Now(), OnImage({100, 60}));
  KeyAt(desktop.Now() + 10, kEscape);

  form.Button2.UserClicked();

  EXPECT_EQ(Table().Rows[0].Length, 0);
  EXPECT_EQ(Store().find("1="), std::string::npos) << Store();
}

TEST_F(RecorderTest, ReRecordingContinuesAfterTheThreeStoredSteps) {
  Start(kStartAt50x60 + "Num=1\r\n1=0 90 180 \r\na0=C:\\x.exe\r\n");
  form.List1.UserSelected(0);
  const Milliseconds t = desktop.Now();
  desktop.Cursor().At(t + 10, {512, 424});
  Point penAtStart;
  std::vector<std::string> drawnAtStart{"not run"};
  AtTime(t + 5, [&] {
    penAtStart = form.Preview.PenPosition;
    drawnAtStart = Differences(Picture(), Path({0, 90, 180}).Bitmap());
  });
  KeyAt(t + 20, kEscape);

  form.List1.UserDoubleClicked();

  EXPECT_EQ(penAtStart, (Point{50, 45}));
  EXPECT_EQ(drawnAtStart, std::vector<std::string>{});
  EXPECT_EQ(Steps(0), (std::vector<model::Direction>{0, 90, 180, 270}));
  EXPECT_TRUE(StoreHas("1=0 90 180 270 ")) << Store();
  EXPECT_TRUE(StoreHas("Num=1")) << Store();
  EXPECT_EQ(Table().GestureCount, 1);
  EXPECT_EQ(form.List1.Items(), (std::vector<std::string>{"0"}));
  EXPECT_FALSE(form.Recorder.ReRecord);
}

// Emptied with Backspace and committed with Esc, a re-recording would leave a gesture of no steps in
// memory while the file, which gets no empty angle text, keeps the old ones.
TEST_F(RecorderTest, EscOnAnEmptiedReRecordingLeavesTheGestureAsStored) {
  Start(kStartAt50x60 + "Num=1\r\n1=0 90 \r\na0=C:\\x.exe\r\n");
  const std::string before = Store();
  form.List1.UserSelected(0);
  const Milliseconds t = desktop.Now();
  KeyAt(t + 10, kBackspace);
  KeyAt(t + 20, kBackspace);
  std::int32_t lengthBeforeEsc = -1;
  AtTime(t + 25, [&] { lengthBeforeEsc = Table().Rows[0].Length; });
  KeyAt(t + 30, kEscape);

  form.List1.UserDoubleClicked();

  EXPECT_EQ(lengthBeforeEsc, 0);
  EXPECT_EQ(Steps(0), (std::vector<model::Direction>{0, 90}));
  EXPECT_EQ(Store(), before);
  EXPECT_EQ(Differences(Picture(), Path({0, 90}).Bitmap()), std::vector<std::string>{});
  EXPECT_EQ(form.List1.Items(), (std::vector<std::string>{"0"}));
  EXPECT_FALSE(form.Recorder.Recording());
}

TEST_F(RecorderTest, NoSecondRecordingStartsAfterALanguageSwitchRestoredTheIdleCaption) {
  Start();
  const Milliseconds t = desktop.Now();
  std::string captionAfterSwitch;
  AtTime(t + 10, [&] {
    form.Lang.UserPicked(1);
    captionAfterSwitch = form.Button2.Caption();
  });
  AtTime(t + 20, [&] { form.Button2.UserClicked(); });  // returns at once
  std::size_t rowsAfterSecondClick = 0;
  AtTime(t + 21, [&] { rowsAfterSecondClick = form.List1.Items().size(); });
  KeyAt(t + 30, kEscape);

  form.Button2.UserClicked();

  EXPECT_EQ(captionAfterSwitch, "Запись");
  EXPECT_EQ(rowsAfterSecondClick, 1u);
  EXPECT_EQ(CursorSets().size(), 1u);  // one recording put the cursor at the centre
  EXPECT_EQ(Table().GestureCount, 1);
  EXPECT_EQ(form.List1.Items(), (std::vector<std::string>{"0"}));
  EXPECT_EQ(form.Button2.Caption(), "Запись");
  EXPECT_FALSE(form.Recorder.Recording());
}

TEST_F(RecorderTest, BackspaceAndEscDuringARecognizerRunChangeNeitherTableNorStore) {
  Start("[Main]\r\nNum=1\r\n1=0 90 \r\n");
  form.List1.UserSelected(0);
  // A re-recording of row 0 that adds nothing leaves the recorder aimed at that row.
  KeyAt(desktop.Now() + 5, kEscape);
  form.List1.UserDoubleClicked();
  ASSERT_EQ(Steps(0), (std::vector<model::Direction>{0, 90}));
  const std::string before = Store();
  const Milliseconds t = desktop.Now();
  bool runInProgress = false;
  AtTime(t + 15, [&] { runInProgress = !form.Context.flags.Idle; });
  KeyAt(t + 20, kBackspace);
  KeyAt(t + 30, kEscape);
  AtTime(t + 40, [&] { form.Button1.UserClicked(); });  // stops the run

  form.Button1.UserClicked();

  EXPECT_TRUE(runInProgress);
  EXPECT_EQ(Steps(0), (std::vector<model::Direction>{0, 90}));
  EXPECT_EQ(Table().GestureCount, 1);
  EXPECT_EQ(form.List1.Items(), (std::vector<std::string>{"0"}));
  EXPECT_EQ(Store(), before);
}

TEST_F(RecorderTest, ARowOf101StepsTakesNoMore) {
  std::string hundred;
  for (int i = 0; i < 100; ++i) hundred += "90 ";
  Start(kStartAt50x60 + "Num=1\r\n1=" + hundred + "\r\n");
  form.List1.UserSelected(0);
  const Milliseconds t = desktop.Now();
  desktop.Cursor().At(t + 10, {552, 384}).At(t + 20, {552, 424});
  KeyAt(t + 30, kEscape);

  form.List1.UserDoubleClicked();

  EXPECT_EQ(Table().Rows[0].Length, 101);
  EXPECT_EQ(Table().Rows[0].Directions[100], 0);
  EXPECT_TRUE(StoreHas("1=" + hundred + "0 ")) << Store();
}

TEST_F(RecorderTest, With101GesturesANewRecordingDoesNotStart) {
  std::string store = "[Main]\r\nNum=101\r\n";
  for (int key = 1; key <= 101; ++key) store += std::to_string(key) + "=0 \r\n";
  Start(store);
  desktop.ClearCalls();

  form.Button2.UserClicked();

  EXPECT_TRUE(CursorSets().empty());
  EXPECT_EQ(form.List1.Count(), 101);
  EXPECT_EQ(Table().GestureCount, 101);
  EXPECT_EQ(form.Button2.Caption(), "Record");
  EXPECT_TRUE(form.List1.Enabled() && form.Button1.Enabled() && form.Button3.Enabled());
  EXPECT_FALSE(form.Recorder.Recording());
}

TEST_F(RecorderTest, AScaleThatIsNoNumberDrawsNothingAndRaisesNoBoxWhileRecording) {
  Start(kStartAt50x60);
  const Milliseconds t = desktop.Now();
  desktop.Cursor().At(t + 10, {552, 384});
  AtTime(t + 5, [&] { form.SE.UserTextChanged("-"); });
  std::vector<std::string> drawnWithoutScale{"not run"};
  AtTime(t + 15, [&] {
    EXPECT_EQ(Steps(0), (std::vector<model::Direction>{0}));
    drawnWithoutScale = Differences(Picture(), Path({}).Bitmap());
  });
  AtTime(t + 20, [&] { form.SE.UserTextChanged("+15"); });
  std::vector<std::string> drawnAgain{"not run"};
  AtTime(t + 21, [&] { drawnAgain = Differences(Picture(), Path({0}).Bitmap()); });
  KeyAt(t + 30, kEscape);

  form.Button2.UserClicked();

  EXPECT_EQ(drawnWithoutScale, std::vector<std::string>{});
  EXPECT_EQ(drawnAgain, std::vector<std::string>{});
  EXPECT_EQ(form.SE.Text(), "15");
  EXPECT_TRUE(desktop.CallsNamed("MessageBox").empty());
  EXPECT_TRUE(StoreHas("1=0 ")) << Store();
}

TEST_F(RecorderTest, EveryClickOnCB2StoresTheMode) {
  Start();
  form.CB2.UserClicked();
  EXPECT_TRUE(StoreHas("AR=yes")) << Store();
  form.CB2.UserClicked();
  EXPECT_TRUE(StoreHas("AR=no")) << Store();
}

TEST_F(RecorderTest, TheDeleteKeyInList1DeletesTheSelectedGestureAndClearsThePreview) {
  Start(kStartAt50x60 + "Num=2\r\n1=0 \r\n2=90 \r\n");
  form.List1.UserSelected(0);
  ASSERT_FALSE(Differences(Picture(), ExpectedPicture(kImageWidth, kImageHeight).Bitmap()).empty());

  form.List1.UserKeyUp(winapi::VkDelete);

  EXPECT_EQ(form.List1.Items(), (std::vector<std::string>{"0"}));
  EXPECT_EQ(Steps(0), (std::vector<model::Direction>{90}));
  // The store's own value moves down, as a read gives it.
  EXPECT_TRUE(StoreHas("1=90")) << Store();
  EXPECT_TRUE(StoreHas("Num=1")) << Store();
  EXPECT_EQ(Differences(Picture(), ExpectedPicture(kImageWidth, kImageHeight).Bitmap()),
            std::vector<std::string>{});
}

TEST_F(RecorderTest, Button3WithNothingSelectedDeletesNothingAndOpensNoStore) {
  Start();
  form.Button3.UserClicked();
  EXPECT_FALSE(std::filesystem::exists(folder.Store()));
}

}  // namespace
}  // namespace ostrel::recording
