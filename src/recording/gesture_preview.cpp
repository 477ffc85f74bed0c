#include "recording/gesture_preview.h"

#include <algorithm>

#include "model/gesture_store.h"
#include "model/store_keys.h"
#include "recording/preview_geometry.h"
#include "toolkit/color.h"
#include "toolkit/integer_text.h"

namespace ostrel::recording {

namespace {

// A replay puts the cursor on every 25 ms.
constexpr std::uint32_t ReplayInterval = 25;
// The start-point drag follows the cursor every millisecond.
constexpr std::uint32_t DragInterval = 1;

}  // namespace

GesturePreview::GesturePreview(ProgramContext& context, PreviewControls controls)
    : context_(context), controls_(controls) {}

std::optional<std::int32_t> GesturePreview::Scale() const {
  const std::string& text = controls_.SE.Text();
  if (scaleErrorsQuiet_) return toolkit::TryStrToInt(text);
  return toolkit::StrToInt(text);
}

void GesturePreview::TakeImageBounds() {
  ImageBounds = {0, 0, controls_.Image1.Width(), controls_.Image1.Height()};
}

void GesturePreview::ClearImage() {
  toolkit::Canvas& canvas = Canvas();
  canvas.SetBrushColor(toolkit::kWhite);
  canvas.FillRect(ImageBounds);
}

void GesturePreview::BeginPath() {
  ClearImage();
  Canvas().SetPenColor(toolkit::kBlack);
  PenPosition = StartPoint;
  DrawStartMarker();
}

void GesturePreview::DrawStartMarker() {
  toolkit::Canvas& canvas = Canvas();
  const platform::Rect box = MarkerBox(StartPoint);
  canvas.SetBrushColor(toolkit::kBlue);
  canvas.Ellipse(box.left, box.top, box.right, box.bottom);
  canvas.SetBrushColor(toolkit::kWhite);
  canvas.MoveTo(PenPosition.x, PenPosition.y);
}

platform::Point GesturePreview::DrawStep(platform::Point from, model::Direction direction,
                                         std::int32_t scale, StepKind kind) {
  toolkit::Canvas& canvas = Canvas();
  const platform::Point end = StepEnd(from, direction, scale);
  canvas.LineTo(end.x, end.y);
  canvas.SetPenColor(toolkit::kRed);
  const auto strokes = ArrowheadEnds(end, direction);
  canvas.LineTo(strokes[0].x, strokes[0].y);
  canvas.MoveTo(end.x, end.y);
  canvas.LineTo(strokes[1].x, strokes[1].y);
  const platform::Point pathEnd = kind == StepKind::Path ? end : from;
  canvas.MoveTo(pathEnd.x, pathEnd.y);
  canvas.SetPenColor(toolkit::kBlack);
  return end;
}

void GesturePreview::DrawGesture() {
  const std::int32_t row = controls_.List1.ItemIndex();
  if (row < 0 || row >= model::MaxGestures) return;
  const auto r = static_cast<std::size_t>(row);
  const std::int32_t length = std::clamp(context_.table.Rows[r].Length, 0, model::MaxSteps);
  // Nothing is drawn with a scale that is no number (a lone "-" while the user types), and
  // quietly: a firing, the start-point drag or a resize that draws must go on to its own next
  // step. The scale cannot change while this runs, so it is read once for all the steps.
  std::int32_t scale = 0;
  if (length > 0) {
    const std::optional<std::int32_t> read = toolkit::TryStrToInt(controls_.SE.Text());
    if (!read) return;
    scale = *read;
  }
  toolkit::Canvas& canvas = Canvas();
  canvas.SetPenColor(toolkit::kBlack);
  ClearImage();
  PenPosition = StartPoint;
  DrawStartMarker();
  for (std::int32_t step = 0; step < length; ++step) {
    PenPosition = DrawStep(PenPosition, context_.table.Rows[r].Directions[static_cast<std::size_t>(step)], scale,
                           StepKind::Path);
  }
}

platform::Point GesturePreview::CursorToImage(platform::Point cursor) const {
  const toolkit::Form& form = controls_.Form1;
  return recording::CursorToImage(cursor, form.BoundsRect(), form.ClientWidth(), form.ClientHeight());
}

void GesturePreview::List1Click() { DrawGesture(); }

void GesturePreview::SEChange() {
  toolkit::SpinEdit& scale = controls_.SE;
  // Setting the text from code runs this handler again, nested; it finds the text in its final
  // form and only draws.
  if (scale.Text().empty()) scale.SetText("0");
  const std::optional<std::int32_t> value = Scale();
  if (!value) return;
  scale.SetText(toolkit::IntToStr(*value));
  DrawGesture();
}

void GesturePreview::FormResize() {
  if (context_.flags.ActivatedOnce) {
    toolkit::Image& image = controls_.Image1;
    TakeImageBounds();
    image.Picture().SetWidth(image.Width());
    image.Picture().SetHeight(image.Height());
  }
  DrawGesture();
}

void GesturePreview::Image1MouseUp(toolkit::MouseButton button, std::int32_t, std::int32_t) {
  switch (button) {
    case toolkit::MouseButton::Left:
      context_.flags.CommitRequest = true;
      break;
    case toolkit::MouseButton::Right:
      context_.flags.StartPointDrag = !context_.flags.StartPointDrag;
      if (context_.flags.StartPointDrag) {
        RunStartPointDrag();
      } else {
        SaveStartPoint();
      }
      break;
    case toolkit::MouseButton::Middle:
      break;
  }
}

// The next right-button release on the image runs Image1MouseUp inside this loop's message
// processing; it clears the flag and saves the point, and the loop then ends.
void GesturePreview::RunStartPointDrag() {
  while (context_.flags.StartPointDrag) {
    StartPoint = CursorToImage(context_.platform.cursor.GetCursorPos());
    context_.pump();
    context_.platform.clock.Sleep(DragInterval);
    DrawGesture();
  }
}

void GesturePreview::SaveStartPoint() {
  model::GestureStore store = context_.openStore(".\\gesture.ini");
  store.WriteInteger(model::MainSection, model::StartPointXKey, StartPoint.x);
  store.WriteInteger(model::MainSection, model::StartPointYKey, StartPoint.y);
}

void GesturePreview::Image1DblClick() {
  platform::CursorAndScreen& cursor = context_.platform.cursor;
  const platform::Point origin = cursor.GetCursorPos();
  ReplayPosition = origin;
  // A replay may run inside a recording, which keeps List1 disabled, or inside another replay,
  // which goes on after this one: both find their state again when this one ends.
  const bool list1WasEnabled = controls_.List1.Enabled();
  const bool outerReplayRunning = context_.flags.ReplayRunning;
  context_.flags.ReplayRunning = true;
  controls_.List1.SetEnabled(false);

  const std::int32_t row = controls_.List1.ItemIndex();
  if (row >= 0 && row < model::MaxGestures) {
    const auto r = static_cast<std::size_t>(row);
    // The table may change while messages run; the length is read before every step.
    for (std::int32_t step = 0; step < std::min(context_.table.Rows[r].Length, model::MaxSteps); ++step) {
      const model::Direction direction = context_.table.Rows[r].Directions[static_cast<std::size_t>(step)];
      for (std::int32_t subMove = 0; subMove < ReplaySubMoves; ++subMove) {
        if (!context_.flags.ReplayRunning) {
          controls_.List1.SetEnabled(list1WasEnabled);
          cursor.SetCursorPos(origin);
          return;
        }
        cursor.SetCursorPos(ReplayPosition);
        // A scale that is no number moves the cursor nowhere rather than leave the replay
        // half-done with the list disabled.
        const std::int32_t scale = toolkit::TryStrToInt(controls_.SE.Text()).value_or(0);
        const platform::Point move = ReplayMove(direction, scale);
        ReplayPosition = {static_cast<std::int32_t>(std::int64_t{ReplayPosition.x} + move.x),
                          static_cast<std::int32_t>(std::int64_t{ReplayPosition.y} + move.y)};
        context_.platform.clock.Sleep(ReplayInterval);
        context_.pump();
      }
    }
  }
  controls_.List1.SetEnabled(list1WasEnabled);
  cursor.SetCursorPos(origin);
  context_.flags.ReplayRunning = outerReplayRunning;
}

}  // namespace ostrel::recording
