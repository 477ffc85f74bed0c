// The preview in the live window: the drawing of a gesture to the pixel, the scale field, the
// resize, the start-point drag and the replay with the cursor.
#include "recording/gesture_preview.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "window_fixture.h"

namespace ostrel::recording {
namespace {

using testing::Differences;
using testing::ExpectedPicture;
using testing::WindowFixture;

class PreviewTest : public WindowFixture {};
using platform::Point;
using platform::sim::Milliseconds;

// The size of Image1 and its bitmap when the window opens; expected pictures are built at this
// size unless a test resizes the form.
constexpr std::int32_t kImageWidth = 209;
constexpr std::int32_t kImageHeight = 281;

// One stored gesture, start point (50, 60), scale 10.
std::string StoreWith(const std::string& angleText, const std::string& scale = "10") {
  // Directions are written in degrees, each followed by a space, so a two-step gesture is "0 90 ".
  return "[Main]\r\nx2=50\r\ny2=60\r\nScale=" + scale + "\r\nNum=1\r\n1=" + angleText + "\r\n";
}

// One step drawn from (50, 60) at scale 10: where its segment ends, and where the two strokes of
// the arrowhead finish.
struct StepCase {
  model::Direction direction;
  Point end, stroke1, stroke2;
};
void PrintTo(const StepCase& c, std::ostream* out) { *out << "direction " << c.direction; }

class StepPixels : public WindowFixture, public ::testing::WithParamInterface<StepCase> {};

// Selecting the row draws it. The whole bitmap is compared, so a stray pixel fails the test as
// well as a missing one.
TEST_P(StepPixels, MarkerSegmentAndArrowheadLandOnTheirPixels) {
  const StepCase& c = GetParam();
  Start(StoreWith(std::to_string(c.direction) + " "));
  form.List1.UserSelected(0);

  ExpectedPicture expected(kImageWidth, kImageHeight);
  // The marker reaches 3 pixels to each side of the start point: 50 - 3 = 47 and 60 + 3 = 63.
  expected.Marker({47, 57, 53, 63}).Step({50, 60}, c.end, c.stroke1, c.stroke2);
  EXPECT_EQ(Differences(Picture(), expected.Bitmap()), std::vector<std::string>{});
  EXPECT_EQ(Picture().Pixel(c.end.x, c.end.y), toolkit::kRed);  // the head is drawn over the segment's end
  EXPECT_EQ(form.Preview.PenPosition, c.end);
}

// y grows downwards, so direction 90 ends at y 50 and 270 at y 70. Each stroke goes 5 pixels back
// along the step and 2 to the side, and the pair turns with the direction: for 180 the first
// stroke lies below the segment, for 0 above it.
INSTANTIATE_TEST_SUITE_P(Recording, StepPixels,
                         ::testing::Values(StepCase{0, {60, 60}, {55, 58}, {55, 62}},
                                           StepCase{90, {50, 50}, {48, 55}, {52, 55}},
                                           StepCase{180, {40, 60}, {45, 62}, {45, 58}},
                                           StepCase{270, {50, 70}, {52, 65}, {48, 65}}));

TEST_F(PreviewTest, APathContinuesFromEachStepsEndAndClearsWhatWasThere) {
  Start(StoreWith("0 90 "));
  form.Image1.Canvas().SetPixel(150, 150, toolkit::kRed);  // an old drawing
  form.List1.UserSelected(0);

  ExpectedPicture expected(kImageWidth, kImageHeight);
  // The second step starts at (60, 60), where the first ended, and goes up 10 pixels to (60, 50).
  expected.Marker({47, 57, 53, 63})
      .Step({50, 60}, {60, 60}, {55, 58}, {55, 62})
      .Step({60, 60}, {60, 50}, {58, 55}, {62, 55});
  EXPECT_EQ(Differences(Picture(), expected.Bitmap()), std::vector<std::string>{});
  EXPECT_EQ(form.Preview.PenPosition, (Point{60, 50}));
}

struct ScaleTextCase {
  const char* typed;
  const char* shown;
};

TEST_F(PreviewTest, TheScaleTextIsNormalisedAndTheGestureRedrawnAtIt) {
  Start(StoreWith("0 "));
  form.List1.UserSelected(0);
  // The order matters: the empty text comes last and leaves scale 0, the scale of the picture
  // checked after the loop.
  for (const ScaleTextCase c : {ScaleTextCase{"+08", "8"}, ScaleTextCase{"007", "7"},
                                ScaleTextCase{"20", "20"}, ScaleTextCase{"", "0"}}) {
    form.SE.UserTextChanged(c.typed);
    EXPECT_EQ(form.SE.Text(), c.shown) << "typed \"" << c.typed << "\"";
  }
  // At scale 0 the step has no length: the head's strokes start at the start point.
  ExpectedPicture expected(kImageWidth, kImageHeight);
  // The arrowhead keeps its size at any scale: its strokes still reach 5 pixels back to x 45,
  // though the segment is a single point.
  expected.Marker({47, 57, 53, 63}).Step({50, 60}, {50, 60}, {45, 58}, {45, 62});
  EXPECT_EQ(Differences(Picture(), expected.Bitmap()), std::vector<std::string>{});
  // An empty text counts as 0 and is not reported as an invalid number.
  EXPECT_TRUE(desktop.CallsNamed("MessageBox").empty());
}

TEST_F(PreviewTest, AScaleThatIsNoNumberIsReportedAndDrawsNothing) {
  Start(StoreWith("0 "));
  form.List1.UserSelected(0);
  const std::vector<toolkit::Color> before = Picture().Pixels();

  form.SE.UserTextChanged("-");

  const auto boxes = desktop.CallsNamed("MessageBox");
  ASSERT_EQ(boxes.size(), 1u);
  // The text in the box quotes what was typed, and the field keeps it so that the user can go on
  // typing.
  EXPECT_EQ(boxes[0].args[1].Text(), "'-' is not a valid integer value");
  EXPECT_EQ(form.SE.Text(), "-");
  EXPECT_EQ(Picture().Pixels(), before);
}

TEST_F(PreviewTest, WithNothingSelectedScaleAndResizeLeaveTheImageAlone) {
  Start(StoreWith("0 "));
  form.List1.UserSelected(0);
  // The row is selected first and then deselected, so the image holds a drawing that a wrong
  // redraw would disturb.
  form.List1.SetItemIndex(-1);
  // Lets the resize reach the bitmap; without it the size checks below would fail.
  form.Context.flags.ActivatedOnce = true;
  const std::vector<toolkit::Color> before = Picture().Pixels();

  form.SE.UserTextChanged("25");
  form.SetBounds(0, 0, 700, 500);

  EXPECT_EQ(form.SE.Text(), "25");
  // The bitmap takes Image1's new size from the layout; what it held stays and nothing is drawn.
  const std::int32_t width = form.Image1.Width();
  const std::int32_t height = form.Image1.Height();
  // Both sizes must have grown, or the copy loop below would write outside the rows of the
  // expected picture.
  ASSERT_GT(width, kImageWidth);
  ASSERT_GT(height, kImageHeight);
  // The area gained by the resize is expected white.
  std::vector<toolkit::Color> expected(static_cast<std::size_t>(width * height), toolkit::kWhite);
  // Pixels are copied row by row because the two pictures have different widths: (0, 1) is index
  // 209 in the old one and index width in the new one.
  for (std::int32_t y = 0; y < kImageHeight; ++y)
    for (std::int32_t x = 0; x < kImageWidth; ++x)
      expected[static_cast<std::size_t>(y * width + x)] = before[static_cast<std::size_t>(y * kImageWidth + x)];
  EXPECT_EQ(Picture().Pixels(), expected);
}

TEST_F(PreviewTest, AResizeReachesTheBitmapOnlyAfterTheFirstActivation) {
  Start(StoreWith("0 "));
  form.List1.UserSelected(0);

  // The form is not yet marked as activated, so the layout changes while the bitmap and
  // ImageBounds keep the opening size.
  form.SetBounds(0, 0, 700, 500);
  EXPECT_EQ(Picture().Width(), kImageWidth);
  EXPECT_EQ(Picture().Height(), kImageHeight);
  EXPECT_EQ(form.Preview.ImageBounds, (platform::Rect{0, 0, kImageWidth, kImageHeight}));

  form.Context.flags.ActivatedOnce = true;
  form.Image1.Canvas().SetPixel(150, 150, toolkit::kRed);  // off the gesture: cleared by the redraw
  // Differs from the 700 by 500 set before, so this is again a real change of size.
  form.SetBounds(0, 0, 720, 520);
  // The layout gives Image1 the client size less 377 by 89, and the bitmap follows.
  const std::int32_t width = form.ClientWidth() - 377;
  const std::int32_t height = form.ClientHeight() - 89;
  EXPECT_EQ(form.Image1.Width(), width);
  EXPECT_EQ(Picture().Width(), width);
  EXPECT_EQ(Picture().Height(), height);
  EXPECT_EQ(form.Preview.ImageBounds, (platform::Rect{0, 0, width, height}));
  ExpectedPicture expected(width, height);
  expected.Marker({47, 57, 53, 63}).Step({50, 60}, {60, 60}, {55, 58}, {55, 62});
  EXPECT_EQ(Differences(Picture(), expected.Bitmap()), std::vector<std::string>{});
}

TEST_F(PreviewTest, TheStartPointFollowsTheCursorBetweenTwoRightReleasesAndIsSaved) {
  Start(StoreWith("0 "));
  form.List1.UserSelected(0);
  const Milliseconds t = desktop.Now();
  // The image lies at (3, 29) on the screen in this setup, so the three cursor places are (100,
  // 100), (120, 120) and (150, 150) on the image.
  desktop.Cursor().At(t, {103, 129}).At(t + 5, {123, 149}).At(t + 20, {153, 179});
  Point duringDrag;
  AtTime(t + 10, [&] {
    duringDrag = form.Preview.StartPoint;
    form.Image1.UserMouseUp(toolkit::MouseButton::Left, 1, 1);
  });
  // The second right release ends the drag, 10 ms after the cursor's last move, so the start point
  // has followed it by then.
  AtTime(t + 30, [&] { form.Image1.UserMouseUp(toolkit::MouseButton::Right, 1, 1); });

  // This first right release starts the drag and returns when the drag is over; the events above
  // run inside it.
  form.Image1.UserMouseUp(toolkit::MouseButton::Right, 1, 1);

  EXPECT_EQ(duringDrag, (Point{120, 120}));  // the cursor's place on the image
  EXPECT_EQ(form.Preview.StartPoint, (Point{150, 150}));
  EXPECT_FALSE(form.Context.flags.StartPointDrag);
  EXPECT_TRUE(form.Context.flags.CommitRequest);  // the left release in between did not end the drag
  // The start point is written to the store as part of ending the drag, with no separate save.
  EXPECT_NE(Store().find("x2=150\r\ny2=150\r\n"), std::string::npos) << Store();
  ExpectedPicture expected(kImageWidth, kImageHeight);
  expected.Marker({147, 147, 153, 153}).Step({150, 150}, {160, 150}, {155, 148}, {155, 152});
  EXPECT_EQ(Differences(Picture(), expected.Bitmap()), std::vector<std::string>{});
}

// "-" is a text the scale field takes while the user types a number; its own change reports it.
TEST_F(PreviewTest, WithAScaleThatIsNoNumberTheDragFollowsTheCursorAndTheNextReleaseSavesIt) {
  Start(StoreWith("0 "));
  form.List1.UserSelected(0);
  form.SE.UserTextChanged("-");
  // Discards the report of the field's own change; a box found at the end would come from the
  // drag, the selection or the resize.
  desktop.ClearCalls();
  const std::vector<toolkit::Color> before = Picture().Pixels();
  const Milliseconds t = desktop.Now();
  desktop.Cursor().At(t, {103, 129}).At(t + 20, {153, 179});
  AtTime(t + 30, [&] { form.Image1.UserMouseUp(toolkit::MouseButton::Right, 1, 1); });

  form.Image1.UserMouseUp(toolkit::MouseButton::Right, 1, 1);

  EXPECT_FALSE(form.Context.flags.StartPointDrag);
  EXPECT_EQ(form.Preview.StartPoint, (Point{150, 150}));
  EXPECT_NE(Store().find("x2=150\r\ny2=150\r\n"), std::string::npos) << Store();
  // Selecting the row and a resize draw nothing either, and quietly.
  form.List1.UserSelected(0);
  form.FormResize();
  EXPECT_TRUE(desktop.CallsNamed("MessageBox").empty());
  // Without a valid scale nothing is redrawn, so the picture is still the one from before although
  // the start point has moved.
  EXPECT_EQ(Picture().Pixels(), before);
}

// A replay case lists the cursor positions in the order they are set, beginning with the place
// where the cursor already stands.
struct ReplayCase {
  const char* name;
  std::string angleText;
  std::string scale;
  std::vector<Point> cursorSets;  // the last one puts the cursor back
};
void PrintTo(const ReplayCase& c, std::ostream* out) { *out << c.name; }

class Replay : public WindowFixture, public ::testing::WithParamInterface<ReplayCase> {};

TEST_P(Replay, MovesTheCursorSixTimesPerStepAndPutsItBack) {
  const ReplayCase& c = GetParam();
  Start(StoreWith(c.angleText, c.scale));
  form.List1.UserSelected(0);
  desktop.Cursor().At(desktop.Now(), {400, 300});
  desktop.ClearCalls();
  bool listEnabledDuringReplay = true;
  // 30 ms falls between the sub-moves at 25 and 50, when the replay is surely under way.
  AtTime(desktop.Now() + 30, [&] { listEnabledDuringReplay = form.List1.Enabled(); });
  const Milliseconds start = desktop.Now();

  form.Image1.UserDoubleClicked();

  EXPECT_EQ(CursorSets(), c.cursorSets);
  const auto calls = desktop.CallsNamed("SetCursorPos");
  // The last call is left out here because it restores the cursor; the next line covers it with
  // the total time.
  for (std::size_t i = 1; i + 1 < calls.size(); ++i) EXPECT_EQ(calls[i].time - calls[i - 1].time, 25u);
  // One step gives 7 calls, six sub-moves and the restoring one, so the replay lasts 25 * 6 = 150
  // ms.
  EXPECT_EQ(calls.back().time - start, 25u * (calls.size() - 1));
  EXPECT_FALSE(listEnabledDuringReplay);
  EXPECT_TRUE(form.List1.Enabled());
  EXPECT_EQ(desktop.GetCursorPos(), (Point{400, 300}));
}

// At scale 15 a sub-move is 3 pixels, so a step covers 6 * 3 = 18 pixels and the second step
// begins at x 418. At scale 2 the sub-move comes to 0 and the cursor is set to the same place each
// time.
INSTANTIATE_TEST_SUITE_P(
    Recording, Replay,
    ::testing::Values(
        ReplayCase{"Scale15MovesThreePixelsPerSubMove", "0 ", "15",
                   {{400, 300}, {403, 300}, {406, 300}, {409, 300}, {412, 300}, {415, 300}, {400, 300}}},
        ReplayCase{"Scale2MovesNothing", "0 ", "2",
                   {{400, 300}, {400, 300}, {400, 300}, {400, 300}, {400, 300}, {400, 300}, {400, 300}}},
        ReplayCase{"TwoStepsMakeTwelveSubMoves", "0 90 ", "15",
                   {{400, 300}, {403, 300}, {406, 300}, {409, 300}, {412, 300}, {415, 300},
                    {418, 300}, {418, 297}, {418, 294}, {418, 291}, {418, 288}, {418, 285},
                    {400, 300}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PreviewTest, EscStopsAReplayAtTheNextSubMoveAndPutsTheCursorBack) {
  Start(StoreWith("0 90 ", "15"));
  form.List1.UserSelected(0);
  desktop.Cursor().At(desktop.Now(), {400, 300});
  desktop.ClearCalls();
  const Milliseconds escape = desktop.Now() + 60;
  // Sub-moves happen at 0, 25 and 50 ms. The key at 60 is noticed at 75, where the cursor is put
  // back instead of moved to 409.
  KeyAt(escape, 27);

  form.Image1.UserDoubleClicked();

  EXPECT_EQ(CursorSets(), (std::vector<Point>{{400, 300}, {403, 300}, {406, 300}, {400, 300}}));
  EXPECT_LE(desktop.CallsNamed("SetCursorPos").back().time - escape, 25u);
  EXPECT_TRUE(form.List1.Enabled());
  EXPECT_FALSE(form.Context.flags.ReplayRunning);
}

// Two quick aimed clicks on the preview are a double-click: the replay runs inside the recording,
// which keeps List1 disabled so that the row being recorded stays the selected one.
TEST_F(PreviewTest, AReplayInsideARecordingLeavesList1Disabled) {
  Start(StoreWith("0 ", "15") + "AR=yes\r\n");
  form.List1.UserSelected(0);
  const Milliseconds t = desktop.Now();
  bool list1EnabledAfterReplay = true;
  // The replay of one step takes 150 ms, so it is over well before the Esc at 500, and that key
  // ends the recording rather than the replay.
  AtTime(t + 10, [&] {
    form.Image1.UserDoubleClicked();
    list1EnabledAfterReplay = form.List1.Enabled();
  });
  KeyAt(t + 500, 27);

  // Returns when the recording has ended, so the replay and the key had to be scheduled first.
  form.List1.UserDoubleClicked();  // re-records gesture 0

  EXPECT_FALSE(list1EnabledAfterReplay);
  EXPECT_TRUE(form.List1.Enabled()) << "the recording's end enables it";
  EXPECT_FALSE(form.Recorder.Recording());
}

// A double-click on the preview during a replay replays again; when that one ends, the first goes
// on to its last sub-move.
TEST_F(PreviewTest, AReplayNestedInAReplayLeavesTheOuterOneRunning) {
  Start(StoreWith("0 0 ", "15"));
  form.List1.UserSelected(0);
  desktop.Cursor().At(desktop.Now(), {400, 300});
  desktop.ClearCalls();
  bool list1EnabledAfterInner = true;
  // At 30 ms the outer replay has made two of its sub-moves and the cursor stands at (403, 300);
  // the inner replay starts from there and returns to it.
  AtTime(desktop.Now() + 30, [&] {
    form.Image1.UserDoubleClicked();
    list1EnabledAfterInner = form.List1.Enabled();
  });

  form.Image1.UserDoubleClicked();

  // Each replay puts the cursor 12 times and then back where it started.
  EXPECT_EQ(CursorSets().size(), 26u);
  EXPECT_FALSE(list1EnabledAfterInner);
  EXPECT_TRUE(form.List1.Enabled());
  EXPECT_FALSE(form.Context.flags.ReplayRunning);
  // The outer replay ends last, so the cursor finishes at its starting place and not at the inner
  // one's.
  EXPECT_EQ(desktop.GetCursorPos(), (Point{400, 300}));
}

TEST_F(PreviewTest, AReplayWithNothingSelectedOnlyPutsTheCursorBack) {
  Start(StoreWith("0 ", "15"));
  desktop.Cursor().At(desktop.Now(), {400, 300});
  desktop.ClearCalls();

  form.Image1.UserDoubleClicked();

  // With no row there are no sub-moves, and the single call is the one that restores the cursor.
  EXPECT_EQ(CursorSets(), (std::vector<Point>{{400, 300}}));
  EXPECT_TRUE(form.List1.Enabled());
}

}  // namespace
}  // namespace ostrel::recording
