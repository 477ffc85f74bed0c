#include "recording/gesture_recorder.h"

#include <optional>
#include <string>

#include "model/gesture_store.h"
#include "model/store_keys.h"
#include "texts/program_texts.h"

namespace ostrel::recording {

namespace {

// Each poll of a recording sleeps this long.
constexpr std::uint32_t PollInterval = 1;
constexpr char Backspace = 8;
constexpr char Escape = 27;

}  // namespace

GestureRecorder::GestureRecorder(ProgramContext& context, RecorderControls controls,
                                 GesturePreview& preview)
    : context_(context), controls_(controls), preview_(preview) {}

model::GestureRow& GestureRecorder::Target() { return context_.table.Rows[static_cast<std::size_t>(TargetRow)]; }

std::int32_t GestureRecorder::TargetLength() const {
  return context_.table.Rows[static_cast<std::size_t>(TargetRow)].Length;
}

void GestureRecorder::Button2Click() {
  // The caption alone cannot tell a running recording once a language switch has put the idle
  // label back; the recorder's own state does.
  if (recording_) return;
  const bool continued = ReRecord;
  if (continued) {
    const std::int32_t selected = controls_.List1.ItemIndex();
    if (selected < 0 || selected >= model::MaxGestures) return;
  } else if (context_.table.GestureCount >= model::MaxGestures) {
    return;
  }

  controls_.List1.SetEnabled(false);
  const std::optional<std::string_view> idleLabel = texts::InLanguage(texts::Record, context_.LanguageIndex);
  if (!idleLabel || controls_.Button2.Caption() != *idleLabel) return;
  if (const auto runningLabel = texts::InLanguage(texts::Recording, context_.LanguageIndex))
    controls_.Button2.SetCaption(std::string(*runningLabel));
  controls_.Button3.SetEnabled(false);
  controls_.Button1.SetEnabled(false);
  context_.flags.Idle = false;
  recording_ = true;
  preview_.SetScaleErrorsQuiet(true);
  // A release on the image before this recording is not a request to count anything in it.
  context_.flags.CommitRequest = false;

  preview_.BeginPath();
  newGesture_ = !continued;
  selectedBefore_ = controls_.List1.ItemIndex();
  TargetRow = *model::BeginGesture(context_.table, continued, controls_.List1Rows, controls_.List2Rows);
  foundRow_ = Target();
  if (continued) preview_.DrawGesture();

  if (controls_.CB2.Checked()) {
    RecordDirections();
  } else {
    RecordMovements();
  }
  ReRecord = false;
}

void GestureRecorder::RecordMovements() {
  platform::CursorAndScreen& cursor = context_.platform.cursor;
  cursor.SetCursorPos({cursor.ScreenWidth() / 2, cursor.ScreenHeight() / 2});
  AnchorPoint = cursor.GetCursorPos();
  lastCursor_ = AnchorPoint;
  while (!context_.flags.Idle) {
    const platform::Point position = cursor.GetCursorPos();
    lastCursor_ = position;
    const std::int32_t dx = position.x - AnchorPoint.x;
    const std::int32_t dy = AnchorPoint.y - position.y;
    if (model::IsStep(dx, dy)) {
      const model::Direction direction = model::QuantisedDirection(dx, dy);
      const std::int32_t before = TargetLength();
      model::AppendStep(context_.table, TargetRow, direction);
      AnchorPoint = position;
      // A full row takes no more steps, and nothing is drawn for a step not taken.
      if (TargetLength() > before) {
        if (const auto scale = preview_.Scale())
          preview_.PenPosition = preview_.DrawStep(preview_.PenPosition, direction, *scale,
                                                   GesturePreview::StepKind::Path);
      }
    }
    context_.pump();
    context_.platform.clock.Sleep(PollInterval);
  }
  EndRecording();
}

void GestureRecorder::RecordDirections() {
  platform::CursorAndScreen& cursor = context_.platform.cursor;
  const auto row = static_cast<std::size_t>(TargetRow);
  while (!context_.flags.Idle) {
    const platform::Point position = cursor.GetCursorPos();
    lastCursor_ = position;
    const platform::Point aim = preview_.CursorToImage(position);
    const platform::Point pen = preview_.PenPosition;
    const model::Direction direction = model::QuantisedDirection(aim.x - pen.x, pen.y - aim.y);
    // The request counts the direction aimed at in the previous poll, the one on screen when the
    // button came up; it waits in the cell right after the last step.
    if (context_.flags.CommitRequest) {
      context_.flags.CommitRequest = false;
      const std::int32_t length = TargetLength();
      if (length < model::MaxSteps)
        model::AppendStep(context_.table, TargetRow, context_.table.Rows[row].Directions[static_cast<std::size_t>(length)]);
    }
    preview_.DrawGesture();
    const std::int32_t length = TargetLength();
    if (length < model::MaxSteps) context_.table.Rows[row].Directions[static_cast<std::size_t>(length)] = direction;
    if (const auto scale = preview_.Scale())
      SegmentEnd = preview_.DrawStep(preview_.PenPosition, direction, *scale,
                                     GesturePreview::StepKind::AimedSegment);
    context_.pump();
    context_.platform.clock.Sleep(PollInterval);
  }
  EndRecording();
}

void GestureRecorder::EndRecording() {
  if (const auto idleLabel = texts::InLanguage(texts::Record, context_.LanguageIndex))
    controls_.Button2.SetCaption(std::string(*idleLabel));
  controls_.Button3.SetEnabled(true);
  controls_.Button1.SetEnabled(true);
  controls_.List1.SetEnabled(true);
  ReRecord = false;
  recording_ = false;
  preview_.SetScaleErrorsQuiet(false);
}

void GestureRecorder::List1DblClick() {
  if (controls_.List1.ItemIndex() < 0) return;
  ReRecord = true;
  controls_.Button2.Click();
}

void GestureRecorder::FormKeyPress(char& key) {
  if (key == Escape) {
    context_.flags.ReplayRunning = false;
    if (RecordingAcceptsKeys()) Commit();
  } else if (key == Backspace) {
    if (RecordingAcceptsKeys()) RemoveLastStepOrCancel();
  }
}

void GestureRecorder::RemoveLastStepOrCancel() {
  if (TargetLength() == 0) {
    Cancel();
    return;
  }
  model::RemoveLastStep(context_.table, TargetRow);
  preview_.DrawGesture();
  AnchorPoint = lastCursor_;
}

void GestureRecorder::Cancel() {
  context_.flags.Idle = true;
  preview_.ClearImage();
  controls_.List1Rows.SetItemIndex(TargetRow);
  controls_.List2Rows.SetItemIndex(TargetRow);
  // The delete then removes the target row as the last one of the lists; for a new gesture the
  // count ends where it was before the recording.
  context_.table.GestureCount = controls_.List1Rows.Count();
  controls_.Button3.Click();
}

void GestureRecorder::Commit() {
  context_.flags.Idle = true;
  // A continued gesture emptied step by step has nothing to write: its row in the store keeps
  // the old steps, and so does the table.
  if (!newGesture_ && TargetLength() == 0) {
    Target().Directions = foundRow_.Directions;
    Target().Length = foundRow_.Length;
    preview_.DrawGesture();
    return;
  }
  // The aimed segment that was not counted disappears.
  preview_.DrawGesture();
  model::GestureStore store = context_.openStore(".\\Gesture.ini");
  try {
    model::CommitGesture(context_.table, TargetRow, newGesture_, controls_.List1Rows, store);
  } catch (const model::StoreError&) {
    TakeBackRefusedCommit();
    throw;
  }
}

// A commit the file refused: the window goes back to what the file holds, as it was before the
// recording, and the error box says why.
void GestureRecorder::TakeBackRefusedCommit() {
  if (newGesture_) {
    Target() = foundRow_;
    controls_.List2Rows.Delete(TargetRow);
    controls_.List1Rows.Delete(TargetRow);
    controls_.List1Rows.SetItemIndex(selectedBefore_);
  } else {
    // A command bound during the recording is in the file already; only the steps go back.
    Target().Directions = foundRow_.Directions;
    Target().Length = foundRow_.Length;
  }
  if (controls_.List1.ItemIndex() >= 0) {
    preview_.DrawGesture();
  } else {
    preview_.ClearImage();
  }
}

void GestureRecorder::CB2Click() {
  model::GestureStore store = context_.openStore(".\\Gesture.ini");
  store.WriteString(model::MainSection, model::AimedRecordingKey, controls_.CB2.Checked() ? "yes" : "no");
}

}  // namespace ostrel::recording
