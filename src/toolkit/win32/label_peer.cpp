/*
 * Shows a label's caption in a native static window, which is created with the current text and
 * given the new text on each Caption change.
 */
#include "toolkit/win32/label_peer.h"

#include "toolkit/win32/text_encoding.h"

namespace ostrel::toolkit::win32 {

LabelPeer::LabelPeer(Label& label, HINSTANCE instance)
    : ControlWindow(label, instance), label_(label) {
  Create(L"STATIC", SS_LEFTNOWORDWRAP, 0, Utf8ToWide(label_.Caption()));
}

void LabelPeer::ApplyProperty(Property property, std::int32_t) {
  if (property == Property::Caption) SetWindowTextW(Window(), Utf8ToWide(label_.Caption()).c_str());
}

}  // namespace ostrel::toolkit::win32
