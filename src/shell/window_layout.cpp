#include "shell/window_layout.h"

#include <cstdint>
#include <limits>

#include "shell/gest.h"

namespace ostrel::shell {
namespace {

// A bound that the layout leaves as it is.
constexpr std::int32_t kKeep = std::numeric_limits<std::int32_t>::min();

// One control's place: left and width count back from the client width W, top and height from
// the client height H (left W - 332 is written 332), in pixels at 96 DPI.
struct LayoutRow {
  toolkit::Control& (*control)(TForm1&);
  std::int32_t left, top, width, height;
};

template <auto member>
toolkit::Control& Of(TForm1& form) {
  return form.*member;
}

// clang-format off
const LayoutRow kLayout[] = {
    {Of<&TForm1::Image1>,    kKeep, kKeep, 377,   89},
    {Of<&TForm1::Button1>,   kKeep, 82,    kKeep, kKeep},
    {Of<&TForm1::Button2>,   kKeep, 82,    kKeep, kKeep},
    {Of<&TForm1::List2>,     332,   kKeep, kKeep, 89},
    {Of<&TForm1::List1>,     378,   kKeep, kKeep, 89},
    {Of<&TForm1::Button3>,   346,   82,    kKeep, kKeep},
    {Of<&TForm1::Button4>,   77,    82,    kKeep, kKeep},
    {Of<&TForm1::GB>,        269,   87,    kKeep, kKeep},
    {Of<&TForm1::CB2>,       kKeep, 47,    kKeep, kKeep},
    {Of<&TForm1::SE>,        346,   52,    kKeep, kKeep},
    {Of<&TForm1::CheckBox1>, 260,   45,    kKeep, kKeep},
    {Of<&TForm1::Label1>,    kKeep, 45,    kKeep, kKeep},
    {Of<&TForm1::MSL>,       kKeep, 24,    171,   kKeep},
    {Of<&TForm1::Button5>,   156,   26,    kKeep, kKeep},
    {Of<&TForm1::Button6>,   76,    26,    kKeep, kKeep},
    {Of<&TForm1::Button7>,   148,   44,    kKeep, kKeep},
    {Of<&TForm1::Lang>,      81,    75,    kKeep, kKeep},
};
// clang-format on

// The distances count at the window's DPI.
std::int32_t From(std::int32_t size, std::int32_t back, std::int32_t kept, const WindowScale& scale) {
  return back == kKeep ? kept : size - scale(back);
}

}  // namespace

void LayOutControls(TForm1& form) {
  const std::int32_t width = form.ClientWidth();
  const std::int32_t height = form.ClientHeight();
  for (const LayoutRow& row : kLayout) {
    toolkit::Control& control = row.control(form);
    const WindowScale& scale = form.Scaling;
    control.SetBounds(From(width, row.left, control.Left(), scale),
                      From(height, row.top, control.Top(), scale),
                      From(width, row.width, control.Width(), scale),
                      From(height, row.height, control.Height(), scale));
  }
}

}  // namespace ostrel::shell
