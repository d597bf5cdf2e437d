#pragma once
// Points and rectangles of a window's client area, in pixels.
//
// The one rectangle convention of the program: a `Rect` covers the pixels with
// Left <= x < Right and Top <= y < Bottom, so its right and bottom edges are exclusive, as
// on the old desktop. Width is Right - Left; a rectangle with Right <= Left or Bottom <= Top
// is empty. Primitives whose figures are described by inclusive corners (a frame's outline,
// a line's end points) take two `Point`s or convert at their edge and say so.

namespace kelvask {

struct Point {
  int X = 0, Y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

struct Rect {
  int Left = 0, Top = 0, Right = 0, Bottom = 0;

  // The rectangle of `width` x `height` pixels whose top-left pixel is `corner`.
  [[nodiscard]] static constexpr Rect At(Point corner, int width, int height) {
    return Rect{corner.X, corner.Y, corner.X + width, corner.Y + height};
  }
  [[nodiscard]] constexpr int Width() const { return Right - Left; }
  [[nodiscard]] constexpr int Height() const { return Bottom - Top; }
  [[nodiscard]] constexpr Point TopLeft() const { return Point{Left, Top}; }
  [[nodiscard]] constexpr bool Contains(int x, int y) const { return x >= Left && x < Right && y >= Top && y < Bottom; }
  [[nodiscard]] constexpr bool Contains(Point p) const { return Contains(p.X, p.Y); }
  [[nodiscard]] constexpr bool Empty() const { return Right <= Left || Bottom <= Top; }
  // The pixels both rectangles cover (empty, possibly with crossed edges, when none).
  [[nodiscard]] constexpr Rect Intersected(const Rect& other) const {
    return Rect{Left > other.Left ? Left : other.Left, Top > other.Top ? Top : other.Top,
                Right < other.Right ? Right : other.Right, Bottom < other.Bottom ? Bottom : other.Bottom};
  }
  [[nodiscard]] constexpr Rect Translated(int dx, int dy) const { return Rect{Left + dx, Top + dy, Right + dx, Bottom + dy}; }
  friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace kelvask
