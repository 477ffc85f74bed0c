#include "recording/gesture_recorder.h"

#include <optional>
#include <string>

#include "model/gesture_store.h"
#include "model/store_keys.h"
#include "recording/recorder_texts.h"

namespace ostrel::recording {

namespace {

// Each poll of a recording sleeps this long.
constexpr std::uint32_t PollInterval = 1;
constexpr char Backspace = 8;
constexpr char Escape = 27;

}  // namespace

GestureRecorder::GestureRecorder(model::GestureTable& table, model::ProgramFlags& flags,
                                 GesturePreview& preview, const std::int32_t& languageIndex,
                                 model::StoreOpener openStore, RecorderControls controls,
                                 platform::Platform& platform, std::function<void()> processMessages)
    : table_(table),
      flags_(flags),
      preview_(preview),
      languageIndex_(languageIndex),
      openStore_(std::move(openStore)),
      controls_(controls),
      platform_(platform),
      processMessages_(std::move(processMessages)) {}

std::int32_t GestureRecorder::TargetLength() const {
  return table_.GestureLengths[static_cast<std::size_t>(TargetRow)];
}

void GestureRecorder::Button2Click() {
  // The caption alone cannot tell a running recording once a language switch has put the idle
  // label back; the recorder's own state does.
  if (recording_) return;
  const bool continued = ReRecord;
  if (continued) {
    const std::int32_t selected = controls_.List1.ItemIndex();
    if (selected < 0 || selected >= model::MaxGestures) return;
  } else if (table_.GestureCount >= model::MaxGestures) {
    return;
  }

  controls_.List1.SetEnabled(false);
  const std::optional<std::string_view> idleLabel = RecordIdleLabel(languageIndex_);
  if (!idleLabel || controls_.Button2.Caption() != *idleLabel) return;
  if (const auto runningLabel = RecordRunningLabel(languageIndex_))
    controls_.Button2.SetCaption(std::string(*runningLabel));
  controls_.Button3.SetEnabled(false);
  controls_.Button1.SetEnabled(false);
  flags_.Idle = false;
  recording_ = true;
  preview_.SetScaleErrorsQuiet(true);
  // A release on the image before this recording is not a request to count anything in it.
  flags_.CommitRequest = false;

  preview_.BeginPath();
  newGesture_ = !continued;
  TargetRow = *model::BeginGesture(table_, continued, controls_.List1Rows, controls_.List2Rows);
  if (continued) preview_.DrawGesture();

  if (controls_.CB2.Checked()) {
    RecordDirections();
  } else {
    RecordMovements();
  }
  ReRecord = false;
}

void GestureRecorder::RecordMovements() {
  platform::CursorAndScreen& cursor = platform_.cursor;
  cursor.SetCursorPos({cursor.ScreenWidth() / 2, cursor.ScreenHeight() / 2});
  AnchorPoint = cursor.GetCursorPos();
  lastCursor_ = AnchorPoint;
  while (!flags_.Idle) {
    const platform::Point position = cursor.GetCursorPos();
    lastCursor_ = position;
    const std::int32_t dx = position.x - AnchorPoint.x;
    const std::int32_t dy = AnchorPoint.y - position.y;
    if (model::IsStep(dx, dy)) {
      const model::Direction direction = model::QuantisedDirection(dx, dy);
      const std::int32_t before = TargetLength();
      model::AppendStep(table_, TargetRow, direction);
      AnchorPoint = position;
      // A full row takes no more steps, and nothing is drawn for a step not taken.
      if (TargetLength() > before) {
        if (const auto scale = preview_.Scale())
          preview_.PenPosition = preview_.DrawStep(preview_.PenPosition, direction, *scale,
                                                   GesturePreview::StepKind::Path);
      }
    }
    processMessages_();
    platform_.clock.Sleep(PollInterval);
  }
  EndRecording();
}

void GestureRecorder::RecordDirections() {
  platform::CursorAndScreen& cursor = platform_.cursor;
  const auto row = static_cast<std::size_t>(TargetRow);
  while (!flags_.Idle) {
    const platform::Point position = cursor.GetCursorPos();
    lastCursor_ = position;
    const platform::Point aim = preview_.CursorToImage(position);
    const platform::Point pen = preview_.PenPosition;
    const model::Direction direction = model::QuantisedDirection(aim.x - pen.x, pen.y - aim.y);
    // The request counts the direction aimed at in the previous poll, the one on screen when the
    // button came up; it waits in the cell right after the last step.
    if (flags_.CommitRequest) {
      flags_.CommitRequest = false;
      const std::int32_t length = TargetLength();
      if (length < model::MaxSteps)
        model::AppendStep(table_, TargetRow, table_.GestureDirections[row][static_cast<std::size_t>(length)]);
    }
    preview_.DrawGesture();
    const std::int32_t length = TargetLength();
    if (length < model::MaxSteps) table_.GestureDirections[row][static_cast<std::size_t>(length)] = direction;
    if (const auto scale = preview_.Scale())
      SegmentEnd = preview_.DrawStep(preview_.PenPosition, direction, *scale,
                                     GesturePreview::StepKind::AimedSegment);
    processMessages_();
    platform_.clock.Sleep(PollInterval);
  }
  EndRecording();
}

void GestureRecorder::EndRecording() {
  if (const auto idleLabel = RecordIdleLabel(languageIndex_))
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
    flags_.ReplayRunning = false;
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
  model::RemoveLastStep(table_, TargetRow);
  preview_.DrawGesture();
  AnchorPoint = lastCursor_;
}

void GestureRecorder::Cancel() {
  flags_.Idle = true;
  preview_.ClearImage();
  controls_.List1Rows.SetItemIndex(TargetRow);
  controls_.List2Rows.SetItemIndex(TargetRow);
  // The delete then removes the target row as the last one of the lists; for a new gesture the
  // count ends where it was before the recording.
  table_.GestureCount = controls_.List1Rows.Count();
  controls_.Button3.Click();
}

void GestureRecorder::Commit() {
  flags_.Idle = true;
  // The aimed segment that was not counted disappears.
  preview_.DrawGesture();
  model::GestureStore store = openStore_(".\\Gesture.ini");
  model::CommitGesture(table_, TargetRow, newGesture_, controls_.List1Rows, store);
}

void GestureRecorder::CB2Click() {
  model::GestureStore store = openStore_(".\\Gesture.ini");
  store.WriteString(model::MainSection, model::AimedRecordingKey, controls_.CB2.Checked() ? "yes" : "no");
}

}  // namespace ostrel::recording
