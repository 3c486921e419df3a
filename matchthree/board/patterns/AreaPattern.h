#pragma once
// The fixed shape of an area effect: a grid of rows (row 0 first) and columns whose cells are
// covered when their value is 1 or more. Built at compile time, so the shapes need no static
// initialisation order.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <stdexcept>

namespace Harrowind::TQV::MatchThree {

class AreaPattern {
 public:
  static constexpr int32_t MaxSide = 9;

  // `cells` lists the values row by row; it must hold exactly rows x columns values.
  constexpr AreaPattern(int32_t rows, int32_t columns, std::initializer_list<int32_t> cells)
      : rows_(rows), columns_(columns) {
    if (rows < 1 || columns < 1 || rows > MaxSide || columns > MaxSide ||
        cells.size() != static_cast<size_t>(rows * columns))
      throw std::invalid_argument("AreaPattern: cell count does not match its size");
    int32_t k = 0;
    for (const int32_t value : cells) {
      cells_[static_cast<size_t>(k / columns)][static_cast<size_t>(k % columns)] = value;
      ++k;
    }
  }

  constexpr int32_t Rows() const { return rows_; }
  constexpr int32_t Columns() const { return columns_; }
  // 0 outside the shape.
  constexpr int32_t At(int32_t row, int32_t column) const {
    if (row < 0 || column < 0 || row >= rows_ || column >= columns_) return 0;
    return cells_[static_cast<size_t>(row)][static_cast<size_t>(column)];
  }
  constexpr bool IsCovered(int32_t row, int32_t column) const { return At(row, column) >= 1; }

 private:
  int32_t rows_;
  int32_t columns_;
  std::array<std::array<int32_t, MaxSide>, MaxSide> cells_{};
};

}  // namespace Harrowind::TQV::MatchThree
