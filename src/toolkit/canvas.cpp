#include "toolkit/canvas.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <vector>

namespace ostrel::toolkit {

namespace {

// The half-open range [first, last) of one axis of a box, in the system's convention: the edge
// given second is the one left out, whichever way round the box was given.
struct Span {
  std::int64_t first;
  std::int64_t last;
};

Span HalfOpen(std::int32_t from, std::int32_t to) {
  if (from <= to) return {from, to};
  return {std::int64_t{to} + 1, std::int64_t{from} + 1};
}

}  // namespace

void Canvas::SetPixel(std::int32_t x, std::int32_t y, Color color) {
  bitmap_.SetPixel(x, y, color);
  bitmap_.Touch();
}

// The system's cosmetic line, as measured on its raster engine in every octant:
// n = max(|dx|, |dy|) pixels are set, the start pixel included and the end pixel left out. Pixel
// i (0 <= i < n) advances i along the major axis; on the minor axis it takes the whole coordinate
// nearest to start + i * dminor / n, and an exact half goes to the smaller coordinate (upwards for
// a mostly horizontal line, to the left for a mostly vertical one), whichever way the line runs.
// So a line and its reverse need not cover the same pixels, exactly as on the screen.
void Canvas::LineTo(std::int32_t x, std::int32_t y) {
  const Point from = penPos_;
  penPos_ = {x, y};
  const std::int64_t dx = std::int64_t{x} - from.x;
  const std::int64_t dy = std::int64_t{y} - from.y;
  const bool xMajor = std::llabs(dx) >= std::llabs(dy);
  const std::int64_t major = xMajor ? dx : dy;
  const std::int64_t minor = xMajor ? dy : dx;
  const std::int64_t steps = std::llabs(major);
  if (steps == 0) return;
  const std::int64_t majorSign = major > 0 ? 1 : -1;
  const std::int64_t minorSign = minor >= 0 ? 1 : -1;
  const std::int64_t minorSize = std::llabs(minor);
  const std::int64_t majorStart = xMajor ? from.x : from.y;
  const std::int64_t minorStart = xMajor ? from.y : from.x;
  const std::int64_t majorLimit = xMajor ? bitmap_.Width() : bitmap_.Height();

  // Only the steps whose major coordinate lies inside the bitmap are walked.
  std::int64_t firstStep = 0;
  std::int64_t lastStep = steps;  // exclusive
  if (majorSign > 0) {
    firstStep = std::max(firstStep, -majorStart);
    lastStep = std::min(lastStep, majorLimit - majorStart);
  } else {
    firstStep = std::max(firstStep, majorStart - majorLimit + 1);
    lastStep = std::min(lastStep, majorStart + 1);
  }
  for (std::int64_t step = firstStep; step < lastStep; ++step) {
    const std::int64_t product = step * minorSize;
    std::int64_t offset = product / steps;
    const std::int64_t twiceRemainder = 2 * (product % steps);
    // Going towards larger coordinates a half stays behind; going towards smaller ones it goes on.
    if (twiceRemainder > steps || (minorSign < 0 && twiceRemainder == steps)) ++offset;
    const std::int64_t majorAt = majorStart + majorSign * step;
    const std::int64_t minorAt = minorStart + minorSign * offset;
    const std::int64_t pixelX = xMajor ? majorAt : minorAt;
    const std::int64_t pixelY = xMajor ? minorAt : majorAt;
    if (pixelX >= 0 && pixelY >= 0 && pixelX < bitmap_.Width() && pixelY < bitmap_.Height())
      bitmap_.SetPixel(static_cast<std::int32_t>(pixelX), static_cast<std::int32_t>(pixelY),
                       penColor_);
  }
  bitmap_.Touch();
}

void Canvas::FillRect(Rect rect) {
  const Span xs = HalfOpen(rect.left, rect.right);
  const Span ys = HalfOpen(rect.top, rect.bottom);
  const std::int64_t left = std::max<std::int64_t>(xs.first, 0);
  const std::int64_t right = std::min<std::int64_t>(xs.last, bitmap_.Width());
  const std::int64_t top = std::max<std::int64_t>(ys.first, 0);
  const std::int64_t bottom = std::min<std::int64_t>(ys.last, bitmap_.Height());
  for (std::int64_t y = top; y < bottom; ++y)
    for (std::int64_t x = left; x < right; ++x)
      bitmap_.SetPixel(static_cast<std::int32_t>(x), static_cast<std::int32_t>(y), brushColor_);
  bitmap_.Touch();
}

// The ellipse inscribed in the box's pixel centres, as the system draws it with a pen of width 1.
// In doubled coordinates around the box's centre (X = 2x - (left + right - 1), likewise Y) the
// outline of one quadrant is walked from its widest row (X = width - 1) to its top row
// (Y = height - 1): each step goes one pixel in, one pixel up, or both, to the candidate where
// X^2 (h-1)^2 + Y^2 (w-1)^2 - (w-1)^2 (h-1)^2 is nearest to 0, the diagonal step winning a tie. The
// walk is mirrored into the other quadrants; on every row the pixels inside the outline are the
// brush's. A box 1 or 2 pixels wide or tall is all outline, except a single pixel, which draws
// nothing. This reproduces the reference raster engine for every box up to 16 x 16 pixels but the
// tall boxes 3 or 4 pixels wide, where that engine stops short of the box's ends and this reaches
// them; the program only draws 6 x 6 markers.
void Canvas::Ellipse(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom) {
  if (right < left) std::swap(left, right);
  if (bottom < top) std::swap(top, bottom);
  const std::int64_t width = std::int64_t{right} - left;
  const std::int64_t height = std::int64_t{bottom} - top;
  // Beyond this the squares below no longer fit 64 bits; no window is that large.
  constexpr std::int64_t kLargestBox = 32767;
  if (width <= 0 || height <= 0 || width > kLargestBox || height > kLargestBox) return;
  if (width == 1 && height == 1) return;

  auto plot = [this](std::int64_t x, std::int64_t y, Color color) {
    if (x >= 0 && y >= 0 && x < bitmap_.Width() && y < bitmap_.Height())
      bitmap_.SetPixel(static_cast<std::int32_t>(x), static_cast<std::int32_t>(y), color);
  };
  if (width <= 2 || height <= 2) {
    for (std::int64_t y = top; y < bottom; ++y)
      for (std::int64_t x = left; x < right; ++x) plot(x, y, penColor_);
    bitmap_.Touch();
    return;
  }

  const std::int64_t a = width - 1;   // doubled semi-axes
  const std::int64_t c = height - 1;
  const std::int64_t centreX = std::int64_t{left} + right - 1;  // doubled centre
  const std::int64_t centreY = std::int64_t{top} + bottom - 1;
  auto error = [&](std::int64_t X, std::int64_t Y) {
    return std::llabs(X * X * c * c + Y * Y * a * a - a * a * c * c);
  };

  std::vector<Point> outline;  // doubled coordinates of the first quadrant
  std::map<std::int64_t, std::int64_t> innermostX;  // per Y
  std::int64_t X = a;
  std::int64_t Y = c % 2;
  const std::int64_t smallestX = a % 2;
  while (true) {
    outline.push_back({static_cast<std::int32_t>(X), static_cast<std::int32_t>(Y)});
    auto [entry, added] = innermostX.emplace(Y, X);
    if (!added) entry->second = std::min(entry->second, X);
    if (X == smallestX && Y == c) break;
    const bool canGoIn = X - 2 >= smallestX;
    const bool canGoUp = Y + 2 <= c;
    std::int64_t nextX = X;
    std::int64_t nextY = Y;
    std::int64_t best = -1;
    if (canGoIn && canGoUp) {  // first, so that it wins a tie
      nextX = X - 2;
      nextY = Y + 2;
      best = error(nextX, nextY);
    }
    if (canGoIn && (best < 0 || error(X - 2, Y) < best)) {
      best = error(X - 2, Y);
      nextX = X - 2;
      nextY = Y;
    }
    if (canGoUp && (best < 0 || error(X, Y + 2) < best)) {
      nextX = X;
      nextY = Y + 2;
    }
    X = nextX;
    Y = nextY;
  }

  for (const auto& [rowY, innerX] : innermostX)
    for (std::int64_t sign : {1, -1})
      for (std::int64_t column = -innerX + 2; column < innerX; column += 2)
        plot((column + centreX) / 2, (sign * rowY + centreY) / 2, brushColor_);
  for (const Point& point : outline)
    for (std::int64_t signX : {1, -1})
      for (std::int64_t signY : {1, -1})
        plot((signX * point.x + centreX) / 2, (signY * point.y + centreY) / 2, penColor_);
  bitmap_.Touch();
}

}  // namespace ostrel::toolkit
