#pragma once
// The gesture recorder: Button2 records a new gesture, or continues the selected one after a
// double-click on List1, by movement (every cursor move longer than 20 pixels from the screen's
// centre on is one step) or, with CB2 ticked, by aiming (the direction from the end of the drawn
// path to the cursor follows the cursor on the preview, and each left-button release on the
// image counts it). Backspace removes the last step and, with none left, cancels; Esc commits.
//
// A recording is a polling loop that lets the window's messages run at every poll: the keys, the
// image's releases and every other handler run inside it and talk to it through the flags.
#include <cstdint>

#include "context/program_context.h"
#include "model/direction.h"
#include "model/gesture_table.h"
#include "model/list_rows.h"
#include "recording/gesture_preview.h"
#include "toolkit/button.h"
#include "toolkit/check_box.h"
#include "toolkit/list_box.h"

namespace ostrel::recording {

// The controls the recorder works with.
struct RecorderControls {
  toolkit::Button& Button1;  // the recognizer's, disabled while recording
  toolkit::Button& Button2;
  toolkit::Button& Button3;  // delete; its click cancels a recording
  toolkit::ListBox& List1;
  toolkit::CheckBox& CB2;
  model::ListRows& List1Rows;  // List1 and List2 as rows of text
  model::ListRows& List2Rows;
};

class GestureRecorder {
 public:
  GestureRecorder(ProgramContext& context, RecorderControls controls, GesturePreview& preview);

  // --- handlers
  // Starts a recording and returns when it has ended. Nothing while a recording runs (whatever
  // Button2's caption says after a language switch), unless the caption is the idle label, and,
  // for a new gesture, while the table holds its 101 gestures.
  void Button2Click();
  // With a row selected: records the selected gesture further (Button2's click).
  void List1DblClick();
  // Backspace: the last step off, or with none left the recording cancelled. Esc: the recording
  // committed (a continued gesture left with no step stays as stored), and a replay stopped.
  // While no recording runs (the recognizer's run included), neither key touches the table or
  // the store.
  void FormKeyPress(char& key);
  // Stores the recording mode: "AR" is "yes" with CB2 ticked, "no" otherwise.
  void CB2Click();

  // The aimed loop, run by Button2Click with CB2 ticked.
  void RecordDirections();

  // A recording runs (from its start until its loop has restored the controls).
  bool Recording() const { return recording_; }

  // The row being recorded.
  std::int32_t TargetRow = -1;
  // The next recording continues the selected gesture; cleared when a recording loop ends.
  bool ReRecord = false;
  // Movement mode: the cursor position at the last step, from which the next move is measured.
  platform::Point AnchorPoint;
  // Aimed mode: the end of the aimed segment on the preview.
  platform::Point SegmentEnd;

 private:
  void RecordMovements();
  void EndRecording();
  bool RecordingAcceptsKeys() const { return recording_ && !context_.flags.Idle; }
  void RemoveLastStepOrCancel();
  void Cancel();
  void Commit();
  void TakeBackRefusedCommit();
  model::GestureRow& Target();
  std::int32_t TargetLength() const;

  ProgramContext& context_;
  RecorderControls controls_;
  GesturePreview& preview_;
  bool recording_ = false;
  bool newGesture_ = false;
  // The target row as the recording found it, which for a continued gesture is how the store
  // holds it.
  model::GestureRow foundRow_{};
  // The row selected in List1 before the recording.
  std::int32_t selectedBefore_ = -1;
  // The cursor position read by the last poll: after a Backspace the next move is measured from
  // where the cursor is now.
  platform::Point lastCursor_;
};

}  // namespace ostrel::recording
