/*
 * Stores a corner and a size exactly as given, negative sizes included, and sorts the edges only
 * when they are asked for. Contains and Overlaps work on those sorted edges, so they do not depend
 * on the sign of the size.
 */
#pragma once
// An axis-aligned rectangle from its lower-left corner (x, y) and its size.
#include "platform/engine/Vector2.h"

namespace Engine {

struct Rect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  constexpr Rect() = default;
  constexpr Rect(float x, float y, float width, float height) : x(x), y(y), width(width), height(height) {}
  constexpr Rect(Vector2 position, Vector2 size) : x(position.x), y(position.y), width(size.x), height(size.y) {}

  // Swapped arguments are kept as a negative size: xmin 4 and xmax 1 store x 4 and width -3, and
  // xMin() still gives 1.
  static constexpr Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
    return {xmin, ymin, xmax - xmin, ymax - ymin};
  }

  constexpr float xMin() const { return width >= 0 ? x : x + width; }
  constexpr float xMax() const { return width >= 0 ? x + width : x; }
  constexpr float yMin() const { return height >= 0 ? y : y + height; }
  constexpr float yMax() const { return height >= 0 ? y + height : y; }
  constexpr Vector2 position() const { return {x, y}; }
  constexpr Vector2 size() const { return {width, height}; }
  constexpr Vector2 center() const { return {x + width / 2.0f, y + height / 2.0f}; }
  constexpr Vector2 min() const { return {xMin(), yMin()}; }
  constexpr Vector2 max() const { return {xMax(), yMax()}; }

  // Edges: the lower and left edges are inside, the upper and right edges outside.
  constexpr bool Contains(Vector2 p) const { return p.x >= xMin() && p.x < xMax() && p.y >= yMin() && p.y < yMax(); }
  // Touching is not overlapping: spans 0 to 2 and 2 to 4 fail because 2 > 2 is false. A zero-width
  // rectangle strictly inside another does overlap it, although it contains no point.
  constexpr bool Overlaps(const Rect& o) const {
    return o.xMax() > xMin() && o.xMin() < xMax() && o.yMax() > yMin() && o.yMin() < yMax();
  }

  // Compares the stored fields, not the area: x 5 with width -2 differs from x 3 with width 2.
  constexpr bool operator==(const Rect& o) const {
    return x == o.x && y == o.y && width == o.width && height == o.height;
  }
  constexpr bool operator!=(const Rect& o) const { return !(*this == o); }
};

}  // namespace Engine
