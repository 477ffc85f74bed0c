#pragma once
// The gesture preview on Image1: the selected gesture (the row selected in List1) drawn as a blue
// start dot and one black segment per step, each with a red arrowhead, at the scale of SE. It also
// moves the drawing's start point with the right mouse button, replays the selected gesture with
// the real cursor, follows SE and keeps the drawing surface the size of the image.
#include <cstdint>
#include <optional>
#include <string>

#include "context/program_context.h"
#include "model/direction.h"
#include "toolkit/form.h"
#include "toolkit/image.h"
#include "toolkit/list_box.h"
#include "toolkit/spin_edit.h"

namespace ostrel::recording {

// The controls the preview works with.
struct PreviewControls {
  toolkit::Form& Form1;  // the main window: its outer rectangle and client size
  toolkit::Image& Image1;
  toolkit::ListBox& List1;
  toolkit::SpinEdit& SE;
};

class GesturePreview {
 public:
  // Whether a step's arrowhead leaves the drawing position at the step's end (a step of the drawn
  // path, which the next step continues) or back at its start (the aimed recorder's segment).
  enum class StepKind { Path, AimedSegment };

  GesturePreview(ProgramContext& context, PreviewControls controls);

  // Clears the image and draws the selected gesture; PenPosition ends at the end of its path.
  // Nothing at all when no row is selected. The scale is SE's text as a whole number; when it is
  // none and the gesture has steps, nothing is drawn and no error is raised.
  void DrawGesture();
  // Draws one step from `from` in `direction` at `scale`, with its arrowhead, and returns its end.
  // The canvas's drawing position must be at `from`.
  platform::Point DrawStep(platform::Point from, model::Direction direction, std::int32_t scale, StepKind kind);
  // The image filled white over ImageBounds.
  void ClearImage();
  // A fresh path for the recorder: the image cleared, the pen black, PenPosition at StartPoint and
  // the start marker drawn.
  void BeginPath();
  // The blue dot with its black outline around StartPoint, then the drawing position at
  // PenPosition.
  void DrawStartMarker();
  // The cursor's screen position on the image.
  platform::Point CursorToImage(platform::Point cursor) const;
  // SE's text as a whole number; nothing when it is none. Raises the conversion's error instead,
  // unless scale errors are quiet (the scale field's change reports a text that is no number).
  std::optional<std::int32_t> Scale() const;
  // ImageBounds from the image control's size (start-up does this once).
  void TakeImageBounds();

  // While a recording runs a scale that is no whole number draws nothing and raises no error box:
  // the recorder's loop must not be torn down by a half-typed number.
  void SetScaleErrorsQuiet(bool quiet) { scaleErrorsQuiet_ = quiet; }
  bool ScaleErrorsQuiet() const { return scaleErrorsQuiet_; }

  // --- handlers
  void List1Click();
  void SEChange();
  // The image part of the resize: once the window has been activated, the bounds and the bitmap
  // follow the image control's size; in every case the gesture is drawn again.
  void FormResize();
  // Left button: the aimed recorder's commit request. Right button: starts or ends the start-point
  // drag (its end saves "x2" and "y2"). Middle: nothing.
  void Image1MouseUp(toolkit::MouseButton button, std::int32_t x, std::int32_t y);
  // Replays the selected gesture with the cursor, six sub-moves per step, 25 ms apart; Esc
  // (ReplayRunning cleared) stops it. The cursor goes back to where it was.
  void Image1DblClick();

  // Where every drawn path begins, in image pixels (read from the store at start-up).
  platform::Point StartPoint;
  // The drawing position of the path; after a drawing, the end of the drawn path.
  platform::Point PenPosition;
  // The area cleared before drawing.
  platform::Rect ImageBounds;
  // Where the replay puts the cursor next.
  platform::Point ReplayPosition;

 private:
  toolkit::Canvas& Canvas() { return controls_.Image1.Canvas(); }
  void RunStartPointDrag();
  void SaveStartPoint();

  ProgramContext& context_;
  PreviewControls controls_;
  bool scaleErrorsQuiet_ = false;
};

}  // namespace ostrel::recording
