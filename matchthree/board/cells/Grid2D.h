#pragma once
// A two-dimensional grid indexed [x, y] (x the column, y the row), stored by value.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

namespace Harrowind::TQV::MatchThree {

template <class T>
class Grid2D {
 public:
  Grid2D() = default;
  Grid2D(int32_t width, int32_t height, const T& fill = T{})
      : width_(width < 0 ? 0 : width),
        height_(height < 0 ? 0 : height),
        cells_(static_cast<size_t>(width_) * static_cast<size_t>(height_), Cell(fill)) {}

  int32_t Width() const { return width_; }
  int32_t Height() const { return height_; }
  bool Empty() const { return cells_.empty(); }
  bool Contains(int32_t x, int32_t y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

  // Callers check Contains first.
  T& operator()(int32_t x, int32_t y) { return Value(cells_[Index(x, y)]); }
  const T& operator()(int32_t x, int32_t y) const { return Value(cells_[Index(x, y)]); }

  bool operator==(const Grid2D&) const = default;

  // Every cell set to the value, in the storage the grid has.
  void Fill(const T& value) { std::fill(cells_.begin(), cells_.end(), Cell(value)); }

 private:
  size_t Index(int32_t x, int32_t y) const {
    return static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x);
  }

  // A bool grid keeps real bools: std::vector<bool> has no references to hand out.
  struct BoolCell {
    bool value = false;
    explicit BoolCell(bool v = false) : value(v) {}
    bool operator==(const BoolCell&) const = default;
  };
  using Cell = std::conditional_t<std::is_same_v<T, bool>, BoolCell, T>;
  static T& Value(Cell& c) {
    if constexpr (std::is_same_v<T, bool>) {
      return c.value;
    } else {
      return c;
    }
  }
  static const T& Value(const Cell& c) {
    if constexpr (std::is_same_v<T, bool>) {
      return c.value;
    } else {
      return c;
    }
  }

  int32_t width_ = 0;
  int32_t height_ = 0;
  std::vector<Cell> cells_;
};

}  // namespace Harrowind::TQV::MatchThree
